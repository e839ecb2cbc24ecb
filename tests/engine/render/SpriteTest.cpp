/*
 * Draws sprites made from small generated pictures and checks single pixels inside and just
 * outside the area they should cover. A picture has to be written before the sprite that names it
 * is constructed, and drawing works only within an open frame. The sprite's size, rotation and
 * alpha are set beforehand and take effect in render, while the shared image stays unchanged.
 */
#include "RenderFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, TakesTheSizeOfItsImage)
{
    writePicture("ship.png", solid(55, 40, kWhite));
    orv::Sprite sprite("ship.png");
    EXPECT_EQ(sprite.getWidth(), 55);
    EXPECT_EQ(sprite.getHeight(), 40);
    // An untouched sprite is opaque white, the tint that leaves the picture's colours as they are.
    EXPECT_EQ(sprite.getColour(), kWhite);
}

TEST_F(SpriteTest, AMissingImageFailsTheConstruction)
{
    // The constructor throws a std::string, unlike the failing draws, which throw C strings.
    EXPECT_THROW(orv::Sprite("nothing.png"), std::string);
}

TEST_F(SpriteTest, SetWidthStretchesTheDrawing)
{
    writePicture("wide.png", solid(64, 8, kWhite));
    orv::Sprite sprite("wide.png");
    sprite.setWidth(32.0f);
    sprite.setHeight(16.0f);
    EXPECT_EQ(sprite.getWidth(), 32);
    EXPECT_EQ(sprite.getHeight(), 16);
    // Only the sprite's own size changes; the image keeps its 64 pixels.
    EXPECT_EQ(sprite.getImage()->m_width, 64u);

    beginFrame();
    sprite.render(10.0f, 10.0f);
    const platform::Pixels pixels = screen();
    // At (10, 10) the 32x16 sprite covers x 10 to 41 and y 10 to 25. The point (44, 14) would be
    // white at the original width of 64, and (20, 27) lies just below the stretched height.
    EXPECT_EQ(pixels.argbAt(40, 24), kWhite);
    EXPECT_EQ(pixels.argbAt(44, 14), kBlack);
    EXPECT_EQ(pixels.argbAt(20, 27), kBlack);
}

TEST_F(SpriteTest, RotatesAboutItsMiddleWhenAskedTo)
{
    writePicture("bar.png", solid(40, 4, kWhite));
    orv::Sprite sprite("bar.png");
    // A quarter turn in radians; the second argument selects the middle as the pivot.
    sprite.setRotation(1.5707964f, true);

    beginFrame();
    sprite.render(40.0f, 40.0f);
    const platform::Pixels pixels = screen();
    // The bar's middle (60, 42) stays; it now runs from y 22 to 62.
    EXPECT_EQ(pixels.argbAt(60, 25), kWhite);
    EXPECT_EQ(pixels.argbAt(60, 58), kWhite);
    // The unrotated bar, x 40 to 79, would have covered this point.
    EXPECT_EQ(pixels.argbAt(45, 42), kBlack);
}

TEST_F(SpriteTest, AlphaMakesItTranslucent)
{
    writePicture("white.png", solid(8, 8, kWhite));
    orv::Sprite sprite("white.png");
    sprite.setAlpha(128);
    EXPECT_EQ(sprite.getColour(), 0x80FFFFFFu);

    beginFrame();
    sprite.render(0.0f, 0.0f);
    // White at alpha 128 over black gives about 128 in the red channel; the tolerance leaves room
    // for rounding.
    EXPECT_NEAR((screen().argbAt(4, 4) >> 16) & 0xFF, 128.0, 2.0);
}

TEST_F(SpriteTest, APartialDrawShowsTheSourceRectangleAndNothingForANegativeSource)
{
    writePicture("halves.png", sheet(8, 8, {0xFFFF0000, 0xFF0000FF}));
    orv::Sprite sprite("halves.png");

    beginFrame();
    // Source x 8 picks the second, blue cell of the sheet.
    sprite.render(8, 0, 8, 8, 0.0f, 0.0f);
    EXPECT_NO_THROW(sprite.render(-64, 0, 8, 8, 30.0f, 0.0f));
    EXPECT_NO_THROW(sprite.render(0, -1, 8, 8, 30.0f, 0.0f));
    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(4, 4), 0xFF0000FFu);
    EXPECT_EQ(pixels.argbAt(10, 4), kBlack);
    // Both draws with a negative source would have landed on x 30 to 37, so black here shows that
    // they drew nothing.
    EXPECT_EQ(pixels.argbAt(34, 4), kBlack);
}

// No frame is begun, so both forms of render throw, each with its own message.
TEST_F(SpriteTest, DrawingOutsideTheFrameFails)
{
    writePicture("white.png", solid(8, 8, kWhite));
    orv::Sprite sprite("white.png");
    try {
        sprite.render(0.0f, 0.0f);
        ADD_FAILURE() << "no failure";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Sprite::render>> Ordinary render failed!");
    }
    try {
        sprite.render(0, 0, 4, 4, 0.0f, 0.0f);
        ADD_FAILURE() << "no failure";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Sprite::render>> Partial render failed!");
    }
}

TEST_F(SpriteTest, LaterDrawsCoverEarlierOnes)
{
    writePicture("red.png", solid(8, 8, 0xFFFF0000));
    writePicture("green.png", solid(8, 8, 0xFF00FF00));
    orv::Sprite red("red.png");
    orv::Sprite green("green.png");

    beginFrame();
    red.render(0.0f, 0.0f);
    green.render(4.0f, 0.0f);
    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(2, 2), 0xFFFF0000u);
    // Red covers x 0 to 7 and green x 4 to 11, so x 6 lies in the overlap and shows the later
    // draw.
    EXPECT_EQ(pixels.argbAt(6, 2), 0xFF00FF00u);
}

}
