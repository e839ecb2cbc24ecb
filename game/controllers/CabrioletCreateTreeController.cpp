#include "game/controllers/CabrioletCreateTreeController.h"

#include "engine/world/Entity.h"
#include "game/controllers/CabrioletController.h"
#include "game/entities/EntityFactory.h"

void CabrioletCreateTreeController::update(float)
{
    // The factory has already put the tree into the world with its image.
    Entity* tree = EntityFactory::getInstance()->create("cabrioletTree");
    tree->setX(m_entity->getX());
    tree->setY(m_entity->getY());
    handOver(new CabrioletController);
}

void CabrioletCreateTreeController::init()
{
}
