/*
 * Creates the one manager on first use and passes key events along a list of plain pointers.
 * destroy() deletes the manager and its list but not the listeners, and the next getInstance()
 * starts with an empty list, so listeners have to register again.
 */
#include "engine/app/KeyboardManager.h"

KeyboardManager* KeyboardManager::s_instance = nullptr;

KeyboardManager* KeyboardManager::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new KeyboardManager();
    }
    return s_instance;
}

void KeyboardManager::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

void KeyboardManager::addListener(orv::KeyboardListener* listener)
{
    m_listeners.push_back(listener);
}

void KeyboardManager::removeListener(orv::KeyboardListener* listener)
{
    m_listeners.remove(listener);
}

void KeyboardManager::dispatchKeyDown(int virtualKey)
{
    for (orv::KeyboardListener* listener : m_listeners) {
        listener->keyDown(virtualKey);
    }
}

void KeyboardManager::dispatchKeyUp(int virtualKey)
{
    for (orv::KeyboardListener* listener : m_listeners) {
        listener->keyUp(virtualKey);
    }
}
