/*
 * Runs the audio system and turns sound pack entries into playable sounds. init() must come first:
 * it opens the system and reads the pack that load() searches. load() then passes an entry's bytes
 * to the system, and play() starts the resulting sound and returns its channel. With no system
 * open, creating, playing and updating throw the same messages as when the system call itself
 * fails.
 */
#include "engine/sound/SoundManager.h"

#include "platform/DataPath.h"

namespace {

const int Channels = 32;

}

SoundManager* SoundManager::s_instance = nullptr;

SoundManager::SoundManager()
    : m_system(nullptr), m_exinfo()
{
}

SoundManager* SoundManager::getInstance()
{
    if (!s_instance) {
        s_instance = new SoundManager();
    }
    return s_instance;
}

void SoundManager::init()
{
    // A system that an earlier start left open, whether its pack loaded or not, is kept: only
    // the pack is read again.
    if (!m_system) {
        // Assigned only when openSystem() returns, so after a failed start the pointer is still
        // null and the next init() tries again.
        m_system = openSystem();
    }
    m_pack.load("Sound\\sound.pk");
    m_exinfo = platform::SoundCreateInfo();
}

platform::AudioSystem* SoundManager::openSystem()
{
    using platform::AudioResult;
    platform::AudioSystem* system = nullptr;
    if (platform::AudioSystem::create(&system) != AudioResult::Ok) {
        throw "FMOD::System failed!";
    }
    // The first failing step sets the message and ends the chain, so every failure after creation
    // passes through the one release below.
    const char* failure = nullptr;
    unsigned int version = 0;
    if (system->getVersion(&version) != AudioResult::Ok) {
        failure = "FMOD: getVersion failed!";
    } else if (version < platform::AudioSystem::RequiredVersion) {
        failure = "FMOD: old version!";
    } else if (system->init(Channels) != AudioResult::Ok) {
        failure = "FMOD: init failed!";
    }
    if (failure) {
        system->release();
        throw failure;
    }
    return system;
}

platform::AudioSound* SoundManager::load(const std::string& name, bool stream)
{
    using platform::AudioResult;
    const PKEntry* entry = m_pack.find(name);
    if (!entry) {
        // This throws a std::string, because the name is joined in, while the other failures here
        // throw string literals; a handler for one type does not catch the other.
        throw "FMOD: createStream failed! " + name + " does not exist!";
    }
    // The creation info is shared by all loads, so the length must be set anew for each entry
    // before the system reads it.
    m_exinfo.length = entry->size;
    platform::AudioSound* sound = nullptr;
    if (stream) {
        if (!m_system || m_system->createStream(entry->data, m_exinfo, &sound) != AudioResult::Ok) {
            throw "FMOD: createStream failed!";
        }
    } else if (!m_system || m_system->createSound(entry->data, m_exinfo, &sound) != AudioResult::Ok) {
        throw "FMOD: createSound failed!";
    }
    return sound;
}

platform::AudioSound* SoundManager::loadFile(const std::string& path, bool stream)
{
    platform::AudioSound* sound = nullptr;
    if (!m_system
        || m_system->createSoundFromFile(platform::DataPath::resolve(path), &sound) != platform::AudioResult::Ok) {
        throw stream ? "FMOD: createStream failed!" : "FMOD: createSound failed!";
    }
    return sound;
}

platform::AudioChannel SoundManager::play(platform::AudioSound* sound)
{
    platform::AudioChannel channel;
    if (!m_system || m_system->playSound(sound, &channel) != platform::AudioResult::Ok) {
        throw "FMOD: playSound failed!";
    }
    return channel;
}

void SoundManager::update()
{
    if (!m_system || m_system->update() != platform::AudioResult::Ok) {
        throw "FMOD: update failed!";
    }
}

void SoundManager::close()
{
    if (m_system) {
        m_system->close();
        m_system->release();
        // Null makes a second close() do nothing and lets init() open a fresh system.
        m_system = nullptr;
    }
}
