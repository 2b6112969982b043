// Hands each finger to the widget it came down on, and over to a scroll view once it has moved far enough.
#pragma once

#include "engine/ui/touch/PointerHandler.h"

class ScrollView;

class TouchRouter {
public:
    // How far a finger moves before it scrolls, in window pixels.
    static float& DragThreshold();

    // The object that a touch at this canvas point goes to, or that stops it.
    static Ref<Object> TargetAt(Vec2 point);

    void RouteFrame();

private:
    struct Press {
        Pointer pointer;
        Vec2 start;
        Ref<Object> target;
        std::vector<Ref<PointerHandler>> handlers;
        Ref<ScrollView> scroller;
    };

    void Begin(const Pointer& pointer);
    static void Move(Press& press);
    static void End(Press& press, bool lifted);
    static void Release(Press& press);
    static Ref<ScrollView> ScrollerFor(const Press& press);

    std::vector<Press> mPresses;
};
