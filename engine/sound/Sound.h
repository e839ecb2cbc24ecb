#pragma once

#include "platform/AudioSystem.h"

#include <string>

// One playable sound made from the sound pack entry of its name.
class Sound {
public:
    // Throws when the pack has no entry of that name.
    explicit Sound(const std::string& name);

    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts a new play; an earlier play goes on, only the latest one is remembered.
    void play(bool loop);
    // Stops the latest play, if any.
    void stop();
    // The volume of later plays, clamped to [0, 1].
    void setVolume(float volume);
    void release();
    void load(const std::string& name);

    platform::AudioSound* getSound() const;
    const platform::AudioChannel& getChannel() const;

private:
    platform::AudioSound* m_sound;
    platform::AudioChannel m_channel;
};
