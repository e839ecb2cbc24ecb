/*
 * Empty default handlers let a listener override only the event it needs.
 */
#include "engine/app/KeyboardListener.h"

namespace orv {

void KeyboardListener::keyDown(int)
{
}

void KeyboardListener::keyUp(int)
{
}

}
