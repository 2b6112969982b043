/*
 * Works out a widget's rectangle from its parent's, and moves the object along when its anchors
 * move. The setters for size, anchor and pivot change their field and call Place, which shifts the
 * object, stores the new rectangle in mRect and hands it down to the children. Until the first
 * placement mRect is empty, and Rect computes an answer from the parent without storing it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(RectTransform);

RectTransform& RectTransform::Of(Object& object) {
    if (const Ref<RectTransform> own = object.GetComponent<RectTransform>()) return *own;
    RectTransform& added = *object.AddComponent<RectTransform>();
    added.SetAnchor(Anchor::Fill());
    return added;
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Object> parent) {
    return Of(*Object::Create(std::move(name), parent));
}

void RectTransform::Fields(FieldList& fields) {
    fields.Add("anchor", mAnchor);
    fields.Add("margin", mMargin);
    fields.Add("pivot", mPivot);
    fields.Add("size", mSizeDelta);
    fields.Add("floating", floating);
    // Not for templates: a copy of a placed widget needs it to find its anchored position.
    fields.Add("anchorPoint", mAnchorPoint);
}

void RectTransform::Awake() {
    if (!mRect) Place();
}

// The move has already decided the local position, so the anchored position gives way.
void RectTransform::OnParentChanged() {
    const Vec2 position = Obj().LocalPosition();
    // Place shifts the object by the change in its anchor point, which is undone here. A widget
    // that was never placed keeps the shift: its mAnchorPoint may still be zero, and the shift
    // then turns its anchored position into a local one.
    const bool wasPlaced = mRect.has_value();
    Place();
    if (wasPlaced) Obj().SetLocalPosition(position);
}

Bounds RectTransform::Rect() const { return mRect ? *mRect : RectWithin(ParentRect()); }

Bounds RectTransform::ParentRect() const {
    const Ref<Object> parent = Obj().Parent();
    const Ref<RectTransform> above = parent ? parent->GetComponentInParents<RectTransform>() : nullptr;
    return above ? above->Rect() : Bounds();
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    // A widget that is scaled to nothing maps every point to its origin, hence the first test.
    const Bounds world = WorldRect();
    // The upright world box of a turned widget is larger than the widget, so the point is tested
    // again in the widget's own space.
    return !world.IsEmpty() && world.Contains(worldPoint) && Rect().Contains(Obj().PointToLocal(worldPoint));
}

// If the box between the anchors is 300 wide, a wanted width of 200 is stored as a delta of -100.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox(ParentRect()).Size()); }

void RectTransform::SetSizeDelta(Vec2 delta) {
    mSizeDelta = delta;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Obj().SetLocalPosition(mAnchorPoint + position); }

void RectTransform::SetAnchor(Anchor anchor) {
    mAnchor = anchor;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the next line reads it. Offsets of 10 and -10 give a delta of -20
    // and, with the pivot at 0.5, an anchored position of 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

// The margin counts only along an axis on which the anchors lie apart.
Bounds RectTransform::AnchorBox(const Bounds& parent) const {
    const Vec2 stretched = glm::sign(mAnchor.max - mAnchor.min);
    return {parent.min + parent.Size() * mAnchor.min + mMargin.min * stretched,
            parent.min + parent.Size() * mAnchor.max - mMargin.max * stretched};
}

Bounds RectTransform::RectWithin(const Bounds& parent) const {
    const Vec2 size = AnchorBox(parent).Size() + mSizeDelta;
    // The pivot is the origin: a width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-size * mPivot, size * (Vec2(1) - mPivot)};
}

void RectTransform::Place(const Bounds& parent) {
    const Bounds box = AnchorBox(parent);
    const Vec2 anchorPoint = box.min + box.Size() * mPivot;
    // Only the anchor point's own movement is added, so the anchored position survives. When the
    // point goes from 0 to 50, a local position of 10 becomes 60.
    Obj().SetLocalPosition(Obj().LocalPosition() + (anchorPoint - std::exchange(mAnchorPoint, anchorPoint)));

    const Bounds rect = RectWithin(parent);
    // The children's placement depends on this rectangle alone, so an unchanged one ends the
    // descent.
    if (std::exchange(mRect, rect) != rect) PlaceChildren(Obj(), rect);
}

void RectTransform::PlaceChildren(const Object& object, const Bounds& rect) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Ref<RectTransform> child = object.Child(i).GetComponent<RectTransform>())
            child->Place(rect);
        else
            PlaceChildren(object.Child(i), rect);
    }
}
