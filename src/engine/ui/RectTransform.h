// A widget's rectangle, hung from anchors in its parent's. The object's origin is the pivot, and its local and
// world position stay settable. A template's "position" is the anchored position.
// An object without one shares its parent's rectangle.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/layout/Anchor.h"

class RectTransform : public Component {
public:
    // The object's own; one that has none is given one that fills its parent.
    static RectTransform& Of(Object& object);
    // A new object with a rectangle that fills the parent's.
    static Ref<RectTransform> Create(std::string name, Ref<Object> parent);

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnParentChanged() override;

    // Around the pivot, in the object's own space.
    Bounds Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    Bounds WorldRect() const { return Obj().ToWorld().Enclose(Rect()); }
    Bounds ParentRect() const;
    bool Contains(Vec2 worldPoint) const;

    // The true size, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    // What the rectangle has beyond the box between its anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Obj().LocalPosition() - mAnchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    // These two keep the anchored position and the size delta.
    Anchor GetAnchor() const { return mAnchor; }
    void SetAnchor(Anchor anchor);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);

    // From the lower-left anchor to that corner, and from the upper-right anchor to that one.
    Vec2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // Keeps it out of its parent's LayoutGroup.
    bool floating = false;

private:
    Bounds AnchorBox(const Bounds& parent) const;
    Bounds RectWithin(const Bounds& parent) const;
    void Place() { Place(ParentRect()); }
    void Place(const Bounds& parent);
    static void PlaceChildren(const Object& object, const Bounds& rect);

    Anchor mAnchor;
    Margin mMargin;
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta;
    // Where the anchors were, in the parent's space, when it was last placed.
    Vec2 mAnchorPoint;
    std::optional<Bounds> mRect;
};
