#include "game/level/Level.h"

float Level::m_scrollSpeed = 0.0f;
float Level::m_scroll = 0.0f;
