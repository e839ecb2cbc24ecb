#pragma once

#include "engine/render/Renderable.h"

// A drawable of a fixed size that draws nothing: gives a test entity its size.
class Box : public orv::Renderable {
public:
    Box(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    void render(float, float) override {}
    void render(int, int, int, int, float, float) override {}
};
