#include "game/controllers/MegaphoonHitController.h"

#include <typeinfo>

#include "engine/render/Sprite.h"
#include "game/controllers/MegaphoonController.h"
#include "game/controllers/MegaphoonSettings.h"

namespace {

const char* imageKey(Controller* previous)
{
    const bool lying = previous != nullptr && typeid(*previous) == typeid(MegaphoonController);
    return lying ? "SmallHitImage" : "BigHitImage";
}

}

MegaphoonHitController::MegaphoonHitController(Controller* previous)
    : EnemyHitController(nullptr), m_imageName(MegaphoonSettings::text(imageKey(previous)))
{
    // Held only once the image name is known, so a missing key leaves the state with its owner.
    m_previous = previous;
}

MegaphoonHitController::~MegaphoonHitController() = default;

void MegaphoonHitController::init()
{
    show(new orv::Sprite(m_imageName));
}

const std::string& MegaphoonHitController::getImageName() const
{
    return m_imageName;
}
