/*
 * Blends the image's colour and the object's scale between neutral and pressed, while the sprite
 * switches without a blend. `Awake` must find the image before `Animate` writes to it.
 */
#include "engine/controls/TouchSpriteAnimator.h"

#include "engine/assets/Fields.h"
#include "engine/controls/TouchControl.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(TouchSpriteAnimator);

namespace {
// A press shows at once; this is the way back.
constexpr float ReleaseSeconds = 0.12f;
}  // namespace

void TouchSpriteAnimator::Fields(FieldList& fields) {
    fields.Add("control", control);
    fields.Add("neutralSprite", neutralSprite);
    fields.Add("pressedSprite", pressedSprite);
    fields.Add("neutralColor", neutralColor);
    fields.Add("pressedColor", pressedColor);
    fields.Add("pressedScale", pressedScale);
}

void TouchSpriteAnimator::Awake() { mImage = GetComponent<Image>(); }

void TouchSpriteAnimator::Animate() {
    const bool pressed = control->IsPressed();
    // A press jumps to 1, and release runs down in unscaled time: a frame of 0.03 seconds takes
    // off a quarter, so the way back lasts four such frames.
    mBlend = pressed ? 1 : Clamp01(mBlend - Time::UnscaledDelta() / ReleaseSeconds);
    if (const Sprite& sprite = pressed ? pressedSprite : neutralSprite) mImage->sprite = sprite;
    mImage->color = Lerp(neutralColor, pressedColor, mBlend);
    Obj().SetLocalScale(Lerp(1.0f, pressedScale, mBlend));
    ColorUpdated->Raise(mImage->color);
}
