/*
 * Exercises the graphics layer on a small window and judges drawing mainly by the pixels read
 * back. The shared fixture clears to black and opens a scene and a sprite batch before each test
 * body, then closes both afterwards. A body that ends either one to test the calls around it
 * therefore opens it again before returning. Pixels are read while the batch is still open, so
 * draws have to be visible before the batch ends. Two tests build a second window and device of
 * their own, and the last test needs no window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "HeadlessWindow.h"
#include "ImageFiles.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "platform/Line.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"

namespace {

using platform::Point2;

// Colours are 0xAARRGGBB. Black carries full alpha, so a comparison with it checks that the pixel
// is opaque as well as dark.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// The mask drops the alpha left above red after the shift: 0xFF8040C0 becomes 0xFF80, then 0x80.
std::uint32_t red(std::uint32_t argb)
{
    return (argb >> 16) & 0xFF;
}

// A 64 x 48 window with its device, cleared to black, and a sprite object begun on it.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so bodies can use the
        // device, scene and batch without checking them again.
        ASSERT_NE(device(), nullptr);
        m_sprite = platform::SpriteBatch::create(device());
        m_line = platform::Line::create(device());
        ASSERT_TRUE(device()->beginScene());
        device()->clear(kBlack);
        ASSERT_TRUE(m_sprite->begin());
    }

    void TearDown() override
    {
        // The batch ends inside its scene, and the sprite, line and textures go before the device.
        // The device itself dies later, with m_window, because members are destroyed after
        // TearDown.
        m_sprite->end();
        device()->endScene();
        delete m_line;
        delete m_sprite;
        for (platform::Texture* texture : m_textures) {
            delete texture;
        }
        std::filesystem::remove_all(m_folder);
    }

    platform::GraphicsDevice* device() const
    {
        return m_window.device();
    }

    platform::Texture* texture(const platform::Pixels& pixels)
    {
        // The fixture owns the texture and deletes it in TearDown, so callers must not delete what
        // they get here. A failed creation is stored as null, which deleting tolerates.
        m_textures.push_back(platform::Texture::createFromPixels(device(), pixels));
        return m_textures.back();
    }

    platform::Pixels screen() const
    {
        platform::Pixels pixels;
        // An ASSERT cannot be used in a function that returns a value. After a failed read the
        // caller still goes on with whatever pixels holds.
        EXPECT_TRUE(device()->readPixels(pixels));
        return pixels;
    }

    // No window procedure, but with a device.
    HeadlessWindow m_window{nullptr, true};
    platform::SpriteBatch* m_sprite = nullptr;
    platform::Line* m_line = nullptr;
    std::vector<platform::Texture*> m_textures;
    std::string m_folder = imagefiles::tempFolder();
};

TEST_F(GraphicsTest, TheBackBufferIsTheClientArea)
{
    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.width, 64);
    EXPECT_EQ(pixels.height, 48);
    EXPECT_EQ(pixels.argbAt(5, 5), kBlack);
}

TEST_F(GraphicsTest, TexturesLoadFromPngAndJpegFilesAtTheirOwnSize)
{
    const std::string png = m_folder + "/odd.png";
    const std::string jpeg = m_folder + "/odd.jpg";
    // The two files differ in size and neither side is a power of two, so a size rounded up for
    // the texture would show in info.
    ASSERT_TRUE(platform::ImageCodec::writePng(png, imagefiles::solid(55, 165, 0x40FFFFFF)));
    ASSERT_TRUE(imagefiles::writeJpeg(jpeg, 150, 70, 255, 255, 255));

    platform::ImageInfo info;
    std::unique_ptr<platform::Texture> fromPng(platform::Texture::createFromFile(device(), png, &info));
    ASSERT_NE(fromPng, nullptr);
    EXPECT_EQ(info.width, 55);
    EXPECT_EQ(info.height, 165);
    std::unique_ptr<platform::Texture> fromJpeg(platform::Texture::createFromFile(device(), jpeg, &info));
    ASSERT_NE(fromJpeg, nullptr);
    EXPECT_EQ(info.width, 150);
    EXPECT_EQ(info.height, 70);

    // The PNG's alpha of 64 lets a quarter of white over black through.
    const Point2 at{0.0f, 0.0f};
    // Drawing with white leaves the texture's own colours unchanged, so only its alpha decides the
    // blend: 255 x 64 / 255 = 64.
    ASSERT_TRUE(m_sprite->draw(fromPng.get(), nullptr, nullptr, nullptr, 0.0f, &at, kWhite));
    EXPECT_NEAR(red(screen().argbAt(20, 20)), 64.0, 2.0);
}

TEST_F(GraphicsTest, TexturesAreNotMadeFromMissingOrBrokenFiles)
{
    const std::string text = m_folder + "/notes.png";
    std::FILE* file = std::fopen(text.c_str(), "w");
    std::fputs("not a picture", file);
    std::fclose(file);

    // One path does not exist and the other has a .png name over plain text, so the name alone
    // must not be enough. A failed load has to leave the reported width at zero.
    for (const std::string& path : {m_folder + "/missing.png", text}) {
        platform::ImageInfo info;
        EXPECT_EQ(platform::Texture::createFromFile(device(), path, &info), nullptr) << path;
        EXPECT_EQ(info.width, 0);
    }
}

TEST_F(GraphicsTest, SpritesAreScaledAndMovedToTheirTranslation)
{
    platform::Texture* square = texture(imagefiles::solid(4, 4, kRed));
    // The 4 x 4 square becomes 8 x 12 and covers x 10 to 17 and y 20 to 31. The first two probes
    // lie inside it, the others just right of, below and left of it. The position is not scaled.
    const Point2 scale{2.0f, 3.0f};
    const Point2 at{10.0f, 20.0f};
    ASSERT_TRUE(m_sprite->draw(square, nullptr, &scale, nullptr, 0.0f, &at, kWhite));

    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(11, 21), kRed);
    EXPECT_EQ(pixels.argbAt(16, 30), kRed);
    EXPECT_EQ(pixels.argbAt(19, 25), kBlack);
    EXPECT_EQ(pixels.argbAt(12, 33), kBlack);
    EXPECT_EQ(pixels.argbAt(9, 25), kBlack);
}

TEST_F(GraphicsTest, SpritesRotateClockwiseAboutTheirCentre)
{
    // An 8 x 2 bar about its middle, a quarter turn: it stands upright, 8 high and 2 wide.
    platform::Texture* bar = texture(imagefiles::solid(8, 2, kWhite));
    // The centre is given in the texture's own pixels and turns in place, at (20 + 4, 20 + 1) =
    // (24, 21). The upright bar covers x 23 to 24 and y 17 to 24. The two black probes at y 20 lie
    // where the unturned bar would have been.
    const Point2 centre{4.0f, 1.0f};
    const Point2 at{20.0f, 20.0f};
    ASSERT_TRUE(m_sprite->draw(bar, nullptr, nullptr, &centre, 1.5707964f, &at, kWhite));

    const platform::Pixels pixels = screen();
    EXPECT_EQ(red(pixels.argbAt(23, 18)), 255u);
    EXPECT_EQ(red(pixels.argbAt(24, 23)), 255u);
    EXPECT_EQ(red(pixels.argbAt(21, 20)), 0u);
    EXPECT_EQ(red(pixels.argbAt(26, 20)), 0u);
}

TEST_F(GraphicsTest, ASourceRectangleCutsThePicture)
{
    platform::Pixels halves = imagefiles::solid(8, 4, kRed);
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) {
            imagefiles::setPixel(halves, x, y, 0xFF0000FF);
        }
    }
    // The last two numbers are the right and bottom edges, not a size, so the cut is 4 pixels
    // wide. It lands with its own corner at the position: blue shows at x 1, and x 5 stays black.
    const platform::Rect rightHalf{4, 0, 8, 4};
    const Point2 at{0.0f, 0.0f};
    ASSERT_TRUE(m_sprite->draw(texture(halves), &rightHalf, nullptr, nullptr, 0.0f, &at, kWhite));

    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(1, 1), 0xFF0000FFu);
    EXPECT_EQ(pixels.argbAt(5, 1), kBlack);
}

TEST_F(GraphicsTest, TheColourModulatesAndLaterDrawsCoverEarlierOnes)
{
    platform::Texture* white = texture(imagefiles::solid(4, 4, kWhite));
    const Point2 first{0.0f, 0.0f};
    const Point2 second{2.0f, 0.0f};
    ASSERT_TRUE(m_sprite->draw(white, nullptr, nullptr, nullptr, 0.0f, &first, 0xFF00FF00));
    // The squares overlap at x 2 and 3. There the second one, with alpha 128, gives red 255 x 128
    // / 255 = 128 and leaves 255 x 127 / 255 = 127 of the green below.
    ASSERT_TRUE(m_sprite->draw(white, nullptr, nullptr, nullptr, 0.0f, &second, 0x80FF0000));

    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(1, 1), 0xFF00FF00u);
    const std::uint32_t mixed = pixels.argbAt(3, 1);
    EXPECT_NEAR(red(mixed), 128.0, 2.0);
    EXPECT_NEAR((mixed >> 8) & 0xFF, 127.0, 2.0);
}

TEST_F(GraphicsTest, SpritesAreDrawnOnlyBetweenBeginAndEnd)
{
    platform::Texture* white = texture(imagefiles::solid(4, 4, kWhite));
    const Point2 at{0.0f, 0.0f};
    m_sprite->end();
    EXPECT_FALSE(m_sprite->draw(white, nullptr, nullptr, nullptr, 0.0f, &at, kWhite));
    // The batch is opened again for TearDown. A second begin is refused without closing it, and a
    // null texture is refused even while it is open.
    EXPECT_TRUE(m_sprite->begin());
    EXPECT_FALSE(m_sprite->begin());
    EXPECT_FALSE(m_sprite->draw(nullptr, nullptr, nullptr, nullptr, 0.0f, &at, kWhite));
}

TEST_F(GraphicsTest, LinesNeedTwoPoints)
{
    const Point2 one[] = {{5.0f, 5.0f}};
    // Too few points and a null array are both refused by the return value, even when the count
    // given with the null array would be enough.
    EXPECT_FALSE(m_line->draw(one, 1, kRed));
    EXPECT_FALSE(m_line->draw(one, 0, kRed));
    EXPECT_FALSE(m_line->draw(nullptr, 2, kRed));
}

TEST_F(GraphicsTest, AntialiasedStripsAreSolidInsideAndFadeAtTheirEdges)
{
    m_line->setAntialias(true);
    // Three pixels on each side of the path: the horizontal part covers y 21.5 to 27.5 and the
    // vertical part x 37.5 to 43.5. Rows 21 and 27 and column 43 are therefore half covered, which
    // gives red near 128.
    m_line->setWidth(6.0f);
    // Half-pixel coordinates put each long edge across the middle of a pixel row or column.
    const Point2 strip[] = {{5.0f, 24.5f}, {40.5f, 24.5f}, {40.5f, 44.0f}};
    ASSERT_TRUE(m_line->begin());
    ASSERT_TRUE(m_line->draw(strip, 3, kRed));
    ASSERT_TRUE(m_line->end());

    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(20, 23), kRed);
    EXPECT_EQ(pixels.argbAt(20, 25), kRed);
    // The corner, where the two parts meet, must be as solid as the rest of the strip.
    EXPECT_EQ(pixels.argbAt(40, 24), kRed);
    EXPECT_EQ(pixels.argbAt(40, 35), kRed);
    EXPECT_EQ(pixels.argbAt(20, 18), kBlack);
    EXPECT_EQ(pixels.argbAt(20, 30), kBlack);
    for (const std::uint32_t edge : {pixels.argbAt(20, 21), pixels.argbAt(20, 27), pixels.argbAt(43, 35)}) {
        EXPECT_NEAR(red(edge), 128.0, 20.0);
    }
}

TEST_F(GraphicsTest, ALostDeviceDrawsNothingUntilItIsReset)
{
    platform::Texture* white = texture(imagefiles::solid(4, 4, kWhite));
    const Point2 at{0.0f, 0.0f};
    device()->simulateLoss(platform::DeviceState::Lost);
    EXPECT_EQ(device()->testCooperativeLevel(), platform::DeviceState::Lost);
    // While the device is lost a draw still reports success but leaves no pixels, so callers
    // cannot detect the loss from its result.
    EXPECT_TRUE(m_sprite->draw(white, nullptr, nullptr, nullptr, 0.0f, &at, kWhite));
    EXPECT_EQ(screen().argbAt(1, 1), kBlack);

    // The batch and scene are closed before the reset and opened again after it, which also leaves
    // them as TearDown expects.
    m_sprite->end();
    device()->endScene();
    device()->simulateLoss(platform::DeviceState::NotReset);
    device()->simulateResetFailure(true);
    EXPECT_FALSE(device()->reset(device()->getPresentParameters()));
    device()->simulateResetFailure(false);
    ASSERT_TRUE(device()->reset(device()->getPresentParameters()));
    EXPECT_EQ(device()->testCooperativeLevel(), platform::DeviceState::Ok);
    // The failed attempt is not counted.
    EXPECT_EQ(device()->getResetCount(), 1);

    ASSERT_TRUE(device()->beginScene());
    ASSERT_TRUE(m_sprite->begin());
    // The texture made before the loss is drawn again without being reloaded, so its contents have
    // to survive the reset.
    EXPECT_TRUE(m_sprite->draw(white, nullptr, nullptr, nullptr, 0.0f, &at, kWhite));
    EXPECT_EQ(screen().argbAt(1, 1), kWhite);
}

TEST_F(GraphicsTest, ScenesDoNotNest)
{
    // SetUp has already opened a scene. The last call opens one again for TearDown to end.
    EXPECT_FALSE(device()->beginScene());
    EXPECT_TRUE(device()->endScene());
    EXPECT_FALSE(device()->endScene());
    EXPECT_TRUE(device()->beginScene());
}

TEST_F(GraphicsTest, TexturesOutlivingTheirDeviceAreLeftEmpty)
{
    // The window class is the one that the fixture's window registered, so this window can exist
    // only while m_window does.
    platform::Window* window = platform::Window::create(HeadlessWindow::kClassName, "second", 0, 0, 40, 40);
    ASSERT_NE(window, nullptr);
    std::unique_ptr<platform::Graphics> graphics(platform::Graphics::create(platform::Graphics::kSdkVersion));
    platform::GraphicsDevice* second = graphics->createDevice(window, platform::PresentParameters{});
    ASSERT_NE(second, nullptr);
    platform::Texture* orphan = platform::Texture::createFromPixels(second, imagefiles::solid(2, 2, kWhite));
    ASSERT_NE(orphan, nullptr);

    platform::Window::discard(window);
    // The device goes first and the texture stays behind. Its SDL texture must then read as null,
    // and deleting the texture afterwards must still work.
    delete second;
    EXPECT_EQ(orphan->getSdlTexture(), nullptr);
    EXPECT_FALSE(platform::Window::isWindow(window));
    delete orphan;
}

TEST_F(GraphicsTest, FullScreenShowsTheBackBufferScaledWithItsAspectKept)
{
    platform::Window* window = platform::Window::create(HeadlessWindow::kClassName, "full", 0, 0, 40, 40);
    ASSERT_NE(window, nullptr);
    std::unique_ptr<platform::Graphics> graphics(platform::Graphics::create(platform::Graphics::kSdkVersion));
    platform::PresentParameters parameters;
    parameters.backBufferWidth = 64;
    parameters.backBufferHeight = 16;
    parameters.backBufferFormat = platform::PixelFormat::A8R8G8B8;
    // The 40 x 40 window does not matter here: the picture is expected to fill the desktop,
    // whatever the window's size was.
    parameters.windowed = false;
    std::unique_ptr<platform::GraphicsDevice> full(graphics->createDevice(window, parameters));
    ASSERT_NE(full, nullptr);

    std::unique_ptr<platform::SpriteBatch> sprite(platform::SpriteBatch::create(full.get()));
    std::unique_ptr<platform::Texture> white(
        platform::Texture::createFromPixels(full.get(), imagefiles::solid(64, 16, kWhite)));
    const Point2 at{0.0f, 0.0f};
    ASSERT_TRUE(full->beginScene());
    ASSERT_TRUE(sprite->begin());
    ASSERT_TRUE(sprite->draw(white.get(), nullptr, nullptr, nullptr, 0.0f, &at, kWhite));
    platform::Pixels pixels;
    // The pixels are copied out first, so the window and device can be released before the desktop
    // checks, and a failed check leaves no full-screen window behind.
    ASSERT_TRUE(full->readPixels(pixels));
    sprite->end();
    full->endScene();
    white.reset();
    full.reset();
    platform::Window::discard(window);

    // The whole desktop, with the 4:1 picture across its width and black bars above and below.
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    ASSERT_EQ(pixels.width, desktop.w);
    ASSERT_EQ(pixels.height, desktop.h);
    // On a 1920 x 1080 desktop the picture is 480 high, with bars of 300 above and below. The
    // check after this rules out desktops too wide to show any bars.
    const int pictureHeight = desktop.w / 4;
    ASSERT_LT(pictureHeight, desktop.h);
    EXPECT_EQ(pixels.argbAt(desktop.w / 2, desktop.h / 2), kWhite);
    EXPECT_EQ(pixels.argbAt(0, desktop.h / 2), kWhite);
    EXPECT_EQ(pixels.argbAt(desktop.w / 2, 1), kBlack);
    EXPECT_EQ(pixels.argbAt(desktop.w / 2, desktop.h - 2), kBlack);
}

TEST(Graphics, IsMadeOnlyForItsOwnSdkVersion)
{
    EXPECT_EQ(platform::Graphics::create(30), nullptr);
    std::unique_ptr<platform::Graphics> graphics(platform::Graphics::create(31));
    EXPECT_NE(graphics, nullptr);
    // Without a window the result is null rather than a device.
    EXPECT_EQ(graphics->createDevice(nullptr, platform::PresentParameters{}), nullptr);
}

}
