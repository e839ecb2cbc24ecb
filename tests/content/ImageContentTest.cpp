/*
 * Holds the pictures in the data folder to the sizes, frame counts and transparency that the tests
 * expect. A picture is named either by a file name or by a settings key whose value is the file
 * name, and openImage turns both forms into a decoded picture or null. A picture whose file is
 * absent causes no failure: tests built on a single picture skip, and tests on several check those
 * that are there. The parameterized test takes its cases from the kUses table, while the tests
 * after it check how pictures fit the screen and each other.
 */
#include "content/PngFile.h"
#include "content/SettingsFile.h"
#include "content/TextFile.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace
{
// Loads the settings on the first call and hands out the same object afterwards, so the reference
// stays valid for the whole run.
const SettingsFile& settings()
{
    static const SettingsFile file = SettingsFile::load("Data/data.txt");
    return file;
}

// How the game uses one picture. frameW 0: any size. frameW -1: square frames as high as the sheet,
// which must be frameH high.
struct ImageUse
{
    // When it is not null, `name` is a key of this settings set and the key's value is the file
    // name.
    const char* set; // nullptr: `name` is fixed in the code
    const char* name;
    int frameW = 0;
    // Height of one row of frames; with frameW -1 it is the height the sheet must have.
    int frameH = 0;
    // Frames are counted across the width only, so rows don't add to them.
    int minFrames = 1;
    // Above 1 the height must be exactly frameH * rows. With 1, a taller sheet passes unless
    // `exact` is set.
    int rows = 1;
    bool exact = false; // the whole picture must be frameW x (frameH * rows)
    bool opaque = false;
};

// PrintToString picks this up to build the case names: the entry {"player", "Image"} prints as
// "player:Image".
std::ostream& operator<<(std::ostream& out, const ImageUse& use)
{
    return out << (use.set ? use.set : "fixed") << ":" << use.name;
}

// A fixed name passes straight through, so null can only come from a failed settings lookup.
std::optional<std::string> fileNameOf(const char* set, const char* nameOrKey)
{
    if (set == nullptr) {
        return std::string(nameOrKey);
    }
    return settings().value(set, nameOrKey);
}

// Skips the test while the picture does not exist yet; the check is strict once it does.
std::optional<PngFile> openImage(const char* set, const char* nameOrKey)
{
    const std::optional<std::string> name = fileNameOf(set, nameOrKey);
    // Null has three causes, and the caller tells them apart by the recorded failures: a missing
    // key and an undecodable picture each add one, an absent file adds none.
    if (!name) {
        ADD_FAILURE() << "no such key in the settings file";
        return std::nullopt;
    }
    const std::string path = TextFile::dataPath(*name);
    if (!TextFile::exists(path)) {
        return std::nullopt;
    }
    PngFile png(path);
    // EXPECT only records the failure, so the test below it is still needed to leave. ASSERT can't
    // be used here because it returns void.
    EXPECT_TRUE(png.ok()) << path << ": " << png.error();
    if (!png.ok()) {
        return std::nullopt;
    }
    return png;
}

// This has to be a macro: it declares `var` in the test body and returns from that body, which a
// function could not do. HasFailure() keeps a missing key or a broken picture from being reported
// as a skip. It expands to two statements, so it can't be the unbraced body of an if.
#define OPEN_OR_SKIP(var, set, name)                                                                                  \
    std::optional<PngFile> var = openImage(set, name);                                                                \
    if (!var) {                                                                                                       \
        if (!HasFailure()) {                                                                                          \
            GTEST_SKIP() << "not drawn yet: " << name;                                                                \
        }                                                                                                             \
        return;                                                                                                       \
    }

class ImageUseTest : public ::testing::TestWithParam<ImageUse>
{
};

// Fields left out take their defaults. {"getready", "Image"} has frameW 0 and only has to decode;
// {"soundwave", "Image", 30, 30, 2} needs a width that is a multiple of 30 and at least 60, and a
// height of at least 30; {"player", "Image", 55, 55, 1, 3} must be exactly 165 high.
const ImageUse kUses[] = {
    {"startimage", "Image", 1024, 768, 1, 1, true, true},
    {"gameover", "Image", 1024, 768, 1, 1, true, true},
    {"credits", "Image", 1024, 768, 1, 1, true, true},
    {nullptr, "startimage.png", 1024, 768, 1, 1, true, true},
    {"getready", "Image"},
    {"player", "Image", 55, 55, 1, 3},
    {nullptr, "cannon.png", 142, 17, 1, 3, true},
    {"playerchain", "ChainImage"},
    {nullptr, "chain_part2.png"},
    {"playerchain", "TrailerImage", 140, 50, 1, 1, true},
    {nullptr, "Triangle.png"},
    {"standard", "Animation", -1, 40},
    {"standard", "HitImage", 40, 40, 1, 1, true},
    {"standardDeluxe", "Animation", -1, 40},
    {"standardDeluxe", "HitImage", 40, 40, 1, 1, true},
    {"soundwave", "Image", 30, 30, 2},
    {"soundwave", "StaticImage", 30, 30, 1, 1, true},
    {"megaphoon", "Image", 60, 45},
    {"megaphoon", "RiseAnimation", 60, 45, 2},
    {"megaphoon", "AlarmAnimation", 60, 45},
    {"megaphoon", "SmallHitImage", 60, 45, 1, 1, true},
    {"megaphoon", "BigHitImage", 60, 45, 1, 1, true},
    {"turbogo", "Animation", -1, 40},
    {"turbogo", "TransformAnimation", 40, 40, 2},
    {"turbogo", "RunAnimation", -1, 40},
    {"turbogo", "HitAnimation", 40, 40},
    {"turbogo", "HitHornsAnimation", 40, 40},
    {"cabriolet", "AppearAnimation", 80, 80, 2},
    {"cabriolet", "AttackAnimation", 80, 80, 4},
    {"cabriolet", "VanishAnimation", 80, 80, 7},
    {"cabriolet", "HitImage", 80, 80, 1, 1, true},
    {"cabriolet", "TreeImage"},
    {"cabrioletNut", "Animation", 20, 20},
    {"standardtower", "Image", 120, 80},
    {"standardtower", "FireAnimation", 120, 80, 2},
    {"standardtower", "HitImage", 120, 80, 1, 1, true},
    {nullptr, "tower_standard_stump.png", 120, 80, 1, 1, true},
    {"standardtowershot", "Image"},
    {"explosion", "Image1", 50, 50, 2},
    {"explosion", "Image2", 50, 50, 2},
    {"explosion", "Image3", 50, 50, 2},
    {"explosion", "Image4", 50, 50, 2},
    {"explosion", "Image5", 50, 50, 2},
    {"explosion", "Image6", 50, 50, 2},
    {"explosion", "Image7", 50, 50, 2},
    {"explosion", "Image8", 50, 50, 2},
    {"explosion", "Image9", 50, 50, 2},
    {"shotenemyhitexplosion", "Image", 10, 10, 2},
    {nullptr, "particle.png"},
    {nullptr, "blueparticle.png"},
    {nullptr, "hood_01_bottom.png"},
    {nullptr, "hood_02_top.png"},
    {nullptr, "hood_03_emptylamp.png"},
    {nullptr, "hood_04_halflamp.png"},
    {nullptr, "hood_05_fulllamp.png"},
    {nullptr, "fill.png"},
    {nullptr, "frame_left.png"},
    {nullptr, "frame_right.png"},
    {nullptr, "frame_top.png"},
    {nullptr, "frame_bottom.png"},
    {nullptr, "graphics\\menugraphics\\newgame.png"},
    {nullptr, "graphics\\menugraphics\\newgameglow.png"},
    {nullptr, "graphics\\menugraphics\\exit.png"},
    {nullptr, "graphics\\menugraphics\\exitglow.png"},
};
}

