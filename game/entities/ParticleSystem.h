#pragma once

class Controller;

// Emitter of short-lived particles: each emit() makes count particles at (x, y) with direction
// offsets drawn from the two spreads and a speed from minSpeed up to minSpeed + speedRange - 1.
// The spreads and the speed range must be at least 1 before emitting.
class ParticleSystem {
public:
    ParticleSystem();
    virtual ~ParticleSystem() = default;

    void setCount(int count);
    void setX(float x);
    void setY(float y);
    void setSpreadX(int spread);
    void setSpreadY(int spread);
    void setSpeedRange(int range);
    void setMinSpeed(int speed);

    void emit();
    // Makes one particle and puts it on the bottom entity layer.
    virtual void spawnParticle();

protected:
    // An offset drawn from a centred range of the given width.
    static int centredOffset(int spread);
    // Draws the speed and launches a particle driven by the controller in direction (dx, dy).
    void launch(Controller* controller, int dx, int dy, int lifetimeRange);

    int m_count;
    float m_x;
    float m_y;
    int m_spreadX;
    int m_spreadY;
    int m_speedRange;
    int m_minSpeed;
};
