/*
 * Stores the size that drawable classes share; these setters keep the number and scale nothing.
 */
#include "engine/render/Renderable.h"

namespace orv {

Renderable::Renderable()
    : m_width(0), m_height(0)
{
}

Renderable::~Renderable() = default;

int Renderable::getWidth() const
{
    return m_width;
}

int Renderable::getHeight() const
{
    return m_height;
}

void Renderable::setWidth(int width)
{
    m_width = width;
}

void Renderable::setHeight(int height)
{
    m_height = height;
}

}
