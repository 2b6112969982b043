/*
 * Places the children of a rectangle. Arrange collects those that take part, ArrangeLine or
 * ArrangeGrid measures the block they form, Claim says where that block lies, and PutAt moves each
 * child. Claim has to run between measuring and placing, because with `fit` it resizes the
 * rectangle in which the block is aligned.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(LayoutGroup);

namespace {

constexpr int X = 0, Y = 1;
// Keeps rounding from costing a grid a column that fits exactly.
constexpr float Slack = 0.01f;

// Subtracting Rect().min puts the item's corner, not its origin, on the corner of the place.
void PutAt(RectTransform& item, const Bounds& place) { item.Obj().SetLocalPosition(place.min - item.Rect().min); }

// Rounds up: 7 by 3 is (7 + 2) / 3 = 3.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void LayoutGroup::Fields(FieldList& fields) {
    fields.Add("flow", flow);
    fields.Add("spacing", spacing);
    fields.Add("padding", padding);
    fields.Add("align", align);
    fields.Add("fit", fit);
    fields.Add("columns", columns);
    fields.Add("rows", rows);
}

void LayoutGroup::Arrange() {
    Items items;
    for (int i = 0; i < Obj().ChildCount(); ++i) {
        const Object& child = Obj().Child(i);
        if (!child.IsActiveSelf() || child.IsDoomed()) continue;
        if (const Ref<RectTransform> item = child.GetComponent<RectTransform>(); item && !item->floating)
            items.push_back(item.Get());
    }
    // An empty grid is treated as a line, so Claim still runs and a fitted rectangle shrinks to
    // its padding.
    if (flow == Flow::Grid && !items.empty())
        ArrangeGrid(items);
    else
        ArrangeLine(items, flow == Flow::Row || rows > 0 ? X : Y);
}

void LayoutGroup::ArrangeLine(const Items& items, int axis) {
    Vec2 total;
    for (const RectTransform* item : items) {
        // The first child adds no spacing: three children of 10 with spacing 2 make 34.
        total[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing[axis]);
        total[1 - axis] = std::max(total[1 - axis], item->Size()[1 - axis]);
    }
    // `rest` is the part still free. A row uses it up from the left, a column from the top.
    Bounds rest = Claim(total, axis);
    const Anchor start = Anchor::At(axis == X ? Vec2{0, align.min.y} : Vec2{align.min.x, 1});
    for (RectTransform* item : items) {
        const Bounds place = Aligned(item->Size(), rest, start);
        PutAt(*item, place);
        if (axis == X)
            rest.min.x = place.max.x + spacing.x;
        else
            rest.max.y = place.min.y - spacing.y;
    }
}

// Every cell is as large as the largest child.
void LayoutGroup::ArrangeGrid(const Items& items) {
    Vec2 cell{1, 1};
    for (const RectTransform* item : items) cell = glm::max(cell, item->Size());
    const Vec2 step = cell + spacing;
    const int count = int(items.size());
    const float width = RectTransform::Of(Obj()).Width() - padding.Total().x;
    // The added spacing makes up for the last column having no gap after it: width 320, cell 100
    // and spacing 10 give 330.01 / 110, so 3. A rectangle that is too narrow still gets one
    // column.
    const int fitting = std::max(1, int((width + spacing.x + Slack) / step.x));
    const int across = rows > 0 ? DivideUp(count, rows) : columns > 0 ? columns : fitting;
    const int down = rows > 0 ? rows : DivideUp(count, across);

    const Bounds block = Claim(Vec2(across, down) * step - spacing, rows > 0 ? X : Y);
    const Vec2 first = Aligned(cell, block, Anchor::At({0, 1})).Center();
    for (int i = 0; i < count; ++i) {
        // Row numbers are negated because y points up. With two rows, item 3 lands in column 1,
        // one row down.
        const Vec2 index = rows > 0 ? Vec2(i / rows, -(i % rows)) : Vec2(i % across, -(i / across));
        PutAt(*items[i], Bounds::Around(first + index * step, items[i]->Size()));
    }
}

// Answers where the block of children lies.
Bounds LayoutGroup::Claim(Vec2 blockSize, int growingAxis) {
    RectTransform& rect = RectTransform::Of(Obj());
    if (fit) {
        Vec2 size = rect.Size();
        size[growingAxis] = (blockSize + padding.Total())[growingAxis];
        rect.SetSize(size);
    }
    return Aligned(blockSize, padding.Inset(rect.Rect()), align);
}
