// The gauge on pictures of its own, reading the twist meter of a real ship's weapon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Renderer.h"
#include "engine/world/EntityManager.h"
#include "game/controllers/PlayerController.h"
#include "game/entities/EntityFactory.h"
#include "game/entities/Player.h"
#include "game/hud/Hud.h"
#include "game/hud/HudSource.h"
#include "game/weapon/DoubleLineShooter.h"
#include "game/weapon/TwistMeter.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessGame.h"
#include "support/TempGameFolder.h"

namespace {

// The colours all differ, so a single pixel read from the screen tells which picture lies on top
// there. Each value holds alpha, red, green and blue from the high byte down, and black has full
// alpha because the cleared screen reads back that way.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kHoodBack = 0xFF404040;
constexpr std::uint32_t kHoodFront = 0xFF00FFFF;
constexpr std::uint32_t kBar = 0xFFFF0000;
constexpr std::uint32_t kEmptyLamp = 0xFF0000FF;
constexpr std::uint32_t kHalfLamp = 0xFF00FF00;
constexpr std::uint32_t kFullLamp = 0xFFFFFF00;
constexpr std::uint32_t kFrameLeft = 0xFFFF00FF;
constexpr std::uint32_t kFrameTop = 0xFF808000;
constexpr std::uint32_t kFrameRight = 0xFF008080;
constexpr std::uint32_t kFrameBottom = 0xFF800080;

// The bar's column and the hood front's opaque band across it (screen rows 300..309).
constexpr int kBarX = 50;
constexpr int kBandTop = 300;
constexpr int kBandRows = 10;

// The bytes are stored as red, green, blue, alpha, so the ARGB value is taken apart by shifts:
// 0xFF00FFFF becomes 00 FF FF FF.
platform::Pixels solid(int width, int height, std::uint32_t argb)
{
    platform::Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    for (int i = 0; i < width * height; ++i) {
        pixels.rgba.insert(pixels.rgba.end(),
                           {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
    }
    return pixels;
}

// Clear but for a band of rows.
platform::Pixels band(int width, int height, int firstRow, int rows, std::uint32_t argb)
{
    // Colour 0 has alpha 0 too, so the rows outside the band let the pictures below show through.
    // The copy is not checked, so firstRow + rows must stay within the height.
    platform::Pixels pixels = solid(width, height, 0);
    const platform::Pixels row = solid(width, 1, argb);
    for (int y = firstRow; y < firstRow + rows; ++y) {
        std::copy(row.rgba.begin(), row.rgba.end(), pixels.rgba.begin() + y * width * 4);
    }
    return pixels;
}

const std::vector<std::string> kPictures = {
    "Data/hood_01_bottom.png",    "Data/hood_02_top.png",    "Data/hood_03_emptylamp.png",
    "Data/hood_04_halflamp.png",  "Data/hood_05_fulllamp.png", "Data/frame_left.png",
    "Data/frame_right.png",       "Data/frame_top.png",       "Data/frame_bottom.png",
    "Data/fill.png"};

// The Hud is given the HudSource and the HudSource the player, so they are made from the player up
// and freed from the Hud down. A test may build several times if it frees all three in between and
// sets m_player to null.
class HudTest : public testing::Test {
protected:
    HudTest() : m_folder(kPictures)
    {
        write("hood_01_bottom.png", solid(60, 300, kHoodBack));
        // Picture row 64 lands on screen row 300, because the hood's upper edge is at y 236.
        write("hood_02_top.png", band(60, 300, kBandTop - 236, kBandRows, kHoodFront));
        write("hood_03_emptylamp.png", solid(10, 10, kEmptyLamp));
        write("hood_04_halflamp.png", solid(10, 10, kHalfLamp));
        write("hood_05_fulllamp.png", solid(10, 10, kFullLamp));
        // Wider than the hood's left edge at x 40: the frame covers the hood there.
        write("frame_left.png", solid(45, 768, kFrameLeft));
        write("frame_top.png", solid(1024, 20, kFrameTop));
        write("frame_right.png", solid(30, 768, kFrameRight));
        write("frame_bottom.png", solid(1024, 25, kFrameBottom));
        write("fill.png", solid(10, 4, kBar));
        m_folder.enter();
        m_game = std::make_unique<HeadlessGame>();
    }

    ~HudTest() override
    {
        // The order matters: each object goes before the one it was built on, and the game and its
        // folder go last. After a test that freed its own ships m_player is null, and deleting
        // null does nothing.
        m_hud.reset();
        m_source.reset();
        delete m_player;
        EntityManager::getInstance()->clear();
        m_game.reset();
        m_folder.leave();
    }

    // ASSERT_TRUE leaves only this function, so after a failed write the constructor still goes on
    // with the next picture.
    void write(const std::string& name, const platform::Pixels& pixels)
    {
        ASSERT_TRUE(platform::ImageCodec::writePng(m_folder.path() + "/Data/" + name, pixels));
    }

    // A ship whose weapon's meter ends its charge at endStage and has maxTwists twists, and the
    // gauge on it.
    void build(const char* endStage = "2", const char* maxTwists = "2")
    {
        makeShip(endStage, maxTwists);
        m_hud = std::make_unique<Hud>(m_source.get());
    }

    // Apart from build so that a test can construct the Hud itself and watch it throw. The
    // properties are set before the player is created, so that they are in place when its weapon
    // is set up. An older m_player is overwritten, not deleted.
    void makeShip(const char* endStage, const char* maxTwists)
    {
        PropertySet* weapon = PropertySetManager::getInstance()->getPropertySet("doubleLineShooter");
        weapon->setValue("endStage", endStage);
        weapon->setValue("maxTwists", maxTwists);
        m_player = static_cast<Player*>(EntityFactory::getInstance()->create("player"));
        m_player->init();
        m_source = std::make_unique<HudSource>(m_player);
    }

    // Looked up through the ship on each call, so it needs a ship from makeShip. The cast is
    // unchecked and relies on the player's controller being a PlayerController.
    TwistMeter* meter()
    {
        return static_cast<PlayerController*>(m_player->getController())->getWeapon()->getTwistMeter();
    }

    // Fires and lets the charge rise by the given seconds.
    void charge(float seconds)
    {
        ASSERT_TRUE(meter()->tryFire());
        meter()->update(seconds);
    }

    void twists(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(meter()->tryTwist());
        }
    }

    // The gauge updated and drawn alone on a black screen.
    platform::Pixels drawn()
    {
        // The update comes first because the gauge draws the values of its last update. The pixels
        // are read before the scene ends, and with EXPECT_TRUE, since ASSERT_TRUE cannot be used
        // in a function that returns a value.
        m_hud->update();
        Renderer* renderer = Renderer::getInstance();
        renderer->beginScene();
        renderer->clear(0, 0, 0);
        m_hud->render();
        platform::Pixels pixels;
        EXPECT_TRUE(renderer->getDevice()->readPixels(pixels));
        renderer->endScene();
        return pixels;
    }

    // The top row of the bar in its column, or -1 without a bar. The hood front's band hides
    // the bar where it crosses it.
    static int barTop(const platform::Pixels& screen)
    {
        // These are the hood's 300 rows, searched downwards. A bar that began inside the band
        // would be reported at row 310, the first row below it.
        for (int y = 236; y < 536; ++y) {
            if (screen.argbAt(kBarX, y) == kBar) {
                return y;
            }
        }
        return -1;
    }

    TempGameFolder m_folder;
    std::unique_ptr<HeadlessGame> m_game;
    // Owned by the fixture through a bare pointer and deleted in its destructor.
    Player* m_player = nullptr;
    std::unique_ptr<HudSource> m_source;
    std::unique_ptr<Hud> m_hud;
};

TEST_F(HudTest, TheBarFallsAsTheChargeRises)
{
    // End stage 2 s; the meter starts at -0.01 s.
    struct Case {
        const char* name;
        float seconds;    // charge added after firing; 0: not fired
        float fraction;
        int top;          // first bar row in its column, -1 for none
    };
    // The fraction falls from 1 to 0 over the end stage and is held within those bounds: 1.01 s
    // takes the meter from -0.01 to 1.00, half of 2, so 0.5 is left. A full bar covers rows 250 to
    // 525, 276 rows; half of it is 138 rows, so its top is at 526 - 138 = 388.
    const Case cases[] = {
        {"resting at the start", 0.0f, 1.0f, 250},
        {"half the end stage", 1.01f, 0.5f, 388},
        {"at the end stage", 2.01f, 0.0f, -1},
        {"past the end stage", 2.5f, 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        if (c.seconds > 0.0f) {
            charge(c.seconds);
        }
        EXPECT_FLOAT_EQ(m_source->getFillFraction(), c.fraction);
        const platform::Pixels screen = drawn();
        EXPECT_EQ(barTop(screen), c.top);
        // Without a bar there is no edge to check.
        if (c.top >= 0) {
            EXPECT_EQ(screen.argbAt(kBarX, 525), kBar) << "the bar's lower edge stays at y 526";
            EXPECT_EQ(screen.argbAt(kBarX, c.top - 1), kHoodBack);
        }
        EXPECT_EQ(screen.argbAt(kBarX, 526), kHoodBack);
        m_hud.reset();
        m_source.reset();
        delete m_player;
        // The fixture's destructor deletes m_player again, so the pointer must not be left
        // dangling after the last case.
        m_player = nullptr;
    }
}

TEST_F(HudTest, TheHoodFrontAndTheFrameCoverWhatIsBelowThem)
{
    build();
    const platform::Pixels screen = drawn();
    // The ship has not fired, so the bar is full and runs behind the band; the next check, at row
    // 310, sees it again through the clear part of the hood's front.
    EXPECT_EQ(screen.argbAt(kBarX, kBandTop + 5), kHoodFront) << "the hood's front lies over the full bar";
    EXPECT_EQ(screen.argbAt(kBarX, kBandTop + kBandRows), kBar);
    // The hood begins at x 40 and the left frame reaches to x 44, so both cover x 42.
    EXPECT_EQ(screen.argbAt(42, 400), kFrameLeft) << "the frame lies over the hood";
    EXPECT_EQ(screen.argbAt(500, 0), kFrameTop);
    EXPECT_EQ(screen.argbAt(500, 19), kFrameTop);
    EXPECT_EQ(screen.argbAt(500, 20), kBlack);
    // Right and bottom pieces sit flush with the screen's edges by their own sizes.
    EXPECT_EQ(screen.argbAt(993, 400), kBlack);
    // 1024 - 30 = 994 is the right piece's first column, and 768 - 25 = 743 the bottom piece's
    // first row.
    EXPECT_EQ(screen.argbAt(994, 400), kFrameRight);
    EXPECT_EQ(screen.argbAt(1023, 400), kFrameRight);
    EXPECT_EQ(screen.argbAt(500, 742), kBlack);
    EXPECT_EQ(screen.argbAt(500, 743), kFrameBottom);
    EXPECT_EQ(screen.argbAt(500, 767), kFrameBottom);
}

TEST_F(HudTest, TheLampShowsTheTwistsLeft)
{
    struct Case {
        const char* maxTwists;
        int spent;
        std::uint32_t lamp;    // the hood's back where no lamp shows
    };
    // The lamp has pictures for two, one and no twists left. With three left none of them fits,
    // and the hood shows through.
    const Case cases[] = {
        {"2", 0, kFullLamp},
        {"2", 1, kHalfLamp},
        {"2", 2, kEmptyLamp},
        {"3", 0, kHoodBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maxTwists) + " twists, spent " + std::to_string(c.spent));
        build("2", c.maxTwists);
        twists(c.spent);
        EXPECT_EQ(m_source->getTwistsLeft(), std::stoul(c.maxTwists) - c.spent);
        const platform::Pixels screen = drawn();
        // Two opposite corners of the 10 by 10 lamp, then the pixel diagonally outside it, pin
        // down both its place and its size.
        EXPECT_EQ(screen.argbAt(65, 260), c.lamp);
        EXPECT_EQ(screen.argbAt(74, 269), c.lamp);
        EXPECT_EQ(screen.argbAt(75, 270), kHoodBack);
        m_hud.reset();
        m_source.reset();
        delete m_player;
        m_player = nullptr;
    }
}

// The scene is drawn by hand here because drawn() would update the gauge first. Had render read
// the meter itself, the bar would start at row 388 and the empty lamp would show.
TEST_F(HudTest, ShowsTheValuesOfItsLastUpdate)
{
    build();
    m_hud->update();
    charge(1.01f);
    twists(2);
    Renderer* renderer = Renderer::getInstance();
    renderer->beginScene();
    renderer->clear(0, 0, 0);
    m_hud->render();
    platform::Pixels screen;
    EXPECT_TRUE(renderer->getDevice()->readPixels(screen));
    renderer->endScene();
    EXPECT_EQ(barTop(screen), 250);
    EXPECT_EQ(screen.argbAt(65, 260), kFullLamp);
}

TEST_F(HudTest, AMissingPictureFailsTheConstruction)
{
    // Removed before the Hud is made, because its constructor loads the pictures. m_hud stays null
    // in this test, which the destructor's reset accepts.
    std::remove((m_folder.path() + "/Data/fill.png").c_str());
    makeShip("2", "2");
    // The last of the ten to load; the nine before it are freed again.
    EXPECT_THROW(Hud hud(m_source.get()), std::string);
}

}
