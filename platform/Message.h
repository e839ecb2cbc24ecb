#pragma once

#include <cstdint>

namespace platform {

class Window;

// What the message queue hands out. Keyboard messages carry a virtual-key code in wParam.
enum class MessageType {
    None,
    Destroy,
    SetFocus,
    KeyDown,
    KeyUp,
    SystemKeyDown,
    SystemKeyUp,
    MouseMove,
    Close,
    Quit,
};

// lParam bit of a key-down message: the key was already down, so this is an auto-repeat.
constexpr std::intptr_t kKeyWasDown = std::intptr_t(1) << 30;
// lParam bit of a system key message: Alt is held.
constexpr std::intptr_t kAltDown = std::intptr_t(1) << 29;

struct Message {
    Window* window = nullptr;
    MessageType type = MessageType::None;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

}
