/*
 * Builds small widget trees from JSON and steps time by hand to check the effects of the menus.
 * What matters in most of these tests is an interruption: an effect is hidden, disabled or
 * reversed on its way, and the final scale, position or number of objects shows whether it
 * recovered.
 */
#include "app/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/menus/effects/EffectMoneyJumps.h"
#include "screens/menus/effects/EffectScalePopup.h"
#include "screens/menus/story/MiniMapItem.h"
#include "support/WidgetTest.h"

namespace {

using MenuEffectsTest = WidgetTest;

TEST_F(MenuEffectsTest, APopupScalesInAnewEachTimeAndStopsWhenTheEffectIsDisabled) {
    Show(R"({"name": "Popup", "EffectScalePopup": {}})");
    const Ref<EffectScalePopup> effect = Get<EffectScalePopup>("Popup");
    Wait(0.3f);
    EXPECT_THAT(effect->Obj().LocalScale(), IsAt(1, 1));
    effect->SetActive(false);
    effect->SetActive(true);
    // Nine frames are not enough to finish. Had the effect not begun again after being shown, the
    // scale would still be 1. Had it gone on after being disabled, it would be back at 1.
    Step(9);
    effect->SetEnabled(false);
    Wait(0.3f);
    EXPECT_THAT(effect->Obj().LocalScale(), IsAt(0.505, 0.505));
}

TEST_F(MenuEffectsTest, APopupHiddenHalfwayStillSlidesToItsRest) {
    Show(R"({"name": "Popup", "position": [0, 20], "EffectMovePopup": {"startPos": [0, 500]}})");
    Get("Popup")->SetActive(false);
    // Showing it again restarts the slide from startPos. The resting place must be the original
    // (0, 20), not wherever the popup was when it was hidden.
    Get("Popup")->SetActive(true);
    EXPECT_THAT(Box("Popup").Center(), IsAt(0, 500));
    Wait(0.4f);
    EXPECT_THAT(Box("Popup").Center(), IsAt(0, 20));
}

TEST_F(MenuEffectsTest, OnlyAnInteractableButtonGrowsAndItStaysGrownUntilTheFingerLifts) {
    Show(R"({"name": "Button", "RectTransform": {"size": 100}, "Button": {}, "UIButtonScaleOnTouch": {}})");
    // The button has to react while the game is paused, so its growth may not depend on scaled
    // time.
    Time::SetScale(0);
    for (const bool interactable : {true, false}) {
        Get<Button>("Button")->interactable = interactable;
        Finger(TouchPhase::Began, {});
        // Far outside the button, whose edge is 50 from its centre. Leaving it does not shrink it;
        // lifting the finger does.
        Finger(TouchPhase::Moved, {300, 0});
        Step(3);
        EXPECT_FLOAT_EQ(Box("Button").Size().x, interactable ? 115 : 100);
        Finger(TouchPhase::Ended, {300, 0});
        Step(4);
        EXPECT_FLOAT_EQ(Box("Button").Size().x, 100);
    }
}

TEST_F(MenuEffectsTest, ScalingToFitKeepsTheVisibleWidth) {
    Show(
        R"({"name": "Fitted", "RectTransform": {"size": [100, 360]}, "UIScaleToFit": {"ScaleMode": "Height", "KeepSize": "Width"}},
            {"name": "Left", "RectTransform": {"size": 100}, "UIScaleToFit": {"ScaleMode": "Width"}})");
    Step();
    // The height doubles from 360 to 720 while the width stays at 100.
    EXPECT_THAT(Box("Fitted").Size(), IsAt(100, 720));
    EXPECT_THAT(Box("Left").Size(), IsAt(100, 100));
    EXPECT_TRUE(Logged("TODO"));
}

TEST_F(MenuEffectsTest, AMiniMapLightsUpWhileSelectedEvenIfThatChangesHalfway) {
    Show(R"({"name": "World", "MiniMapItem": {}, "children": [
        {"name": "YellowBG", "Image": {}}, {"name": "ImageMiniMap", "Image": {}},
        {"name": "MapNameText", "extends": "UI/Kit/Label"}, {"name": "FillMap"}]})");
    MiniMapItem& world = *Get<MiniMapItem>("World");
    world.SelectedMap();
    Wait(0.6f);
    EXPECT_THAT(world.Obj().LocalScale(), IsAt(1.1, 1.1));
    EXPECT_EQ(world.YellowBG->color.a, 1);

    world.SelectedMap();
    // This call comes before the selection has had any time to run. The later call wins for both
    // scale and colour, with no remainder of the first.
    world.UnSelected();
    Wait(0.6f);
    EXPECT_THAT(world.Obj().LocalScale(), IsAt(1, 1));
    EXPECT_EQ(world.YellowBG->color.a, 0);
}

TEST_F(MenuEffectsTest, CoinsFlyIntoTheirCounterAndLeaveNothingBehind) {
    // The top bar is needed because the coins fly to an icon in it.
    Show(R"({"extends": "UI/Kit/TopBar"}, {"name": "Burst", "extends": "UI/Kit/CoinBurst"})");
    const Ref<EffectMoneyJumps> burst = Get<EffectMoneyJumps>("Burst");
    burst->SpawnMoney(false);
    // The burst has one child of its own, which stays, and the coins are added after it. Child 1
    // is therefore the first coin.
    ASSERT_EQ(burst->Obj().ChildCount(), 1 + GlobalInfo::I().lengthMoneyObject);
    Wait(2.2f);
    const Vec2 counter = Box("BuyHardCurrencyButton/Icon").Center();
    EXPECT_THAT(burst->Obj().Child(1).Position(), IsAt(counter.x, counter.y));
    Wait(0.5f);
    EXPECT_EQ(burst->Obj().ChildCount(), 1);

    burst->SpawnMoney(true);
    // Hiding the burst in mid-flight must remove the coins as well, since they would otherwise
    // still be there when it is shown again.
    burst->SetActive(false);
    Step();
    EXPECT_EQ(burst->Obj().ChildCount(), 1);
}

}  // namespace
