// Dresses the touch controls, and keeps the ultimate button in step with the player's KI: grey and still while it
// falls short, in colour and alive once it is enough.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Animator;
class Image;
class TouchSpriteAnimator;

class ChangeUIControl : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckUltimateUI(bool status);
    void UpdateStateAnimSkeleGUI(Color color);

    // The buttons, in the order of `GlobalInfo::NewControl`.
    std::vector<Ref<TouchSpriteAnimator>> Sprites;
    Ref<TouchSpriteAnimator> Sprite_Joystick_0_Hat;
    Ref<Image> touchUltimate;
    // Optional: a picture laid over the ultimate button, with the clip "animation".
    Ref<Animator> AnimIconULTIMATE;

private:
    Image& Icon() const;
};
