#pragma once

class Timer;

namespace orv {

class Animation;

// Chooses the frame an animation shows; asked at every draw of the animation. Frame 0 means
// not started. There is no virtual destructor: a player is freed through its own type.
class AnimationPlayer {
public:
    AnimationPlayer();
    ~AnimationPlayer();
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    virtual void update() = 0;

    // Moves on when not finished, then returns the current frame.
    unsigned updateAndGetFrame();

    Animation* getAnimation() const;
    void setAnimation(Animation* animation);
    unsigned getFrame() const;
    void setFrame(unsigned frame);
    Timer* getTimer() const;
    bool isFinished() const;
    void setFinished(bool finished);

protected:
    Animation* m_animation;
    unsigned m_frame;
    Timer* m_timer;
    bool m_finished;
};

}
