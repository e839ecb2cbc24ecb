#include "platform/VirtualKey.h"

namespace platform {
namespace {

struct KeyPair {
    SDL_Keycode key;
    int code;
};

constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, vk::Back}, {SDLK_TAB, vk::Tab},
    {SDLK_RETURN, vk::Return}, {SDLK_KP_ENTER, vk::Return}, {SDLK_RETURN2, vk::Return},
    {SDLK_LSHIFT, vk::Shift}, {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control}, {SDLK_RCTRL, vk::Control},
    {SDLK_LALT, vk::Menu}, {SDLK_RALT, vk::Menu}, {SDLK_PAUSE, vk::Pause},
    {SDLK_ESCAPE, vk::Escape}, {SDLK_SPACE, vk::Space},
    {SDLK_PAGEUP, vk::Prior}, {SDLK_PAGEDOWN, vk::Next}, {SDLK_END, vk::End}, {SDLK_HOME, vk::Home},
    {SDLK_LEFT, vk::Left}, {SDLK_UP, vk::Up}, {SDLK_RIGHT, vk::Right}, {SDLK_DOWN, vk::Down},
    {SDLK_INSERT, vk::Insert}, {SDLK_DELETE, vk::Delete},
    {SDLK_KP_0, vk::Numpad0}, {SDLK_KP_1, vk::Numpad0 + 1}, {SDLK_KP_2, vk::Numpad0 + 2},
    {SDLK_KP_3, vk::Numpad0 + 3}, {SDLK_KP_4, vk::Numpad0 + 4}, {SDLK_KP_5, vk::Numpad0 + 5},
    {SDLK_KP_6, vk::Numpad0 + 6}, {SDLK_KP_7, vk::Numpad0 + 7}, {SDLK_KP_8, vk::Numpad0 + 8},
    {SDLK_KP_9, vk::Numpad0 + 9},
};

}

int VirtualKey::fromKeycode(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return vk::F1 + (key - SDLK_F1);
    }
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.key == key) {
            return pair.code;
        }
    }
    return 0;
}

}
