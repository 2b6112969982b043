/*
 * Checks that battle buttons show their state: the charge button is grey except when a combo
 * allows a charge, and the attack button fades while it covers a fighter. Of finds a widget by
 * name and returns its component by reference, so a test fetches it once and later reads see the
 * current value.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetProbe.h"
#include "support/BattleTest.h"

namespace {

class ControlCues : public BattleTest {
protected:
    template <class Part>
    static Part& Of(std::string_view widget) {
        return *WidgetProbe::FindAll(widget).at(0)->GetComponent<Part>();
    }
};

TEST_F(ControlCues, TheChargeButtonSaysWhenItWorks) {
    Begin();
    const Image& picture = Of<Image>("Sprite_CHARGE_Button");
    Do("tap CHARGE-Button; wait 1");
    EXPECT_TRUE(picture.grey);
    EXPECT_TRUE(Shows("Hold as a 4-hit combo ends"));

    PlayCombo();
    EXPECT_FALSE(picture.grey);
    EXPECT_TRUE(Shows("Hold to charge!"));
    Do("down CHARGE-Button");
    Await(Player(), StateID::ChargeEnergyStateID);
    EXPECT_TRUE(Shows("Attack now to dash!"));
    Do("up CHARGE-Button; wait 1");
    EXPECT_TRUE(picture.grey);
}

TEST_F(ControlCues, AButtonFadesInFrontOfAFighterAndStillWorks) {
    Begin();
    const CanvasGroup& button = Of<CanvasGroup>("ATK-Button");
    EXPECT_EQ(button.alpha, 1);
    // Moves both fighters to where the attack button covers them; -10 and 10 below bring them out
    // again. The faded button must still land a hit.
    Place(165, 185);
    Do("wait 1");
    EXPECT_LT(button.alpha, 0.5f);
    Do("tap ATK-Button; wait 0.3");
    EXPECT_GT(Lost(Npc()), 0);
    Place(-10, 10);
    Do("wait 1");
    EXPECT_EQ(button.alpha, 1);
}

}  // namespace
