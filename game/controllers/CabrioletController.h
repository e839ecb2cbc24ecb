#pragma once

#include "engine/app/Timer.h"
#include "game/controllers/CabrioletState.h"

// The cabriolet waiting unseen; every wait sets its health, damage and radius anew. It comes
// out once its wall-clock timer, started when the state is made, passes "AppearDelay".
class CabrioletController : public CabrioletState {
public:
    CabrioletController();

    void update(float dt) override;
    void init() override;

    float getAppearDelay() const;

private:
    Timer m_timer;
    float m_appearDelay;
};
