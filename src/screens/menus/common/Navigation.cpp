#include "screens/menus/common/Navigation.h"

#include "app/ScreenIds.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "framework/ui/CanvasManager.h"

Ref<BaseUIMenu> GoTo(BaseUIMenu& from, std::string_view identifier, const ScreenParams& params) {
    const Ref<BaseUIMenu> next = CanvasManager::Push(identifier, params);
    // A push on the Menu layer has already closed a popup.
    if (next && from.IsLive()) from.Pop();
    return next;
}

void GoToTournament(BaseUIMenu& from) {
    GameData::I().SetCurrentGameMode(GameMode::TOURNAMENT);
    GoTo(from, TournamentManager::I().IsInTournament() ? ScreenIds::UIMenuTournament : ScreenIds::UIMenuChooseFighter);
}
