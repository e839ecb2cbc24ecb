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

class AnimationPlayer;
class LoopPlayer;

// Equal cells of a sprite sheet, read left to right, then top to bottom; frame numbers start
// at 1. The player chooses the frame at every draw, so an animation moves on only while drawn.
class Animation : public Renderable {
public:
    Animation();
    // The player stays with the caller, who must keep it alive while the animation is drawn.
    Animation(const std::string& imageName, unsigned frameWidth, unsigned frameHeight,
              AnimationPlayer* player);
    // Square cells as high as the sheet, played in a loop by a player of the animation's own.
    explicit Animation(const std::string& imageName);
    ~Animation() override;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void load(const std::string& imageName);

    void render(float x, float y) override;
    // Columns along the first row only, offset by the source position.
    void render(int srcX, int srcY, int width, int height, float x, float y) override;

    float getFrameTime() const;
    unsigned getFrameCount() const;
    unsigned getFrameWidth() const;
    unsigned getFrameHeight() const;
    unsigned getImageWidth() const;
    AnimationPlayer* getPlayer() const;

    void setFrameCount(unsigned frameCount);
    void setFrameTime(float frameTime);
    void setFrameWidth(unsigned frameWidth);
    void setRotation(float radians, bool aroundCentre);
    void setAlpha(std::uint8_t alpha);

private:
    void drawCell(unsigned frame, float x, float y);

    platform::SpriteBatch* m_sprite;
    Image* m_sheet;
    AnimationPlayer* m_player;
    unsigned m_frameCount;
    float m_frameTime;
    unsigned m_frameWidth;
    unsigned m_frameHeight;
    std::uint32_t m_colour;
    float m_rotation;
    Vector2* m_centre;
    LoopPlayer* m_ownPlayer;
};

}
