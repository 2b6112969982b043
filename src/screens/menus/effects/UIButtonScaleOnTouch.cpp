/*
 * Eases a button between its original scale and an enlarged one, depending on whether it is held.
 * The pointer events only set a flag, and LateUpdate moves the progress between 0 and 1 and
 * applies it.
 */
#include "screens/menus/effects/UIButtonScaleOnTouch.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UIButtonScaleOnTouch);

void UIButtonScaleOnTouch::Fields(FieldList& fields) {
    fields.Add("ScaleRatio", ScaleRatio);
    fields.Add("ScaleSpeed", ScaleSpeed);
}

void UIButtonScaleOnTouch::Awake() {
    PointerHandler::Awake();
    mButton = GetComponent<Button>();
    mOriginScale = Obj().LocalScale();
    mScaleTo = mOriginScale * ScaleRatio;
}

void UIButtonScaleOnTouch::OnEnable() {
    // Disabling may have cut a press short, so the button starts again from its normal size.
    Obj().SetLocalScale(mOriginScale);
    mScaleProgress = 0;
}

void UIButtonScaleOnTouch::LateUpdate() {
    if (!mOnSelect && mScaleProgress == 0) return;
    // With a ScaleSpeed of 0.08, a frame of 0.016 seconds moves the progress by 0.2, so full size
    // takes five frames. Releasing early shrinks from the size reached.
    mScaleProgress = Clamp01(mScaleProgress + (mOnSelect ? 1.0f : -1.0f) * Time::UnscaledDelta() / ScaleSpeed);
    Obj().SetLocalScale(Lerp(mOriginScale, mScaleTo, mScaleProgress));
}

// A button that isn't interactable doesn't react to the press.
void UIButtonScaleOnTouch::OnPointerDown(const Pointer&) { mOnSelect = mButton->interactable; }
