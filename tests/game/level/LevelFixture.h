/*
 * Gives level tests a real renderer and a small game folder, and lets them see a loaded level's
 * walls through the contacts of a probe. The window and renderer are made once and shared by the
 * suites built on the fixture, while the folder, its sheets and the scroll speed are set anew for
 * each test. A test first calls load, which writes the level text and reads it back, and then asks
 * for the contacts at the bottom-right tile.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureManager.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Entity.h"
#include "game/level/Level.h"
#include "platform/Window.h"
#include "support/WorldReset.h"
#include "tests/game/level/PngFile.h"
#include "tests/game/level/ScratchFolder.h"

// Records the wall contacts the collision manager reports to it.
class WallProbe : public Entity {
public:
    void onCollision(Entity* other, const Vector2&, const Vector2&, bool bounce) override
    {
        if (other == nullptr) {
            m_bounces.push_back(bounce);
        }
    }
    std::vector<bool> m_bounces;
};

// A scratch game folder with two tile sheets, "ground.png" (4 tiles) and "walls.png"
// (2 tiles, table "5 10"), a renderer to load them with, and a clean scroll and wall map.
class LevelFixture : public ::testing::Test {
protected:
    // Runs once for each suite that uses the fixture; the device check keeps later suites from
    // making a second window.
    static void SetUpTestSuite()
    {
        if (Renderer::getInstance()->getDevice() != nullptr) {
            return;
        }
        const std::string windowClass = "QuenbrakLevelTest";
        // The process id keeps test programs that run side by side from sharing one lock name.
        platform::Window::setInstanceLockName("quenbrak-level-test." + std::to_string(::getpid()));
        platform::Window::registerClass(windowClass, &windowProcedure);
        platform::Window* window = platform::Window::create(windowClass, "level", 0, 0, 1024 + platform::Window::kFrameWidth,
                                                              768 + platform::Window::kFrameHeight);
        ASSERT_NE(window, nullptr);
        Renderer::getInstance()->init(window, 1024, 768, false);
    }

    LevelFixture()
    {
        writeSheet("ground.png", 128, 128);
        writeSheet("walls.png", 128, 64);
        m_folder.write("data/walls.png.cmp", "5 10\n");
        // The speed is static and would otherwise carry over from the test before.
        Level::m_scrollSpeed = 50.0f;
    }

    ~LevelFixture() override { TextureManager::getInstance()->clear(); }

    void writeSheet(const std::string& name, unsigned width, unsigned height)
    {
        m_folder.write("Data/tilemaps/" + name, "");
        ASSERT_TRUE(writePng((m_folder.path() / "Data/tilemaps" / name).string(), width, height));
    }

    // An error thrown by Level::load passes through to the test, and the level is freed on the
    // way.
    std::unique_ptr<Level> load(const std::string& text)
    {
        m_folder.write("levels/level01.lvl", text);
        std::unique_ptr<Level> level(new Level);
        level->load("levels\\level01.lvl");
        return level;
    }

    // The wall contacts of a probe of radius 40 centred on the level's bottom-right tile.
    std::vector<bool> bottomRightWallContacts()
    {
        WallProbe probe;
        // The centre of the last 64-pixel tile: 1024 - 32 and 768 - 32. The previous position is
        // the same, so the probe does not move.
        probe.setPosition(Vector2(992.0f, 736.0f));
        probe.setPreviousPosition(probe.getPosition());
        probe.setCollisionRadius(40.0f);
        CollisionManager::getInstance()->add(&probe, "Player");
        CollisionManager::getInstance()->update(0.02f);
        // The probe lives on the stack, so the manager must not keep its pointer after the return.
        CollisionManager::getInstance()->removeFromAllGroups(&probe);
        return probe.m_bounces;
    }

    ScratchFolder m_folder;
    WorldReset m_world;

private:
    static std::intptr_t windowProcedure(platform::Window*, platform::MessageType, std::uintptr_t,
                                         std::intptr_t)
    {
        return 0;
    }
};
