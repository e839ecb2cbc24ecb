#pragma once

#include <list>
#include <string>

class Layer;

// The level: tile layers, collision tables and the scroll every entity follows.
class Level {
public:
    // Pixels per second the map scrolls, set when the level loads.
    static float m_scrollSpeed;
    // Pixels scrolled since the level began.
    static float m_scroll;

    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Reads a level file: the info block, then the rows of each layer in creation order.
    // Throws a std::string naming the file when it cannot be opened or yields no rows.
    void load(const std::string& path);
    // Advances the scroll by dt unless the level has reached its end.
    void update(float dt);
    // True once the top of the drawn window lies within the level's first two rows.
    bool isAtEnd() const;
    void render();
    static float getScroll();

    const std::list<Layer*>& getLayers() const;
    int getRows() const;
    int getMaxTiles() const;

private:
    void readInfo(const std::string& line, bool& collisionMade, const std::string& path);

    std::list<Layer*> m_layers;
    int m_rows;
    int m_maxTiles;
};
