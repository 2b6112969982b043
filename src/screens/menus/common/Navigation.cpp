#include "screens/menus/common/Navigation.h"

#include <fmt/format.h>

#include "app/ScreenIds.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ui/CanvasManager.h"

Ref<BaseUIMenu> GoTo(BaseUIMenu& from, std::string_view identifier, const ScreenParams& params) {
    // A popup belongs to the menu beneath it, which a way to another menu leaves as well; kept, it would be open
    // twice once the way leads back to it.
    const Ref<BaseUIMenu> beneath =
        from._UILayer == eUILayer::Popup ? CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu) : nullptr;
    const Ref<BaseUIMenu> next = CanvasManager::Push(identifier, params);
    if (!next) return next;
    // A push on the Menu layer has already closed a popup.
    if (from.IsLive()) from.Pop();
    if (beneath && next->_UILayer == eUILayer::Menu && beneath->IsLive()) beneath->Pop();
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
