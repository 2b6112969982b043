/*
 * Shows the bracket and the ways on from it. Init redraws everything from TournamentManager and
 * then settles on one of three states, running, won or lost, which decides the buttons. Next sets
 * up the coming fight, while claim, quit and replay first go through ClaimReward, whose result
 * decides whether this menu moves on at once.
 */
#include "screens/menus/tournament/TournamentMenu.h"

#include <fmt/format.h>

#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "data/modes/TournamentManager.h"
#include "data/packs/GameIAP.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/tournament/TournamentCharacterItem.h"

REGISTER_COMPONENT(TournamentMenu);

// Indexed by CurrentRound, from 0 with sixteen entrants to 4 with the champion found. Another
// round would need a name here, as at throws past the end.
constexpr std::array RoundNames{"ROUND OF 16", "QUARTER-FINAL", "SEMI-FINAL", "FINAL", "CHAMPION"};

void TournamentMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("FighterItems", FighterItems);
    // PaintBracket pairs cards with entrants by index and treats the first card apart, so it
    // relies on this count.
    fields.Check(FighterItems.size() == TournamentManager::MaxParticipation, "FighterItems needs sixteen cards");
    fields.Add("Lines", Lines);
    fields.Add("BackButton", BackButton);
    fields.Add("NextButton", NextButton);
    fields.Add("ReplayButton", ReplayButton);
    fields.Add("ClaimButton", ClaimButton);
    fields.Add("QuitButton", QuitButton);
    fields.Add("GoldCup", GoldCup);
    fields.Add("Champion", Champion);
    fields.Add("EventTag", EventTag);
    fields.Add("ChampionBackgroundAvatar", ChampionBackgroundAvatar);
    fields.Add("ChampionAvatar", ChampionAvatar);
    fields.Add("RoundText", RoundText);
    fields.Add("RewardAmount", RewardAmount);
}

void TournamentMenu::Awake() {
    BindButton(BackButton, this, &TournamentMenu::BackToPreviousMenu, MenuSoundIndex::BACK);
    BindButton(NextButton, this, &TournamentMenu::Next);
    BindButton(ReplayButton, this, &TournamentMenu::Replay);
    // Claim and quit share a handler, since FinishTournament leaves with or without a prize.
    BindButton(ClaimButton, this, &TournamentMenu::FinishTournament, MenuSoundIndex::CHOOSE);
    BindButton(QuitButton, this, &TournamentMenu::FinishTournament, MenuSoundIndex::CHOOSE);
}

void TournamentMenu::Init(const ScreenParams&) {
    AudioManager::I().PlayMusic(MusicIndex::MAIN);
    UpdateUI();
    // A tournament with no opponent left to meet does not count as running. Of the three flags
    // exactly one is true.
    const bool isRunning = TournamentManager::I().IsInTournament() && TournamentManager::I().GetOpponent();
    const bool isWon = !isRunning && TournamentManager::I().CanClaimReward();
    const bool isLost = !isRunning && !isWon;
    NextButton->SetActive(isRunning);
    ClaimButton->SetActive(isWon);
    QuitButton->SetActive(isLost);
    ReplayButton->SetActive(isLost);
    // After a defeat quit takes the place of back, so that the way out runs through
    // FinishTournament.
    BackButton->SetActive(!isLost);
}

void TournamentMenu::HandleSafeChoice() {
    // The order matters: after a win both claim and back are showing, and claim has to be the one
    // pressed.
    for (const Ref<Button>& button : {ClaimButton, QuitButton, BackButton})
        if (button->Obj().IsActiveSelf()) return button->Press();
}

void TournamentMenu::UpdateUI() {
    const TournamentManager& tournament = TournamentManager::I();
    const std::vector<RewardData>& rewards = GlobalInfo::I().GetConfigGameMode(GameMode::TOURNAMENT).Rewards;
    RewardAmount->SetText(
        fmt::format("Reward : {}", rewards.at(size_t(tournament.GetCurrentDifficult())).CurrentAmount()));
    EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());
    RoundText->SetText(RoundNames.at(tournament.CurrentRound()));
    PaintBracket();
    PaintChampion();
}

void TournamentMenu::PaintBracket() {
    const GlobalInfo& info = GlobalInfo::I();
    // Everything returns to the undecided look first, because the cards only light their own paths
    // and do not dim the others.
    for (const Ref<Image>& image : Lines->GetComponentsInChildren<Image>()) {
        const bool isIcon = image->Obj().name == TournamentCharacterItem::IconName;
        image->color = isIcon ? info.TournamentNodeColor : info.TournamentLoseColor;
        if (isIcon) image->sprite = info.TournamentNodeStatus[0];
    }
    const std::vector<int>& entrants = TournamentManager::I().GetRoundFighters(0);
    // Also counts each entrant's wins, which the sort below depends on.
    for (size_t i = 0; i < FighterItems.size(); ++i) FighterItems[i]->SetFighter(entrants[i]);

    // Both fighters of a match paint its icon. The winner has the last word, but for the match that the player lost.
    std::vector<Ref<TournamentCharacterItem>> others(FighterItems.begin() + 1, FighterItems.end());
    // Fewest wins paint first. In a match between entrants with 0 and 1 wins, the loser sets the
    // lost sprite and the winner then replaces it.
    std::ranges::sort(others, {}, [](const auto& card) { return card->WinCount; });
    for (const Ref<TournamentCharacterItem>& card : others) card->UpdateUI();
    // The first card is the player's. Painted last, it puts the lost sprite back on the match
    // where the player went out.
    FighterItems[0]->UpdateUI();
}

void TournamentMenu::PaintChampion() {
    const bool isDecided = TournamentManager::I().IsTournamentEnded();
    GoldCup->SetActive(!isDecided);
    Champion->SetActive(isDecided);
    // The winner is asked for only once there is one; until then the cup stands in that place.
    if (!isDecided) return;
    const ConfigFighterRecord& winner = ConfigDataManager::Fighter(TournamentManager::I().GetWinTournamentCharacter());
    ChampionAvatar->sprite = winner.avatar_full;
    ChampionBackgroundAvatar->color = winner.BackgroundColor;
}

void TournamentMenu::Next() {
    const TournamentManager& tournament = TournamentManager::I();
    // Both fighters are set before the popup opens, so that they are in place for whatever follows
    // it.
    GameManager::I().P1FighterID[0] = tournament.GetPlayerIds().at(0);
    // value() throws without an opponent. Init shows this button only while there is one.
    GameManager::I().P2FighterID[0] = tournament.GetOpponent().value();
    CanvasManager::Push(GlobalInfo::UIPopupBooster);
}

void TournamentMenu::BackToPreviousMenu() {
    // The prize of an ad that was closed early comes late, and the player may have left by then.
    if (!IsLive()) return;
    // With the flag on, the story map shows its tournament button, so the player returns there.
    GoTo(*this, GameRemoteConfig::I().IsUnlockTournament ? GlobalInfo::UIMenuStoryMode : GlobalInfo::UIMenuGameMode);
}

void TournamentMenu::FinishTournament() {
    // When ClaimReward returns true, leaving is up to the callback; on false the menu leaves here.
    if (!TournamentManager::I().ClaimReward([this] { BackToPreviousMenu(); })) BackToPreviousMenu();
}

void TournamentMenu::Replay() {
    // The callback is empty because no step is to follow a claim here. A new tournament is entered
    // only when ClaimReward returns false.
    if (!TournamentManager::I().ClaimReward({})) GoToTournament(*this);
}
