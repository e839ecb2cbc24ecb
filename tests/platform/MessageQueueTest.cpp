/*
 * Pushes synthetic SDL events and checks the messages that MessageQueue makes of them. A test
 * pushes events, takes the translated messages with peek or drain, and in some cases hands one to
 * dispatch, which calls the window's procedure. That procedure logs into the list behind seen(),
 * so a test can tell what was queued from what reached the window. The list and the event queue
 * outlive a single test, so the fixture empties both before each one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "HeadlessWindow.h"
#include "platform/Message.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "support/KeyEvents.h"

namespace {

using platform::Message;
using platform::MessageType;

struct Seen {
    MessageType type;
    std::uintptr_t wParam;
};

// The window procedure is a plain function with no fixture to write to, so the log is a static
// that both it and the tests reach.
std::vector<Seen>& seen()
{
    static std::vector<Seen> messages;
    return messages;
}

// Logs first and forwards afterwards, so messages the default procedure sends in turn appear after
// the one that caused them, as Close then Destroy. Without the forwarding a Close would not
// destroy the window.
std::intptr_t recordingProcedure(platform::Window* window, MessageType message, std::uintptr_t wParam,
                                 std::intptr_t lParam)
{
    seen().push_back(Seen{message, wParam});
    return platform::MessageQueue::defaultProcedure(window, message, wParam, lParam);
}

void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    // The scancode comes from the current layout, so press and release of one keycode name the
    // same physical key.
    pushKeyAt(type, key, SDL_GetScancodeFromKey(key), repeat);
}

// Accepts both kinds because Alt itself is reported as a system key even when pressed alone.
bool isPress(MessageType type)
{
    return type == MessageType::KeyDown || type == MessageType::SystemKeyDown;
}

bool isRelease(MessageType type)
{
    return type == MessageType::KeyUp || type == MessageType::SystemKeyUp;
}

void pushWindowEvent(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// Empties the queue without dispatching, so the window procedure does not see the messages
// collected here.
std::vector<Message> drain()
{
    std::vector<Message> messages;
    Message message;
    while (platform::MessageQueue::peek(message)) {
        messages.push_back(message);
    }
    return messages;
}

class MessageQueueTest : public ::testing::Test {
protected:
    // The window member is built before SetUp runs, so clearing here also drops whatever its
    // creation logged, and tests can count entries from zero.
    void SetUp() override
    {
        seen().clear();
        ASSERT_NE(m_window.window(), nullptr);
        drain();
    }

    HeadlessWindow m_window{&recordingProcedure};
};

TEST_F(MessageQueueTest, KeysBecomeOneMessageEachWithTheirVirtualKeyCode)
{
    pushKey(SDL_KEYDOWN, SDLK_x);
    pushKey(SDL_KEYUP, SDLK_x);
    pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);

    Message message;
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    EXPECT_EQ(message.type, MessageType::KeyDown);
    EXPECT_EQ(message.wParam, 'X');
    EXPECT_EQ(message.lParam & platform::kKeyWasDown, 0);
    EXPECT_EQ(message.window, m_window.window());
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    EXPECT_EQ(message.type, MessageType::KeyUp);
    EXPECT_EQ(message.wParam, 'X');
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    // Keypad Enter shares the code of the main Enter key.
    EXPECT_EQ(message.wParam, 0x0D);
    EXPECT_FALSE(platform::MessageQueue::peek(message));
}

TEST_F(MessageQueueTest, AutoRepeatsAndPressesOfAHeldKeyAreMarkedAsRepeats)
{
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    pushKey(SDL_KEYDOWN, SDLK_LEFT, true);
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    pushKey(SDL_KEYUP, SDLK_LEFT);
    pushKey(SDL_KEYDOWN, SDLK_LEFT);

    const std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 5u);
    // In order: a first press, SDL's own repeat, a press not flagged by SDL but of a key still
    // down, the release, and a fresh press. The third shows that the queue tracks held keys itself
    // and does not rely on SDL's flag alone.
    const bool repeats[] = {false, true, true, false, false};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ((messages[i].lParam & platform::kKeyWasDown) != 0, repeats[i]) << "message " << i;
        EXPECT_EQ(messages[i].wParam, 0x25u);
    }
}

// Every scancode SDL has, with the keycode the layout gives it or with none: its press and its
// release are one message each, with the same code.
TEST_F(MessageQueueTest, EveryKeyIsOnePressAndOneReleaseWithACode)
{
    // Starts at 1 because scancode 0 is SDL's unknown key.
    for (int i = 1; i < SDL_NUM_SCANCODES; ++i) {
        const SDL_Scancode scancode = static_cast<SDL_Scancode>(i);
        // The second round passes no keycode, so the code has to come from the scancode alone.
        for (SDL_Keycode key : {SDL_GetKeyFromScancode(scancode), SDL_Keycode{SDLK_UNKNOWN}}) {
            pushKeyAt(SDL_KEYDOWN, key, scancode);
            pushKeyAt(SDL_KEYUP, key, scancode);
            // Draining after each pair keeps the event queue short and lets a failure name its
            // key.
            const std::vector<Message> messages = drain();
            ASSERT_EQ(messages.size(), 2u) << "scancode " << i << ", keycode " << key;
            EXPECT_TRUE(isPress(messages[0].type)) << "scancode " << i;
            EXPECT_EQ(messages[0].lParam & platform::kKeyWasDown, 0) << "scancode " << i;
            EXPECT_NE(messages[0].wParam, 0u) << "scancode " << i;
            EXPECT_TRUE(isRelease(messages[1].type)) << "scancode " << i;
            EXPECT_EQ(messages[1].wParam, messages[0].wParam) << "scancode " << i;
        }
    }
}

// Two keys of one code, held together, are two presses and two releases; only the repeat of
// a key that is down is marked as one.
TEST_F(MessageQueueTest, KeysSharingACodeAreHeldEachOnItsOwn)
{
    struct Pair {
        SDL_Keycode first;
        SDL_Keycode second;
        std::uintptr_t code;
    };
    for (const Pair& pair : {Pair{SDLK_LSHIFT, SDLK_RSHIFT, 0x10}, Pair{SDLK_RETURN, SDLK_KP_ENTER, 0x0D},
                             Pair{SDLK_LCTRL, SDLK_RCTRL, 0x11}}) {
        pushKey(SDL_KEYDOWN, pair.first);
        pushKey(SDL_KEYDOWN, pair.second);
        pushKey(SDL_KEYDOWN, pair.first);
        pushKey(SDL_KEYUP, pair.first);
        pushKey(SDL_KEYUP, pair.second);

        const std::vector<Message> messages = drain();
        ASSERT_EQ(messages.size(), 5u);
        // For the Shift pair: left down, right down, left down again, left up, right up. All five
        // carry 0x10, yet only the third is a repeat, so held state has to be kept per key and not
        // per code.
        const bool repeats[] = {false, false, true, false, false};
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ((messages[i].lParam & platform::kKeyWasDown) != 0, repeats[i])
                << pair.code << ", message " << i;
            EXPECT_EQ(messages[i].wParam, pair.code);
        }
    }
}

TEST_F(MessageQueueTest, EventsOtherThanKeysGiveNoMessage)
{
    pushWindowEvent(SDL_WINDOWEVENT_MOVED);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_PushEvent(&text);

    EXPECT_TRUE(drain().empty());
}

TEST_F(MessageQueueTest, KeysHeldWithAltAreSystemKeys)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_x;
    // The modifier is set by hand, since pushing an Alt press would add a message of its own.
    event.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&event);
    pushKey(SDL_KEYDOWN, SDLK_LALT);

    const std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, MessageType::SystemKeyDown);
    EXPECT_EQ(messages[1].type, MessageType::SystemKeyDown);
}

TEST_F(MessageQueueTest, FocusGainedIsReportedOnlyAfterTheFocusWasLost)
{
    m_window.window()->show();
    // show() reaches the procedure directly, without a peek or dispatch in between.
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].type, MessageType::SetFocus);

    // The window already has the focus from show(), so this event changes nothing and gives no
    // message.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(drain().empty());

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    const std::vector<Message> messages = drain();
    // Two events give one message: the loss itself is not reported through the queue, it only
    // makes the next gain count.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MessageType::SetFocus);
    EXPECT_TRUE(m_window.window()->hasFocus());
}

// The release of a key let go while another window has the focus would not arrive here, so a key
// still remembered as held would have its next press wrongly marked as a repeat.
TEST_F(MessageQueueTest, LosingTheFocusForgetsHeldKeys)
{
    pushKey(SDL_KEYDOWN, SDLK_x);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushKey(SDL_KEYDOWN, SDLK_x);

    const std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].lParam & platform::kKeyWasDown, 0);
}

TEST_F(MessageQueueTest, ClosingDestroysTheWindowThroughTheDefaultProcedure)
{
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Message message;
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    EXPECT_EQ(message.type, MessageType::Close);

    platform::MessageQueue::dispatch(message);
    // Taking the message with peek logged nothing; both entries come from this one dispatch,
    // Destroy from inside the handling of Close.
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_EQ(seen()[0].type, MessageType::Close);
    EXPECT_EQ(seen()[1].type, MessageType::Destroy);
    EXPECT_FALSE(platform::Window::isWindow(m_window.window()));
    EXPECT_EQ(platform::Window::find(HeadlessWindow::kClassName), nullptr);
}

TEST_F(MessageQueueTest, AltF4AsksTheWindowToClose)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F4;
    event.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&event);
    Message message;
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    EXPECT_EQ(message.type, MessageType::SystemKeyDown);
    EXPECT_NE(message.lParam & platform::kAltDown, 0);

    platform::MessageQueue::dispatch(message);
    // One dispatch gives three entries: the key press, then the Close the default procedure makes
    // of it, then the Destroy that follows from the Close.
    ASSERT_EQ(seen().size(), 3u);
    EXPECT_EQ(seen()[1].type, MessageType::Close);
    EXPECT_EQ(seen()[2].type, MessageType::Destroy);
    EXPECT_FALSE(platform::Window::isWindow(m_window.window()));
}

TEST_F(MessageQueueTest, PostedQuitComesBeforeWindowEventsWithItsExitCode)
{
    // Pushed before the quit is posted, yet expected after it: posted messages overtake waiting
    // SDL events.
    pushKey(SDL_KEYDOWN, SDLK_z);
    platform::MessageQueue::postQuit(3);

    Message message;
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    EXPECT_EQ(message.type, MessageType::Quit);
    EXPECT_EQ(message.wParam, 3u);
    ASSERT_TRUE(platform::MessageQueue::peek(message));
    EXPECT_EQ(message.type, MessageType::KeyDown);
}

TEST_F(MessageQueueTest, ResetDropsPostedMessagesAndWaitingEvents)
{
    // One entry of each source, an SDL event and a posted quit, so a reset that cleared only one
    // would leave a message behind.
    pushKey(SDL_KEYDOWN, SDLK_z);
    platform::MessageQueue::postQuit(0);
    platform::MessageQueue::reset();

    EXPECT_TRUE(drain().empty());
}

TEST(Window, HasTheClientAreaOfItsOuterSizeLessTheFrameAndTheTitleGiven)
{
    HeadlessWindow window;
    ASSERT_NE(window.window(), nullptr);
    EXPECT_EQ(window.window()->getClientWidth(), 64);
    EXPECT_EQ(window.window()->getClientHeight(), 48);
    window.window()->setTitle("Quenbrak");
    EXPECT_EQ(window.window()->getTitle(), "Quenbrak");
    EXPECT_EQ(platform::Window::find(HeadlessWindow::kClassName), window.window());
}

TEST(Window, IsNotMadeForAClassNotRegistered)
{
    EXPECT_EQ(platform::Window::create("NoSuchClass", "x", 0, 0, 100, 100), nullptr);
}

}
