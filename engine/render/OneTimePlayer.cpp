#include "engine/render/OneTimePlayer.h"

#include "engine/app/Timer.h"
#include "engine/render/Animation.h"

namespace orv {

void OneTimePlayer::update()
{
    if (m_finished) {
        return;
    }
    if (m_frame == 0) {
        m_timer->reset();
        m_frame = 1;
        return;
    }
    if (m_timer->getElapsedSeconds() >= m_animation->getFrameTime()) {
        // Never past the last frame: a sheet of one frame stays on it.
        if (m_frame < m_animation->getFrameCount()) {
            ++m_frame;
        }
        if (m_frame >= m_animation->getFrameCount()) {
            m_finished = true;
        }
        m_timer->reset();
    }
}

}
