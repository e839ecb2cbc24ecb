#pragma once

#include <list>

#include "engine/app/KeyboardListener.h"

// Passes every key event to the registered listeners, in registration order. It does not own
// them; the list must not change during a dispatch.
class KeyboardManager {
public:
    static KeyboardManager* getInstance();
    static void destroy();

    // No test for duplicates: a listener added twice is called twice.
    void addListener(orv::KeyboardListener* listener);
    // Removes every entry of the listener; an unknown one is no error.
    void removeListener(orv::KeyboardListener* listener);

    void dispatchKeyDown(int virtualKey);
    void dispatchKeyUp(int virtualKey);

private:
    KeyboardManager() = default;

    std::list<orv::KeyboardListener*> m_listeners;

    static KeyboardManager* s_instance;
};
