// The base of every component that shows. The camera draws them by sorting order, then from far z to near,
// then in tree order; below a canvas they are drawn by the canvas instead, in tree order alone.
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

class Drawable : public Component {
public:
    void Fields(FieldList& fields) override;
    // Only reads: the game must run the same when nothing is drawn.
    virtual void Draw(DrawList& list) const = 0;
    // From 0 to 1: how far it darkens everything that its camera draws before it, the background too.
    virtual float Darkening() const { return 0; }

    Paint GetPaint() const { return {color, additive, grey}; }

    Color color;
    int sortingOrder = 0;
    bool additive = false;
    bool grey = false;
};
