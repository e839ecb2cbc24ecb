#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "platform/LeakChecker.h"

namespace {

const std::uintptr_t kMask = 0x5a5a5a5a;

// A heap block whose one pointer is kept scrambled, so the checker cannot see it; it is made
// on a thread of its own, whose stack and registers are gone once it has ended.
class HiddenBlock {
public:
    HiddenBlock()
    {
        std::thread([this] { m_scrambled = reinterpret_cast<std::uintptr_t>(new int(7)) ^ kMask; }).join();
    }
    ~HiddenBlock()
    {
        delete address();
    }
    int* address() const
    {
        return reinterpret_cast<int*>(m_scrambled ^ kMask);
    }

private:
    std::uintptr_t m_scrambled = 0;
};

// The checks of the other tests mean something only if a block nothing points to is found,
// and one kept on purpose is not.
TEST(LeakChecker, FindsABlockNothingPointsToUnlessItIsKept)
{
    if (!platform::LeakChecker::present()) {
        GTEST_SKIP() << "this build has no leak checker";
    }
    HiddenBlock block;
    testing::internal::CaptureStderr();
    const bool found = platform::LeakChecker::leaksFound();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(found);
    EXPECT_NE(report.find("4 byte(s) in 1 object(s)"), std::string::npos) << report;

    platform::LeakChecker::keepUntilExit(block.address());
    EXPECT_FALSE(platform::LeakChecker::leaksFound());
}

}
