#pragma once

#include "engine/app/KeyboardListener.h"
#include "engine/app/VirtualKeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/world/Controller.h"

class DoubleLineShooter;

// Steers the ship from the arrow keys and drives its weapon. Velocity and top speed are in
// pixels per frame; acceleration and retardation act per second.
class PlayerController : public Controller, public orv::KeyboardListener {
public:
    static const int KeyLeft = orv::VirtualKeyCode::Left;
    static const int KeyUp = orv::VirtualKeyCode::Up;
    static const int KeyRight = orv::VirtualKeyCode::Right;
    static const int KeyDown = orv::VirtualKeyCode::Down;
    static const int KeyFire = 88;   // X
    static const int KeyMode = 90;   // Z
    static const int FocusRegained = 0;

    PlayerController();
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    void update(float dt) override;
    void init() override;

    void keyDown(int virtualKey) override;
    void keyUp(int virtualKey) override;

    // Ends firing and drops a waiting fire request.
    void cancelWeapon();

    DoubleLineShooter* getWeapon();
    void setWeapon(DoubleLineShooter* weapon);
    float getPushVelocity();
    int getBottomBound();

private:
    void move(float dt);
    void keepInBounds();
    void tryFire();
    void press(int arrow, const Vector2& direction);
    void release(int arrow, const Vector2& direction);

    bool m_moved;
    bool m_fireRequested;
    bool m_frozen;
    Vector2 m_input;
    float m_pushVelocity;
    float m_retardation;
    DoubleLineShooter* m_weapon;
    int m_rightBound;
    int m_bottomBound;
    int m_leftBound;
    int m_topBound;
    // Arrows pressed during this controller's life, indexed from Left: a release is only
    // taken back from the input when its press was added to it.
    bool m_held[4];
};
