/*
 * Turns SDL events into window messages and passes them to window procedures. A caller takes a
 * message with peek and gives it to dispatch, which runs the window's own procedure or the default
 * one. Messages posted by postQuit wait in a separate queue that peek empties before it polls SDL.
 * That queue and the set of held keys are shared by the whole process, and reset clears both.
 */
#include "platform/MessageQueue.h"

#include <SDL.h>

#include <deque>
#include <set>

#include "platform/VirtualKey.h"
#include "platform/Window.h"

namespace platform {
namespace {

struct QueueState {
    std::deque<Message> posted;
    std::set<int> keysDown;
};

QueueState& state()
{
    static QueueState instance;
    return instance;
}

Window* windowOf(std::uint32_t windowId)
{
    Window* window = Window::fromSdlWindowId(windowId);
    // Events that name no window, such as SDL_QUIT, go to the first window.
    return window != nullptr ? window : Window::first();
}

bool isSystemKey(int code, std::uint16_t modifiers)
{
    // F10 counts as a system key even without Alt, as on Windows.
    return code == vk::Menu || code == vk::F10 || (modifiers & KMOD_ALT) != 0;
}

// What tells one key from another while it is held: its place, or its code when the event
// names no place.
int heldKeyOf(const SDL_Keysym& keysym, int code)
{
    // Codes are moved past the scancode range so the two cannot collide: with SDL2's 512
    // scancodes, code 65 becomes 577.
    return keysym.scancode != SDL_SCANCODE_UNKNOWN ? static_cast<int>(keysym.scancode)
                                                    : SDL_NUM_SCANCODES + code;
}

void translateKey(const SDL_KeyboardEvent& key, Message& out)
{
    const int code = VirtualKey::fromKey(key.keysym.sym, key.keysym.scancode);
    const int held = heldKeyOf(key.keysym, code);
    const bool system = isSystemKey(code, key.keysym.mod);
    out.wParam = static_cast<std::uintptr_t>(code);
    const std::intptr_t alt = (key.keysym.mod & KMOD_ALT) != 0 ? kAltDown : 0;
    if (key.type == SDL_KEYDOWN) {
        // A key counts as already down if SDL marks a repeat or if it is still in the set, so a
        // second press without a release between also gets the flag.
        const bool wasDown = key.repeat != 0 || !state().keysDown.insert(held).second;
        out.type = system ? MessageType::SystemKeyDown : MessageType::KeyDown;
        out.lParam = (wasDown ? kKeyWasDown : 0) | alt;
    } else {
        state().keysDown.erase(held);
        out.type = system ? MessageType::SystemKeyUp : MessageType::KeyUp;
        out.lParam = alt;
    }
}

bool translateWindowEvent(const SDL_WindowEvent& event, Message& out)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.type = MessageType::SetFocus;
        // The message goes out only if the window accepts the change of focus.
        return out.window->noteFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Releases made while another window has the focus may never arrive; a key left in the set
        // would make its next press look like a repeat.
        state().keysDown.clear();
        out.window->noteFocus(false);
        return false;
    case SDL_WINDOWEVENT_CLOSE:
        out.type = MessageType::Close;
        return true;
    default:
        return false;
    }
}

std::uint32_t windowIdOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return event.key.windowID;
    case SDL_WINDOWEVENT:
        return event.window.windowID;
    case SDL_MOUSEMOTION:
        return event.motion.windowID;
    default:
        return 0;
    }
}

// One window-system event as a message; false for events that mean nothing here.
bool translate(const SDL_Event& event, Message& out)
{
    // out is overwritten even for events that are then dropped, so it means something only when
    // the result is true.
    out = Message{};
    out.window = windowOf(windowIdOf(event));
    if (out.window == nullptr) {
        return false;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(event.key, out);
        return true;
    case SDL_WINDOWEVENT:
        return translateWindowEvent(event.window, out);
    case SDL_MOUSEMOTION:
        out.type = MessageType::MouseMove;
        return true;
    case SDL_QUIT:
        // Closing the application is only a request to the window; Quit messages come from
        // postQuit alone.
        out.type = MessageType::Close;
        return true;
    default:
        return false;
    }
}

}

bool MessageQueue::peek(Message& out)
{
    auto& posted = state().posted;
    if (!posted.empty()) {
        out = posted.front();
        posted.pop_front();
        return true;
    }
    // Posted messages are delivered even without SDL video; only polling needs it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    SDL_Event event;
    // Events that give no message are skipped, so false means SDL's queue has run empty.
    while (SDL_PollEvent(&event) != 0) {
        if (translate(event, out)) {
            return true;
        }
    }
    return false;
}

std::intptr_t MessageQueue::dispatch(const Message& message)
{
    // The window may have been destroyed since the message was taken, so it is checked before its
    // procedure is read.
    if (!Window::isWindow(message.window)) {
        return 0;
    }
    WindowProcedure procedure = message.window->getProcedure();
    if (procedure == nullptr) {
        return defaultProcedure(message.window, message.type, message.wParam, message.lParam);
    }
    return procedure(message.window, message.type, message.wParam, message.lParam);
}

std::intptr_t MessageQueue::defaultProcedure(Window* window, MessageType message, std::uintptr_t wParam,
                                             std::intptr_t lParam)
{
    if (message == MessageType::Close) {
        Window::destroy(window);
    } else if (message == MessageType::SystemKeyDown && wParam == vk::F4 && (lParam & kAltDown) != 0) {
        Message close;
        close.window = window;
        close.type = MessageType::Close;
        // Alt+F4 goes back through dispatch so that the window's own procedure sees the Close and
        // can handle it. The window may be gone on return.
        dispatch(close);
    }
    return 0;
}

void MessageQueue::postQuit(int exitCode)
{
    // Quit names no window and carries the exit code in wParam. It is only queued here, yet peek
    // returns it ahead of SDL events already waiting.
    Message quit;
    quit.type = MessageType::Quit;
    quit.wParam = static_cast<std::uintptr_t>(exitCode);
    state().posted.push_back(quit);
}

void MessageQueue::reset()
{
    state().posted.clear();
    state().keysDown.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

}
