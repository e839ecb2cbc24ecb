/*
 * Only hands the property set name to the base class.
 */
#include "game/controllers/StandardDeluxeHitController.h"

StandardDeluxeHitController::StandardDeluxeHitController(Controller* previous)
    : StandardEnemyHitController(previous, "standardDeluxe")
{
}
