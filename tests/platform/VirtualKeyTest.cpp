#include <gtest/gtest.h>

#include "platform/VirtualKey.h"

namespace {

struct KeyCase {
    SDL_Keycode key;
    int code;
};

TEST(VirtualKey, MapsTheKeysTheGameReadsToWindowsCodes)
{
    const KeyCase cases[] = {
        {SDLK_LEFT, 0x25}, {SDLK_UP, 0x26}, {SDLK_RIGHT, 0x27}, {SDLK_DOWN, 0x28},
        {SDLK_RETURN, 0x0D}, {SDLK_KP_ENTER, 0x0D}, {SDLK_ESCAPE, 0x1B},
        {SDLK_x, 'X'}, {SDLK_z, 'Z'}, {SDLK_a, 'A'}, {SDLK_0, '0'}, {SDLK_9, '9'},
        {SDLK_SPACE, 0x20}, {SDLK_LSHIFT, 0x10}, {SDLK_RSHIFT, 0x10}, {SDLK_F1, 0x70}, {SDLK_F12, 0x7B},
        {SDLK_KP_5, 0x65},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(platform::VirtualKey::fromKeycode(c.key), c.code) << "key " << std::hex << c.key;
    }
}

TEST(VirtualKey, KeysWithoutACodeGiveZero)
{
    EXPECT_EQ(platform::VirtualKey::fromKeycode(SDLK_UNKNOWN), 0);
    EXPECT_EQ(platform::VirtualKey::fromKeycode(SDLK_VOLUMEUP), 0);
    // Upper-case ASCII is not a key code of its own: SDL reports letters in lower case.
    EXPECT_EQ(platform::VirtualKey::fromKeycode('X'), 0);
}

}
