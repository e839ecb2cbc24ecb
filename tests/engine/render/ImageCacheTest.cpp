/*
 * Checks that TextureManager loads pictures from the Data folder, keeps each one under the name it
 * was asked for, and reports failures without remembering them. The tests tell a cached picture
 * from a fresh one by deleting or overwriting the file between two requests and comparing pointers
 * or widths. Names, limits on size and JPEG scans, releasing, and both PNG and JPEG input are
 * covered. Each test starts from an empty cache because the fixture destroys the manager after
 * every test.
 */
#include <filesystem>
#include <string>

#include <jpeglib.h>

#include "RenderFixture.h"
#include "tests/platform/ImageFiles.h"
#include "engine/render/Image.h"
#include "engine/render/TextureManager.h"

namespace {

class ImageCacheTest : public RenderFixture {};

TEST_F(ImageCacheTest, ImagesHaveTheSizeOfTheirFiles)
{
    writePicture("odd.png", solid(55, 165, 0xFFFFFFFF));
    writePicture("screen.png", solid(1024, 768, 0xFF000000));

    Image* odd = TextureManager::getInstance()->getImage("odd.png");
    Image* screenPicture = TextureManager::getInstance()->getImage("screen.png");
    // The sizes are those of the file, not rounded up to a power of two such as 64 x 256.
    EXPECT_EQ(odd->m_width, 55u);
    EXPECT_EQ(odd->m_height, 165u);
    EXPECT_EQ(screenPicture->m_width, 1024u);
    EXPECT_EQ(screenPicture->m_height, 768u);
    EXPECT_NE(odd->getTexture(), nullptr);
}

TEST_F(ImageCacheTest, ImagesUnderFoldersAreFoundByWindowsPaths)
{
    std::filesystem::create_directories(dataFile("graphics/menugraphics"));
    writePicture("graphics/menugraphics/exit.png", solid(20, 10, 0xFFFFFFFF));

    // The request uses backslashes and leaves Data out, yet has to reach the file written with
    // forward slashes above.
    Image* image = TextureManager::getInstance()->getImage("graphics\\menugraphics\\exit.png");
    EXPECT_EQ(image->m_width, 20u);
}

TEST_F(ImageCacheTest, AnImageIsReadOnceAndSharedByName)
{
    writePicture("fill.png", solid(8, 8, 0xFFFFFFFF));
    Image* first = TextureManager::getInstance()->getImage("fill.png");
    // With the file gone, the second request can only be met from the cache.
    std::filesystem::remove(dataFile("fill.png"));

    EXPECT_EQ(TextureManager::getInstance()->getImage("fill.png"), first);
}

TEST_F(ImageCacheTest, NamesAreKeysExactlyAsRequested)
{
    writePicture("fill.png", solid(8, 8, 0xFFFFFFFF));
    Image* lower = TextureManager::getInstance()->getImage("fill.png");
    // Only fill.png exists, so the file is found whatever the case of the letters. The cache
    // compares names exactly and therefore holds two images with a texture each.
    Image* mixed = TextureManager::getInstance()->getImage("Fill.png");

    EXPECT_NE(lower, mixed);
    EXPECT_NE(lower->getTexture(), mixed->getTexture());
}

TEST_F(ImageCacheTest, AMissingImageFailsWithItsNameAndIsNotCached)
{
    try {
        TextureManager::getInstance()->getImage("missing.png");
        FAIL() << "no failure";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Unable to load image missing.png");
    }
    // The same name has to load once the file exists, which it could not if the failure had been
    // stored.
    writePicture("missing.png", solid(3, 2, 0xFFFFFFFF));
    EXPECT_EQ(TextureManager::getInstance()->getImage("missing.png")->m_width, 3u);
}

TEST_F(ImageCacheTest, AFileThatIsNoImageFailsLikeAMissingOne)
{
    std::FILE* file = std::fopen(dataFile("text.png").c_str(), "w");
    std::fputs("hello", file);
    std::fclose(file);

    EXPECT_THROW(TextureManager::getInstance()->getImage("text.png"), std::string);
}

TEST_F(ImageCacheTest, PicturesLargerThanTheRendererTakesFailWithTheirName)
{
    // The software renderer names no largest texture, so the default limit holds.
    writePicture("widest.png", solid(16384, 1, 0xFFFFFFFF));
    EXPECT_EQ(TextureManager::getInstance()->getImage("widest.png")->m_width, 16384u);

    // One pixel above the limit is enough, and either side alone: 16384 was accepted just before.
    writePicture("wide.png", solid(16385, 1, 0xFFFFFFFF));
    writePicture("tall.png", solid(1, 16385, 0xFFFFFFFF));
    // At four bytes a pixel, 32767 x 32767 would take about 4 GB.
    ASSERT_TRUE(imagefiles::writeFile(dataFile("huge.png"), imagefiles::pngDeclaring(32767, 32767)));
    ASSERT_TRUE(imagefiles::writeFile(dataFile("huge.jpg"),
                                      imagefiles::jpegDeclaring(imagefiles::encodeJpeg(8, 8, 1, 2, 3), 65400, 65279)));
    for (const std::string name : {"wide.png", "tall.png", "huge.png", "huge.jpg"}) {
        try {
            TextureManager::getInstance()->getImage(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const std::string& message) {
            EXPECT_EQ(message, "Unable to load image " + name);
        }
        // Replaces the refused file under its own name, so the request below also shows that no
        // failure was cached. writePicture() writes PNG data for huge.jpg too, so it is the
        // content and not the extension that decides how a file is read.
        writePicture(name, solid(2, 2, 0xFFFFFFFF));
        EXPECT_EQ(TextureManager::getInstance()->getImage(name)->m_width, 2u) << name;
    }
}

TEST_F(ImageCacheTest, AJpegOfTooManyScansFailsWithItsName)
{
    const auto jpegOfScans = [](int count) {
        return imagefiles::encodeJpeg(48, 32, 1, 2, 3, {}, imagefiles::scansOneCoefficientEach(count));
    };
    ASSERT_TRUE(imagefiles::writeFile(dataFile("scans.jpg"), jpegOfScans(33)));
    try {
        TextureManager::getInstance()->getImage("scans.jpg");
        FAIL() << "scans.jpg loaded";
    } catch (const std::string& message) {
        EXPECT_EQ(message, "Unable to load image scans.jpg");
    }

    // 32 scans are the most that load and 33 are refused; the picture is otherwise the same.
    ASSERT_TRUE(imagefiles::writeFile(dataFile("scans.jpg"), jpegOfScans(32)));
    EXPECT_EQ(TextureManager::getInstance()->getImage("scans.jpg")->m_width, 48u);
}

TEST_F(ImageCacheTest, ClearReleasesEveryImageSoTheFileIsReadAgain)
{
    writePicture("grow.png", solid(8, 8, 0xFFFFFFFF));
    TextureManager::getInstance()->getImage("grow.png");
    writePicture("grow.png", solid(16, 4, 0xFFFFFFFF));
    // Still the old width: a changed file is not noticed while its name is in the cache.
    EXPECT_EQ(TextureManager::getInstance()->getImage("grow.png")->m_width, 8u);

    TextureManager::getInstance()->clear();
    EXPECT_EQ(TextureManager::getInstance()->getImage("grow.png")->m_width, 16u);

    TextureManager::getInstance()->releaseImage("grow.png");
    // Releasing a name that was never loaded has to do nothing.
    TextureManager::getInstance()->releaseImage("never.png");
    writePicture("grow.png", solid(2, 2, 0xFFFFFFFF));
    EXPECT_EQ(TextureManager::getInstance()->getImage("grow.png")->m_width, 2u);
}

TEST_F(ImageCacheTest, JpegImagesLoadAsWell)
{
    std::FILE* file = std::fopen(dataFile("photo.jpg").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error manager has to be in place before jpeg_create_compress(), which already reports
    // its own errors through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = 30;
    info.image_height = 20;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that field is set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row of 30 pixels at three bytes each; the same row is written for every line.
    std::vector<JSAMPLE> row(30 * 3, 200);
    // jpeg_write_scanlines() advances next_scanline, which is what ends this loop after 20 rows.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing writes the rest of the data through the open file, so the file is closed only
    // afterwards, and loaded only once it is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);

    Image* image = TextureManager::getInstance()->getImage("photo.jpg");
    EXPECT_EQ(image->m_width, 30u);
    EXPECT_EQ(image->m_height, 20u);
}

}
