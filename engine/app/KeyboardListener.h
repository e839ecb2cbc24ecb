#pragma once

namespace orv {

// Receives key presses and releases as Windows virtual-key codes. keyUp(0) means the window
// has gained the focus: a listener tracking held keys clears them. Listeners are never deleted
// through this interface.
class KeyboardListener {
public:
    virtual void keyDown(int virtualKey);
    virtual void keyUp(int virtualKey);

protected:
    ~KeyboardListener() = default;
};

}
