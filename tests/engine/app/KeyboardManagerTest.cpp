/*
 * Checks how KeyboardManager passes key codes to its registered listeners: order, double
 * registration, removal and destruction. Two listeners write into one shared log, so a single
 * comparison covers both who heard a key and in what order. The manager is a single shared
 * instance, which is destroyed after each test to keep registrations from leaking into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/KeyboardListener.h"
#include "engine/app/KeyboardManager.h"

namespace {

// Writes what it hears into a shared log, as "<name> down <code>" or "<name> up <code>".
class LoggingListener : public orv::KeyboardListener {
public:
    LoggingListener(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log)
    {
    }

    void keyDown(int virtualKey) override { m_log.push_back(m_name + " down " + std::to_string(virtualKey)); }
    void keyUp(int virtualKey) override { m_log.push_back(m_name + " up " + std::to_string(virtualKey)); }

private:
    std::string m_name;
    // A reference, so the log must outlive the listener.
    std::vector<std::string>& m_log;
};

// Keeps the base's empty handlers.
class SilentListener : public orv::KeyboardListener {};

class KeyboardManagerTest : public ::testing::Test {
protected:
    void TearDown() override { KeyboardManager::destroy(); }

    // Asks for the instance on each call, so a test that has destroyed the manager gets a new one.
    KeyboardManager* manager() { return KeyboardManager::getInstance(); }

    // Declared before the listeners that refer to it, and so destroyed after them.
    std::vector<std::string> m_log;
    LoggingListener m_a{"a", m_log};
    LoggingListener m_b{"b", m_log};
};

TEST_F(KeyboardManagerTest, ListenersHearEveryKeyInTheOrderTheyRegistered)
{
    manager()->addListener(&m_b);
    manager()->addListener(&m_a);
    // 0x58 is 88 in the log. Code 0 is handed on like other codes.
    manager()->dispatchKeyDown(0x58);
    manager()->dispatchKeyUp(0);

    EXPECT_EQ(m_log, (std::vector<std::string>{"b down 88", "a down 88", "b up 0", "a up 0"}));
}

TEST_F(KeyboardManagerTest, AListenerAddedTwiceHearsTwiceAndOneRemovalTakesBoth)
{
    manager()->addListener(&m_a);
    manager()->addListener(&m_b);
    manager()->addListener(&m_a);
    manager()->dispatchKeyDown(13);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a down 13", "b down 13", "a down 13"}));

    m_log.clear();
    // The listener was added on both sides of the other one, so the removal has to look past its
    // first match.
    manager()->removeListener(&m_a);
    manager()->dispatchKeyUp(13);
    EXPECT_EQ(m_log, (std::vector<std::string>{"b up 13"}));
}

TEST_F(KeyboardManagerTest, KeysWithoutListenersAndRemovingStrangersDoNothing)
{
    SilentListener silent;
    manager()->dispatchKeyDown(27);
    manager()->removeListener(&m_a);
    manager()->addListener(&silent);
    manager()->dispatchKeyDown(27);
    manager()->dispatchKeyUp(27);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(KeyboardManagerTest, DestroyLeavesTheListenersAndANewManagerStartsEmpty)
{
    manager()->addListener(&m_a);
    KeyboardManager::destroy();
    manager()->dispatchKeyDown(37);
    EXPECT_TRUE(m_log.empty());
}

}
