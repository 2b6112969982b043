/*
 * Pushes the shared popups with different parameter lists and checks which buttons they offer,
 * which action runs and what is paid. The actions come from Note and append a word to one string,
 * which TakeHeard returns and empties, so each check sees what ran since the last one was taken.
 * The remote config is written before the game starts, and tests that need a countdown replace it
 * first.
 */
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetProbe.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/FighterMessagePopup.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/menus/story/StoryModeMenu.h"
#include "support/PlayerScenario.h"

namespace {

class CommonPopupsTest : public PlayerScenario {
protected:
    // A switch and a length in seconds. With the count off, accepting an offer runs its action at
    // the tap.
    CommonPopupsTest() { data.Write("remote_config.json", R"({"ads_time_counter": "false;0"})"); }

    // Appends instead of assigning, so an action that runs twice leaves "yesyes" and fails the
    // comparison. The action keeps a pointer to the fixture and must not run after the test has
    // ended.
    Action Note(std::string word) {
        return [this, word] { heard += word; };
    }
    std::string TakeHeard() { return std::exchange(heard, {}); }
    static int Gold() { return GameData::I().GetSoftCurrency(); }

    void AskForAd() {
        WatchAd(GameManager::I(), {},
                {.location = "test", .onEarned = Note("earned"), .onFailed = Note("failed"), .onNoAd = Note("none")});
    }
    // The parameters hold only the texts and the two actions, no before yes. The reward is
    // therefore set on the popup once it has been pushed.
    void OfferAd(RewardType type, int amount) {
        CanvasManager::Push(GlobalInfo::UIPopupAdsMessage, {"More", "Watch?", Note("no"), Note("yes")})
            .As<RewardOffer>()
            ->SetReward(type, amount);
    }

    std::string heard;
};

TEST_F(CommonPopupsTest, TheNumberOfParametersSelectsAMessagesButtons) {
    // Three parameters give OK alone, four give No and Yes, and five bring the Go button. The
    // count decides, not the content: in the last row 7 and nullptr still make it a No and Yes
    // message, whose No runs nothing.
    const struct {
        ScreenParams params;
        const char* press;
        const char* absent;
        const char* action;
        // True where the message is closed by OK, No or back. Yes and Go leave the flag as the
        // loop set it, at false.
        bool setsFlag;
    } cases[] = {
        {{"Hi", "Text", Note("ok")}, "tap ButtonOk", "ButtonNo", "ok", true},
        {{"Hi", "Text", Note("ok")}, "back", "ButtonYes", "ok", true},
        {{"Hi", "Text", Note("no"), Note("yes")}, "tap ButtonYes", "ButtonOk", "yes", false},
        {{"Hi", "Text", Note("no"), Note("yes"), Note("go")}, "tap ButtonGo", "ButtonYes", "go", false},
        {{"Hi", "Text", 7, nullptr}, "tap ButtonNo", "ButtonGo", "", true},
    };
    Do("returning");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.press);
        *GameManager::IsRewardPopup = false;
        CanvasManager::Push(GlobalInfo::UIPopupMessage, each.params);
        Do("wait 0.5");
        EXPECT_FALSE(CanPress(each.absent));
        Do(each.press);
        EXPECT_EQ(TakeHeard(), each.action);
        EXPECT_EQ(*GameManager::IsRewardPopup, each.setsFlag);
        EXPECT_FALSE(IsOpen(GlobalInfo::UIPopupMessage));
    }
}

TEST_F(CommonPopupsTest, OnlyAQuestionIsAnsweredWithNoOrYes) {
    Do("returning");
    for (const bool asks : {false, true}) {
        // Both messages carry two empty actions and so have the same two buttons. Only the
        // question mark at the end of the text changes the labels.
        CanvasManager::Push(GlobalInfo::UIPopupMessage, {"Hi", asks ? "Ready?" : "Ready.", Action(), Action()});
        Do("wait 0.5");
        EXPECT_EQ(Shows("NO") && Shows("YES"), asks);
        EXPECT_EQ(Shows("CLOSE") && Shows("OK"), !asks);
        Do("back");
    }
}

TEST_F(CommonPopupsTest, AFighterMessageShowsOnlyAKnownFighterAndOnlyARealTitle) {
    Do("returning");
    const auto popup =
        CanvasManager::Push(GlobalInfo::UIPopupFighterMessage, {"x", "Text", nullptr}).As<FighterMessagePopup>();
    // An unknown number must leave the avatar out, and must not keep a later call with a known
    // fighter from showing it.
    popup->SetCharacter(999);
    EXPECT_TRUE(WidgetProbe::FindAll("CharacterAvatar").empty());
    popup->SetCharacter(2);
    Do("wait 0.5");
    EXPECT_TRUE(Shows("Cinder"));
    EXPECT_FALSE(Shows("x"));
}

