#include "game/weapon/DoubleLineShooter.h"

#include "game/weapon/TwistMeter.h"

DoubleLineShooter::DoubleLineShooter() : m_horizontalMode(false), m_twistMeter(nullptr)
{
}

DoubleLineShooter::~DoubleLineShooter()
{
    delete m_twistMeter;
}

void DoubleLineShooter::init()
{
    delete m_twistMeter;
    m_twistMeter = new TwistMeter();
    m_twistMeter->init(this);
}

bool DoubleLineShooter::tryFire(const Vector2& shipCentre)
{
    m_shipCentre = shipCentre;
    return false;
}

void DoubleLineShooter::cancel()
{
}

void DoubleLineShooter::twist(bool)
{
}

void DoubleLineShooter::toggleMode()
{
    m_horizontalMode = !m_horizontalMode;
}

bool DoubleLineShooter::isHorizontalMode() const
{
    return m_horizontalMode;
}

TwistMeter* DoubleLineShooter::getTwistMeter() const
{
    return m_twistMeter;
}

void DoubleLineShooter::update(float dt)
{
    if (m_twistMeter) {
        m_twistMeter->update(dt);
    }
}
