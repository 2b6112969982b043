// The HUD. It draws only what the battle tells it, plays the effects that open and close a fight, and then opens
// the result popup. One instance serves every battle, so each showing starts from scratch.
#pragma once

#include "app/ScreenRoles.h"
#include "battle/BattleHud.h"
#include "framework/ui/BaseUIMenu.h"

class Animator;
class Button;
class Drawable;
class HitCountEffect;
class SidePanel;

class BattleMenu : public BaseUIMenu, public BattleHud, public FighterPanels {
public:
    // Whether the player has the KI for the ultimate; raised each time their KI bar comes to rest.
    static inline Event<bool> eventCanUseUltimate;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;
    void ShowFighterPanels(bool show) override;

    void SetHPP1(float amount) override;
    void SetHPP2(float amount) override;
    void SetKIP1(float ki, float maxKi) override;
    void SetKIP2(float ki, float maxKi) override;
    void ChangeCharacterP1(const Team& team, int beginIndex) override;
    void ChangeCharacterP2(const Team& team, int beginIndex) override;
    void NotifyAssistP1(int fighterId) override;
    void NotifyAssistP2(int fighterId) override;
    bool IsAssistReadyP1() const override;
    bool IsAssistReadyP2() const override;

    void OnHitCount(bool left) override;
    void ForceHideHitCounts() override;
    void Startx2DamageNotice() override;
    void UpdateNewNPC() override;
    void ShowPauseButton() override;

    // In FightSequences.cpp.
    void ExcuteReadyFX(Action callback) override;
    void ActEndFight(bool isPlayerWin) override;
    void PlayLoseEffect();

    // Flashes a KI bar; true for the player's.
    Event<bool> eventPlusKI;

    Ref<SidePanel> P1, P2;
    Ref<Animator> VFX_Fight, VFX_KO, VFX_Win, VFX_Lose;
    Ref<Button> PauseButton;
    // The player's, then the opponent's.
    std::array<Ref<HitCountEffect>, 2> HitCounts;
    Ref<Animator> x2DamageNotice;
    // Lightning over the health bars, from the first rise in damage on.
    std::vector<Ref<Drawable>> HPThunder;

private:
    SidePanel& Side(bool left) const { return left ? *P1 : *P2; }
    void UpdateAnimNotEnougtKI(bool left);
    void UpdateAnimPlusKI(bool left);
    void OnPause();

    Routine ReadyFX(Action callback);
    Routine ActKnockOut();
    Routine ActPlayerWin();
    Routine ActNPCWin();
    Routine ActNPCWin_Part2();

    // What the ultimate of the player's current fighter costs.
    float kiCost = 0;
    bool mIsFightOver = false;
};
