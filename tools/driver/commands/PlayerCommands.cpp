// Getting past a new player's first minutes.
#include "driver/commands/PlayerCommands.h"
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "driver/Command.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/TutorialSteps.h"

namespace {

constexpr double LoadSeconds = 15;
// Until the main menu stands still and the ads have loaded.
constexpr double SettleSeconds = 4;

void Returning(const Call& call) {
    SkipFirstFight(call);
    GameData& player = GameData::I();
    const int step = int(call.Number(0, int(eTutorialUIStep::NUM)));
    if (step > player.GetTutorialStep()) {
        // The last step alone would leave an unbegun chain at its start.
        player.CompleteTutorial(0, true);
        player.CompleteTutorial(step - 1, true);
    }
    // The main menu greets a returning player with an offer.
    call.driver.Wait(SettleSeconds / 2);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    call.driver.Wait(SettleSeconds / 2);
}

const Commands::Table Added{
    {"returning [STEP]", "as the first command: starts past the first fight and the menu tutorial, or at its STEP",
     Returning},
};

}  // namespace

void SkipFirstFight(const Call& call) {
    const auto isLoaded = [] { return World::Find<GameManager>() && GameManager::I().IsInited(); };
    if (!call.driver.WaitUntil(isLoaded, LoadSeconds)) throw CommandError("the game has not started");
    GameData& player = GameData::I();
    player.SetIsDoneTutorialInGame(true);
    if (player.LastSelectFighter()[0] < 0) player.SetLastSelectFighter(std::array{GlobalInfo::DefaultCharacter0});
}
