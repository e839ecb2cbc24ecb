#include "engine/render/LoopPlayer.h"

#include "engine/app/Timer.h"
#include "engine/render/Animation.h"

namespace orv {

void LoopPlayer::update()
{
    if (m_frame == 0) {
        m_timer->reset();
        m_frame = 1;
        return;
    }
    // Compared at the frame time's own precision: 0.1 s on the clock is a frame time of 0.1f.
    if (static_cast<float>(m_timer->getElapsedSeconds()) >= m_animation->getFrameTime()) {
        ++m_frame;
        if (m_frame > m_animation->getFrameCount()) {
            m_frame = 1;
        }
        m_timer->reset();
    }
}

}
