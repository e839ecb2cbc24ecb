/*
 * Writes the message to standard error first, flushed, so that it is out before the modal box
 * blocks, then shows the box if a display is likely to be there.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Display.h"

namespace platform {

bool MessageBox::canShow()
{
    // SDL names a driver only once video is running; before that the environment has to decide.
    if (const char* driver = SDL_GetCurrentVideoDriver()) {
        return !Display::isHeadlessDriver(driver);
    }
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    if ((named != nullptr && Display::isHeadlessDriver(named)) || Display::isUnreachable()) {
        return false;
    }
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void MessageBox::show(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    if (canShow()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(), nullptr);
    }
}

}
