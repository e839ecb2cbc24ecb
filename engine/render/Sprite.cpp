/*
 * Draws an image, whole or in part, with a scale, rotation and tint of the sprite's own. The image
 * and the renderer's sprite object are borrowed at construction, so Renderer::init must have run
 * by then; the pivot and scale vectors are owned. Setting a size changes the scale, which both
 * render methods apply.
 */
#include "engine/render/Sprite.h"

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureManager.h"
#include "platform/SpriteBatch.h"

namespace orv {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

platform::Point2 point(const Vector2& vector)
{
    return platform::Point2{vector.x, vector.y};
}

}

// Leaves each pointer null, so neither drawing nor the rotation and size setters may be used in
// this state.
Sprite::Sprite()
    : m_sprite(nullptr), m_image(nullptr), m_rotation(0.0f), m_centre(nullptr), m_scale(nullptr), m_colour(kWhite)
{
}

Sprite::Sprite(const std::string& imageName)
    : m_sprite(nullptr), m_image(nullptr), m_rotation(0.0f), m_centre(nullptr), m_scale(nullptr), m_colour(kWhite)
{
    m_image = TextureManager::getInstance()->getImage(imageName);
    m_width = static_cast<int>(m_image->m_width);
    m_height = static_cast<int>(m_image->m_height);
    m_sprite = Renderer::getInstance()->getSprite();
    m_centre = new Vector2(0.0f, 0.0f);
    m_scale = new Vector2(1.0f, 1.0f);
}

Sprite::~Sprite()
{
    delete m_centre;
    delete m_scale;
}

void Sprite::render(float x, float y)
{
    const platform::Point2 scale = point(*m_scale);
    const platform::Point2 centre = point(*m_centre);
    const platform::Point2 at{x, y};
    // The null source rectangle selects the whole image.
    if (!m_sprite->draw(m_image->getTexture(), nullptr, &scale, &centre, m_rotation, &at, m_colour)) {
        throw "Sprite::render>> Ordinary render failed!";
    }
}

void Sprite::render(int srcX, int srcY, int width, int height, float x, float y)
{
    // A negative source corner draws nothing and is no error, whereas a failed draw throws.
    if (srcX < 0 || srcY < 0) {
        return;
    }
    // Measured in image pixels before scaling: a width of 50 at scale 2 covers 100 on the screen.
    const platform::Rect source{srcX, srcY, srcX + width, srcY + height};
    const platform::Point2 scale = point(*m_scale);
    const platform::Point2 centre = point(*m_centre);
    const platform::Point2 at{x, y};
    if (!m_sprite->draw(m_image->getTexture(), &source, &scale, &centre, m_rotation, &at, m_colour)) {
        throw "Sprite::render>> Partial render failed!";
    }
}

void Sprite::setRotation(float radians, bool aroundCentre)
{
    m_rotation = radians;
    if (aroundCentre) {
        // Half of the size as set now. setWidth and setHeight do not move the pivot, so call this
        // after them.
        m_centre->set(static_cast<float>(m_width) / 2.0f, static_cast<float>(m_height) / 2.0f);
    } else {
        m_centre->set(0.0f, 0.0f);
    }
}

void Sprite::setWidth(float width)
{
    // The stored width loses its fraction but the scale keeps it: 100.5 on an image 50 wide stores
    // 100 and scales by 2.01. Through a Renderable pointer the int setter runs instead and leaves
    // the scale alone.
    m_width = static_cast<int>(width);
    m_scale->x = width / static_cast<float>(m_image->m_width);
}

void Sprite::setHeight(float height)
{
    m_height = static_cast<int>(height);
    // Measured against the image's own height, so calls do not add up: an image 64 high set to 128
    // and then to 32 ends at scale 0.5.
    m_scale->y = height / static_cast<float>(m_image->m_height);
}

void Sprite::setAlpha(std::uint8_t alpha)
{
    // Replaces the top byte and keeps the colour: 0x40 on white gives 0x40FFFFFF.
    m_colour = (m_colour & 0x00FFFFFFu) | (std::uint32_t(alpha) << 24);
}

float Sprite::getRotation() const
{
    return m_rotation;
}

std::uint32_t Sprite::getColour() const
{
    return m_colour;
}

Image* Sprite::getImage() const
{
    return m_image;
}

}
