/*
 * Translates an SDL key to a Windows virtual-key code in three stages: by keycode, by place on the
 * keyboard, and last by spreading the scancode over the unassigned codes. Keys numbered in
 * unbroken runs are converted by arithmetic, and the rest are looked up in two tables. Between the
 * stages 0 means that nothing was found, which works because no code in vk is 0. No state is kept,
 * so the same key gives the same code on every call.
 */
#include "platform/VirtualKey.h"

#include <cstddef>

namespace platform {
namespace {

// A key, by keycode or by scancode, and its code.
template <class Key>
struct KeyCode {
    Key key;
    // Must not be 0, which codeIn returns for a key that is missing.
    int code;
};

// The code of the key in the table; 0 when it is not there.
template <class Key, std::size_t N>
int codeIn(const KeyCode<Key> (&table)[N], Key key)
{
    // The first match wins, so if a key were listed twice, the later row would have no effect.
    for (const KeyCode<Key>& pair : table) {
        if (pair.key == key) {
            return pair.code;
        }
    }
    return 0;
}

// Keys outside the runs of letters, digits, function keys and keypad digits. Left and right
// modifier keys share the one code, as key messages carry it.
constexpr KeyCode<SDL_Keycode> kNamedKeys[] = {
    {SDLK_BACKSPACE, vk::Back}, {SDLK_TAB, vk::Tab}, {SDLK_CLEAR, vk::Clear},
    {SDLK_RETURN, vk::Return}, {SDLK_KP_ENTER, vk::Return}, {SDLK_RETURN2, vk::Return},
    {SDLK_LSHIFT, vk::Shift}, {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control}, {SDLK_RCTRL, vk::Control},
    {SDLK_LALT, vk::Menu}, {SDLK_RALT, vk::Menu}, {SDLK_MODE, vk::Menu},
    {SDLK_PAUSE, vk::Pause}, {SDLK_CAPSLOCK, vk::Capital}, {SDLK_ESCAPE, vk::Escape},
    {SDLK_SPACE, vk::Space},
    {SDLK_PAGEUP, vk::Prior}, {SDLK_PRIOR, vk::Prior}, {SDLK_PAGEDOWN, vk::Next},
    {SDLK_END, vk::End}, {SDLK_HOME, vk::Home},
    {SDLK_LEFT, vk::Left}, {SDLK_UP, vk::Up}, {SDLK_RIGHT, vk::Right}, {SDLK_DOWN, vk::Down},
    {SDLK_SELECT, vk::Select}, {SDLK_EXECUTE, vk::Execute},
    {SDLK_PRINTSCREEN, vk::Snapshot}, {SDLK_SYSREQ, vk::Snapshot},
    {SDLK_INSERT, vk::Insert}, {SDLK_DELETE, vk::Delete}, {SDLK_HELP, vk::Help},
    {SDLK_CANCEL, vk::Cancel},
    {SDLK_LGUI, vk::LeftWindows}, {SDLK_RGUI, vk::RightWindows},
    {SDLK_APPLICATION, vk::Apps}, {SDLK_MENU, vk::Apps}, {SDLK_SLEEP, vk::Sleep},
    {SDLK_KP_0, vk::Numpad0}, {SDLK_KP_MULTIPLY, vk::Multiply}, {SDLK_KP_PLUS, vk::Add},
    {SDLK_KP_COMMA, vk::Separator}, {SDLK_SEPARATOR, vk::Separator},
    {SDLK_KP_MINUS, vk::Subtract}, {SDLK_KP_PERIOD, vk::Decimal}, {SDLK_KP_DECIMAL, vk::Decimal},
    {SDLK_KP_DIVIDE, vk::Divide}, {SDLK_KP_CLEAR, vk::Clear}, {SDLK_KP_EQUALS, vk::NumpadEqual},
    {SDLK_NUMLOCKCLEAR, vk::NumLock}, {SDLK_SCROLLLOCK, vk::Scroll},
    {SDLK_AC_BACK, vk::BrowserBack}, {SDLK_AC_FORWARD, vk::BrowserForward},
    {SDLK_AC_REFRESH, vk::BrowserRefresh}, {SDLK_AC_STOP, vk::BrowserStop},
    {SDLK_AC_SEARCH, vk::BrowserSearch}, {SDLK_AC_BOOKMARKS, vk::BrowserFavorites},
    {SDLK_AC_HOME, vk::BrowserHome},
    {SDLK_MUTE, vk::VolumeMute}, {SDLK_AUDIOMUTE, vk::VolumeMute},
    {SDLK_VOLUMEDOWN, vk::VolumeDown}, {SDLK_VOLUMEUP, vk::VolumeUp},
    {SDLK_AUDIONEXT, vk::MediaNextTrack}, {SDLK_AUDIOPREV, vk::MediaPrevTrack},
    {SDLK_AUDIOSTOP, vk::MediaStop}, {SDLK_AUDIOPLAY, vk::MediaPlayPause},
    {SDLK_MAIL, vk::LaunchMail}, {SDLK_MEDIASELECT, vk::LaunchMediaSelect},
    {SDLK_COMPUTER, vk::LaunchApp1}, {SDLK_APP1, vk::LaunchApp1},
    {SDLK_CALCULATOR, vk::LaunchApp2}, {SDLK_APP2, vk::LaunchApp2},
    {SDLK_CRSEL, vk::CrSel}, {SDLK_EXSEL, vk::ExSel},
    // Punctuation by the character the layout puts on the key.
    {SDLK_SEMICOLON, vk::Oem1}, {SDLK_EQUALS, vk::OemPlus}, {SDLK_PLUS, vk::OemPlus},
    {SDLK_COMMA, vk::OemComma}, {SDLK_MINUS, vk::OemMinus}, {SDLK_PERIOD, vk::OemPeriod},
    {SDLK_SLASH, vk::Oem2}, {SDLK_BACKQUOTE, vk::Oem3}, {SDLK_LEFTBRACKET, vk::Oem4},
    {SDLK_BACKSLASH, vk::Oem5}, {SDLK_RIGHTBRACKET, vk::Oem6}, {SDLK_QUOTE, vk::Oem7},
    {SDLK_LESS, vk::Oem102},
};

// Keys whose keycode is a character, by their place on a US keyboard, and keys SDL gives no
// keycode of their own.
constexpr KeyCode<SDL_Scancode> kPlacedKeys[] = {
    {SDL_SCANCODE_0, vk::Digit0}, {SDL_SCANCODE_RETURN, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape}, {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, vk::Tab}, {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_MINUS, vk::OemMinus}, {SDL_SCANCODE_EQUALS, vk::OemPlus},
    {SDL_SCANCODE_LEFTBRACKET, vk::Oem4}, {SDL_SCANCODE_RIGHTBRACKET, vk::Oem6},
    {SDL_SCANCODE_BACKSLASH, vk::Oem5}, {SDL_SCANCODE_NONUSHASH, vk::Oem5},
    {SDL_SCANCODE_SEMICOLON, vk::Oem1}, {SDL_SCANCODE_APOSTROPHE, vk::Oem7},
    {SDL_SCANCODE_GRAVE, vk::Oem3}, {SDL_SCANCODE_COMMA, vk::OemComma},
    {SDL_SCANCODE_PERIOD, vk::OemPeriod}, {SDL_SCANCODE_SLASH, vk::Oem2},
    {SDL_SCANCODE_DELETE, vk::Delete}, {SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102},
    {SDL_SCANCODE_INTERNATIONAL1, vk::Oem102}, {SDL_SCANCODE_INTERNATIONAL3, vk::Oem5},
    {SDL_SCANCODE_INTERNATIONAL4, vk::Convert}, {SDL_SCANCODE_INTERNATIONAL5, vk::NonConvert},
    {SDL_SCANCODE_LANG1, vk::Kana}, {SDL_SCANCODE_LANG2, vk::Hanja},
};

// Both ends belong to the range. Scancodes are passed here as well, since the enum converts to the
// integer type of a keycode.
bool within(SDL_Keycode key, SDL_Keycode first, SDL_Keycode last)
{
    return key >= first && key <= last;
}

// 0 for a keycode without a code.
int fromKeycode(SDL_Keycode key)
{
    // SDL's letter keycodes are the lowercase characters, while the virtual-key codes are those of
    // the capitals: SDLK_c gives 0x41 + 2 = 0x43.
    if (within(key, SDLK_a, SDLK_z)) {
        return vk::LetterA + (key - SDLK_a);
    }
    if (within(key, SDLK_0, SDLK_9)) {
        return vk::Digit0 + (key - SDLK_0);
    }
    // SDL numbers F1 to F12 and F13 to F24 as two separate runs, and one range over both would
    // take in the unrelated keys between them. The virtual-key codes do run on: F12 is 0x7B and
    // F13 is 0x7C.
    if (within(key, SDLK_F1, SDLK_F12)) {
        return vk::F1 + (key - SDLK_F1);
    }
    if (within(key, SDLK_F13, SDLK_F24)) {
        return vk::F13 + (key - SDLK_F13);
    }
    // SDL places keypad 0 after keypad 9, so the run starts at 1 and kNamedKeys holds the 0.
    // Keypad 5 gives 0x60 + 1 + 4 = 0x65.
    if (within(key, SDLK_KP_1, SDLK_KP_9)) {
        return vk::Numpad0 + 1 + (key - SDLK_KP_1);
    }
    return codeIn(kNamedKeys, key);
}

// 0 for a place without a code.
int fromPlace(SDL_Scancode scancode)
{
    // Reached when the keycode has no code, as with a Cyrillic letter. The key in the place of the
    // US F then gives 0x41 + 5 = 0x46.
    if (within(scancode, SDL_SCANCODE_A, SDL_SCANCODE_Z)) {
        return vk::LetterA + (scancode - SDL_SCANCODE_A);
    }
    // In scancodes too, 0 follows 9, so kPlacedKeys holds the 0. The place of 3 gives 0x30 + 1 + 2
    // = 0x33.
    if (within(scancode, SDL_SCANCODE_1, SDL_SCANCODE_9)) {
        return vk::Digit0 + 1 + (scancode - SDL_SCANCODE_1);
    }
    if (int code = codeIn(kPlacedKeys, scancode)) {
        return code;
    }
    // The other keys' keycodes are made from their scancodes whatever the layout.
    return fromKeycode(SDL_SCANCODE_TO_KEYCODE(scancode));
}

}

int VirtualKey::fromKey(SDL_Keycode key, SDL_Scancode scancode)
{
    // The keycode comes first so that the layout decides: on a French keyboard the key in the
    // place of the US Q types an a and gives 0x41, the code of A.
    if (int code = fromKeycode(key)) {
        return code;
    }
    if (int code = fromPlace(scancode)) {
        return code;
    }
    // The range 0x97 to 0x9F has nine codes. Scancode 120 leaves the remainder 3 and gives 0x9A;
    // scancodes that differ by a multiple of nine share a code. The unsigned remainder cannot be
    // negative, so the result stays within the range.
    const unsigned spread = vk::LastUnassigned - vk::FirstUnassigned + 1;
    return vk::FirstUnassigned + static_cast<int>(static_cast<unsigned>(scancode) % spread);
}

}
