/*
 * Gives each render test a real window, renderer and texture cache, together with helpers to make
 * pictures, draw frames and read the screen back. SetUp builds these in order of dependence, and
 * TearDown takes them down again from the textures to the folder. A test writes its pictures
 * first, then calls beginFrame(), draws and reads screen(); it may leave the frame open, since
 * TearDown ends it. The renderer, the texture manager, the clock and the working folder are shared
 * by the whole process, so all of them are put back after every test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextureManager.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "platform/MessageQueue.h"
#include "platform/PerformanceCounter.h"
#include "platform/Window.h"

// A renderer on a 128 x 96 window, working in a folder of its own whose "Data" the tests fill
// with pictures, and the test clock on.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr const char* kClassName = "RenderTest";
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;

    void SetUp() override
    {
        // mkdtemp() writes the final name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/quenbrak-render-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        std::filesystem::create_directory(m_folder + "/Data");
        // Remembered before the change, so that TearDown can go back.
        m_previous = std::filesystem::current_path().string();
        std::filesystem::current_path(m_folder);

        platform::PerformanceCounter::useManualClock(true);
        // The process id keeps test programs that run at the same time from sharing a lock name.
        platform::Window::setInstanceLockName("quenbrak-test-render-" + std::to_string(getpid()));
        platform::Window::registerClass(kClassName, nullptr);
        // create() takes the outer size, so the frame is added to leave 128 x 96 for drawing.
        m_window = platform::Window::create(kClassName, "render", 0, 0, kWidth + platform::Window::kFrameWidth,
                                            kHeight + platform::Window::kFrameHeight);
        ASSERT_NE(m_window, nullptr);
        Renderer::getInstance()->init(m_window, kWidth, kHeight, false);
    }

    void TearDown() override
    {
        endFrame();
        // Textures go before the renderer and the renderer before its window, the reverse of the
        // order in which they were made.
        TextureManager::getInstance()->clear();
        TextureManager::destroy();
        Renderer::destroy();
        platform::Window::discard(m_window);
        platform::Window::unregisterClass(kClassName);
        platform::MessageQueue::reset();
        platform::PerformanceCounter::useManualClock(false);
        // Leaves the test's folder before it is deleted.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    // Begins a frame on a black back buffer.
    void beginFrame()
    {
        Renderer::getInstance()->beginScene();
        Renderer::getInstance()->clear(0, 0, 0);
        m_inFrame = true;
    }

    void endFrame()
    {
        // Does nothing without an open frame, so TearDown can call it after every test.
        if (m_inFrame) {
            Renderer::getInstance()->endScene();
        }
        m_inFrame = false;
    }

    platform::Pixels screen() const
    {
        platform::Pixels pixels;
        // An ASSERT cannot be used here because it returns without a value; after a failure the
        // pixels are returned as they are.
        EXPECT_TRUE(Renderer::getInstance()->getDevice()->readPixels(pixels));
        return pixels;
    }

    // Writes Data/<name> as a PNG.
    void writePicture(const std::string& name, const platform::Pixels& pixels) const
    {
        // A failure leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(platform::ImageCodec::writePng(m_folder + "/Data/" + name, pixels));
    }

    std::string dataFile(const std::string& name) const
    {
        return m_folder + "/Data/" + name;
    }

    static platform::Pixels solid(int width, int height, std::uint32_t argb)
    {
        platform::Pixels pixels;
        pixels.width = width;
        pixels.height = height;
        for (int i = 0; i < width * height; ++i) {
            // Splits 0xAARRGGBB into bytes in the order red, green, blue, alpha: 0xFFFF0000
            // becomes 255, 0, 0, 255.
            pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>(argb >> 16),
                                                   static_cast<std::uint8_t>(argb >> 8),
                                                   static_cast<std::uint8_t>(argb),
                                                   static_cast<std::uint8_t>(argb >> 24)});
        }
        return pixels;
    }

    // A sheet of cells side by side, cell i filled with colours[i].
    static platform::Pixels sheet(int cellWidth, int cellHeight, const std::vector<std::uint32_t>& colours)
    {
        platform::Pixels pixels = solid(cellWidth * static_cast<int>(colours.size()), cellHeight, 0);
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Integer division gives the cell: with cells 8 wide, x = 17 falls in cell 2, the
                // third colour. The cell width must not be 0.
                const std::uint32_t argb = colours[static_cast<std::size_t>(x / cellWidth)];
                std::uint8_t* p = pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + x) * 4;
                p[0] = static_cast<std::uint8_t>(argb >> 16);
                p[1] = static_cast<std::uint8_t>(argb >> 8);
                p[2] = static_cast<std::uint8_t>(argb);
                p[3] = static_cast<std::uint8_t>(argb >> 24);
            }
        }
        return pixels;
    }

    platform::Window* m_window = nullptr;
    std::string m_folder;
    std::string m_previous;
    // Set only between beginFrame() and endFrame(), so endScene() is called once for each frame
    // begun.
    bool m_inFrame = false;
};
