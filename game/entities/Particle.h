#pragma once

#include "engine/world/Entity.h"

// One particle: flies with its controller, drifts with the scroll and ends once its summed
// frame times pass a lifetime of whole seconds drawn at init.
class Particle : public Entity {
public:
    Particle();
    ~Particle() override;

    void init() override;
    void logic(float dt) override;

    // Lifetimes are drawn from 1 to range seconds; set before init.
    void setLifetimeRange(int range);
    float getLifetime() const;
    float getAge() const;

private:
    float m_age;
    int m_lifetimeRange;
    float m_lifetime;
};
