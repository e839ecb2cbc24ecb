#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/render/Renderable.h"
#include "engine/world/CollisionManager.h"
#include "engine/world/Controller.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityManager.h"
#include "support/WorldReset.h"

// One onCollision call as the receiver saw it.
struct Contact {
    Entity* self;
    Entity* other;
    Vector2 point;
    Vector2 axis;
    bool bounce;
};

// A shared record of what happened, in order, across all test entities.
struct EventLog {
    std::vector<std::string> events;
    std::vector<Contact> contacts;
};

// A size to cache, and a note of every draw.
class SizedRenderable : public orv::Renderable {
public:
    SizedRenderable(int width, int height, EventLog* log = nullptr, std::string name = "")
        : m_log(log), m_name(std::move(name))
    {
        setWidth(width);
        setHeight(height);
    }
    ~SizedRenderable() override
    {
        if (m_destroyed) {
            *m_destroyed = true;
        }
        if (m_log) {
            m_log->events.push_back(m_name + " deleted");
        }
    }
    void render(float x, float y) override
    {
        if (m_log) {
            m_log->events.push_back(m_name + " drawn at " + std::to_string(static_cast<int>(x)) + ","
                + std::to_string(static_cast<int>(y)));
        }
    }
    void render(int, int, int, int, float, float) override
    {
    }

    bool* m_destroyed = nullptr;

private:
    EventLog* m_log;
    std::string m_name;
};

// A circle (or an outline, once dots are added) centred where it is placed, that notes its
// update steps and contacts in the log.
class TestEntity : public Entity {
public:
    TestEntity(EventLog* log, std::string name, float x = 0.0f, float y = 0.0f, float radius = 0.0f)
        : m_log(log), m_name(std::move(name))
    {
        setPosition(Vector2(x, y));
        setCollisionRadius(radius);
    }
    ~TestEntity() override
    {
        if (m_log) {
            m_log->events.push_back(m_name + " deleted");
        }
    }
    void logic(float) override
    {
        m_log->events.push_back(m_name + " logic y=" + std::to_string(getY()));
        if (m_onLogic) {
            m_onLogic();
        }
    }
    void renderOverlay() override
    {
        m_log->events.push_back(m_name + " overlay");
    }
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override
    {
        m_log->contacts.push_back({this, other, point, axis, bounce});
        m_log->events.push_back(m_name + " hit");
        if (m_onCollision) {
            m_onCollision(other, point, axis);
        }
    }
    const std::string& name() const
    {
        return m_name;
    }

    std::function<void()> m_onLogic;
    std::function<void(Entity*, const Vector2&, const Vector2&)> m_onCollision;

private:
    EventLog* m_log;
    std::string m_name;
};

// Notes its update with the entity's position at that moment.
class TestController : public Controller {
public:
    TestController(EventLog* log, bool* destroyed = nullptr) : m_log(log), m_destroyed(destroyed)
    {
    }
    ~TestController() override
    {
        if (m_destroyed) {
            *m_destroyed = true;
        }
        m_log->events.push_back("controller deleted");
    }
    void update(float dt) override
    {
        m_log->events.push_back("controller y=" + std::to_string(getEntity()->getY()) + " previous y="
            + std::to_string(getEntity()->getPreviousPosition().getY()));
        getEntity()->setY(getEntity()->getY() + 10.0f * dt);
    }

private:
    EventLog* m_log;
    bool* m_destroyed;
};

// Starts and ends every test with an empty world at scroll 0.
class WorldTest : public testing::Test {
protected:
    void SetUp() override
    {
        WorldReset::reset();
    }
    void TearDown() override
    {
        WorldReset::reset();
    }

    EventLog m_log;
};
