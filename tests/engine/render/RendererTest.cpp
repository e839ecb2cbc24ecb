/*
 * Drives the Renderer singleton against a simulated graphics device and checks what reaches the
 * screen, how a lost device is repaired and which message a failing call throws. Drawing tests
 * open a frame, draw, then read pixels back with screen() while the frame is still open. Tests
 * built on the fixture start with an initialised renderer. The plain TEST cases manage the
 * singleton themselves and call Renderer::destroy() at the end, so that no device or half-made
 * instance carries over into the next test. Failures arrive as thrown C strings, which are
 * compared by text.
 */
#include <cstring>
#include <deque>

#include "RenderFixture.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "platform/LeakChecker.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

class RendererTest : public RenderFixture {};

// Takes a plain function pointer, so only lambdas without captures fit, which is why the callers
// reach the renderer through getInstance(). Only a thrown C string is caught here; an exception of
// another type passes through and fails the test in the framework.
void expectThrows(const char* expected, void (*action)())
{
    try {
        action();
        ADD_FAILURE() << "no failure, expected " << expected;
    } catch (const char* message) {
        EXPECT_STREQ(message, expected);
    }
}

// Compares the size the renderer stores with the size of the picture read back, so the two cannot
// drift apart unnoticed.
TEST_F(RendererTest, KeepsTheSizeItWasMadeWith)
{
    EXPECT_EQ(Renderer::getInstance()->getWidth(), kWidth);
    EXPECT_EQ(Renderer::getInstance()->getHeight(), kHeight);
    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.width, kWidth);
    EXPECT_EQ(pixels.height, kHeight);
}

// Another init releases everything the one before made and draws on a device of its own, for
// the same window as well as for another.
TEST_F(RendererTest, InitAgainReplacesEverythingTheFirstMade)
{
    // The frame is added to the outer size so that the area left for drawing is kWidth by kHeight,
    // the size init is given.
    platform::Window* other = platform::Window::create(kClassName, "other", 0, 0,
                                                       kWidth + platform::Window::kFrameWidth,
                                                       kHeight + platform::Window::kFrameHeight);
    ASSERT_NE(other, nullptr);
    // The order covers both kinds of repeat: the fixture's own window again, then a change to the
    // other window, then a change back. Ending on m_window also means that no device is using the
    // other window when it is discarded below.
    for (platform::Window* window : {m_window, other, m_window}) {
        Renderer::getInstance()->init(window, kWidth, kHeight, false);
        EXPECT_EQ(Renderer::getInstance()->getDevice()->getWindow(), window);
        beginFrame();
        Renderer::getInstance()->clear(255, 0, 0);
        // The pixel has to be read before endFrame, while the cleared picture is still the one
        // being drawn.
        EXPECT_EQ(screen().argbAt(5, 5), kRed);
        endFrame();
        // Checked on every round, so a leak is pinned to the init that caused it rather than to
        // the last one.
        EXPECT_FALSE(platform::LeakChecker::leaksFound());
    }
    platform::Window::discard(other);
}

TEST_F(RendererTest, DrawsARectangleOfATextureAtAPosition)
{
    // The sheet holds two 4x4 cells side by side, green at x 0 to 3 and red at x 4 to 7. Source x
    // 4 therefore selects the red cell, and a green pixel on screen would mean that the source
    // offset was ignored.
    platform::Pixels picture = sheet(4, 4, {0xFF00FF00, kRed});
    writePicture("two.png", picture);
    Image* image = TextureManager::getInstance()->getImage("two.png");

    beginFrame();
    Renderer::getInstance()->drawTexture(image->getTexture(), 4, 0, 4, 4, 10.0f, 20.0f);
    const platform::Pixels pixels = screen();
    // The 4x4 cell drawn at (10, 20) covers x 10 to 13 and y 20 to 23. The first two points lie
    // inside it, and x 15 lies beyond its right edge, where nothing may be drawn.
    EXPECT_EQ(pixels.argbAt(11, 21), kRed);
    EXPECT_EQ(pixels.argbAt(13, 23), kRed);
    EXPECT_EQ(pixels.argbAt(15, 21), kBlack);
}

