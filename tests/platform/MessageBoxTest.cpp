#include <gtest/gtest.h>

#include "platform/MessageBox.h"

namespace {

// The tests run under the offscreen video driver: the box is not shown, so the call returns
// at once, and the text still reaches standard error.
TEST(MessageBox, WritesCaptionAndTextToStandardErrorWhereNoDisplayCanShowIt)
{
    EXPECT_FALSE(platform::MessageBox::canShow());
    ::testing::internal::CaptureStderr();
    platform::MessageBox::show("Application::setVideoMode only one call is allowed!", "warning");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "warning: Application::setVideoMode only one call is allowed!\n");
}

}
