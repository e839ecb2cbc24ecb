/*
 * Advances the tip by velocity, speed and dt. A tip whose whole-pixel position reaches 0 or the
 * screen size stays where it is and is not marked dead.
 */
#include "game/controllers/ShotController.h"

#include "engine/files/NumberReader.h"
#include "engine/render/Renderer.h"
#include "engine/world/Entity.h"

void ShotController::update(float dt)
{
    if (!m_skipNextMove) {
        const int ix = NumberReader::truncate(m_entity->getX());
        const int iy = NumberReader::truncate(m_entity->getY());
        const Renderer* renderer = Renderer::getInstance();
        if (ix > 0 && ix < renderer->getWidth() && iy > 0 && iy < renderer->getHeight()) {
            m_entity->setPosition(m_entity->getPosition() + m_velocity * (dt * m_speed));
        }
    }
    // Cleared on every update, so a request never carries over.
    m_skipNextMove = false;
}
