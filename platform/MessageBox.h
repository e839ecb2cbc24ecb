#pragma once

#include <string>

namespace platform {

// A modal box with one OK button. The text always goes to standard error as well; the box
// itself is shown only where a display can show it (not under the offscreen or dummy video
// drivers, nor without a display server).
class MessageBox {
public:
    static void show(const std::string& text, const std::string& caption);
    static bool canShow();
};

}
