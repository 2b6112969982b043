// One side of a battle: its fighters, the KI pool that they share, and its line to its half of the HUD.
// A side fields one fighter, so no team mate ever assists or takes over.
#pragma once

#include <vector>

#include "engine/base/Event.h"

class BaseCharacter;
class CharacterIndicator;

class BattleInformation : public Tracked {
public:
    using Team = std::vector<Ref<BaseCharacter>>;

    Ref<BaseCharacter> CurrentCharacter() const { return CharacterList.at(CurrentCharacterIndex); }
    // The fighter that was on the field before the current one: never any.
    Ref<BaseCharacter> LastCharacter() const { return {}; }
    int AliveCount() const;

    void Reset();
    // Binds the callbacks. It must come before any fighter is made.
    void SetSide(bool left);
    void SetIndicator(Ref<CharacterIndicator> indicator);
    void UpdateIndicatorTarget();

    void SwitchCharacter(int offset, bool force);
    bool CanRequestAssist() const;
    void RequestAssist() const;
    // Shows the current fighter in the HUD's banner.
    void AssistPerson() const;

    void OnDead(const BaseCharacter& /*deadChar*/) const { ShowTeam(); }
    void AllReborn();
    void AllPause();
    void AllResume();
    void ShowTeam() const { UpdateCharacterUI(CharacterList, CurrentCharacterIndex); }

    Team CharacterList;
    // Written through a fighter's `SetKI`.
    float TotalKI = 0;
    float TotalMaxKi = 0;
    int CurrentCharacterIndex = 0;

    // The current fighter's health, 0 to 1.
    std::function<void(float)> UpdateHP;
    // The pool and its capacity.
    std::function<void(float, float)> UpdateKI;
    std::function<void(const Team&, int)> UpdateCharacterUI;
    std::function<void(int)> NotifyAssist;
    std::function<bool()> IsAssistReady;

private:
    Ref<CharacterIndicator> mIndicator;
};