TEST_P(ImageUseTest, DecodesAndFitsItsFrames)
{
    const ImageUse& use = GetParam();
    OPEN_OR_SKIP(png, use.set, use.name);
    const int w = png->width(), h = png->height();
    int frameW = use.frameW, frameH = use.frameH;
    // The real height becomes the frame width, so a sheet 120 x 40 counts as three frames.
    if (frameW == -1) {
        EXPECT_EQ(h, frameH) << "square frames as high as the sheet";
        frameW = h;
    }
    // Also keeps the modulo and the division below from dividing by zero for entries of any size.
    if (frameW > 0) {
        // For cannon.png this demands 142 x 51: one frame wide, three rows of 17.
        if (use.exact) {
            EXPECT_EQ(w, frameW);
            EXPECT_EQ(h, frameH * use.rows);
        }
        EXPECT_EQ(w % frameW, 0) << w << " wide sheet of " << frameW << " wide frames";
        EXPECT_GE(h, frameH * use.rows);
        if (use.rows > 1) {
            EXPECT_EQ(h, frameH * use.rows) << "one row per picked state";
        }
        // Integer division gives the whole frames in a row: the 60-wide "RiseAnimation" needs 2,
        // so at least 120 pixels.
        EXPECT_GE(w / frameW, use.minFrames) << "frames";
    }
    // Kept outside the frame check so that it would also hold for an entry of any size.
    if (use.opaque) {
        EXPECT_TRUE(png->opaque()) << "nothing clears the screen under a full-screen picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ImageUseTest, ::testing::ValuesIn(kUses),
                         [](const ::testing::TestParamInfo<ImageUse>& info) {
                             // GoogleTest wants unique case names made of letters, digits and
                             // underscores, while the printed text holds a colon and often a dot
                             // or backslash.
                             return CaseName::fromWords(::testing::PrintToString(info.param));
                         });

TEST(ImageContent, TheGetReadyPictureLiesOnTheScreen)
{
    OPEN_OR_SKIP(png, "getready", "Image");
    // A key that is missing or not a number becomes -1 and fails the lower bound below. At the
    // upper bound, a picture 400 wide may start at x 624 at most.
    const double x = settings().number("getready", "StartX").value_or(-1);
    const double y = settings().number("getready", "StartY").value_or(-1);
    EXPECT_GE(x, 0.0);
    EXPECT_GE(y, 0.0);
    EXPECT_LE(x + png->width(), 1024.0);
    EXPECT_LE(y + png->height(), 768.0);
}

TEST(ImageContent, PicturesThatStandInForEachOtherHaveOneSize)
{
    const std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>> pairs[] = {
        {{"playerchain", "ChainImage"}, {nullptr, "chain_part2.png"}},
        {{nullptr, "graphics\\menugraphics\\newgame.png"}, {nullptr, "graphics\\menugraphics\\newgameglow.png"}},
        {{nullptr, "graphics\\menugraphics\\exit.png"}, {nullptr, "graphics\\menugraphics\\exitglow.png"}},
        {{nullptr, "hood_03_emptylamp.png"}, {nullptr, "hood_04_halflamp.png"}},
        {{nullptr, "hood_03_emptylamp.png"}, {nullptr, "hood_05_fulllamp.png"}},
        {{nullptr, "hood_01_bottom.png"}, {nullptr, "hood_02_top.png"}},
    };
    // Calls openImage directly instead of the macro, so one absent picture leaves out its own pair
    // and the loop goes on. The empty lamp is in two pairs, which ties all three lamp pictures to
    // one size.
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::string(a.second) + " / " + b.second);
        std::optional<PngFile> first = openImage(a.first, a.second);
        std::optional<PngFile> second = openImage(b.first, b.second);
        if (first && second) {
            EXPECT_EQ(first->width(), second->width());
            EXPECT_EQ(first->height(), second->height());
        }
    }
}

