#pragma once

#include <vector>

#include "engine/math/Vector2.h"

class LineShot;
class Sound;
class TwistMeter;

// The player's weapon: fires two line shots from the ship's cannons, twists them on command and
// turns the closed shapes of their trails into shots of their own: a right isosceles triangle,
// or one flying edge line per side of a four-, five- or six-cornered polygon.
class DoubleLineShooter {
public:
    DoubleLineShooter();
    // Lets go of the lines still attached; they fly on without an owner.
    ~DoubleLineShooter();
    DoubleLineShooter(const DoubleLineShooter&) = delete;
    DoubleLineShooter& operator=(const DoubleLineShooter&) = delete;

    void init();
    // Stores the centre; true when the meter allowed the shot and the lines were fired from it.
    bool tryFire(const Vector2& shipCentre);
    // Ends the charge and lets both lines shrink; they stay attached.
    void cancel();
    // Turns the active lines by 45 degrees: counter-clockwise on the screen for left.
    void twist(bool left);
    // Switches between diagonal and sideways cannons for the next shot.
    void toggleMode();
    bool isHorizontalMode() const;
    TwistMeter* getTwistMeter() const;
    // Forgets the line if it is one of the two attached ones.
    void detachLine(LineShot* line);
    // Runs the meter, then looks for closed shapes in the trails.
    void update(float dt);

    // Three corners of a right isosceles triangle become a triangle shot; false when they are
    // no such triangle or its legs are too short.
    bool makeTriangle(std::vector<Vector2>& corners);
    // Four to six corners become one flying edge line each: kind 0 square, 1 pentagon,
    // 2 hexagon. False when an edge is too short.
    bool makePolygon(std::vector<Vector2>& corners, int kind);

private:
    void fire();
    LineShot* launchLine(const Vector2& position, const Vector2& direction);
    bool makeShape(std::vector<Vector2>& corners);
    void letGo(LineShot* line);

    Vector2 m_shipCentre;
    Sound* m_fireSound;
    Sound* m_moveCannonsSound;
    Sound* m_triangleSound;
    Sound* m_squareSound;
    Sound* m_pentagonSound;
    Sound* m_hexagonSound;
    bool m_horizontalMode;
    LineShot* m_left;
    LineShot* m_right;
    TwistMeter* m_twistMeter;
    bool m_leftActive;
    bool m_rightActive;
    float m_minLength;
    float m_pitchY;
    float m_pitchX;
};
