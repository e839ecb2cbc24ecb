#pragma once

#include <cstdint>

#include "platform/Message.h"

namespace platform {

// The program's one message queue: posted messages first, then what the window system
// reports, translated one event at a time. Every key press and release becomes one message
// with the key's virtual-key code. Key presses carry kKeyWasDown in lParam when the key was
// already down (an auto-repeat, or a press without a release in between); keys that share a
// code, as the two Shift keys do, are held each on its own. Losing the focus forgets which keys
// were down.
class MessageQueue {
public:
    // Removes the next message into out; false when none waits.
    static bool peek(Message& out);
    // Hands a message to its window's class procedure; 0 when there is none to take it.
    static std::intptr_t dispatch(const Message& message);
    // What a window does with a message its procedure leaves alone: Close destroys the window,
    // and Alt+F4 asks it to close.
    static std::intptr_t defaultProcedure(Window* window, MessageType message, std::uintptr_t wParam,
                                          std::intptr_t lParam);
    // Posts the quit message with its exit code in wParam.
    static void postQuit(int exitCode);
    // Forgets posted messages, waiting window-system events and the keys held down.
    static void reset();
};

}
