/*
 * Checks by sampling that a captured screen shows a picture. showsPicture() walks a grid over the
 * picture, shifts each sample to its screen position, blends it over the backdrop with blendOver()
 * where it is not opaque, and lets nearColour() judge the match. The first mismatch ends the check
 * with its position and both colours in the message.
 */
#include "support/ScreenCheck.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/DataPath.h"

namespace {

// Every few pixels is enough to tell pictures apart, and keeps the checks quick.
const int kSampleStep = 3;

bool inside(const PixelRect& rect, int x, int y)
{
    // The right and bottom edges lie outside: x 10 with width 5 covers 10 to 14.
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

bool skippedAt(const std::vector<PixelRect>& skipped, int x, int y)
{
    for (const PixelRect& rect : skipped) {
        if (inside(rect, x, y)) {
            return true;
        }
    }
    return false;
}

std::string hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(8) << std::setfill('0') << colour;
    return text.str();
}

}

platform::Pixels loadPicture(const std::string& path)
{
    std::vector<unsigned char> bytes;
    platform::Pixels pixels;
    if (!platform::DataPath::readAll(path, bytes) || !platform::ImageCodec::decode(bytes, pixels)) {
        throw std::runtime_error("cannot read the picture " + path);
    }
    return pixels;
}

std::uint32_t blendOver(std::uint32_t argb, std::uint32_t background)
{
    const std::uint32_t alpha = argb >> 24;
    std::uint32_t result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t top = (argb >> shift) & 0xFFu;
        const std::uint32_t bottom = (background >> shift) & 0xFFu;
        // Adding 127 rounds to the nearest value: channel 101 at alpha 128 over 0 gives 13055 /
        // 255 = 51, where plain division would give 50.
        result |= ((top * alpha + bottom * (255u - alpha) + 127u) / 255u) << shift;
    }
    return result;
}

bool nearColour(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift <= 24; shift += 8) {
        // Both channels become signed first, since an unsigned difference would wrap when b is the
        // larger.
        const int difference = static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu);
        if (difference > tolerance || difference < -tolerance) {
            return false;
        }
    }
    return true;
}

testing::AssertionResult showsPicture(const platform::Pixels& screen, const platform::Pixels& picture, int x,
                                      int y, const std::vector<PixelRect>& skipped,
                                      const platform::Pixels* backdrop)
{
    int compared = 0;
    for (int row = 0; row < picture.height; row += kSampleStep) {
        for (int column = 0; column < picture.width; column += kSampleStep) {
            const int sx = x + column;
            const int sy = y + row;
            // The picture may hang over any screen edge, even at a negative x or y; only the part
            // on the screen is compared.
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height || skippedAt(skipped, sx, sy)) {
                continue;
            }
            std::uint32_t expected = picture.argbAt(column, row);
            if ((expected >> 24) != 0xFFu) {
                if (backdrop == nullptr) {
                    continue;
                }
                expected = blendOver(expected, backdrop->argbAt(sx, sy));
            }
            // The expected colour is opaque by now and nearColour() compares alpha too, so the
            // screen's own alpha is replaced by 255.
            const std::uint32_t shown = screen.argbAt(sx, sy) | 0xFF000000u;
            if (!nearColour(shown, expected)) {
                return testing::AssertionFailure() << "at (" << sx << ", " << sy << ") the screen shows "
                                                   << hex(shown) << ", the picture " << hex(expected);
            }
            ++compared;
        }
    }
    // A picture wholly off the screen, skipped, or nowhere opaque without a backdrop would
    // otherwise pass unchecked.
    if (compared == 0) {
        return testing::AssertionFailure() << "no pixel of the picture could be compared";
    }
    return testing::AssertionSuccess();
}
