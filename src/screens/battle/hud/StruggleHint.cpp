#include "screens/battle/hud/StruggleHint.h"

#include "battle/BattleManager.h"
#include "battle/states/UltimateState.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(StruggleHint);

namespace {

// The winner's ultimate goes on after the struggle, but the loser's does not.
bool AreBeamsLocked() {
    if (!BattleManager::IsInstanceValid() || !BattleManager::I().HasFighters()) return false;
    const BattleManager& battle = BattleManager::I();
    return battle.Player().ultimateSkillState->IsStruggling() && battle.Npc().ultimateSkillState->IsStruggling();
}

}  // namespace

void StruggleHint::Fields(FieldList& fields) { fields.Add("Prompt", Prompt); }

void StruggleHint::Update() { Prompt->SetActive(AreBeamsLocked()); }
