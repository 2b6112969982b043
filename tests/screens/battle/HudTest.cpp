/*
 * Drives a battle to chosen values of health, ki and time and reads what the battle display makes
 * of them. Values are set on the fighters or on the display itself, then game time is allowed to
 * pass, because bars, glows and banners move to their new state gradually. The later tests follow
 * the display through the phases of a match and through the pause.
 */
#include "battle/BattleHud.h"
#include "data/player/GameData.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle/hud/BattleMenu.h"
#include "screens/battle/hud/ChangeUIControl.h"
#include "screens/battle/hud/KiGauge.h"
#include "screens/battle/hud/SidePanel.h"
#include "screens/battle/hud/SlidingBar.h"
#include "support/BattleTest.h"

namespace {

class HudTest : public BattleTest {
protected:
    static BattleMenu& Hud() { return dynamic_cast<BattleMenu&>(BattleHud::Current()); }
    // A bar empties by sliding to the left: at x = 0 it is full, at minus half its width it shows
    // 0.5, and at minus its whole width it is empty.
    static float Share(const RectTransform& bar) { return 1 + bar.Obj().LocalPosition().x / bar.Width(); }
    static bool IsAlerting() { return Hud().P1->HP_RedAlert->CurrentClip() == "AnimRed_HP"; }
};

TEST_F(HudTest, TheGhostTrailsALossAndJumpsWithAGain) {
    Begin();
    const SlidingBar& health = *Hud().P2->HealthBar;
    Npc().SetHP(Npc().maxHP / 2);
    Do("wait 1");
    EXPECT_NEAR(Share(*health.Bar), 0.5f, 0.01f);
    // After one second the bar has arrived while the ghost has not started to move, hence the
    // exact comparison.
    EXPECT_EQ(Share(*health.Ghost), 1);
    Do("wait 2");
    EXPECT_NEAR(Share(*health.Ghost), 0.5f, 0.01f);

    // A quick refill must not be overtaken by the slower move that it interrupts.
    Npc().SetHP(1);
    Do("wait 0.05");
    // A gain while the bar is still falling. The ghost must end exactly on the bar and not carry
    // on with its own fall.
    Npc().SetHP(Npc().maxHP * 3 / 5);
    Do("wait 0.7");
    EXPECT_NEAR(Share(*health.Bar), 0.6f, 0.01f);
    EXPECT_EQ(Share(*health.Ghost), Share(*health.Bar));
}

TEST_F(HudTest, TheAlertRunsAtFifteenPercentAndBelowAndNotIntoTheNextBattle) {
    Begin();
    // The limit itself belongs to the alert. The last case leaves the alert running, so that the
    // next battle has something to clear.
    for (const auto& [health, alerts] : {std::pair{0.151f, false}, {0.15f, true}, {0.5f, false}, {0.1f, true}}) {
        Hud().SetHPP1(health);
        EXPECT_EQ(IsAlerting(), alerts) << health;
    }
    Begin();
    EXPECT_FALSE(IsAlerting());
}

TEST_F(HudTest, KiShowsAsAFigureSegmentsAGlowAndAWakingUltimateButton) {
    Begin();
    ASSERT_EQ(Player().maxKI(), 200);
    ASSERT_EQ(Player().currentPowerData().ultimateMoveData.kiCost, 100);
    const KiGauge& gauge = *Hud().P1->Ki;
    // The figure is cut off, not rounded: 49.9 reads 49%. A segment lights for each full 50 ki, so
    // 99 lights one and 199 lights three. The ultimate wakes at its cost of 100. The values jump
    // up and down so that lights must also go out.
    const struct {
        float ki;
        const char* text;
        int lit;
        bool ultimate;
    } cases[] = {{49.9f, "49%", 0, false}, {200, "200%", 4, true}, {50, "50%", 1, false},
                 {100, "100%", 2, true},   {99, "99%", 1, false},  {199, "199%", 3, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.ki);
        Player().SetKI(each.ki);
        Do("wait 2");
        EXPECT_EQ(gauge.KiText->GetText(), each.text);
        EXPECT_EQ(std::ranges::count_if(gauge.GlowsKI, [](auto glow) { return glow->color.a > 0; }), each.lit);
        EXPECT_EQ(gauge.EffectFullKI->CurrentClip() == "AnimFullKiBar", each.ki == 200);
        const ChangeUIControl& controls = *World::I().Find<ChangeUIControl>();
        // Grey means unavailable, the opposite of the expected value.
        EXPECT_EQ(controls.touchUltimate->grey, !each.ultimate);
        EXPECT_EQ(controls.AnimIconULTIMATE->IsPlaying(), each.ultimate);
    }
    Do("set p1.ki 0; wait 0.1; tap KI-Button; wait 0.1");
    EXPECT_EQ(gauge.EffectKI->CurrentClip(), "AnimNotEnoughKiBar");
}

TEST_F(HudTest, AnAssistShowsItsBannerAndRestsForFiveSeconds) {
    Begin();
    RectTransform& banner = *Hud().P1->AssistObject;
    const Vec2 home = banner.AnchoredPosition();
    // The second call comes while the banner of the first is still out. It must not take that
    // displaced position for the banner's home.
    for (int call = 0; call < 2; ++call) {
        Battle().PlayerInfo.AssistPerson();
        Do("wait 0.2");
        EXPECT_TRUE(banner.IsLive());
    }
    // Five seconds after the first call but 4.8 after the second, so the rest is counted from the
    // second. The next 0.3 seconds complete it.
    Do("wait 4.6");
    EXPECT_FALSE(banner.IsLive());
    EXPECT_EQ(banner.AnchoredPosition(), home);
    EXPECT_FALSE(Hud().IsAssistReadyP1());
    EXPECT_TRUE(Hud().IsAssistReadyP2());
    Do("wait 0.3");
    EXPECT_TRUE(Hud().IsAssistReadyP1());
}

TEST_F(HudTest, OnlyTheFightProperCanBePausedOrAnnouncesDamage) {
    Open("VERSUS 0 1");
    // Before the fight starts, the back key must open no pause popup.
    Do("set p1.ki 100; wait 1; back");
    EXPECT_EQ(TopScreen(), "BattleMenu");
    Await([&] { return Shows("FIGHT!"); });
    EXPECT_FALSE(CanPress("PauseButton"));
    Await([&] { return CanPress("PauseButton"); });
    Hud().Startx2DamageNotice();
    Do("wait 0.5");
    EXPECT_TRUE(Shows("DAMAGE UP!"));

    Do("set p2.hp 0; wait 0.5");
    // After the knock-out the same call that worked above must show nothing, and the back key is
    // ignored again.
    Hud().Startx2DamageNotice();
    Do("wait 0.5; back");
    EXPECT_FALSE(Shows("DAMAGE UP!"));
    EXPECT_TRUE(Shows("K."));
    EXPECT_EQ(TopScreen(), "BattleMenu");
    Await([&] { return Shows("YOU WIN"); });
    Do("until Popup/WinPopup 3");
}

TEST_F(HudTest, ThePauseHoldsThroughTheHelpAndKeepsItsSettings) {
    Begin();
    GameData::I().SetVibrationStatus(true);
    Do("tap PauseButton; wait 0.5; tap ButtonHelp; until Popup/ControlPopup 1; wait 0.5; back");
    EXPECT_EQ(TopScreen(), "Popup/PausePopup");
    // Closing the help returns to the pause popup, and the battle must still be frozen.
    EXPECT_EQ(Time::Scale(), 0);

    const int pulses = Game().device.vibrations;
    Do("tap VabrationButton; wait 0.5");
    EXPECT_FALSE(GameData::I().GetVibrationStatus());
    // The slider is touched in its middle, which sets the music to half.
    Do("tap VabrationButton; wait 0.5; tap MusicSlider");
    EXPECT_EQ(Game().device.vibrations, pulses + 2);
    EXPECT_NEAR(GameData::I().GetMusicStatus(), 0.5f, 0.01f);

    Do("wait 0.2; back; wait 0.2");
    EXPECT_EQ(Time::Scale(), 1);
    // Landing a combo shows that the fight really runs again.
    PlayCombo();
}

}  // namespace
