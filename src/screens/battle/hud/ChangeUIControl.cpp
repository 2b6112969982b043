/*
 * Gives the touch controls their pictures on enabling, then listens to two shared events, one for
 * whether the ultimate is affordable and one for colour changes of the touch controls. Both events
 * outlive this component, so OnDisable has to leave them. The grey flag of the ultimate button
 * holds the current state, and the optional icon is brought into line with it.
 */
#include "screens/battle/hud/ChangeUIControl.h"

#include "app/GlobalInfo.h"
#include "engine/assets/Fields.h"
#include "engine/controls/TouchSpriteAnimator.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "screens/battle/hud/BattleMenu.h"

REGISTER_COMPONENT(ChangeUIControl);

namespace {

// The neutral and pressed sprites are replaced too, otherwise a touch would bring the old picture
// back.
void Dress(TouchSpriteAnimator& control, const Sprite& look) {
    control.GetComponent<Image>()->sprite = control.neutralSprite = control.pressedSprite = look;
}

}  // namespace

void ChangeUIControl::Fields(FieldList& fields) {
    fields.Add("Sprites", Sprites);
    fields.Add("Sprite_Joystick_0_Hat", Sprite_Joystick_0_Hat);
    // The name in the scene data differs from the member's.
    fields.Add("Sprite_ULTIMATE_Button", touchUltimate);
    fields.Optional("AnimIconULTIMATE", AnimIconULTIMATE);
}

void ChangeUIControl::OnEnable() {
    const GlobalInfo& info = GlobalInfo::I();
    Dress(*Sprite_Joystick_0_Hat, info.NewControlJoy);
    // There must be at least as many sprites in NewControl as buttons here, since at() throws
    // beyond its end.
    for (size_t i = 0; i < Sprites.size(); ++i) Dress(*Sprites[i], info.NewControl.at(i));

    BattleMenu::eventCanUseUltimate.Subscribe(this, &ChangeUIControl::CheckUltimateUI);
    if (AnimIconULTIMATE) TouchSpriteAnimator::ColorUpdated->Subscribe(this, &ChangeUIControl::UpdateStateAnimSkeleGUI);
    // Changes raised while this was disabled were missed, so the icon starts from the button's own
    // flag.
    CheckUltimateUI(!touchUltimate->grey);
}

void ChangeUIControl::OnDisable() {
    BattleMenu::eventCanUseUltimate.Unsubscribe(this);
    TouchSpriteAnimator::ColorUpdated->Unsubscribe(this);
}

void ChangeUIControl::CheckUltimateUI(bool status) {
    touchUltimate->grey = !status;
    if (!AnimIconULTIMATE) return;
    Icon().grey = !status;
    if (status)
        AnimIconULTIMATE->Play("animation");
    else
        AnimIconULTIMATE->Stop();
}

void ChangeUIControl::UpdateStateAnimSkeleGUI(Color color) {
    // Subscribed only when the icon exists, so no check is needed here.
    Icon().color = color;
    Icon().Obj().SetLocalScale(touchUltimate->Obj().LocalScale());
}

Image& ChangeUIControl::Icon() const { return *AnimIconULTIMATE->GetComponent<Image>(); }
