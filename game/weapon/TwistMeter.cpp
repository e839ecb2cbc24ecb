#include "game/weapon/TwistMeter.h"

TwistMeter::TwistMeter()
    : m_owner(nullptr), m_endStage(0.0f), m_value(-0.01f), m_maxTwists(0), m_twistsUsed(0)
{
}

void TwistMeter::init(DoubleLineShooter* owner)
{
    m_owner = owner;
}

void TwistMeter::update(float)
{
}

bool TwistMeter::tryFire()
{
    return false;
}

void TwistMeter::release()
{
}

bool TwistMeter::tryTwist()
{
    return false;
}

float TwistMeter::getValue() const
{
    return m_value;
}

float TwistMeter::getEndStage() const
{
    return m_endStage;
}

std::uint32_t TwistMeter::getTwistsLeft() const
{
    return m_maxTwists - m_twistsUsed;
}
