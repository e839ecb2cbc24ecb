#pragma once

#include <gtest/gtest.h>
#include <SDL.h>

// Pushes a key event onto SDL's queue, as the window system would deliver it.
inline void pushKeyAt(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}
