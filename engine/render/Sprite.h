#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Renderable.h"

class Image;
class Vector2;

namespace platform {
class SpriteBatch;
}

namespace orv {

// A whole image, or a rectangle cut from it, drawn through the renderer's sprite object with
// scaling, a rotation about a centre and an ARGB colour that modulates it.
class Sprite : public Renderable {
public:
    Sprite();
    // The image comes from the texture cache; a missing image throws from there.
    explicit Sprite(const std::string& imageName);
    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void render(float x, float y) override;
    // A negative source position draws nothing.
    void render(int srcX, int srcY, int width, int height, float x, float y) override;

    // The centre becomes the middle of the sprite when aroundCentre, else its top-left corner.
    void setRotation(float radians, bool aroundCentre);
    // Stretch the image to the given drawn size.
    void setWidth(float width);
    void setHeight(float height);
    void setAlpha(std::uint8_t alpha);

    float getRotation() const;
    std::uint32_t getColour() const;
    Image* getImage() const;

private:
    platform::SpriteBatch* m_sprite;
    Image* m_image;
    float m_rotation;
    Vector2* m_centre;
    Vector2* m_scale;
    std::uint32_t m_colour;
};

}
