#pragma once

#include <string>

#include "game/controllers/EnemyHitController.h"

// The megaphoon's hit pause: the small hit image when it came from lying, the big one when it
// came from rising or alarming.
class MegaphoonHitController : public EnemyHitController {
public:
    // Chooses the image by the exact class of the interrupted state.
    explicit MegaphoonHitController(Controller* previous);
    ~MegaphoonHitController() override;

    // Shows the hit image.
    void init() override;

    const std::string& getImageName() const;

private:
    std::string m_imageName;
};
