/*
 * Owns the graphics device and draws images and lines through it. After init, a frame runs through
 * repairIfLost, beginScene, the draw calls and endScene, which shows the result. The sprite object
 * stays open for the whole scene, while each line call opens and closes the line object itself.
 * Failures are thrown as string literals.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "platform/GraphicsDevice.h"
#include "platform/Line.h"
#include "platform/SpriteBatch.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

std::uint32_t opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Packs the bytes as alpha, red, green, blue: (255, 128, 0) becomes 0xFFFF8000.
    return 0xFF000000u | (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue;
}

platform::PresentParameters presentParameters(int width, int height, bool fullscreen)
{
    platform::PresentParameters parameters;
    parameters.backBufferWidth = width;
    parameters.backBufferHeight = height;
    // Fullscreen asks for 32 bits a pixel, eight each for alpha and the three colours; a window
    // leaves the format open.
    parameters.backBufferFormat = fullscreen ? platform::PixelFormat::A8R8G8B8 : platform::PixelFormat::Unknown;
    parameters.swapEffect = platform::SwapEffect::Discard;
    parameters.windowed = !fullscreen;
    return parameters;
}

}

Renderer* Renderer::s_instance = nullptr;

Renderer* Renderer::getInstance()
{
    if (s_instance == nullptr) {
        // Makes the object alone: the device, sprite and line stay null until init.
        s_instance = new Renderer();
    }
    return s_instance;
}

void Renderer::destroy()
{
    delete s_instance;
    // Lets a later getInstance build a new renderer, which needs its own init.
    s_instance = nullptr;
}

Renderer::Renderer()
    : m_width(0), m_height(0), m_line(nullptr), m_sprite(nullptr), m_d3d(nullptr), m_device(nullptr),
      m_fullscreen(false)
{
}

Renderer::~Renderer()
{
    release();
}

void Renderer::release()
{
    // Goes against the order of creation: the line and sprite were made from the device, and the
    // device from the graphics object. Each pointer is nulled so that release can run again, from
    // init or the destructor, without a double delete.
    delete m_line;
    m_line = nullptr;
    delete m_sprite;
    m_sprite = nullptr;
    delete m_device;
    m_device = nullptr;
    delete m_d3d;
    m_d3d = nullptr;
}

void Renderer::init(platform::Window* window, int width, int height, bool fullscreen)
{
    // Pointers obtained earlier from getDevice and getSprite are dead after this. If a step below
    // throws, the objects already made stay in their members until the next release.
    release();
    m_width = width;
    m_height = height;
    m_fullscreen = fullscreen;
    m_d3d = platform::Graphics::create(platform::Graphics::kSdkVersion);
    if (m_d3d == nullptr) {
        throw "Wrong D3D sdk version!";
    }
    // In a window the back buffer is the client area.
    const platform::PresentParameters parameters =
        fullscreen ? presentParameters(width, height, true) : presentParameters(0, 0, false);
    m_device = m_d3d->createDevice(window, parameters);
    if (m_device == nullptr) {
        throw "Unable to create device!";
    }
    m_sprite = platform::SpriteBatch::create(m_device);
    if (m_sprite == nullptr) {
        throw "Unable to create the sprite!";
    }
    m_line = platform::Line::create(m_device);
    if (m_line == nullptr) {
        throw "Unable to create the line!";
    }
    m_line->setAntialias(true);
    // Drawing is flat: there is no depth test and no lighting to switch off.
}

bool Renderer::repairIfLost()
{
    if (m_device == nullptr || m_device->testCooperativeLevel() != platform::DeviceState::NotReset) {
        return true;
    }
    // Direct3D refuses a reset while resources tied to the lost device are still held, so the
    // sprite and line give theirs up before it and take them back after it.
    m_sprite->onLostDevice();
    m_line->onLostDevice();
    if (!m_device->reset(presentParameters(m_width, m_height, m_fullscreen))) {
        throw "Renderer::repairIfLost>> reset failed!";
    }
    m_sprite->onResetDevice();
    m_line->onResetDevice();
    return true;
}

void Renderer::beginScene()
{
    if (m_device == nullptr) {
        throw "Renderer: D3D device failed!";
    }
    if (!m_device->beginScene()) {
        throw "Renderer: BeginScene failed!";
    }
    // Opened only once the scene has begun, so a throw above leaves no sprite batch open.
    m_sprite->begin();
}

void Renderer::endScene()
{
    // Closes in the reverse order of beginScene: the sprite ends inside its scene, and the picture
    // is presented after the scene has ended.
    m_sprite->end();
    m_device->endScene();
    m_device->present();
}

void Renderer::drawTexture(platform::Texture* texture, int srcX, int srcY, int width, int height, float x, float y)
{
    // The rectangle takes corners, not a size: srcX 10 with width 32 ends at 42.
    const platform::Rect source{srcX, srcY, srcX + width, srcY + height};
    const platform::Point2 at{x, y};
    // The nulls and the zero angle mean no scale, pivot or rotation; white is the neutral tint.
    m_sprite->draw(texture, &source, nullptr, nullptr, 0.0f, &at, kWhite);
}

void Renderer::drawLines(const std::deque<Vector2>& points, float width, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue)
{
    const std::uint32_t colour = opaque(red, green, blue);
    m_line->setWidth(width);
    m_line->begin();
    // A deque is not contiguous and draw takes a pointer to an array, so the points are copied
    // into a vector.
    std::vector<platform::Point2> strip;
    strip.reserve(points.size());
    for (const Vector2& point : points) {
        strip.push_back(platform::Point2{point.x, point.y});
    }
    if (!m_line->draw(strip.data(), strip.size(), colour)) {
        // Ends the line before throwing, so that a caller who catches can begin another one.
        m_line->end();
        throw "Renderer: linedraw (vlist) failed!";
    }
    m_line->end();
}

void Renderer::drawLine(float x1, float y1, float x2, float y2, float width, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue)
{
    const platform::Point2 segment[2] = {{x1, y1}, {x2, y2}};
    m_line->setWidth(width);
    m_line->begin();
    if (!m_line->draw(segment, 2, opaque(red, green, blue))) {
        // Keeps begin and end paired on failure, as in drawLines.
        m_line->end();
        throw "Renderer: linedraw (xy) failed!";
    }
    m_line->end();
}

void Renderer::clear(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    m_device->clear(opaque(red, green, blue));
}

int Renderer::getWidth() const
{
    // The width given to init, even in a window, where the back buffer follows the client area.
    return m_width;
}

int Renderer::getHeight() const
{
    return m_height;
}

platform::GraphicsDevice* Renderer::getDevice() const
{
    // Null before init; the renderer keeps ownership.
    return m_device;
}

platform::SpriteBatch* Renderer::getSprite() const
{
    return m_sprite;
}
