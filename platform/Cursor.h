#pragma once

namespace platform {

// The mouse cursor over the program's windows.
class Cursor {
public:
    static void showArrow();
    static void hide();
};

}
