#pragma once

// The game's screen in pixels: the back buffer, and the window's inner area.
class Screen {
public:
    static constexpr int Width = 1024;
    static constexpr int Height = 768;
};
