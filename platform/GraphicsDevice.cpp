/*
 * Draws into a window through an SDL renderer behind a device interface with scenes, presents,
 * resets and a lost state. Graphics creates the renderer and the device, and apply() fits window,
 * logical size and pacer to the parameters, both at creation and on reset. A frame runs from
 * beginScene through clear and endScene to present, which waits on the pacer when the renderer
 * does not hold to the refresh itself. While m_state is not Ok, clearing and presenting draw
 * nothing, until a reset succeeds. Textures register with the device so that it can tell them when
 * it goes away.
 */
#include "platform/GraphicsDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Display.h"
#include "platform/ImageCodec.h"
#include "platform/Texture.h"
#include "platform/Window.h"

namespace platform {
namespace {

// Without a window manager to honour the full-screen request, the window still has to cover
// the desktop.
void coverDesktop(SDL_Window* window)
{
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
        SDL_SetWindowPosition(window, 0, 0);
        SDL_SetWindowSize(window, desktop.w, desktop.h);
    }
}

// Whether the device itself must hold presents to the refresh: on a real display, when the
// renderer is the software one (which reports a wait it does not make) or reports no wait.
bool needsOwnPacing(SDL_Renderer* renderer)
{
    // With no display to wait for, pacing would only slow the program down.
    if (SDL_GetCurrentVideoDriver() == nullptr || Display::isHeadless()) {
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return true;
    }
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0;
}

int openPresentLog()
{
    const char* path = std::getenv("QUENBRAK_TEST_PRESENT_LOG");
    // A result of -1, for an unset variable or a failed open, turns the log off. Appending keeps
    // the marks of earlier runs.
    return path == nullptr ? -1 : ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
}

}

Graphics* Graphics::create(unsigned sdkVersion)
{
    return sdkVersion == kSdkVersion ? new Graphics() : nullptr;
}

GraphicsDevice* Graphics::createDevice(Window* window, const PresentParameters& parameters)
{
    if (!Window::isWindow(window)) {
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window->getSdlWindow(), -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        // The first try asks for a renderer that waits for the refresh; this one takes any, and
        // needsOwnPacing then decides who does the waiting.
        renderer = SDL_CreateRenderer(window->getSdlWindow(), -1, 0);
    }
    if (renderer == nullptr) {
        return nullptr;
    }
    GraphicsDevice* device = new GraphicsDevice(window, renderer);
    if (!device->apply(parameters)) {
        // The destructor also destroys the renderer and detaches the window, so nothing else is
        // left to undo here.
        delete device;
        return nullptr;
    }
    return device;
}

GraphicsDevice::GraphicsDevice(Window* window, SDL_Renderer* renderer)
    : m_window(window), m_renderer(renderer), m_state(DeviceState::Ok), m_inScene(false),
      m_resetFails(false), m_resetCount(0), m_vsync(true), m_selfPaced(needsOwnPacing(renderer)),
      m_presentLog(openPresentLog())
{
    m_window->attachDevice();
}

GraphicsDevice::~GraphicsDevice()
{
    // Textures are told while the renderer still exists, since destroying it frees its SDL
    // textures too. onDeviceGone must not call removeTexture, which would change the set under
    // this loop.
    for (Texture* texture : m_textures) {
        texture->onDeviceGone();
    }
    SDL_DestroyRenderer(m_renderer);
    m_window->detachDevice();
    if (m_presentLog >= 0) {
        ::close(m_presentLog);
    }
}

bool GraphicsDevice::apply(const PresentParameters& parameters)
{
    SDL_Window* window = m_window->getSdlWindow();
    if (!parameters.windowed) {
        coverDesktop(window);
    }
    const Uint32 mode = parameters.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, mode) != 0) {
        return false;
    }
    int width = parameters.backBufferWidth;
    int height = parameters.backBufferHeight;
    if (width <= 0 || height <= 0) {
        // Asked for after the full-screen switch, so a missing size takes the window's new one.
        SDL_GetWindowSize(window, &width, &height);
    }
    if (SDL_RenderSetLogicalSize(m_renderer, width, height) != 0) {
        return false;
    }
    SDL_DisplayMode display;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display) == 0;
    // A rate of 0, whether the mode is unknown or SDL reports none, makes the pacer use its
    // default of 60 Hz.
    m_pacer.setRefreshRate(known ? display.refresh_rate : 0);
    // Stored last, so that after a failure getPresentParameters still gives the last set that was
    // applied in full.
    m_parameters = parameters;
    return true;
}

DeviceState GraphicsDevice::testCooperativeLevel() const
{
    return m_state;
}

