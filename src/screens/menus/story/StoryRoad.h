// The road of a story page: a smooth curve through its stops, with a line of dots that lights up behind the player.
#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

class StoryRoad : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // In the object's own space. Segment k leads from stop k to the next.
    std::vector<Vec2> stops;
    int litSegments = 0;
    // A disc; the road is painted with it as with a round brush.
    Sprite sprite;
    Color edgeColor;
    float width = 40;

private:
    Vec2 PointOn(int segment, float along) const;
    // Lays `count` evenly spaced discs on each segment from `first` up to `end` that is in view.
    void Stamp(DrawList& list, int first, int end, int count, float size, Color ink) const;
};