TEST(ImageContent, MenuItemsStayClearOfEachOther)
{
    // "New game" at (500, 580) must end above "Exit" at (500, 650); both inside the screen.
    const std::pair<const char*, int> items[] = {
        {"graphics\\menugraphics\\newgame.png", 70}, {"graphics\\menugraphics\\newgameglow.png", 70},
        {"graphics\\menugraphics\\exit.png", 118},   {"graphics\\menugraphics\\exitglow.png", 118},
    };
    // The height limits are the space below each item's top: 650 - 580 = 70 for "New game" and 768
    // - 650 = 118 for "Exit". The width limit is 1024 - 500 = 524.
    for (const auto& [name, maxHeight] : items) {
        std::optional<PngFile> png = openImage(nullptr, name);
        if (png) {
            EXPECT_LE(png->width(), 524) << name;
            EXPECT_LE(png->height(), maxHeight) << name;
        }
    }
}

TEST(ImageContent, TheGaugeFitsItsHood)
{
    OPEN_OR_SKIP(hood, nullptr, "hood_01_bottom.png");
    EXPECT_GE(hood->height(), 290) << "the bar reaches 290 px below the hood's top";
    std::optional<PngFile> fill = openImage(nullptr, "fill.png");
    if (fill) {
        EXPECT_LE(fill->width(), 18) << "the lamp starts 18 px right of the bar";
    }
    std::optional<PngFile> front = openImage(nullptr, "hood_02_top.png");
    // Both pictures are needed: the fill's width gives the column to probe, the middle of the bar.
    // A fill 18 wide puts it at 7 + 9 = 16.
    if (front && fill) {
        // The bar is drawn under the front frame, at hood x 7, from y 14 to 290.
        const int x = 7 + fill->width() / 2;
        for (int y : {20, 150, 285}) {
            // alpha() does no bounds check, so this must come first. A point beyond the front
            // picture has nothing over it and needs no test.
            if (x < front->width() && y < front->height()) {
                EXPECT_LT(front->alpha(x, y), 128) << "the front hides the bar at hood (" << x << ", " << y << ")";
            }
        }
    }
    std::optional<PngFile> frame = openImage(nullptr, "frame_left.png");
    if (frame && frame->width() >= 40) {
        // Drawn over the hood at x 40..: it must be see-through there.
        for (int y : {250, 400, 520}) {
            EXPECT_LT(frame->alpha(45, y), 128) << "the left frame hides the hood at y " << y;
        }
    }
}

TEST(ImageContent, TheTriangleShotIsSquare)
{
    // It is stretched to leg x leg; a non-square picture would distort the drawn triangle.
    OPEN_OR_SKIP(png, nullptr, "Triangle.png");
    EXPECT_EQ(png->width(), png->height());
}
