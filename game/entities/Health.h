#pragma once

class Entity;

// Health left, the damage the owner does to what it touches, and the owner, whose alive flag
// is cleared when the health falls to 0 or below. The record belongs to the entity that made it.
class Health {
public:
    Health();
    ~Health();
    Health(const Health&) = delete;
    Health& operator=(const Health&) = delete;

    // Subtracts amount; at or below 0 the owner is set dead, on every such call.
    void takeDamage(float amount);
    float getHealth() const;
    void setHealth(float health);
    float getDamage() const;
    void setDamage(float damage);
    void setOwner(Entity* owner);
    Entity* getOwner();

private:
    float m_health;
    float m_damage;
    Entity* m_owner;
};
