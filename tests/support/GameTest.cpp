#include "support/GameTest.h"

#include "app/ScreenIds.h"
#include "app/Session.h"
#include "engine/base/Log.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(StandInScreen);

void StandInScreen::Init(const ScreenParams& initParams) {
    params = initParams;
    if (UIIdentifier == ScreenIds::UIMenuMain) Session::I().HasVisitMainMenu = true;
}

GameTest::GameTest() {
    using Id = ScreenIds;
    // An identifier that starts with "Popup/" goes to the Popup layer, the others to Menu. Doubled
    // braces in the format come out single, as in {"StandInScreen": {"_UILayer": "Menu"}}.
    for (const std::string_view id :
         {Id::UIMenuMain, Id::UIMenuPreBattle, Id::UIMenuBattle, Id::UIPopupReward, Id::UIPopupMessage,
          Id::UIPopupMessageTournament, Id::UIPopupAdsMessage, Id::UIPopupDailyGift, Id::UIPopupIAPPack,
          Id::UIPopupGoldIAP, Id::UIPopupDiamondIAP})
        assets.Write(fmt::format("UI/{}.json", id), fmt::format(R"({{"StandInScreen": {{"_UILayer": "{}"}}}})",
                                                                id.starts_with("Popup/") ? "Popup" : "Menu"));
    Log::Written.Subscribe(this, [this](Log::Level, const std::string& line) { mLog += line + '\n'; });
}

void GameTest::Start() {
    Restart();
    Do("until MainMenu 1; wait 4");
}

void GameTest::StartWithRemote(std::string_view json) {
    data.Write("remote_config.json", json);
    Start();
}

void GameTest::FinishAd() { Do("wait 4; tap AdClose; wait 4"); }

Ref<StandInScreen> GameTest::Screen(std::string_view identifier) {
    Ref<StandInScreen> found;
    // The loop does not stop at the first match, so the last of several with the same identifier
    // wins.
    for (const Ref<BaseUIMenu>& screen : CanvasManager::OpenScreens())
        if (screen->UIIdentifier == identifier) found = screen.As<StandInScreen>();
    return found;
}

RewardData GameTest::ShownReward() {
    // The reward popup must be open, as the result is used unchecked. Its parameters are the type
    // and then the amount.
    const ScreenParams& params = Screen(ScreenIds::UIPopupReward)->params;
    return {params.Get<RewardType>(0), params.Get<int>(1)};
}
