// The base of components that answer touches in their object's rectangle. A touch goes to every handler of the
// topmost such object, and stays with it until the finger lifts or a scroll view takes it over.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

struct Pointer {
    int64_t finger = 0;
    // In canvas units.
    Vec2 position;
};

class PointerHandler : public Component {
public:
    void Awake() override;

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    // Ends every press, however it ends.
    virtual void OnPointerUp(const Pointer&) {}
    // After `OnPointerUp`, if the finger was lifted on the object.
    virtual void OnPointerClick() {}

    // True keeps a moving finger from the scroll views above.
    virtual bool KeepsDrags() const { return false; }
    // False ignores further fingers while one is down.
    virtual bool TakesManyFingers() const { return false; }
};
