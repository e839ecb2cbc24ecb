/*
 * Checks how an Animation cuts a picture into cells and how its player picks the cell to draw as
 * time passes. Drawing is what moves a player on: render() is called inside a frame, and the
 * player's frame number is read afterwards. Time comes from the manual clock that RenderFixture
 * switches on, so it moves only when a test advances it. Frames count from 1; a player that has
 * not been drawn yet stands at 0.
 */
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Animation.h"
#include "engine/render/LoopPlayer.h"
#include "engine/render/OneTimePlayer.h"

namespace {

// Colours are 0xAARRGGBB, the order in which solid() and sheet() take them and argbAt() is
// compared.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

class AnimationTest : public RenderFixture {
protected:
    // Draws the animation once in a frame of its own; returns the frame its player chose.
    unsigned draw(orv::Animation& animation)
    {
        beginFrame();
        animation.render(0.0f, 0.0f);
        endFrame();
        return animation.getPlayer()->getFrame();
    }

    // The frames chosen by drawing once after each wait on the test clock.
    std::vector<unsigned> framesAfter(orv::Animation& animation, const std::vector<double>& waits)
    {
        std::vector<unsigned> frames;
        for (double wait : waits) {
            // The wait comes before the draw, so a leading 0.0 stands for a first draw without
            // delay.
            platform::PerformanceCounter::advanceSeconds(wait);
            frames.push_back(draw(animation));
        }
        return frames;
    }
};

TEST_F(AnimationTest, FrameCountsComeFromTheSheetWidth)
{
    writePicture("strip.png", solid(640, 64, kRed));
    // 150 pixels hold two whole cells of 64; the remaining 22 make no frame.
    writePicture("narrow.png", solid(150, 64, kRed));
    orv::Animation square("strip.png");
    // Declared before the animation that gets its address, so it is destroyed after it. The other
    // tests keep this order too.
    orv::LoopPlayer player;
    orv::Animation wide("strip.png", 128, 64, &player);
    orv::OneTimePlayer other;
    orv::Animation leftover("narrow.png", 64, 64, &other);

    EXPECT_EQ(square.getFrameCount(), 10u);
    EXPECT_EQ(square.getFrameWidth(), 64u);
    EXPECT_EQ(square.getWidth(), 64);
    EXPECT_EQ(wide.getFrameCount(), 5u);
    EXPECT_EQ(wide.getWidth(), 128);
    EXPECT_EQ(wide.getHeight(), 64);
    EXPECT_EQ(leftover.getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(wide.getFrameTime(), 0.1f);
    // Nothing here calls the player directly; constructing the animation has tied the two
    // together.
    EXPECT_EQ(player.getAnimation(), &wide);
}

TEST_F(AnimationTest, TheFirstDrawShowsTheFirstCell)
{
    writePicture("cells.png", sheet(8, 8, {kRed, kGreen, kBlue}));
    orv::LoopPlayer player;
    orv::Animation animation("cells.png", 8, 8, &player);
    EXPECT_EQ(player.getFrame(), 0u);

    beginFrame();
    animation.render(20.0f, 20.0f);
    EXPECT_EQ(player.getFrame(), 1u);
    // The cell covers 20 to 27 in both directions, so (24, 24) lies inside it. The frame is still
    // open and TearDown ends it.
    EXPECT_EQ(screen().argbAt(24, 24), kRed);
}

TEST_F(AnimationTest, ALoopShowsEachFrameForTheFrameTimeAndStartsAgain)
{
    writePicture("cells.png", sheet(8, 8, {kRed, kGreen, kBlue}));
    orv::LoopPlayer player;
    orv::Animation animation("cells.png", 8, 8, &player);

    // The first draw starts the count. After 0.05 s frame 1 stays, after 0.05 + 0.06 = 0.11 s
    // frame 2 comes, and each further 0.11 s moves on by one, with 1 following 3.
    EXPECT_EQ(framesAfter(animation, {0.0, 0.05, 0.06, 0.11, 0.11, 0.11}),
              (std::vector<unsigned>{1, 1, 2, 3, 1, 2}));
    EXPECT_FALSE(player.isFinished());

    // Exactly the frame time is enough, though the float 0.1 lies a hair above 0.1 s.
    EXPECT_EQ(framesAfter(animation, {0.1}), (std::vector<unsigned>{3}));
    // Not drawn for a second: it goes on with the next frame, not where the time would put it.
    EXPECT_EQ(framesAfter(animation, {1.0, 0.0}), (std::vector<unsigned>{1, 1}));
    // One frame time after the late draw brings frame 2, so time is counted anew from that draw.
    EXPECT_EQ(framesAfter(animation, {0.1}), (std::vector<unsigned>{2}));
    beginFrame();
    animation.render(0.0f, 0.0f);
    EXPECT_EQ(screen().argbAt(4, 4), kGreen);
}

TEST_F(AnimationTest, AOneTimeAnimationStopsFinishedOnItsLastFrame)
{
    writePicture("cells.png", sheet(8, 8, {kRed, kGreen, kBlue}));
    orv::OneTimePlayer player;
    orv::Animation animation("cells.png", 8, 8, &player);

    EXPECT_EQ(framesAfter(animation, {0.0, 0.11}), (std::vector<unsigned>{1, 2}));
    EXPECT_FALSE(player.isFinished());
    // The player is finished as soon as the last frame is drawn, not once that frame has been
    // shown for its time.
    EXPECT_EQ(framesAfter(animation, {0.11}), (std::vector<unsigned>{3}));
    EXPECT_TRUE(player.isFinished());
    // However long the wait, a finished player neither wraps round nor runs past frame 3.
    EXPECT_EQ(framesAfter(animation, {0.11, 5.0}), (std::vector<unsigned>{3, 3}));

    // Drawn at steps of exactly the frame time, it is done after 0.2 s.
    orv::OneTimePlayer stepped;
    orv::Animation again("cells.png", 8, 8, &stepped);
    EXPECT_EQ(framesAfter(again, {0.0, 0.1, 0.1}), (std::vector<unsigned>{1, 2, 3}));
    EXPECT_TRUE(stepped.isFinished());
}

TEST_F(AnimationTest, AOneTimeAnimationOfOneFrameStaysOnIt)
{
    writePicture("single.png", sheet(8, 8, {kGreen}));
    orv::OneTimePlayer player;
    orv::Animation animation("single.png", 8, 8, &player);

    // There is no second frame to move to, so the only one stays and the player still has to
    // report that it is finished.
    EXPECT_EQ(framesAfter(animation, {0.0, 0.11, 0.11}), (std::vector<unsigned>{1, 1, 1}));
    EXPECT_TRUE(player.isFinished());
    beginFrame();
    animation.render(0.0f, 0.0f);
    EXPECT_EQ(screen().argbAt(4, 4), kGreen);
}

TEST_F(AnimationTest, FramesBeyondTheFirstRowComeFromTheRowsBelow)
{
    // Two rows of two cells; a player of the game's own may pick frame 3, the lower left.
    platform::Pixels grid = sheet(8, 16, {kRed, kGreen});
    for (int y = 8; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Rows follow each other without padding at four bytes a pixel: in this 16-pixel-wide
            // grid the pixel (0, 8) starts at byte 8 * 16 * 4 = 512. Alpha keeps the 255 set by
            // sheet().
            std::uint8_t* p = grid.rgba.data() + (static_cast<std::size_t>(y) * grid.width + x) * 4;
            p[0] = 0;
            p[1] = 0;
            p[2] = 255;
        }
    }
    writePicture("grid.png", grid);
    orv::OneTimePlayer player;
    orv::Animation animation("grid.png", 8, 8, &player);
    player.setFrame(3);
    // A finished one-time player keeps its frame, so the draw below uses frame 3 instead of moving
    // on. With two cells a row, frame 3 has index 2: row 1, column 0.
    player.setFinished(true);

    beginFrame();
    animation.render(0.0f, 0.0f);
    EXPECT_EQ(screen().argbAt(4, 4), kBlue);
}

TEST_F(AnimationTest, APartialDrawOffsetsIntoTheCurrentCell)
{
    writePicture("cells.png", sheet(8, 8, {kRed, kGreen, kBlue}));
    orv::OneTimePlayer player;
    orv::Animation animation("cells.png", 8, 8, &player);
    player.setFrame(2);
    player.setFinished(true);

    beginFrame();
    // Cell 2 starts at x = 8, so an offset of 4 reads x = 12 to 19. The part is not cut off at the
    // cell's edge: four green columns are followed by four blue ones from the next cell.
    animation.render(4, 0, 8, 8, 0.0f, 0.0f);
    const platform::Pixels pixels = screen();
    EXPECT_EQ(pixels.argbAt(1, 4), kGreen);
    EXPECT_EQ(pixels.argbAt(6, 4), kBlue);
}

TEST_F(AnimationTest, TheFrameClockIsTheWallClockNotTheFrames)
{
    writePicture("cells.png", sheet(8, 8, {kRed, kGreen, kBlue}));
    orv::LoopPlayer player;
    orv::Animation animation("cells.png", 8, 8, &player);

    // Many draws without time passing leave the frame where it is.
    EXPECT_EQ(framesAfter(animation, {0.0, 0.0, 0.0, 0.0, 0.0}), (std::vector<unsigned>{1, 1, 1, 1, 1}));
}

}
