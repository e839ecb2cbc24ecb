/*
 * Gives a test its own window, and on request a device, for the lifetime of one object. The
 * constructor sets the lock name and registers the class before it creates the window. The
 * destructor releases everything in the reverse order and then resets the message queue.
 */
#pragma once

#include <string>

#include <unistd.h>

#include "platform/GraphicsDevice.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

// A window of a test class with an instance lock of this process's own, and optionally a
// device on it; both go when the object does.
class HeadlessWindow {
public:
    static constexpr const char* kClassName = "PlatformTest";

    explicit HeadlessWindow(platform::WindowProcedure procedure = nullptr, bool withDevice = false)
    {
        platform::Window::setInstanceLockName("quenbrak-test-platform-" + std::to_string(getpid()));
        platform::Window::registerClass(kClassName, procedure);
        // The frame is added on top, so the client area is 64 x 48.
        m_window = platform::Window::create(kClassName, "test", 0, 0, 64 + platform::Window::kFrameWidth,
                                            48 + platform::Window::kFrameHeight);
        if (withDevice && m_window != nullptr) {
            m_graphics = platform::Graphics::create(platform::Graphics::kSdkVersion);
            m_device = m_graphics->createDevice(m_window, platform::PresentParameters{});
        }
    }

    ~HeadlessWindow()
    {
        delete m_device;
        delete m_graphics;
        platform::Window::discard(m_window);
        platform::Window::unregisterClass(kClassName);
        platform::MessageQueue::reset();
    }

    // A copy would delete the same device and discard the same window twice.
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    platform::Window* window() const { return m_window; }
    // Null when no device was asked for or the window could not be created.
    platform::GraphicsDevice* device() const { return m_device; }

private:
    platform::Window* m_window = nullptr;
    platform::Graphics* m_graphics = nullptr;
    platform::GraphicsDevice* m_device = nullptr;
};