TEST_F(CommonPopupsTest, TheNewWorldHintLeadsOnUntilTheStoryIsWon) {
    Do("returning");
    StoryModeMenu::OnEventUpdateNextButtonStory.Subscribe(GameManager::I(), Note("next"));
    Do("open Popup/MessageComingSoonPopup; tap FightNowButton");
    EXPECT_EQ(TakeHeard(), "next");

    // Progress equal to the number of story records means that the story is won. The same button
    // then no longer raises the event.
    GameData::I().SetStoryModeProgress(int(GlobalInfo::I().GetConfigStoryMode().Data.size()));
    Do("open Popup/MessageComingSoonPopup; wait 0.5");
    EXPECT_TRUE(Shows("Coming soon"));
    Do("tap FightNowButton");
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(CommonPopupsTest, ARewardCountsUpAndItsActionMayShowTheNextReward) {
    Do("returning");
    const Action showFighter = [] { CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::CHARACTER, 2}); };
    // The last parameter is where the count starts: 1234 shows at once, and 2468 is reached within
    // 1.1 seconds.
    CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::ZENIE, 2468, showFighter, true, 1234});
    EXPECT_TRUE(Shows("1234"));
    Do("wait 1.1");
    EXPECT_TRUE(Shows("2468"));

    // The action pushes the same popup while the first one is closing. Cinder must stay on screen,
    // so the close must not take the new reward away with the old one.
    Do("tap CloseButton; wait 0.5");
    EXPECT_TRUE(Shows("Cinder"));
    EXPECT_FALSE(Shows("2468"));
    Do("back");
    EXPECT_FALSE(IsOpen(GlobalInfo::UIPopupReward));

    // A CUSTOM reward runs its action within the push and leaves no popup open, hence no wait
    // before the checks.
    CanvasManager::Push(GlobalInfo::UIPopupReward, {RewardType::CUSTOM, 1, Note("closed")});
    EXPECT_EQ(heard, "closed");
    EXPECT_FALSE(IsOpen(GlobalInfo::UIPopupReward));
}

TEST_F(CommonPopupsTest, AGiftIsGrantedOnceHoweverItsPopupCloses) {
    Do("returning");
    const int before = Gold();
    CanvasManager::Push(GlobalInfo::UIPopupRewardGift, {RewardType::ZENIE, 70});
    // Back is ignored this early: the popup stays on top and nothing is paid yet.
    Do("wait 0.3; back");
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupRewardGift);
    EXPECT_EQ(Gold(), before);
    Do("wait 2; back");
    EXPECT_FALSE(IsOpen(GlobalInfo::UIPopupRewardGift));
    EXPECT_EQ(Gold(), before + 70);

    CanvasManager::Push(GlobalInfo::UIPopupRewardGift, {RewardType::ZENIE, 5});
    // Emptying the layer goes round the back key, yet the gift must still be paid. The total is 70
    // + 5 = 75, and the wait leaves time for a second payment to show.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    Do("wait 2");
    EXPECT_EQ(Gold(), before + 75);
}

TEST_F(CommonPopupsTest, AnAdEndsInExactlyOneOutcome) {
    Do("returning");
    AskForAd();
    // Four seconds of the ad are enough to earn the reward, while one second below is not. The
    // wait after each close gives a second outcome time to add its word.
    Do("wait 4; tap AdClose; wait 4");
    EXPECT_EQ(TakeHeard(), "earned");
    AskForAd();
    Do("wait 1; tap AdClose; wait 4");
    EXPECT_EQ(TakeHeard(), "failed");

    Do("network off; ads none; wait 1");
    AskForAd();
    // Covers the ad's own message with another one. The first OK belongs to the upper message and
    // must not run onNoAd; the second OK answers the ad's message and does.
    MessagePopup::Show("Another", "message");
    Do("tap ButtonOk");
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(Shows("No Reward Ads"));
    Do("tap ButtonOk");
    EXPECT_EQ(TakeHeard(), "none");
    // The ad's action must be gone by now, or the OK of an unrelated message would run it again.
    MessagePopup::Show("A later", "message");
    Do("tap ButtonOk");
    EXPECT_EQ(heard, "");
}

