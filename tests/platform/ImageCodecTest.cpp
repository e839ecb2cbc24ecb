/*
 * Checks what the image decoder accepts, what it refuses and which colours come out, using PNG and
 * JPEG bytes that the tests encode themselves. Many tests are tables of cases: each row holds
 * encoded bytes, or what to encode, and the expected outcome, and one loop decodes them all.
 * Refusals cover input that is not an image, pictures over a size limit, data that ends too early
 * and progressive JPEGs that cost too much to decode. Several of these sit next to a case that
 * only just loads, so that the limit itself is pinned down.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ImageFiles.h"
#include "platform/ImageCodec.h"

namespace {

using imagefiles::PngSpec;

// A PNG of one row.
PngSpec pngRow(int width, int depth, int type, std::vector<unsigned> samples, std::vector<png_color> palette = {},
               std::vector<png_byte> paletteAlpha = {}, std::vector<png_uint_16> transparent = {})
{
    // The height keeps its default of 1, so samples needs width times the channels of the colour
    // type. Callers that want more rows set the height afterwards and supply samples to match.
    PngSpec spec;
    spec.width = width;
    spec.bitDepth = depth;
    spec.colourType = type;
    spec.samples = std::move(samples);
    spec.palette = std::move(palette);
    spec.paletteAlpha = std::move(paletteAlpha);
    spec.transparent = std::move(transparent);
    return spec;
}

platform::Pixels decoded(const std::vector<unsigned char>& bytes)
{
    platform::Pixels pixels;
    // Failure is recorded but does not stop the test, so callers check the width before they read
    // pixels that might not be there.
    EXPECT_TRUE(platform::ImageCodec::decode(bytes, pixels));
    return pixels;
}

bool refused(const std::vector<unsigned char>& bytes)
{
    platform::Pixels pixels;
    return !platform::ImageCodec::decode(bytes, pixels);
}

// The JPEG up to the data of its first scan, then that data cut to the fraction kept, then
// optionally an end-of-image marker.
std::vector<unsigned char> cutInScan(const std::vector<unsigned char>& jpeg, double kept, bool endMarker)
{
    // The search starts after the two-byte start marker and stops at 0xFF 0xDA, which opens a
    // scan.
    std::size_t scan = 2;
    while (scan + 3 < jpeg.size() && !(jpeg[scan] == 0xFF && jpeg[scan + 1] == 0xDA)) {
        ++scan;
    }
    // The two bytes after the marker are the header's length, high byte first, and count
    // themselves. A three-component header has length 12, so its data starts 14 bytes after the
    // marker.
    const std::size_t data = scan + 2 + (std::size_t(jpeg[scan + 2]) << 8 | jpeg[scan + 3]);
    // The fraction applies to everything from there to the end of the file. With data starting at
    // 600 in a file of 10600 bytes, half leaves 5600 bytes.
    std::vector<unsigned char> cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(data + (jpeg.size() - data) * kept));
    // In scan data 0xFF is the first half of a pair. A cut between the halves would leave one
    // dangling, and it could combine with whatever follows.
    while (!cut.empty() && cut.back() == 0xFF) {
        cut.pop_back();
    }
    if (endMarker) {
        cut.insert(cut.end(), {0xFF, 0xD9});
    }
    return cut;
}

// The DC of all three components in `dcPlanes` bit planes, luma's AC in `lumaPlanes` and each
// chroma component's in `chromaPlanes`, every band whole.
std::vector<jpeg_scan_info> bitPlaneScript(int dcPlanes, int lumaPlanes, int chromaPlanes)
{
    // The scans number dcPlanes + lumaPlanes + 2 x chromaPlanes, so (1, 11, 3) gives 18. A
    // progressive scan may mix components only for the DC, which is why the two chroma components
    // get scans of their own.
    std::vector<jpeg_scan_info> script;
    imagefiles::addBitPlanes(script, {0, 1, 2}, 0, 0, dcPlanes);
    imagefiles::addBitPlanes(script, {0}, 1, 63, lumaPlanes);
    imagefiles::addBitPlanes(script, {1}, 1, 63, chromaPlanes);
    imagefiles::addBitPlanes(script, {2}, 1, 63, chromaPlanes);
    return script;
}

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
    // The last pixel of the last row, so a wrong row length would show. Only its alpha is compared
    // later, which leaves the colour of a fully transparent pixel open.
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
    // Neither side is a multiple of 8, so the coded blocks reach past the picture and must be
    // trimmed to the size in the header. JPEG is lossy, hence the margins on the colours.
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
    // Twenty bytes hold just the start marker and the JFIF segment, so the file is recognisable as
    // a JPEG but has no frame header.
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
    // A 4 x 4 picture needs 64 bytes, and this leaves 63.
    wrong.rgba.pop_back();
    EXPECT_FALSE(platform::ImageCodec::writePng(m_folder + "/wrong.png", wrong));
    EXPECT_FALSE(platform::ImageCodec::writePng(m_folder + "/empty.png", platform::Pixels{}));
}

TEST_F(ImageCodecTest, EveryKindOfPngGivesTheColoursItStores)
{
    struct Case {
        const char* what;
        PngSpec spec;
        std::vector<std::uint32_t> expected;
    };
    const png_color red{255, 0, 0};
    const png_color green{0, 255, 0};
    const png_color blue{0, 0, 255};
    // Samples of 16 bits keep their high byte: 0x40FF gives 0x40, where rounding would give 0x41.
    // A transparent level is matched before that reduction, since 0x4000 and 0x4001 both become
    // 0x40 but only the first is transparent. Shallow greys are stretched to the full range, so
    // 4-bit 8 becomes 0x88. Palette entries beyond the listed alphas are opaque, and transparent
    // pixels keep their colour.
    const Case cases[] = {
        {"16-bit RGBA without gAMA",
         pngRow(2, 16, PNG_COLOR_TYPE_RGB_ALPHA, {0x8080, 0x4040, 0xC0C0, 0xFFFF, 0x1234, 0x5678, 0x9ABC, 0x8000}),
         {0xFF8040C0, 0x8012569A}},
        {"16-bit RGB", pngRow(2, 16, PNG_COLOR_TYPE_RGB, {0x8080, 0x4040, 0xC0C0, 0, 0xFFFF, 0}),
         {0xFF8040C0, 0xFF00FF00}},
        {"16-bit grey", pngRow(2, 16, PNG_COLOR_TYPE_GRAY, {0x8080, 0x40FF}), {0xFF808080, 0xFF404040}},
        {"16-bit grey and alpha", pngRow(2, 16, PNG_COLOR_TYPE_GRAY_ALPHA, {0x4040, 0x8080, 0xFFFF, 0}),
         {0x80404040, 0x00FFFFFF}},
        {"16-bit grey with a transparent level", pngRow(2, 16, PNG_COLOR_TYPE_GRAY, {0x4000, 0x4001}, {}, {}, {0x4000}),
         {0x00404040, 0xFF404040}},
        {"8-bit grey with a transparent level", pngRow(2, 8, PNG_COLOR_TYPE_GRAY, {0x40, 0x41}, {}, {}, {0x40}),
         {0x00404040, 0xFF414141}},
        {"1-bit grey", pngRow(3, 1, PNG_COLOR_TYPE_GRAY, {0, 1, 1}), {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}},
        {"4-bit grey", pngRow(2, 4, PNG_COLOR_TYPE_GRAY, {0x8, 0xF}), {0xFF888888, 0xFFFFFFFF}},
        {"2-bit palette with transparent entries",
         pngRow(3, 2, PNG_COLOR_TYPE_PALETTE, {0, 1, 2}, {red, green, blue}, {0x80, 0x00}),
         {0x80FF0000, 0x0000FF00, 0xFF0000FF}},
        {"8-bit palette", pngRow(2, 8, PNG_COLOR_TYPE_PALETTE, {2, 0}, {red, green, blue}), {0xFF0000FF, 0xFFFF0000}},
        {"8-bit RGB with a transparent colour", pngRow(2, 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 1, 2, 4}, {}, {}, {1, 2, 3}),
         {0x00010203, 0xFF010204}},
        {"8-bit RGBA", pngRow(2, 8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 4, 250, 251, 252, 253}),
         {0x04010203, 0xFDFAFBFC}},
    };
    for (const Case& c : cases) {
        const platform::Pixels pixels = decoded(imagefiles::encodePng(c.spec));
        // Fatal, because the loop below reads as many pixels as the case declares.
        ASSERT_EQ(pixels.width, c.spec.width) << c.what;
        ASSERT_EQ(pixels.height, 1) << c.what;
        for (int x = 0; x < c.spec.width; ++x) {
            EXPECT_EQ(pixels.argbAt(x, 0), c.expected[static_cast<std::size_t>(x)]) << c.what << ", pixel " << x;
        }
    }
}

TEST_F(ImageCodecTest, InterlacedPngsComeOutInOrder)
{
    // 9 x 9 puts pixels in every pass of the interlace.
    for (const int depth : {8, 16}) {
        PngSpec spec = pngRow(9, depth, PNG_COLOR_TYPE_RGB_ALPHA, {});
        spec.height = 9;
        spec.interlaced = true;
        for (unsigned i = 0; i < 81; ++i) {
            // Multiplying by 0x101 repeats the byte, so 5 becomes 0x0505 and both depths must
            // decode to the same colours. The largest blue is 80 x 3 = 240, so nothing overflows a
            // byte.
            const unsigned scale = depth == 16 ? 0x101 : 1;
            spec.samples.insert(spec.samples.end(), {i * scale, (255 - i) * scale, (i * 3) * scale, 255 * scale});
        }
        const platform::Pixels pixels = decoded(imagefiles::encodePng(spec));
        ASSERT_EQ(pixels.width, 9);
        for (unsigned i = 0; i < 81; ++i) {
            // Red is the pixel's own index, so a pixel put in the wrong place shows up. Pixel 10
            // belongs at (1, 1) with 0xFF0AF51E.
            EXPECT_EQ(pixels.argbAt(int(i % 9), int(i / 9)), 0xFF000000u | i << 16 | (255 - i) << 8 | (i * 3))
                << depth << "-bit, pixel " << i;
        }
    }
}

TEST_F(ImageCodecTest, JpegsOfEveryCodingDecode)
{
    // The flags are progressive, arithmetic and noisy, in that order, so these are the four
    // combinations of the first two.
    const imagefiles::JpegStyle styles[] = {{false, false, false}, {true, false, false}, {false, true, false},
                                            {true, true, false}};
    for (const imagefiles::JpegStyle& style : styles) {
        const platform::Pixels pixels = decoded(imagefiles::encodeJpeg(40, 24, 255, 255, 255, style));
        EXPECT_EQ(pixels.width, 40) << style.progressive << style.arithmetic;
        EXPECT_EQ(pixels.height, 24) << style.progressive << style.arithmetic;
        if (pixels.width == 40) {
            EXPECT_GT(pixels.argbAt(39, 23) & 0xFF, 247u);
        }
    }
}

TEST_F(ImageCodecTest, PicturesBeyondTheLimitAreRefused)
{
    const std::string wide = m_folder + "/wide.png";
    const std::string tall = m_folder + "/tall.png";
    const std::string widest = m_folder + "/widest.png";
    // The default limit is 16384 on each side, inclusive. These files are one over it in width,
    // one over it in height, and exactly at it.
    ASSERT_TRUE(platform::ImageCodec::writePng(wide, imagefiles::solid(16385, 1, 0xFFFFFFFF)));
    ASSERT_TRUE(platform::ImageCodec::writePng(tall, imagefiles::solid(1, 16385, 0xFFFFFFFF)));
    ASSERT_TRUE(platform::ImageCodec::writePng(widest, imagefiles::solid(16384, 1, 0xFFFFFFFF)));
    PngSpec grey = pngRow(40, 8, PNG_COLOR_TYPE_GRAY, std::vector<unsigned>(1200, 7));
    grey.height = 30;
    const std::vector<unsigned char> png = imagefiles::encodePng(grey);
    const std::vector<unsigned char> jpeg = imagefiles::encodeJpeg(40, 30, 1, 2, 3);

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        platform::ImageLimit limit;
        bool loads;
    };
    // Width and height are tested apart, so exceeding either one alone is enough for a refusal. An
    // empty limit in a row means the default, while {0, 0} is a real limit that no picture meets.
    const Case cases[] = {
        {"PNG at the default width", imagefiles::readFile(widest), {}, true},
        {"PNG one wider than the default", imagefiles::readFile(wide), {}, false},
        {"PNG one higher than the default", imagefiles::readFile(tall), {}, false},
        {"JPEG at the default width", imagefiles::encodeJpeg(16384, 8, 9, 9, 9), {}, true},
        {"JPEG one wider than the default", imagefiles::encodeJpeg(16385, 8, 9, 9, 9), {}, false},
        {"JPEG one higher than the default", imagefiles::encodeJpeg(8, 16385, 9, 9, 9), {}, false},
        {"PNG at a given limit", png, {40, 30}, true},
        {"PNG wider than a given limit", png, {39, 30}, false},
        {"PNG higher than a given limit", png, {40, 29}, false},
        {"JPEG at a given limit", jpeg, {40, 30}, true},
        {"JPEG wider than a given limit", jpeg, {39, 30}, false},
        {"JPEG higher than a given limit", jpeg, {40, 29}, false},
        {"no room at all", png, {0, 0}, false},
    };
    for (const Case& c : cases) {
        platform::Pixels pixels;
        EXPECT_EQ(platform::ImageCodec::decode(c.bytes, pixels, c.limit), c.loads) << c.what;
    }
}

TEST_F(ImageCodecTest, FilesWhoseDataEndsBeforeTheirRowsAreRefused)
{
    // Noise keeps the coded data long, so that half of it falls well short of the rows. The same
    // files are decoded whole at the end, which shows that the cut is what gets them refused.
    const std::vector<unsigned char> baseline =
        imagefiles::encodeJpeg(256, 256, 0, 0, 0, imagefiles::JpegStyle{false, false, true});
    const std::vector<unsigned char> progressive =
        imagefiles::encodeJpeg(256, 256, 0, 0, 0, imagefiles::JpegStyle{true, false, true});
    const std::vector<unsigned char> arithmeticNoise =
        imagefiles::encodeJpeg(256, 256, 0, 0, 0, imagefiles::JpegStyle{false, true, true});
    const std::vector<unsigned char> small = imagefiles::encodeJpeg(8, 8, 9, 9, 9);
    const std::vector<unsigned char> arithmetic = imagefiles::encodeJpeg(8, 8, 9, 9, 9, {false, true, false});
    std::vector<unsigned char> cutPng;
    {
        PngSpec spec = pngRow(64, 8, PNG_COLOR_TYPE_RGB_ALPHA, {});
        spec.height = 64;
        for (unsigned i = 0; i < 64 * 64 * 4; ++i) {
            // Varied samples compress poorly, so the image data makes up nearly the whole file and
            // half the file ends inside it.
            spec.samples.push_back((i * 7919) >> 5 & 0xFF);
        }
        cutPng = imagefiles::encodePng(spec);
        cutPng.resize(cutPng.size() / 2);
    }
    // A declared 16000 x 16000 is within the default limit, so those files must be refused for the
    // data they lack, not for their size. libjpeg by itself only warns when Huffman-coded data
    // runs out and fills in the remaining blocks, so finishing without a fatal error is not proof
    // of a whole picture.
    const std::pair<const char*, std::vector<unsigned char>> cases[] = {
        {"PNG header of 32767 x 32767", imagefiles::pngDeclaring(32767, 32767)},
        {"PNG header of 16000 x 16000", imagefiles::pngDeclaring(16000, 16000)},
        {"PNG cut inside its image data", cutPng},
        {"JPEG header of 65400 x 65279", imagefiles::jpegDeclaring(small, 65400, 65279)},
        {"JPEG header of 16000 x 16000", imagefiles::jpegDeclaring(small, 16000, 16000)},
        {"arithmetic-coded JPEG header of 16000 x 16000", imagefiles::jpegDeclaring(arithmetic, 16000, 16000)},
        {"JPEG cut inside its scan", cutInScan(baseline, 0.5, false)},
        {"JPEG whose scan stops at an early end marker", cutInScan(baseline, 0.5, true)},
        {"progressive JPEG cut inside its first scan", cutInScan(progressive, 0.5, false)},
        {"progressive JPEG whose first scan stops at an early end marker", cutInScan(progressive, 0.5, true)},
        {"arithmetic-coded JPEG cut inside its scan", cutInScan(arithmeticNoise, 0.5, false)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(refused(c.second)) << c.first;
    }
    // The untouched files decode.
    EXPECT_EQ(decoded(baseline).height, 256);
    EXPECT_EQ(decoded(progressive).height, 256);
    EXPECT_EQ(decoded(arithmeticNoise).height, 256);
}

TEST_F(ImageCodecTest, ProgressiveJpegsLoadUpToTheScanAndCoefficientLimits)
{
    struct Case {
        const char* what;
        bool arithmetic;
        std::vector<jpeg_scan_info> script;
        bool loads;
    };
    // 64 x 32 holds whole 16 x 16 groups: luma has 32 blocks, each chroma component 8.
    const Case cases[] = {
        {"libjpeg's progression, 10 scans", false, {}, true},
        {"every band in four bit planes, 20 scans", false, imagefiles::fourBitPlaneScript(), true},
        {"32 scans, the limit", false, imagefiles::scansOneCoefficientEach(32), true},
        {"33 scans", false, imagefiles::scansOneCoefficientEach(33), false},
        {"arithmetic-coded, 32 scans", true, imagefiles::scansOneCoefficientEach(32), true},
        {"arithmetic-coded, 33 scans", true, imagefiles::scansOneCoefficientEach(33), false},
        // 32 x 11 x 63 luma and 2 x 8 x 63 chroma coefficients and 48 DC: 7.6 passes over 48 x 64.
        {"luma in 11 bit planes, 7.6 passes", false, bitPlaneScript(1, 11, 1), true},
        // The chroma's two more planes make 8.2 passes, in 18 scans.
        {"luma in 11 bit planes and chroma in 3, 8.2 passes", false, bitPlaneScript(1, 11, 3), false},
        {"arithmetic-coded, 8.2 passes", true, bitPlaneScript(1, 11, 3), false},
    };
    for (const Case& c : cases) {
        platform::Pixels pixels;
        // An empty script selects libjpeg's own progression. Otherwise the script alone makes the
        // file progressive.
        const imagefiles::JpegStyle style{c.script.empty(), c.arithmetic, false};
        const bool loaded =
            platform::ImageCodec::decode(imagefiles::encodeJpeg(64, 32, 200, 30, 90, style, c.script), pixels);
        EXPECT_EQ(loaded, c.loads) << c.what;
        if (loaded) {
            EXPECT_EQ(pixels.width, 64) << c.what;
            // Some scripts never send most of the AC coefficients. The picture is one flat colour,
            // so its red of 200 still comes through, give or take the coding loss.
            EXPECT_GT((pixels.argbAt(10, 10) >> 16) & 0xFF, 190u) << c.what;
        }
    }
}

}
