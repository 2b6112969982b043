/*
 * Keeps one side's fighters and passes their state to the HUD through callbacks. SetSide binds
 * those callbacks to the left or right half and has to run before anything reports health, KI or
 * the team. Most other methods act on the current fighter, so they need a filled CharacterList.
 */
#include "battle/BattleInformation.h"

#include "battle/BattleHud.h"
#include "battle/arena/CharacterIndicator.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/base/Log.h"

namespace {

constexpr float RebornHealth = 0.5f;

// Calls the operation on whichever HUD the battle has at that moment.
template <class Operation>
auto ToHud(Operation operation) {
    // The HUD is looked up on each call, not when the callback is bound, so a callback bound early
    // still reaches a HUD that appears later.
    return [operation](const auto&... args) { return (BattleHud::Current().*operation)(args...); };
}

}  // namespace

int BattleInformation::AliveCount() const {
    return int(std::ranges::count_if(CharacterList, [](const Ref<BaseCharacter>& each) { return !each->isDead(); }));
}

// The callbacks and the indicator survive a reset. Until a fighter is added again,
// CurrentCharacter throws, because its index is out of range.
void BattleInformation::Reset() {
    CharacterList.clear();
    TotalKI = TotalMaxKi = 0;
    CurrentCharacterIndex = 0;
}

void BattleInformation::SetSide(bool left) {
    UpdateHP = ToHud(left ? &BattleHud::SetHPP1 : &BattleHud::SetHPP2);
    UpdateKI = ToHud(left ? &BattleHud::SetKIP1 : &BattleHud::SetKIP2);
    UpdateCharacterUI = ToHud(left ? &BattleHud::ChangeCharacterP1 : &BattleHud::ChangeCharacterP2);
    NotifyAssist = ToHud(left ? &BattleHud::NotifyAssistP1 : &BattleHud::NotifyAssistP2);
    IsAssistReady = ToHud(left ? &BattleHud::IsAssistReadyP1 : &BattleHud::IsAssistReadyP2);
}

void BattleInformation::SetIndicator(Ref<CharacterIndicator> indicator) {
    mIndicator = indicator;
    UpdateIndicatorTarget();
}

void BattleInformation::UpdateIndicatorTarget() {
    // Without an indicator the current fighter is not looked up, so clearing the indicator works
    // even with an empty team.
    if (mIndicator) mIndicator->Follow(CurrentCharacter()->Obj());
}

void BattleInformation::SwitchCharacter(int offset, bool /*force*/) {
    if (offset >= 0) Log::Error("Exceed MaxChar");
}

// The HUD is asked but its answer is dropped: the result is false in every case, so RequestAssist
// has no assist to start.
bool BattleInformation::CanRequestAssist() const {
    IsAssistReady();
    return false;
}

void BattleInformation::RequestAssist() const { CanRequestAssist(); }

void BattleInformation::AssistPerson() const { NotifyAssist(CurrentCharacter()->CharacterId); }

// Only the current fighter is revived, with 0.5 passed as its health; the HUD is then given the
// team again.
void BattleInformation::AllReborn() {
    CurrentCharacter()->Reborn(RebornHealth);
    ShowTeam();
}

void BattleInformation::AllPause() {
    for (const Ref<BaseCharacter>& fighter : CharacterList) fighter->OnPause();
}

void BattleInformation::AllResume() {
    for (const Ref<BaseCharacter>& fighter : CharacterList) fighter->OnResume();
}
