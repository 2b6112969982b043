/*
 * Checks the store's ad widgets inside a running game: remote settings go in first, the widget is
 * then built from a template under the main menu, and time is stepped forward to see what it
 * shows. The countdown tests also watch the global input lock, which stays set while the widget
 * counts and has to be free afterwards, however the count ends.
 */
#include "app/GlobalInfo.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/store/EffectTimeCounterAds.h"
#include "support/GameTest.h"

namespace {

class AdWidgets : public GameTest {
protected:
    static Ref<Object> Show(std::string_view templateText) {
        return Resources::ParseTemplate(templateText).Instantiate(Screen("MainMenu")->Obj());
    }
    Ref<EffectTimeCounterAds> StartCountdown() {
        StartWithRemote(R"({"ads_time_counter": "true;3"})");
        const auto widget = Show(R"({"extends": "UI/Kit/CountdownAdButton"})")->GetComponent<EffectTimeCounterAds>();
        widget->UpdateCheckTimeCounter();
        return widget;
    }
};

TEST_F(AdWidgets, TheCountdownLocksTheInputUntilItEnds) {
    const Ref<EffectTimeCounterAds> widget = StartCountdown();
    EXPECT_EQ(widget->LoadingText->GetText(), "3");
    Do("wait 2");
    EXPECT_EQ(widget->LoadingText->GetText(), "1");
    EXPECT_TRUE(*GlobalInfo::IsLockInput);
    EXPECT_FALSE(widget->IconAds->IsActiveSelf());
    Do("wait 1.1");
    EXPECT_FALSE(*GlobalInfo::IsLockInput);
    EXPECT_TRUE(widget->IconAds->IsActiveSelf() && !widget->Loading->IsActiveSelf());
}

TEST_F(AdWidgets, ClosingTheScreenFreesTheInputAndOnlyOnce) {
    for (const bool destroy : {false, true}) {
        StartCountdown();
        CanvasManager::PopSelf(*Screen("MainMenu"), destroy);
        Game().Step();
        EXPECT_FALSE(*GlobalInfo::IsLockInput);
        *GlobalInfo::IsLockInput = true;
        // The lock was just set by hand, and 4 s outlasts the 3 s count. A countdown that survived
        // the closing would clear the lock during this wait and fail the check below.
        Do("wait 4");
        EXPECT_TRUE(*GlobalInfo::IsLockInput);
    }
}

TEST_F(AdWidgets, TheNoThanksButtonHidesAgainAtEachShowingAndTheSwitchPicksItsLook) {
    StartWithRemote(R"({"x2_nothanks": true})");
    const Ref<Object> popup = Show(R"({"ActiveNoThanksButton": {}, "ChangeNewButtonRemote": {}, "children": [
        {"name": "BottomOld"}, {"name": "BottomNew", "children": [{"name": "No", "Button": {}}]}]})");
    EXPECT_FALSE(popup->FindDeep("BottomOld")->IsActiveSelf());
    // The button comes about 3 s into a showing: absent at 2.9 s, present at 3.1 s. Hiding and
    // showing the popup has to start that wait afresh, or the second pass would find it too early.
    for (int showing = 0; showing < 2; ++showing) {
        Do("wait 2.9");
        EXPECT_FALSE(popup->FindDeep("No")->IsActiveInHierarchy());
        Do("wait 0.2");
        EXPECT_TRUE(popup->FindDeep("No")->IsActiveInHierarchy());
        popup->SetActive(false);
        popup->SetActive(true);
    }
}

}  // namespace
