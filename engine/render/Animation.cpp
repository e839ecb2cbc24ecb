/*
 * Draws one cell of a sprite sheet per call: render asks the player for a frame number, turns it
 * into a source rectangle and passes that to the sprite object. The player in turn reads the frame
 * time and count from the animation attached to it, so the two point at each other. The sheet and
 * the sprite object are borrowed; the pivot vector and the built-in loop player are owned.
 */
#include "engine/render/Animation.h"

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/LoopPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureManager.h"
#include "platform/SpriteBatch.h"

namespace orv {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// In seconds, since the players compare it with the timer's elapsed seconds.
constexpr float kDefaultFrameTime = 0.1f;

// Cells of a given width across a sheet; none when the cell is empty.
unsigned cellsAcross(unsigned sheetWidth, unsigned cellWidth)
{
    return cellWidth == 0 ? 0 : sheetWidth / cellWidth;
}

}

// The other constructors delegate here first, so load finds m_centre null when it deletes it. Once
// this one has finished, an exception in their bodies runs the destructor, which needs these
// nulls.
Animation::Animation()
    : m_sprite(nullptr), m_sheet(nullptr), m_player(nullptr), m_frameCount(0), m_frameTime(kDefaultFrameTime),
      m_frameWidth(0), m_frameHeight(0), m_colour(kWhite), m_rotation(0.0f), m_centre(nullptr), m_ownPlayer(nullptr)
{
}

Animation::Animation(const std::string& imageName, unsigned frameWidth, unsigned frameHeight, AnimationPlayer* player)
    : Animation()
{
    load(imageName);
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_width = static_cast<int>(frameWidth);
    m_height = static_cast<int>(frameHeight);
    // Counts the first row alone: a sheet 256 wide with cells of 64 gives 4. A sheet with more
    // rows needs setFrameCount.
    m_frameCount = cellsAcross(m_sheet->m_width, frameWidth);
    m_player = player;
    // A player knows one animation at a time; attaching it to another makes it follow that one's
    // frame time and count.
    m_player->setAnimation(this);
    m_frameTime = kDefaultFrameTime;
}

Animation::Animation(const std::string& imageName)
    : Animation()
{
    load(imageName);
    // The height serves for both sides: a sheet of 512 by 64 gives 8 cells of 64 by 64.
    m_frameWidth = m_sheet->m_height;
    m_frameHeight = m_sheet->m_height;
    m_width = static_cast<int>(m_frameWidth);
    m_height = static_cast<int>(m_frameHeight);
    m_frameCount = cellsAcross(m_sheet->m_width, m_frameWidth);
    // Also kept under its own type, because the destructor cannot delete it through the base
    // pointer m_player.
    m_ownPlayer = new LoopPlayer();
    m_player = m_ownPlayer;
    m_player->setAnimation(this);
    m_frameTime = kDefaultFrameTime;
}

// The player given by the caller stays the caller's; only the animation's own loop player goes.
Animation::~Animation()
{
    delete m_centre;
    delete m_ownPlayer;
}

// Replaces the sheet and puts the pivot back at the top left. The frame size, frame count and
// rotation stay as they were.
void Animation::load(const std::string& imageName)
{
    m_sheet = TextureManager::getInstance()->getImage(imageName);
    // Fetched once and kept, so Renderer::init must come first; a later init deletes this sprite
    // object and the pointer may no longer be used.
    m_sprite = Renderer::getInstance()->getSprite();
    delete m_centre;
    m_centre = new Vector2(0.0f, 0.0f);
}

void Animation::render(float x, float y)
{
    drawCell(m_player->updateAndGetFrame(), x, y);
}

void Animation::render(int srcX, int srcY, int width, int height, float x, float y)
{
    const unsigned frame = m_player->updateAndGetFrame();
    // Frame 3 with cells 32 wide and srcX 5 starts at 2 * 32 + 5 = 69.
    const int left = static_cast<int>((frame - 1) * m_frameWidth) + srcX;
    const platform::Rect source{left, srcY, left + width, srcY + height};
    const platform::Point2 centre{m_centre->x, m_centre->y};
    const platform::Point2 at{x, y};
    m_sprite->draw(m_sheet->getTexture(), &source, nullptr, &centre, m_rotation, &at, m_colour);
}

void Animation::drawCell(unsigned frame, float x, float y)
{
    const unsigned perRow = cellsAcross(m_sheet->m_width, m_frameWidth);
    // Stops the division by zero below when a cell has no width or is wider than the sheet.
    if (perRow == 0) {
        return;
    }
    // With 4 cells per row, frame 6 has index 5 and lands in column 1, row 1, both counted from 0.
    const unsigned column = (frame - 1) % perRow;
    const unsigned row = (frame - 1) / perRow;
    const int left = static_cast<int>(column * m_frameWidth);
    const int top = static_cast<int>(row * m_frameHeight);
    const platform::Rect source{left, top, left + static_cast<int>(m_frameWidth), top + static_cast<int>(m_frameHeight)};
    const platform::Point2 centre{m_centre->x, m_centre->y};
    const platform::Point2 at{x, y};
    m_sprite->draw(m_sheet->getTexture(), &source, nullptr, &centre, m_rotation, &at, m_colour);
}

float Animation::getFrameTime() const
{
    return m_frameTime;
}

unsigned Animation::getFrameCount() const
{
    return m_frameCount;
}

unsigned Animation::getFrameWidth() const
{
    return m_frameWidth;
}

unsigned Animation::getFrameHeight() const
{
    return m_frameHeight;
}

unsigned Animation::getImageWidth() const
{
    return m_sheet->m_width;
}

AnimationPlayer* Animation::getPlayer() const
{
    return m_player;
}

void Animation::setFrameCount(unsigned frameCount)
{
    m_frameCount = frameCount;
}

void Animation::setFrameTime(float frameTime)
{
    m_frameTime = frameTime;
}

void Animation::setFrameWidth(unsigned frameWidth)
{
    // The frame count keeps its value, while drawCell works out the cells per row from the new
    // width at the next draw.
    m_frameWidth = frameWidth;
    m_width = static_cast<int>(frameWidth);
}

void Animation::setRotation(float radians, bool aroundCentre)
{
    m_rotation = radians;
    if (aroundCentre) {
        // Taken from the cell size at this moment; after setFrameWidth, call setRotation again to
        // move the pivot.
        m_centre->set(static_cast<float>(m_frameWidth) / 2.0f, static_cast<float>(m_frameHeight) / 2.0f);
    } else {
        m_centre->set(0.0f, 0.0f);
    }
}

void Animation::setAlpha(std::uint8_t alpha)
{
    // Alpha is the top byte: 0x80 on white gives 0x80FFFFFF.
    m_colour = (m_colour & 0x00FFFFFFu) | (std::uint32_t(alpha) << 24);
}

}
