// One side's half of the HUD: its fighters' names and faces, its health with the low-health alert, its KI and the
// banner of an assist. It is laid out for the left; the opponent's is the same template mirrored.
#pragma once

#include <span>

#include "battle/BattleInformation.h"
#include "framework/ui/BaseUIComp.h"

class Animator;
class Image;
class KiGauge;
class RectTransform;
class SlidingBar;
class Text;

class SidePanel : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // For a new battle, from the side's line-up.
    void Reset(std::span<const int> fighterIds);
    // Sets every bar without a move.
    void ChangeCharacter(const BattleInformation::Team& team, int currentIndex);
    void ShowWholeFigure(int fighterId);

    void SetHP(float amount);
    void CalmAlert();

    void NotifyAssist(int fighterId);
    bool IsAssistReady() const { return !mAssistCooldown; }

    Ref<Text> Name;
    // The current fighter's, then one for each team mate.
    std::vector<Ref<Image>> Avatar;
    Ref<Object> DeadImage;
    Ref<SlidingBar> HealthBar;
    Ref<Animator> HP_RedAlert;
    Ref<KiGauge> Ki;
    Ref<RectTransform> AssistObject;
    Ref<Image> AssistAvatar;

private:
    void PlayAlert(const char* clip);
    void TintTeamMates(Color tint);
    Routine CRStartAssistCooldown();

    // The next drop to low health sets the alert off.
    bool mIsAlertArmed = false;
    RoutineHandle mAssistCooldown;
};