TEST_F(RendererTest, LineStripsAreOpaqueInTheGivenColour)
{
    beginFrame();
    // Three points make two joined legs, one along y 10.5 and one down x 100. The half-pixel
    // coordinates put the horizontal line on the centre of a pixel row.
    const std::deque<Vector2> points = {Vector2(10.0f, 10.5f), Vector2(100.0f, 10.5f), Vector2(100.0f, 80.0f)};
    Renderer::getInstance()->drawLines(points, 4.0f, 255, 0, 0);
    Renderer::getInstance()->drawLine(10.0f, 60.5f, 50.0f, 60.5f, 3.0f, 0, 0, 255);

    const platform::Pixels pixels = screen();
    // A width of 4 around y 10.5 spans 8.5 to 12.5, so rows 10 and 11 are both covered. The point
    // (100, 50) lies on the second leg and (30, 60) on the separate blue line. The point (50, 30)
    // sits in the corner between the legs and stays black, because a strip is not filled.
    EXPECT_EQ(pixels.argbAt(50, 10), kRed);
    EXPECT_EQ(pixels.argbAt(50, 11), kRed);
    EXPECT_EQ(pixels.argbAt(100, 50), kRed);
    EXPECT_EQ(pixels.argbAt(30, 60), 0xFF0000FFu);
    EXPECT_EQ(pixels.argbAt(50, 30), kBlack);
}

// One point and no points are both refused with the same message. The frame is open, so the
// failure comes from the point count and not from drawing outside a scene.
TEST_F(RendererTest, LineStripsOfFewerThanTwoPointsFail)
{
    beginFrame();
    expectThrows("Renderer: linedraw (vlist) failed!", [] {
        Renderer::getInstance()->drawLines(std::deque<Vector2>{Vector2(5.0f, 5.0f)}, 2.0f, 255, 0, 0);
    });
    expectThrows("Renderer: linedraw (vlist) failed!",
                 [] { Renderer::getInstance()->drawLines(std::deque<Vector2>{}, 2.0f, 255, 0, 0); });
}

TEST_F(RendererTest, AResettableDeviceIsResetWithTheStoredSize)
{
    platform::GraphicsDevice* device = Renderer::getInstance()->getDevice();
    // NotReset is the state in which a reset can succeed; with Lost, repairIfLost leaves the
    // device alone.
    device->simulateLoss(platform::DeviceState::NotReset);

    EXPECT_TRUE(Renderer::getInstance()->repairIfLost());
    EXPECT_EQ(device->getResetCount(), 1);
    EXPECT_EQ(device->testCooperativeLevel(), platform::DeviceState::Ok);
    EXPECT_EQ(device->getPresentParameters().backBufferWidth, kWidth);
    EXPECT_EQ(device->getPresentParameters().backBufferHeight, kHeight);
    // The fixture's renderer is windowed, so after the reset the format is still Unknown while the
    // size is the stored one.
    EXPECT_TRUE(device->getPresentParameters().windowed);
    EXPECT_EQ(device->getPresentParameters().backBufferFormat, platform::PixelFormat::Unknown);

    // The device is Ok again, so the second call returns true without another reset and the count
    // stays at 1.
    EXPECT_TRUE(Renderer::getInstance()->repairIfLost());
    EXPECT_EQ(device->getResetCount(), 1);
}

// The Image pointer is fetched before the loss and used after the reset without asking the manager
// again, so pointers already held by callers must stay usable.
TEST_F(RendererTest, ImagesSurviveAReset)
{
    writePicture("red.png", solid(4, 4, kRed));
    Image* image = TextureManager::getInstance()->getImage("red.png");
    Renderer::getInstance()->getDevice()->simulateLoss(platform::DeviceState::NotReset);
    ASSERT_TRUE(Renderer::getInstance()->repairIfLost());

    beginFrame();
    Renderer::getInstance()->drawTexture(image->getTexture(), 0, 0, 4, 4, 0.0f, 0.0f);
    EXPECT_EQ(screen().argbAt(1, 1), kRed);
}

TEST_F(RendererTest, ALostDeviceNotYetResettableLetsFramesRunWithoutShowingThem)
{
    writePicture("red.png", solid(4, 4, kRed));
    Image* image = TextureManager::getInstance()->getImage("red.png");
    // One complete frame runs before the loss, so the device is lost between frames and not in the
    // middle of a scene.
    beginFrame();
    endFrame();
    Renderer::getInstance()->getDevice()->simulateLoss(platform::DeviceState::Lost);

    // The return value is true although nothing was reset, so true means that the caller may carry
    // on, not that the device works again.
    EXPECT_TRUE(Renderer::getInstance()->repairIfLost());
    EXPECT_EQ(Renderer::getInstance()->getDevice()->getResetCount(), 0);
    Renderer::getInstance()->beginScene();
    // The scene was begun directly instead of through beginFrame, so the fixture's flag is set by
    // hand to match.
    m_inFrame = true;
    Renderer::getInstance()->drawTexture(image->getTexture(), 0, 0, 4, 4, 0.0f, 0.0f);
    // The red picture would cover (1, 1) if the draw had taken effect; on a lost device it is
    // accepted without an error and leaves the screen black.
    EXPECT_EQ(screen().argbAt(1, 1), kBlack);
}

