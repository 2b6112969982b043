// Lines up its active children, which keep their own sizes, in a row, a column or a grid.
// A child takes part if it has a RectTransform that is not floating.
#pragma once

#include "engine/ui/layout/Anchor.h"
#include "engine/ui/layout/Arranger.h"

class RectTransform;

class LayoutGroup : public Arranger {
public:
    enum class Flow { Row, Column, Grid };

    void Fields(FieldList& fields) override;
    void Arrange() override;

    Flow flow = Flow::Row;
    Vec2 spacing;
    Margin padding;
    // Where the children lie, as a block, in this rectangle.
    Anchor align;
    // Sizes this rectangle to the children, along the direction in which they add up.
    bool fit = false;
    // A grid fills row by row, with as many columns as fit unless they are given; with `rows`, column by column.
    int columns = 0;
    int rows = 0;

private:
    using Items = std::vector<RectTransform*>;

    void ArrangeLine(const Items& items, int axis);
    void ArrangeGrid(const Items& items);
    Bounds Claim(Vec2 blockSize, int growingAxis);
};
