#pragma once

namespace platform {

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Left and top inside, right and bottom outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}