bool GraphicsDevice::reset(const PresentParameters& parameters)
{
    // The tests run in this order so that a refused reset never touches the window. A failure also
    // leaves m_state alone, so a lost device stays lost.
    if (m_resetFails || m_inScene || !apply(parameters)) {
        return false;
    }
    m_state = DeviceState::Ok;
    ++m_resetCount;
    return true;
}

bool GraphicsDevice::beginScene()
{
    if (m_inScene) {
        return false;
    }
    m_inScene = true;
    // In full screen the scaled picture leaves bars beside it; they are kept black.
    if (!m_parameters.windowed && !isLost()) {
        // SDL_RenderClear ignores the logical size and fills the whole output, which is how it
        // reaches the bars.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
    }
    return true;
}

bool GraphicsDevice::endScene()
{
    // Ending a scene that was never begun is reported as false and changes nothing.
    const bool wasInScene = m_inScene;
    m_inScene = false;
    return wasInScene;
}

bool GraphicsDevice::present()
{
    if (isLost()) {
        return false;
    }
    // A lost device has returned by now, so it neither waits nor leaves a mark in the log.
    if (m_vsync && m_selfPaced) {
        m_pacer.wait();
    }
    SDL_RenderPresent(m_renderer);
    notePresent();
    return true;
}

void GraphicsDevice::setVsync(bool on)
{
    m_vsync = on;
    // A self-paced device needs only the flag, which present() reads; otherwise the renderer does
    // the waiting and must be told.
    if (!m_selfPaced) {
        SDL_RenderSetVSync(m_renderer, on ? 1 : 0);
    }
}

void GraphicsDevice::notePresent()
{
    if (m_presentLog >= 0) {
        const char mark = '.';
        // One byte is written per present, so the log's growth counts the frames. After a failed
        // write the log is closed for good.
        if (::write(m_presentLog, &mark, 1) != 1) {
            ::close(m_presentLog);
            m_presentLog = -1;
        }
    }
}

bool GraphicsDevice::clear(std::uint32_t argb)
{
    // Loss counts as success here, so a caller learns of it from present() or
    // testCooperativeLevel().
    if (isLost()) {
        return true;
    }
    // 0x80FF4000 gives red 255, green 64, blue 0 and alpha 128.
    SDL_SetRenderDrawColor(m_renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    return SDL_RenderClear(m_renderer) == 0;
}

bool GraphicsDevice::isLost() const
{
    return m_state != DeviceState::Ok;
}

bool GraphicsDevice::readPixels(Pixels& out) const
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return false;
    }
    // Read the whole output, bars included, with the scaling off for the moment.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(m_renderer, &logicalWidth, &logicalHeight);
    SDL_RenderSetLogicalSize(m_renderer, 0, 0);
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    // The cast comes first so that the product is computed in size_t, not int; 640 by 480 takes
    // 1228800 bytes.
    pixels.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const bool read =
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), width * 4) == 0;
    // Restored before the result is checked, so a failed read does not leave the scaling off. In
    // that case out is not touched either.
    SDL_RenderSetLogicalSize(m_renderer, logicalWidth, logicalHeight);
    if (!read) {
        return false;
    }
    out = std::move(pixels);
    return true;
}

const PresentParameters& GraphicsDevice::getPresentParameters() const
{
    return m_parameters;
}

ImageLimit GraphicsDevice::getTextureLimit() const
{
    ImageLimit limit;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        // A renderer reports 0 when it states no maximum; the default of ImageLimit then stands.
        if (info.max_texture_width > 0) {
            limit.width = info.max_texture_width;
        }
        if (info.max_texture_height > 0) {
            limit.height = info.max_texture_height;
        }
    }
    return limit;
}

void GraphicsDevice::simulateLoss(DeviceState state)
{
    // The state lasts until a reset succeeds or another call replaces it.
    m_state = state;
}

void GraphicsDevice::simulateResetFailure(bool fail)
{
    m_resetFails = fail;
}

int GraphicsDevice::getResetCount() const
{
    return m_resetCount;
}

SDL_Renderer* GraphicsDevice::getSdlRenderer() const
{
    return m_renderer;
}

Window* GraphicsDevice::getWindow() const
{
    return m_window;
}

void GraphicsDevice::addTexture(Texture* texture)
{
    m_textures.insert(texture);
}

void GraphicsDevice::removeTexture(Texture* texture)
{
    // A texture that ends before the device must be taken out, or the destructor would call
    // through a dangling pointer.
    m_textures.erase(texture);
}

}
