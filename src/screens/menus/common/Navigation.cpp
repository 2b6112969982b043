#include "screens/menus/common/Navigation.h"

#include <fmt/format.h>

#include "app/ScreenIds.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ui/CanvasManager.h"

Ref<BaseUIMenu> GoTo(BaseUIMenu& from, std::string_view identifier, const ScreenParams& params) {
    const Ref<BaseUIMenu> next = CanvasManager::Push(identifier, params);
    // A push on the Menu layer has already closed a popup.
    if (next && from.IsLive()) from.Pop();
    return next;
}

bool IsTournamentOpen() {
    const int stage = GameRemoteConfig::I().levelUnlockTournament;
    if (GameData::I().GetStoryModeProgress() >= stage) return true;
    CanvasManager::Push(ScreenIds::UIPopupMessageTournament,
                        {"Tournament", fmt::format("Win Stage {} to unlock Tournament.", stage), Action(), Action()});
    return false;
}

const char* EnterTournament() {
    GameData::I().SetCurrentGameMode(GameMode::TOURNAMENT);
    return TournamentManager::I().IsInTournament() ? ScreenIds::UIMenuTournament : ScreenIds::UIMenuChooseFighter;
}

void GoToTournament(BaseUIMenu& from) { GoTo(from, EnterTournament()); }
