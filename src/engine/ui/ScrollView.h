// Lets a finger drag and fling `Content`, its child, which it keeps covering its own rectangle.
// Code may move the content too. Add a Mask to cut it off at the edges.
#pragma once

#include <optional>

#include "engine/ui/layout/Arranger.h"

class RectTransform;

class ScrollView : public Arranger {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnDisable() override;
    void Animate() override;
    void Arrange() override;

    // 0 shows the start (the left, or the top) and 1 the end. A new position holds from the next layout.
    float Position() const;
    void SetPosition(float position);
    // Moves as little as is needed to show all of a widget below the content.
    void ScrollIntoView(Object& widget);

    // Flings the view that a touch at this point would drag, if any. Positive notches of a wheel lead to the end.
    static void RollAt(Vec2 point, float notches);

    // For the touch router; points are in canvas units.
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    void StopMoving() { mVelocity = 0; }
    bool IsDragged() const { return mGrip.has_value(); }
    int Axis() const { return vertical ? 1 : 0; }

    Ref<RectTransform> Content;
    bool vertical = false;

private:
    // The content's local position on the axis, when it shows its start and its end.
    struct Range {
        float start, end;

        float Clamp(float offset) const { return std::clamp(offset, std::min(start, end), std::max(start, end)); }
    };

    Range Travel() const;
    float Offset() const;
    void SetOffset(float offset);

    // From the finger to the content, while it is dragged.
    std::optional<float> mGrip;
    std::optional<float> mWantedPosition;
    float mVelocity = 0;
    float mLastOffset = 0;
    bool mCoasting = false;
};
