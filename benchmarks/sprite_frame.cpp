// One frame of drawing through the renderer: a screen of 64 x 64 tiles, sprites and line
// strips, under whatever video and render drivers the environment names.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"
#include "platform/Window.h"

namespace {

// Fills the picture pixel by pixel with RGBA bytes. Red and alpha both take the low byte of the
// pixel index, so pixel 300 becomes 44, 120, 200, 44, and opacity varies across the picture.
platform::Pixels picture(int width, int height)
{
    platform::Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    for (int i = 0; i < width * height; ++i) {
        pixels.rgba.insert(pixels.rgba.end(), {static_cast<std::uint8_t>(i), 120, 200, static_cast<std::uint8_t>(i % 256)});
    }
    return pixels;
}

// Window, device and textures are made before the timed loop, so only the scenes count. The
// library may call this function several times per argument, so each call builds everything and
// takes it down again.
void BM_Frame(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    platform::Window::setInstanceLockName("quenbrak-bench-sprite-frame");
    platform::Window::registerClass("Bench", nullptr);
    platform::Window* window = platform::Window::create("Bench", "bench", 0, 0, 1024 + platform::Window::kFrameWidth,
                                                        768 + platform::Window::kFrameHeight);
    Renderer::getInstance()->init(window, 1024, 768, false);
    platform::GraphicsDevice* device = Renderer::getInstance()->getDevice();
    // The drawing alone is measured: presents do not wait for the display.
    device->setVsync(false);
    platform::Texture* tile = platform::Texture::createFromPixels(device, picture(64, 64));
    platform::Texture* sprite = platform::Texture::createFromPixels(device, picture(55, 55));
    std::deque<Vector2> trail;
    for (int i = 0; i < 40; ++i) {
        // A zigzag of 40 points: x runs from 100 to 880 in steps of 20, y alternates between 300
        // and 340.
        trail.push_back(Vector2(100.0f + i * 20.0f, 300.0f + (i % 2) * 40.0f));
    }

    for (auto _ : state) {
        Renderer::getInstance()->beginScene();
        // 12 rows of 16 tiles cover the 1024 x 768 screen exactly, 192 draws.
        for (int y = 0; y < 768; y += 64) {
            for (int x = 0; x < 1024; x += 64) {
                Renderer::getInstance()->drawTexture(tile, 0, 0, 64, 64, static_cast<float>(x), static_cast<float>(y));
            }
        }
        const platform::Point2 centre{27.5f, 27.5f};
        for (int i = 0; i < sprites; ++i) {
            // Spreads the sprites repeatably without a random generator: sprite 30 lands at 1110 %
            // 970 = 140 and 1590 % 710 = 170.
            const platform::Point2 at{static_cast<float>((i * 37) % 970), static_cast<float>((i * 53) % 710)};
            Renderer::getInstance()->getSprite()->draw(sprite, nullptr, nullptr, &centre, 0.01f * i, &at, 0xFFFFFFFF);
        }
        for (int i = 0; i < 4; ++i) {
            Renderer::getInstance()->drawLines(trail, 2.0f, 255, 255, 0);
        }
        Renderer::getInstance()->endScene();
    }

    // Taken down in reverse order of creation: textures, then the renderer with their device, then
    // the window.
    delete tile;
    delete sprite;
    Renderer::destroy();
    platform::Window::discard(window);
}

}

BENCHMARK(BM_Frame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
