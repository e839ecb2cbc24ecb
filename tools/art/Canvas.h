#pragma once

#include <cairo.h>

#include <string>

namespace art
{

// An ARGB picture with a cairo context on it.
class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Blurs the whole picture (three box passes, alpha included).
    void blur(int radius);
    // Makes every pixel fully opaque (screen pictures and ground tiles).
    void makeOpaque();
    // Writes the picture as PNG, creating the folders on the way; throws std::runtime_error on failure.
    void save(const std::string& path) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

}