TEST_F(CommonPopupsTest, TheAdOfferShowsTheMultipliedRewardAndHoldsBackItsNoButton) {
    Do("returning");
    OfferAd(RewardType::ZENIE, 50);
    Do("wait 2.5");
    EXPECT_TRUE(Shows(fmt::format("X{}", GlobalInfo::ADSDoubleReward())));
    EXPECT_EQ(WidgetProbe::FindAll("RewardAmount").at(0)->GetComponent<Text>()->GetText(),
              fmt::format("<sprite=0> {}", 50 * GlobalInfo::ADSDoubleReward()));
    // No is still held back after 2.5 seconds and can be pressed at 3.1, so it opens at about
    // three seconds.
    EXPECT_FALSE(CanPress("ButtonNo"));
    Do("wait 0.6; tap ButtonNo");
    EXPECT_EQ(TakeHeard(), "no");

    // A fighter is offered with ClaimButton in place of ButtonYes, and both run the same action.
    OfferAd(RewardType::CHARACTER, 2);
    Do("wait 0.5");
    EXPECT_FALSE(CanPress("ButtonYes"));
    Do("tap ClaimButton");
    EXPECT_EQ(TakeHeard(), "yes");
}

TEST_F(CommonPopupsTest, ACountdownThatOutlastsItsDigitsStillRunsOnce) {
    data.Write("remote_config.json", R"({"ads_time_counter": "true;2.4"})");
    Do("returning");
    OfferAd(RewardType::DIAMOND, 5);
    // The 2.4 second count starts at the first tap. Back and two more taps in the next two seconds
    // must neither stop it, restart it nor queue a second run; 0.4 seconds later the action has
    // run once.
    Do("wait 0.5; tap ButtonYes; wait 1; back; tap ButtonYes; wait 1; tap ButtonYes");
    EXPECT_EQ(heard, "");
    Do("wait 0.4");
    EXPECT_EQ(heard, "yes");
    EXPECT_FALSE(*GlobalInfo::IsLockInput);
    EXPECT_FALSE(IsOpen(GlobalInfo::UIPopupAdsMessage));
}

TEST_F(CommonPopupsTest, NoRemoteCountLocksTheScreenForMoreThanTenSeconds) {
    Do("returning");
    // What is in force without a server value: a one second count.
    for (const auto& [text, seconds] :
         {std::pair{"true;100000", 1.f}, {"true;1e30", 1.f}, {"true;nan", 1.f}, {"true;-3", 1.f}, {"true;10", 10.f}}) {
        SCOPED_TRACE(text);
        // The game is closed before the file is written, so that the next start reads the new
        // value.
        Quit();
        data.Write("remote_config.json", Json::Object({{"ads_time_counter", text}}).Dump());
        Do("until MainMenu; wait 5");
        // The last round's word was compared but not taken, so it would still be here.
        heard.clear();
        OfferAd(RewardType::DIAMOND, 5);
        // Looks 0.2 seconds before the end and again 0.2 seconds after it. For "true;10", which is
        // still accepted, that is 9.8 and 10.2 seconds after the tap.
        Do(fmt::format("wait 0.5; tap ButtonYes; wait {}", seconds - 0.2f));
        EXPECT_TRUE(*GlobalInfo::IsLockInput);
        Do("wait 0.4");
        EXPECT_FALSE(*GlobalInfo::IsLockInput);
        EXPECT_EQ(heard, "yes");
    }
}

TEST_F(CommonPopupsTest, SettingsAreKeptAndLinksOpen) {
    data.Write("settings.json", R"({"feedback_mail": "a+b@example.org", "terms_of_use_url": "http://localhost/t"})");
    Do("returning");
    GameData::I().SetMusicStatus(1);
    // The slider is tapped in its middle, which is the 0.5 read back after the restart. The first
    // tap on the vibration button switches it off, so the device must not have vibrated.
    Do("open Popup/SettingPopup; wait 0.5; tap MusicSlider; tap VabrationButton; wait 0.5");
    EXPECT_EQ(Game().device.vibrations, 0);
    Do("tap VabrationButton; wait 0.5; tap VabrationButton; tap FanpageButton; tap TermButton; tap FeedbackButton");
    EXPECT_EQ(Game().device.vibrations, 2);
    using namespace testing;
    // Three link buttons were tapped but two links are expected, as settings.json names no fan
    // page. The plus in the address must become %2B and spaces %20, because a mailto link does not
    // read a plus as a space.
    EXPECT_THAT(Game().device.opened,
                ElementsAre("http://localhost/t",
                            AllOf(StartsWith("mailto:a%2Bb%40example.org?subject=%5BFB%5D%20Feedback%20User&body="),
                                  EndsWith("Sent%20from%20Driver%0AId%3A%20012345"), Not(HasSubstr("+")))));

    Restart();
    Do("wait 1");
    EXPECT_NEAR(GameData::I().GetMusicStatus(), 0.5, 0.02);
    EXPECT_FALSE(GameData::I().GetVibrationStatus());
}

}  // namespace