TEST_F(RendererTest, AFailedResetIsReported)
{
    // The loss must be of the resettable kind, or no reset would be tried and the simulated
    // failure would never show.
    Renderer::getInstance()->getDevice()->simulateLoss(platform::DeviceState::NotReset);
    Renderer::getInstance()->getDevice()->simulateResetFailure(true);
    expectThrows("Renderer::repairIfLost>> reset failed!", [] { Renderer::getInstance()->repairIfLost(); });
}

// beginFrame has already opened the scene, so the direct call is the second one and throws.
TEST_F(RendererTest, ASceneCannotBeginTwice)
{
    beginFrame();
    expectThrows("Renderer: BeginScene failed!", [] { Renderer::getInstance()->beginScene(); });
}

TEST(RendererWithoutDevice, FailsToBeginAScene)
{
    // Dropping the instance makes the next getInstance() hand out one that init has not touched.
    // Without a device repairIfLost has nothing to repair and returns true, while beginScene fails
    // with a message of its own, different from that of a scene begun twice.
    Renderer::destroy();
    EXPECT_TRUE(Renderer::getInstance()->repairIfLost());
    try {
        Renderer::getInstance()->beginScene();
        ADD_FAILURE() << "no failure";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Renderer: D3D device failed!");
    }
    Renderer::destroy();
}

// Windowed, the device starts on the client area and is reset to the stored size; full screen
// it asks for that size and 32-bit colour both times.
TEST(RendererInit, PresentsAsItsModeSaysAtCreationAndAfterAReset)
{
    struct Case {
        bool fullscreen;
        // The back buffer width at creation only; after a reset both modes must report 64.
        int createdWidth;
        platform::PixelFormat format;
    };
    // A windowed device is created with width 0, which leaves the size to the window, and goes
    // from 0 to 64 when it is reset. Full screen asks for 64 from the start.
    const Case cases[] = {
        {false, 0, platform::PixelFormat::Unknown},
        {true, 64, platform::PixelFormat::A8R8G8B8},
    };
    // The process id keeps test processes that run at the same time from sharing a lock name.
    platform::Window::setInstanceLockName("quenbrak-test-renderer-mode-" + std::to_string(getpid()));
    platform::Window::registerClass("RendererMode", nullptr);
    for (const Case& c : cases) {
        platform::Window* window = platform::Window::create("RendererMode", "mode", 0, 0,
                                                            64 + platform::Window::kFrameWidth,
                                                            48 + platform::Window::kFrameHeight);
        ASSERT_NE(window, nullptr);
        Renderer::getInstance()->init(window, 64, 48, c.fullscreen);
        platform::GraphicsDevice* device = Renderer::getInstance()->getDevice();
        EXPECT_EQ(device->getPresentParameters().windowed, !c.fullscreen);
        EXPECT_EQ(device->getPresentParameters().backBufferWidth, c.createdWidth);
        EXPECT_EQ(device->getPresentParameters().backBufferFormat, c.format);

        device->simulateLoss(platform::DeviceState::NotReset);
        EXPECT_TRUE(Renderer::getInstance()->repairIfLost());
        EXPECT_EQ(device->getResetCount(), 1);
        EXPECT_EQ(device->getPresentParameters().windowed, !c.fullscreen);
        EXPECT_EQ(device->getPresentParameters().backBufferWidth, 64);
        EXPECT_EQ(device->getPresentParameters().backBufferHeight, 48);
        EXPECT_EQ(device->getPresentParameters().backBufferFormat, c.format);
        EXPECT_EQ(Renderer::getInstance()->getWidth(), 64);
        EXPECT_EQ(Renderer::getInstance()->getHeight(), 48);

        // The renderer goes before the window, since its device still refers to that window. The
        // next round then starts with a fresh instance.
        Renderer::destroy();
        platform::Window::discard(window);
    }
    platform::Window::unregisterClass("RendererMode");
}

TEST(RendererInit, FailsToCreateADeviceWithoutAWindow)
{
    try {
        Renderer::getInstance()->init(nullptr, 1024, 768, false);
        ADD_FAILURE() << "no failure";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Unable to create device!");
    }
    // The failed init leaves an instance behind, which is removed so that later tests do not meet
    // it.
    Renderer::destroy();
}

}
