/*
 * Looks at the player's fighter once a frame and sets the button's grey, the beacon and the advice
 * from its state. The advice runs on a countdown that also gives its opacity. A lasting state
 * renews the countdown each frame, so its line fades only after the state has ended.
 */
#include "screens/battle/hud/ChargeCue.h"

#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/controls/TouchControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ChargeCue);

namespace {

// The last step alone is too short to answer, and a button that is held early works as well.
constexpr size_t WarningSteps = 2;
constexpr float ReadingSeconds = 2;
constexpr float FadeSeconds = 0.25f;

bool IsEndingCombo(const BaseCharacter& fighter) {
    // In a combo of four steps, the third and the fourth count. The list must hold at least two
    // steps.
    return std::ranges::count(std::span(fighter.atkComboState).last(WarningSteps), fighter.currentState) > 0;
}

}  // namespace

void ChargeCue::Fields(FieldList& fields) {
    fields.Add("Control", Control);
    fields.Add("Picture", Picture);
    fields.Add("Beacon", Beacon);
    fields.Add("Advice", Advice);
}

void ChargeCue::LateUpdate() {
    if (!BattleManager::I().HasFighters()) return;
    const BaseCharacter& player = BattleManager::I().Player();
    const bool isOffered = IsEndingCombo(player);
    const bool isCharging = player.stateID() == StateID::ChargeEnergyStateID;
    Picture->grey = !isOffered && !isCharging;
    Beacon->SetActive(isOffered);

    // Counted down before the cases below, so a line renewed in this frame shows at full strength.
    // Unscaled time lets it fade even in slow motion.
    mAdviceSeconds -= Time::UnscaledDelta();
    if (isOffered)
        Advise(player.IsMaxKi() && !player.isMaxPowerLevel() ? "Hold to transform!" : "Hold to charge!", FadeSeconds);
    else if (isCharging)
        Advise("Attack now to dash!", FadeSeconds);
    else if (Control->WentDown())
        Advise("Hold as a 4-hit combo ends", ReadingSeconds);
    // A line given 2 seconds stays opaque for 1.75 and fades over the last 0.25. Below zero the
    // alpha stays at 0.
    Advice->color.a = Clamp01(mAdviceSeconds / FadeSeconds);
}

void ChargeCue::Advise(const char* line, float seconds) {
    Advice->SetText(line);
    mAdviceSeconds = seconds;
}
