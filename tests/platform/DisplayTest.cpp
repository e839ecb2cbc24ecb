#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "platform/Display.h"

namespace {

using platform::Display;

struct X11Spelling {
    const char* display;
    const char* name;
};

// Every spelling of one X display gives one name, so that one copy per display holds; different
// displays or hosts stay apart.
TEST(Display, NamesAnX11DisplayTheSameHoweverItIsSpelt)
{
    const X11Spelling spellings[] = {
        {":0", ":0"},           {":0.0", ":0"},         {":0.1", ":0"},         {"unix:0", ":0"},
        {"unix:0.0", ":0"},     {":12", ":12"},         {":12.0", ":12"},       {"host:0", "host:0"},
        {"host:2.1", "host:2"}, {"localhost:10.0", "localhost:10"},
    };
    for (const X11Spelling& spelling : spellings) {
        EXPECT_EQ(Display::x11Name(spelling.display), spelling.name) << spelling.display;
    }
}

TEST(Display, FindsTheWaylandSocketInTheRuntimeFolder)
{
    EXPECT_EQ(Display::waylandSocket("wayland-1", "/run/user/1000"), "/run/user/1000/wayland-1");
    EXPECT_EQ(Display::waylandSocket("", "/run/user/1000"), "/run/user/1000/wayland-0");
    EXPECT_EQ(Display::waylandSocket("/tmp/compositor", "/run/user/1000"), "/tmp/compositor");
}

// The tests name the offscreen driver: it runs, it shows nothing, and nobody else sees its
// windows, so its scope is this process.
TEST(Display, AHeadlessDriverIsAScopeOfItsOwn)
{
    ASSERT_TRUE(Display::open());
    EXPECT_TRUE(Display::isHeadless());
    EXPECT_FALSE(Display::isUnreachable());
    EXPECT_EQ(Display::scope(), "offscreen/" + std::to_string(getpid()));
}

}
