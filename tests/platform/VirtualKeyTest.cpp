/*
 * Checks how platform::VirtualKey::fromKey turns an SDL keycode and scancode into a Windows
 * virtual-key code. Three tests hand a table of keys to expectCodes, which wants one exact code
 * for each row: first with keycode and place agreeing, then with a layout that moves the letters,
 * then with no keycode. The last test covers keys without a Windows code and accepts a range
 * instead. The tables share the KeyCase row but no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "platform/VirtualKey.h"

namespace {

using platform::VirtualKey;

// One key as an SDL event would report it, with the expected result. The name serves only to tell
// the rows apart in a failure message.
struct KeyCase {
    const char* name;
    // For a key that writes a character, SDL uses the unshifted Unicode character as the keycode,
    // which is why a row can give 0xE9 directly. SDLK_UNKNOWN stands for an event without a
    // keycode.
    SDL_Keycode key;
    // The key's physical place, named after a US keyboard whatever the layout: the key that writes
    // a on a French board still has SDL_SCANCODE_Q.
    SDL_Scancode scancode;
    // For letters and digits Windows uses the upper-case ASCII value, so x has the keycode 0x78
    // but the code 0x58.
    int code;
};

// Takes a half-open range, so tables of different lengths share one loop. EXPECT_EQ lets the loop
// go on after a mismatch, and one run lists all the wrong keys.
void expectCodes(const KeyCase* begin, const KeyCase* end)
{
    for (const KeyCase* c = begin; c != end; ++c) {
        EXPECT_EQ(VirtualKey::fromKey(c->key, c->scancode), c->code) << c->name;
    }
}

// Keycode and scancode name the same key here, so this table alone can't show which one decided.
// Left and right Shift, Control and Alt share one code per pair, while the two Windows keys keep
// separate ones. Keypad Enter shares 0x0D with Enter, but keypad digits differ from the top row:
// 0x60 against '0'.
TEST(VirtualKey, KeysOfAUsKeyboardGetTheirWindowsCodes)
{
    // The rows include the ends of runs where SDL and Windows count differently. SDL's F13 doesn't
    // follow F12 directly, yet the Windows codes run on: F1 is 0x70, F12 is 0x70 + 11 = 0x7B and
    // F13 is 0x7C. SDL also puts 0 after 9, where Windows puts it before 1. Keypad + and - are
    // 0x6B and 0x6D, with a code between them, so they can't be one run either.
    const KeyCase cases[] = {
        {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},
        {"up", SDLK_UP, SDL_SCANCODE_UP, 0x26},
        {"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0x27},
        {"down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},
        {"enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
        {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0x0D},
        {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
        {"x", SDLK_x, SDL_SCANCODE_X, 'X'},
        {"z", SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {"a", SDLK_a, SDL_SCANCODE_A, 'A'},
        {"0", SDLK_0, SDL_SCANCODE_0, '0'},
        {"9", SDLK_9, SDL_SCANCODE_9, '9'},
        {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},
        {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0x08},
        {"tab", SDLK_TAB, SDL_SCANCODE_TAB, 0x09},
        {"caps lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0x14},
        {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},
        {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0x10},
        {"left control", SDLK_LCTRL, SDL_SCANCODE_LCTRL, 0x11},
        {"right control", SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0x11},
        {"left alt", SDLK_LALT, SDL_SCANCODE_LALT, 0x12},
        {"right alt", SDLK_RALT, SDL_SCANCODE_RALT, 0x12},
        {"left windows", SDLK_LGUI, SDL_SCANCODE_LGUI, 0x5B},
        {"right windows", SDLK_RGUI, SDL_SCANCODE_RGUI, 0x5C},
        {"menu", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0x5D},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0x70},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, 0x7B},
        {"F13", SDLK_F13, SDL_SCANCODE_F13, 0x7C},
        {"F24", SDLK_F24, SDL_SCANCODE_F24, 0x87},
        {"print screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0x2C},
        {"scroll lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 0x91},
        {"pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0x13},
        {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, 0x2D},
        {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 0x2E},
        {"home", SDLK_HOME, SDL_SCANCODE_HOME, 0x24},
        {"end", SDLK_END, SDL_SCANCODE_END, 0x23},
        {"page up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0x21},
        {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0x22},
        {"num lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0x90},
        {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, 0x60},
        {"keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, 0x61},
        {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, 0x69},
        {"keypad *", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 0x6A},
        {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0x6B},
        {"keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0x6D},
        {"keypad .", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0x6E},
        {"keypad /", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0x6F},
        {";", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0xBA},
        {"=", SDLK_EQUALS, SDL_SCANCODE_EQUALS, 0xBB},
        {",", SDLK_COMMA, SDL_SCANCODE_COMMA, 0xBC},
        {"-", SDLK_MINUS, SDL_SCANCODE_MINUS, 0xBD},
        {".", SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0xBE},
        {"/", SDLK_SLASH, SDL_SCANCODE_SLASH, 0xBF},
        {"`", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 0xC0},
        {"[", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 0xDB},
        {"backslash", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0xDC},
        {"]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0xDD},
        {"'", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 0xDE},
        {"mute", SDLK_AUDIOMUTE, SDL_SCANCODE_AUDIOMUTE, 0xAD},
        {"volume down", SDLK_VOLUMEDOWN, SDL_SCANCODE_VOLUMEDOWN, 0xAE},
        {"volume up", SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0xAF},
        {"next track", SDLK_AUDIONEXT, SDL_SCANCODE_AUDIONEXT, 0xB0},
        {"previous track", SDLK_AUDIOPREV, SDL_SCANCODE_AUDIOPREV, 0xB1},
        {"stop", SDLK_AUDIOSTOP, SDL_SCANCODE_AUDIOSTOP, 0xB2},
        {"play", SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, 0xB3},
        {"browser back", SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, 0xA6},
        {"browser home", SDLK_AC_HOME, SDL_SCANCODE_AC_HOME, 0xAC},
        {"mail", SDLK_MAIL, SDL_SCANCODE_MAIL, 0xB4},
        {"sleep", SDLK_SLEEP, SDL_SCANCODE_SLEEP, 0x5F},
    };
    expectCodes(std::begin(cases), std::end(cases));
}

// The keycode carries the layout: letters and punctuation go by what the key writes, and keys
// that write something without a code of its own go by their place.
TEST(VirtualKey, CodesFollowTheKeyboardLayout)
{
    // In the first row the place alone would give 'Q', so 'A' proves that the keycode wins. The &
    // has no code of its own and falls back to its place, the 1 key, giving '1'. German + gets
    // 0xBB, the code of the US = key, although its place would give 0xDD.
    const KeyCase cases[] = {
        {"French a where US has q", SDLK_a, SDL_SCANCODE_Q, 'A'},
        {"German z where US has y", SDLK_z, SDL_SCANCODE_Y, 'Z'},
        {"French comma where US has m", SDLK_COMMA, SDL_SCANCODE_M, 0xBC},
        {"French & on the 1 key", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
        {"French e acute on the 2 key", 0xE9, SDL_SCANCODE_2, '2'},
        {"German u umlaut where US has [", 0xFC, SDL_SCANCODE_LEFTBRACKET, 0xDB},
        {"German + where US has ]", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, 0xBB},
        {"German < on the extra key", SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
        {"UK # on the extra key", SDLK_HASH, SDL_SCANCODE_NONUSHASH, 0xDC},
    };
    expectCodes(std::begin(cases), std::end(cases));
}

// Events that carry a scancode only are read by the key's place on a US keyboard.
TEST(VirtualKey, KeysWithoutAKeycodeGoByTheirPlace)
{
    // Right Shift must give the shared 0x10 on this path too, and F15 is 0x70 + 14 = 0x7E. The
    // extra key's 0xE2 stays apart from the US backslash, 0xDC.
    const KeyCase cases[] = {
        {"x", SDLK_UNKNOWN, SDL_SCANCODE_X, 'X'},
        {"5", SDLK_UNKNOWN, SDL_SCANCODE_5, '5'},
        {"0", SDLK_UNKNOWN, SDL_SCANCODE_0, '0'},
        {"enter", SDLK_UNKNOWN, SDL_SCANCODE_RETURN, 0x0D},
        {"comma", SDLK_UNKNOWN, SDL_SCANCODE_COMMA, 0xBC},
        {"delete", SDLK_UNKNOWN, SDL_SCANCODE_DELETE, 0x2E},
        {"extra key of a 102-key board", SDLK_UNKNOWN, SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
        {"keypad +", SDLK_UNKNOWN, SDL_SCANCODE_KP_PLUS, 0x6B},
        {"F15", SDLK_UNKNOWN, SDL_SCANCODE_F15, 0x7E},
        {"right shift", SDLK_UNKNOWN, SDL_SCANCODE_RSHIFT, 0x10},
        {"Japanese convert", SDLK_UNKNOWN, SDL_SCANCODE_INTERNATIONAL4, 0x1C},
        {"Korean Hangul", SDLK_UNKNOWN, SDL_SCANCODE_LANG1, 0x15},
    };
    expectCodes(std::begin(cases), std::end(cases));
}

// Keys Windows has no code for get one of the codes no Windows key uses, the same one each
// time for the same key.
TEST(VirtualKey, KeysWithoutACodeOfTheirOwnGetAnUnassignedOneByTheirScancode)
{
    // The 0 in the code column is a filler that no check reads. Scancode 500 lies within SDL's
    // array of 512 but names no key. SDL's letter keycodes are lower case, so 'X' must count as no
    // keycode at all.
    const KeyCase keys[] = {
        {"keypad 00", SDLK_KP_00, SDL_SCANCODE_KP_00, 0},
        {"power", SDLK_POWER, SDL_SCANCODE_POWER, 0},
        {"eject", SDLK_EJECT, SDL_SCANCODE_EJECT, 0},
        {"brightness up", SDLK_BRIGHTNESSUP, SDL_SCANCODE_BRIGHTNESSUP, 0},
        {"reserved scancode", SDLK_UNKNOWN, static_cast<SDL_Scancode>(500), 0},
        {"no scancode at all", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
        {"upper-case X is no keycode", 'X', SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const KeyCase& c : keys) {
        const int code = VirtualKey::fromKey(c.key, c.scancode);
        // Nine codes, 0x97 to 0x9F, are accepted. Nothing here asks for different keys to get
        // different codes.
        EXPECT_GE(code, 0x97) << c.name;
        EXPECT_LE(code, 0x9F) << c.name;
        // Asking again catches a mapping that hands out the next free code on each call.
        EXPECT_EQ(VirtualKey::fromKey(c.key, c.scancode), code) << c.name;
        // Dropping the keycode must not change the result. The last two rows share
        // SDL_SCANCODE_UNKNOWN, so this also makes them give the same code.
        EXPECT_EQ(VirtualKey::fromKey(SDLK_UNKNOWN, c.scancode), code) << c.name;
    }
}

}
