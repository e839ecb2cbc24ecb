#pragma once

namespace orv {

// Something drawable through the renderer's sprite object; (x, y) is the screen position of
// the drawn rectangle's top-left corner.
class Renderable {
public:
    Renderable();
    virtual ~Renderable();

    virtual void render(float x, float y) = 0;
    virtual void render(int srcX, int srcY, int width, int height, float x, float y) = 0;

    int getWidth() const;
    int getHeight() const;
    void setWidth(int width);
    void setHeight(int height);

protected:
    int m_width;
    int m_height;
};

}
