#pragma once

// What one test's world would leave to the next: the entities, the collision groups, pairs and
// walls, and the level's scroll. An object empties and stops them when made and again when it
// goes, so a test that holds one starts and leaves with an empty world at scroll 0.
class WorldReset {
public:
    WorldReset();
    ~WorldReset();
    WorldReset(const WorldReset&) = delete;
    WorldReset& operator=(const WorldReset&) = delete;

    // Deletes every entity, empties the collision manager and sets the scroll and its speed to 0.
    static void reset();
};
