#pragma once

#include <SDL.h>

namespace platform {

// Windows virtual-key codes of the keys the program reads.
namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Pause = 0x13;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Numpad0 = 0x60;
constexpr int F1 = 0x70;
constexpr int F4 = 0x73;
constexpr int F10 = 0x79;
}

class VirtualKey {
public:
    // The virtual-key code of an SDL key, following the keyboard layout as the codes do;
    // 0 for a key without one.
    static int fromKeycode(SDL_Keycode key);
};

}
