/*
 * Accepts any period and reports success without changing anything.
 */
#include "platform/TimerResolution.h"

namespace platform {

bool TimerResolution::beginPeriod(unsigned)
{
    return true;
}

bool TimerResolution::endPeriod(unsigned)
{
    return true;
}

}
