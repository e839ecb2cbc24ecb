#include <gtest/gtest.h>

#include <filesystem>

#include "ImageFiles.h"
#include "platform/ImageCodec.h"

namespace {

class ImageCodecTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
    }

    std::string m_folder = imagefiles::tempFolder();
};

TEST_F(ImageCodecTest, PngKeepsItsSizeColoursAndAlpha)
{
    platform::Pixels written = imagefiles::solid(55, 165, 0x80FF0000);
    imagefiles::setPixel(written, 54, 164, 0x00123456);
    imagefiles::setPixel(written, 0, 0, 0xFF00FF00);
    const std::string path = m_folder + "/sheet.png";
    ASSERT_TRUE(platform::ImageCodec::writePng(path, written));

    platform::Pixels read;
    ASSERT_TRUE(platform::ImageCodec::decode(imagefiles::readFile(path), read));
    EXPECT_EQ(read.width, 55);
    EXPECT_EQ(read.height, 165);
    EXPECT_EQ(read.argbAt(10, 10), 0x80FF0000u);
    EXPECT_EQ(read.argbAt(0, 0), 0xFF00FF00u);
    EXPECT_EQ(read.argbAt(54, 164) >> 24, 0u);
}

TEST_F(ImageCodecTest, JpegIsOpaqueAtItsOwnSize)
{
    const std::string path = m_folder + "/photo.jpg";
    ASSERT_TRUE(imagefiles::writeJpeg(path, 33, 17, 0, 0, 255));

    platform::Pixels read;
    ASSERT_TRUE(platform::ImageCodec::decode(imagefiles::readFile(path), read));
    EXPECT_EQ(read.width, 33);
    EXPECT_EQ(read.height, 17);
    const std::uint32_t centre = read.argbAt(16, 8);
    EXPECT_EQ(centre >> 24, 255u);
    EXPECT_LT((centre >> 16) & 0xFF, 8u);
    EXPECT_GT(centre & 0xFF, 247u);
}

TEST_F(ImageCodecTest, RefusesWhatIsNotAWholeImage)
{
    const std::string png = m_folder + "/cut.png";
    ASSERT_TRUE(platform::ImageCodec::writePng(png, imagefiles::solid(40, 40, 0xFF112233)));
    std::vector<unsigned char> cutPng = imagefiles::readFile(png);
    cutPng.resize(cutPng.size() / 2);

    const std::string jpeg = m_folder + "/cut.jpg";
    ASSERT_TRUE(imagefiles::writeJpeg(jpeg, 40, 40, 1, 2, 3));
    std::vector<unsigned char> cutJpeg = imagefiles::readFile(jpeg);
    cutJpeg.resize(20);

    const std::vector<std::vector<unsigned char>> cases = {
        {}, {'B', 'M', 0, 0}, std::vector<unsigned char>(4000, 0x55), cutPng, cutJpeg,
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        platform::Pixels read;
        EXPECT_FALSE(platform::ImageCodec::decode(cases[i], read)) << "case " << i;
    }
}

TEST_F(ImageCodecTest, WritePngRefusesPixelsThatDoNotMatchTheSize)
{
    platform::Pixels wrong = imagefiles::solid(4, 4, 0xFFFFFFFF);
    wrong.rgba.pop_back();
    EXPECT_FALSE(platform::ImageCodec::writePng(m_folder + "/wrong.png", wrong));
    EXPECT_FALSE(platform::ImageCodec::writePng(m_folder + "/empty.png", platform::Pixels{}));
}

}
