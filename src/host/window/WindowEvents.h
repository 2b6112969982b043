// Hands SDL's events to the run: the mouse and fingers as touches, keys, focus, minimising and the wish to quit.
// SDL also reports SIGINT and SIGTERM as that wish.
#pragma once

#include <map>
#include <utility>

#include "engine/base/Math.h"

class World;
union SDL_Event;

class WindowEvents {
public:
    explicit WindowEvents(World& world) : mWorld(world) {}

    // The window's size is in points, as the mouse counts.
    void Handle(const SDL_Event& event, Vec2 windowSize);
    bool IsHidden() const { return mHidden; }

private:
    void HandleMouse(const SDL_Event& event, Vec2 windowSize) const;
    void HandleWheel(const SDL_Event& event, Vec2 windowSize) const;
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetHidden(bool hidden);
    // From fractions of the window, counted from its top left.
    Vec2 ToPixels(Vec2 fraction) const;

    World& mWorld;
    // SDL's device and finger numbers, to ours, which leave 0 to the mouse.
    std::map<std::pair<int64_t, int64_t>, int64_t> mFingers;
    int64_t mLastFinger = 0;
    bool mHidden = false;
};
