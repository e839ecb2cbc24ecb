#pragma once

#include <string>

// One placement read from the spawn list or a formation: an entity type, its x and its
// trigger value.
class SpawnInfo {
public:
    SpawnInfo(const std::string& name, float x, float y) : m_name(name), m_x(x), m_y(y) {}

    const std::string& getName() const { return m_name; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }

private:
    std::string m_name;
    float m_x;
    float m_y;
};
