/*
 * Turns each draw into one SDL copy straight away, so nothing is queued: begin and end only flip
 * the flag that draw checks. A draw settles the source rectangle first, then works out the
 * destination, pivot and flips from the scale, centre and translation, and sets the tint on the
 * texture just before copying. The batch uses the device it was created with and does not delete
 * it.
 */
#include "platform/SpriteBatch.h"

#include <SDL.h>

#include <cmath>

#include "platform/GraphicsDevice.h"
#include "platform/Texture.h"

namespace platform {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

SDL_Rect sourceRect(const Texture& texture, const Rect* source)
{
    if (source == nullptr) {
        return SDL_Rect{0, 0, texture.getWidth(), texture.getHeight()};
    }
    return SDL_Rect{source->left, source->top, source->right - source->left, source->bottom - source->top};
}

}

SpriteBatch* SpriteBatch::create(GraphicsDevice* device)
{
    return device != nullptr ? new SpriteBatch(device) : nullptr;
}

SpriteBatch::SpriteBatch(GraphicsDevice* device)
    : m_device(device), m_begun(false)
{
}

bool SpriteBatch::begin()
{
    if (m_begun) {
        return false;
    }
    m_begun = true;
    return true;
}

bool SpriteBatch::end()
{
    const bool wasBegun = m_begun;
    m_begun = false;
    return wasBegun;
}

bool SpriteBatch::draw(Texture* texture, const Rect* source, const Point2* scaling, const Point2* rotationCentre,
                       float rotation, const Point2* translation, std::uint32_t colour)
{
    if (!m_begun || texture == nullptr || texture->getSdlTexture() == nullptr) {
        return false;
    }
    const SDL_Rect src = sourceRect(*texture, source);
    // An empty or inverted source and a lost device count as success with nothing drawn, while a
    // missing texture or a draw outside begin and end fails.
    if (src.w <= 0 || src.h <= 0 || m_device->isLost()) {
        return true;
    }
    const Point2 scale = scaling != nullptr ? *scaling : Point2{1.0f, 1.0f};
    const Point2 centre = rotationCentre != nullptr ? *rotationCentre : Point2{};
    const Point2 at = translation != nullptr ? *translation : Point2{};

    // A negative scale mirrors the rectangle about its top-left corner.
    const float width = src.w * scale.x;
    const float height = src.h * scale.y;
    // The size must not be negative, so the corner moves instead: at x 100 with a width of -20,
    // the left edge becomes 80 and the width 20.
    SDL_FRect dst{at.x + std::fmin(width, 0.0f), at.y + std::fmin(height, 0.0f), std::fabs(width),
                  std::fabs(height)};
    // SDL measures the pivot from the corner of dst, which a negative scale has moved. With the
    // numbers above and a centre of 5, it is 100 + 5 - 80 = 25.
    const SDL_FPoint pivot{at.x + centre.x - dst.x, at.y + centre.y - dst.y};
    int flip = SDL_FLIP_NONE;
    if (width < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (height < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }

    SDL_Texture* sdlTexture = texture->getSdlTexture();
    // SDL keeps the modulation in the texture, so each draw sets it again; otherwise the tint of
    // an earlier draw would carry over.
    SDL_SetTextureColorMod(sdlTexture, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    SDL_SetTextureAlphaMod(sdlTexture, colour >> 24);
    return SDL_RenderCopyExF(m_device->getSdlRenderer(), sdlTexture, &src, &dst, rotation * kDegreesPerRadian,
                             &pivot, static_cast<SDL_RendererFlip>(flip)) == 0;
}

void SpriteBatch::onLostDevice()
{
}

void SpriteBatch::onResetDevice()
{
}

}
