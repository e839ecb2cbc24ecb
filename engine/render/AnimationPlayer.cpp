/*
 * Keeps the frame number, timer and finished flag that a subclass advances in update. Once
 * finished, updateAndGetFrame skips update and repeats the last frame.
 */
#include "engine/render/AnimationPlayer.h"

#include "engine/app/Timer.h"

namespace orv {

AnimationPlayer::AnimationPlayer()
    : m_animation(nullptr), m_frame(0), m_timer(new Timer()), m_finished(false)
{
}

AnimationPlayer::~AnimationPlayer()
{
    delete m_timer;
}

unsigned AnimationPlayer::updateAndGetFrame()
{
    if (!m_finished) {
        update();
    }
    return m_frame;
}

Animation* AnimationPlayer::getAnimation() const
{
    return m_animation;
}

void AnimationPlayer::setAnimation(Animation* animation)
{
    m_animation = animation;
}

unsigned AnimationPlayer::getFrame() const
{
    return m_frame;
}

void AnimationPlayer::setFrame(unsigned frame)
{
    // With 0 the loop and one-time players start again at frame 1 on their next update; a finished
    // one also needs setFinished(false).
    m_frame = frame;
}

Timer* AnimationPlayer::getTimer() const
{
    return m_timer;
}

bool AnimationPlayer::isFinished() const
{
    return m_finished;
}

void AnimationPlayer::setFinished(bool finished)
{
    m_finished = finished;
}

}
