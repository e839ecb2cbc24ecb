/*
 * Shows one fixed sprite and ends itself once its y passes a limit.
 */
#include "game/entities/Stump.h"

#include "engine/render/Sprite.h"

namespace {

constexpr float kGoneBelow = 800.0f;

}

Stump::Stump() : m_sprite(nullptr)
{
}

Stump::~Stump()
{
    // Detached first, because the entity base would otherwise delete the sprite again.
    setRenderable(nullptr);
    delete m_sprite;
}

void Stump::init()
{
    m_sprite = new orv::Sprite("tower_standard_stump.png");
    setRenderable(m_sprite);
}

void Stump::logic(float)
{
    if (getY() > kGoneBelow) {
        setAlive(false);
    }
}
