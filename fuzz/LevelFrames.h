#pragma once

class Level;

// What the level screens do with a loaded level, for a few frames: draw it, test for its end,
// scroll it and test two wall probes, a large and a small one, against its wall tiles.
class LevelFrames {
public:
    static void play(Level& level);
    // Empties the wall map and resets the scroll for the next input.
    static void reset();
};
