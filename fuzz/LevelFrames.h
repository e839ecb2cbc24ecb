#pragma once

class Level;

// What the level screens do with the level file: load it, then for a few frames draw it, test
// for its end, scroll it and test two wall probes, a large and a small one, against its walls.
class LevelFrames {
public:
    // Loads "levels\level01.lvl" and plays it; the game's own failures count as handled. The
    // wall map and the scroll are emptied afterwards for the next input.
    static void run();

private:
    static void play(Level& level);
};
