// A fighter's input for this frame, which its states read. The computer's stays empty.
#pragma once

class Controller {
public:
    virtual ~Controller() = default;

    virtual void UpdateInput() {}
    // `ultimate` and `assist_ultimate` keep their values.
    void ResetInput() {
        moveX = moveY = 0;
        attack = charge = blockPress = blockHold = ki = teleport = screenTab = false;
    }
    bool IsMoving() const { return moveX != 0 || moveY != 0; }

    // A unit direction, or zero.
    float moveX = 0;
    float moveY = 0;
    // Pressed in this frame.
    bool attack = false;
    bool blockPress = false;
    bool ki = false;
    bool teleport = false;
    bool ultimate = false;
    bool assist_ultimate = false;
    bool screenTab = false;
    // Held.
    bool charge = false;
    bool blockHold = false;
};
