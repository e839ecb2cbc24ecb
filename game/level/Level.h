#pragma once

// The level: tile layers, collision tables and the scroll every entity follows.
class Level {
public:
    // Pixels per second the map scrolls, set when the level loads.
    static float m_scrollSpeed;
    // Pixels scrolled since the level began.
    static float m_scroll;
};
