#pragma once

namespace orv {

// Windows virtual-key codes of the keys that more than one listener acts on.
class VirtualKeyCode {
public:
    static constexpr int Return = 0x0D;
    static constexpr int Escape = 0x1B;
    static constexpr int Left = 0x25;
    static constexpr int Up = 0x26;
    static constexpr int Right = 0x27;
    static constexpr int Down = 0x28;
};

}
