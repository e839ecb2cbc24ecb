#pragma once

#include <cstdint>
#include <deque>

#include "engine/math/Vector2.h"

namespace platform {
class Graphics;
class GraphicsDevice;
class Line;
class SpriteBatch;
class Texture;
class Window;
}

// The one drawing service: owns the graphics device, the sprite object every image is drawn
// through and the line object for line strips. Draws take effect in call order.
class Renderer {
public:
    static Renderer* getInstance();
    static void destroy();

    // Creates the device and its sprite and line objects; what an earlier call made is released
    // first.
    void init(platform::Window* window, int width, int height, bool fullscreen);
    // Resets a device that is ready for it; true when the frame may be drawn.
    bool repairIfLost();
    void beginScene();
    void endScene();

    void drawTexture(platform::Texture* texture, int srcX, int srcY, int width, int height, float x, float y);
    // An opaque antialiased strip through two or more points.
    void drawLines(const std::deque<Vector2>& points, float width, std::uint8_t red, std::uint8_t green,
                   std::uint8_t blue);
    void drawLine(float x1, float y1, float x2, float y2, float width, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue);
    void clear(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    int getWidth() const;
    int getHeight() const;
    platform::GraphicsDevice* getDevice() const;
    platform::SpriteBatch* getSprite() const;

private:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Releases the line, the sprite, the device and the graphics object, each when present.
    void release();

    int m_width;
    int m_height;
    platform::Line* m_line;
    platform::SpriteBatch* m_sprite;
    platform::Graphics* m_d3d;
    platform::GraphicsDevice* m_device;
    bool m_fullscreen;

    static Renderer* s_instance;
};
