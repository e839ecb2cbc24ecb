#pragma once

#include <cstdint>
#include <set>

#include "platform/FramePacer.h"
#include "platform/ImageCodec.h"

struct SDL_Renderer;

namespace platform {

class Texture;
class Window;

enum class PixelFormat {
    Unknown,
    A8R8G8B8,
};

enum class SwapEffect {
    Discard,
};

// How a device presents: a back buffer of 0 x 0 in a window means the window's client area.
// Full screen takes the whole desktop without a mode change and shows the back buffer scaled
// with its aspect kept.
struct PresentParameters {
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    PixelFormat backBufferFormat = PixelFormat::Unknown;
    SwapEffect swapEffect = SwapEffect::Discard;
    bool windowed = true;
};

enum class DeviceState {
    Ok,
    // Lost and not yet ready to be reset: drawing has no effect.
    Lost,
    // Lost and ready for reset().
    NotReset,
};

// The drawing device of one window. Drawing done while the device is lost has no effect.
// Linux never takes the device away; tests make it lost with simulateLoss.
// A present waits for the display's next refresh: the renderer's own wait where it has one,
// otherwise the device's, at the refresh rate of the window's display. Windows of the offscreen
// and dummy video drivers show on no display, and their presents never wait.
class GraphicsDevice {
public:
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    DeviceState testCooperativeLevel() const;
    // Applies the parameters again; the textures survive.
    bool reset(const PresentParameters& parameters);
    // Fails when a scene has already begun.
    bool beginScene();
    bool endScene();
    bool present();
    // Presents wait for the refresh while on, the default; off, they never wait.
    void setVsync(bool on);
    bool clear(std::uint32_t argb);
    bool isLost() const;

    // What the window shows of the frame drawn so far, at the window's size: in a window the
    // back buffer itself, in full screen the scaled picture with the bars beside it.
    bool readPixels(Pixels& out) const;
    const PresentParameters& getPresentParameters() const;
    // The largest texture the renderer takes; the default limit where it names none.
    ImageLimit getTextureLimit() const;

    // The device behaves as lost in the given state until a reset succeeds.
    void simulateLoss(DeviceState state);
    // Every reset fails while on.
    void simulateResetFailure(bool fail);
    int getResetCount() const;

    SDL_Renderer* getSdlRenderer() const;
    Window* getWindow() const;
    void addTexture(Texture* texture);
    void removeTexture(Texture* texture);

private:
    friend class Graphics;
    GraphicsDevice(Window* window, SDL_Renderer* renderer);
    bool apply(const PresentParameters& parameters);
    void notePresent();

    Window* m_window;
    SDL_Renderer* m_renderer;
    PresentParameters m_parameters;
    DeviceState m_state;
    bool m_inScene;
    bool m_resetFails;
    int m_resetCount;
    std::set<Texture*> m_textures;
    // Whether presents wait for the refresh, and whether the device does the waiting itself.
    bool m_vsync;
    bool m_selfPaced;
    FramePacer m_pacer;
    // A file that gets a byte per present when the environment names one for a test.
    int m_presentLog;
};

// Makes graphics devices.
class Graphics {
public:
    static constexpr unsigned kSdkVersion = 31;

    // Null for an SDK version other than kSdkVersion.
    static Graphics* create(unsigned sdkVersion);

    // A device for the window on the default (accelerated) renderer; the SDL_RENDER_DRIVER
    // hint chooses another. Null on failure.
    GraphicsDevice* createDevice(Window* window, const PresentParameters& parameters);
};

}
