#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/app/Timer.h"
#include "engine/math/Vector2.h"
#include "game/entities/Shot.h"

class DoubleLineShooter;
class Sound;

// One line of the player's weapon: a tip that flies straight at a fixed speed and a trail of
// corners behind it (a corner at every bounce and twist), drawn as a polyline. Reflecting walls
// bounce it, absorbing walls hold it, an enemy touching the trail cuts it in two, and a line
// that is let go shrinks from its first point toward the tip. It has no renderable, so its
// position is the tip; it enters layer 1 and the group "PlayerShot" in init.
class LineShot : public Shot {
public:
    LineShot();
    // Detaches from a weapon that still holds it.
    ~LineShot() override;

    // Starts the trail at the current position; the creator sets the velocity afterwards.
    void init() override;
    void logic(float dt) override;
    void renderOverlay() override;
    // other null: a wall tile (bounce tells reflecting from absorbing). Otherwise an enemy that
    // touches the trail (axis is the touched segment's start) or the tip.
    void onCollision(Entity* other, const Vector2& point, const Vector2& axis, bool bounce) override;

    // Turns the flight by angle and makes the tip a corner, unless an absorbing wall has held
    // the line. Returns whether the twist took effect.
    bool twist(float angle);
    void addPoint();
    void popFront();
    void setOwner(DoubleLineShooter* owner);
    void clearOwner();
    void startShrinking();
    // Empties the trail, detaches from the weapon and sets the line dead.
    void die();
    // The closed polygon of the own trail (other null) or of both trails. corners is passed
    // empty and stays empty when nothing closes.
    void findPolygon(LineShot* other, std::vector<Vector2>& corners);

    std::deque<Vector2>& getTrail();
    bool isShrinking() const;
    bool canBounce() const;
    DoubleLineShooter* getOwner() const;
    // Current colour, channels 0 to 255.
    const float* getColour() const;

private:
    void hitAbsorbingWall();
    void bounceOffWall(const Vector2& point, const Vector2& axis);
    void touchEnemy(Entity* enemy, const Vector2& point, const Vector2& axis);
    void cutAt(std::size_t segment, const Vector2& point);
    void shrink(float dt);
    void fade(float dt);
    void findOwnPolygon(std::vector<Vector2>& corners) const;
    void findPolygonWith(const LineShot& other, std::vector<Vector2>& corners) const;

    std::deque<Vector2> m_trail;
    bool m_shrinking;
    bool m_canBounce;
    DoubleLineShooter* m_owner;
    float m_colour[3];
    float m_fadeTarget[3];
    std::vector<Sound*> m_wallSounds;
    Sound* m_absorbingSound;
    int m_maxSmallBounces;
    int m_smallBounces;
    Timer m_bounceTimer;
    float m_smallBounceWindow;
};
