#pragma once

#include <vector>

#include "engine/world/Entity.h"

class Sound;
class Timer;

namespace orv {
class Renderable;
}

// Every enemy that comes down the level: layer 1, group "Enemy", gone below the screen, a hit
// flash on contact, damage taken as a rate of the toucher's damage, and death with a sound and an
// explosion. What an enemy does lies in its controllers, which are told of every contact with an
// entity that has a health record.
//
// The enemy frees its last renderable. Controllers that replace its graphics do so through
// replaceRenderable() and keep no renderable of their own; a subclass whose controllers keep and
// free their renderables themselves detaches the renderable (setRenderable(nullptr)) in its own
// destructor.
class Enemy : public Entity {
public:
    Enemy();
    ~Enemy() override;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    // Loads the death sounds, makes the health record and radius 20, then initialises the
    // controller, which sets health, damage and graphics.
    void init() override;
    void addToWorld() override;
    // Gone once the top edge is below the screen; remembers dt for the damage rate.
    void logic(float dt) override;
    // A wall goes to the controller alone; an entity shows a hit flash and, when it has a
    // health record, goes to the controller and then does damage.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // A small flash with its top-left corner on the centre, at most one per 0.5 s wall clock.
    void spawnHitExplosion();
    // Takes other's damage times the last frame's dt; on death a sound and an explosion.
    void applyDamage(Entity* other);

    // Shows renderable in place of the current one, which is deleted.
    void replaceRenderable(orv::Renderable* renderable);

private:
    Timer* m_hitExplosionTimer;
    std::vector<Sound*> m_deathSounds;
    float m_lastDt;
};
