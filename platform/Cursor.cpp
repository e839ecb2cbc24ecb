/*
 * Shows or hides the mouse pointer through SDL, doing nothing while SDL's video subsystem is not
 * running.
 */
#include "platform/Cursor.h"

#include <SDL.h>

namespace platform {

void Cursor::showArrow()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

void Cursor::hide()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    SDL_ShowCursor(SDL_DISABLE);
}

}
