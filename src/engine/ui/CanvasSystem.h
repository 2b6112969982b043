// The interface's share of the frame: it routes touches, lays out and draws the live canvases.
#pragma once

#include "engine/scene/World.h"
#include "engine/ui/touch/TouchRouter.h"

class Canvas;

// An active object below a canvas, with what the masks and groups above and on it leave of it.
struct ShownWidget {
    Object& object;
    // In canvas units.
    Bounds clip;
    float alpha;
    bool touchable;
};

class CanvasSystem : public System {
public:
    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);

    void HandleInput() override;
    void Layout() override;
    void Draw(DrawList& list) const override;

    // In drawing order. The tree must not change meanwhile.
    void Walk(const std::function<void(const ShownWidget&)>& visit) const;

private:
    std::vector<Ref<Canvas>> mCanvases;
    TouchRouter mRouter;
};
