// What a press of the unlock button does, route by route.
#include "app/GameAds.h"
#include "app/ScreenIds.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigFighter.h"
#include "engine/base/Log.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/MessagePopup.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/fighters/FighterUnlock.h"
#include "screens/menus/fighters/FighterUnlockButton.h"
#include "screens/menus/modes/GameModeMenu.h"
#include "screens/menus/wheel/CasinoRewards.h"
#include "screens/store/EffectTimeCounterAds.h"

namespace {

// The stage whose boss is the story's prize, counted from 0.
constexpr int StoryPrizeStage = 35;

// The popup's third parameter is left empty and onYes goes in the fourth, so an answer other than
// yes has no action attached here.
void Ask(const char* title, const char* question, Action onYes) {
    CanvasManager::Push(ScreenIds::UIPopupMessage, {title, question, Action(), std::move(onYes)});
}

}  // namespace

void FighterUnlockButton::OnBuyButtonClicked() {
    using enum CurrencyType;
    // Before Bind there is no fighter, and a fighter unlocked since the last repaint needs no
    // route, so the press ends here. The handlers below rely on this check when they dereference
    // mFighter.
    if (!mFighter || GameData::I().IsUnlockedFighter(mFighter->id)) return;
    const CurrencyType route = mFighter->price_type;
    // Only these four routes click here. A route added to the switch stays silent at this point
    // unless it is listed too.
    if (route == CASINO || route == DAILY_GIFT || route == TOURNAMENT || route == STORY_MAP)
        PlayMenuSound(MenuSoundIndex::CLICK);
    switch (route) {
        case ZENIE:
        case DIAMOND: BuyWithCurrency(); break;
        case ADS: WatchUnlockAd(); break;
        // On a card the press only reports the running total; on the selection screen it plays an
        // ad.
        case ADS_02: IsCard() ? ShowVideoTotal() : WatchUnlockAd(); break;
        case FREE_RANDOM_ADS: WatchGiftAd(); break;
        // A fighter with a pack of its own goes straight to the purchase; otherwise the press
        // opens the offer of a pack found for that fighter.
        case REAL_MONEY: OwnPack() ? TakeOwnPack() : OpenPack(); break;
        case CASINO: CanvasManager::Push(ScreenIds::UIMenuCasino); break;
        case DAILY_GIFT: CanvasManager::Push(ScreenIds::UIPopupDailyGift); break;
        case TOURNAMENT: ShowTournamentHint(); break;
        case STORY_MAP: ShowStoryHint(); break;
        case PERSONAL_HERO_PACK:
            if (!IsCard()) TakeSinglePack();
            break;
        case FUSION:
            // A card passes an empty first parameter, which keeps the fighter's id in second
            // place.
            CanvasManager::Push(ScreenIds::UIMenuFusion,
                                {IsCard() ? ScreenParam() : ScreenParam(mScreen), mFighter->id});
            break;
        // A route with no case, such as WIN, leaves the press without effect.
        default: break;
    }
}

void FighterUnlockButton::BuyWithCurrency() {
    // The unlock may bind this button to another fighter.
    const int id = mFighter->id;
    if (FighterUnlock::Purchase(*mFighter, mScreen->UIIdentifier)) FighterUnlock::Announce(id);
}

// The callback runs later, so it carries its own copy of the id and does not read mFighter again.
// When the fighter is still locked, OnProgress runs alone, since the view may have brought the
// unlock closer.
void FighterUnlockButton::WatchUnlockAd() {
    const int id = mFighter->id;
    FighterUnlock::WatchAdFor(*this, LoadingIconAds, id, mScreen->UIIdentifier, [this, id](bool unlocked) {
        if (unlocked) FighterUnlock::Announce(id);
        OnProgress();
    });
}

// The ad earns a random prize, not the bound fighter. The draw waits until the ad has been earned,
// and openGift captures nothing, so it does not depend on what this button shows by then.
void FighterUnlockButton::WatchGiftAd() {
    const auto openGift = [] {
        const auto& prizes = *CasinoRewards::sCharacterFreeRandom;
        const CasinoRewardConfig& prize = prizes[CasinoRewards::Draw(prizes)];
        CanvasManager::Push(ScreenIds::UIPopupRewardGift, {prize.type, prize.amount(), nullptr});
    };
    WatchAd(*this, LoadingIconAds, {.location = mScreen->UIIdentifier, .onEarned = openGift});
}

void FighterUnlockButton::OpenPack() {
    if (const PackageInfo* pack = FighterUnlock::FindPack(mFighter->id, FighterUnlock::Packs::All))
        CanvasManager::Push(ScreenIds::UIPopupIAPPack, {pack->PackageName, mScreen->UIIdentifier});
    else
        Log::Error(NoPackError);
}

void FighterUnlockButton::TakeOwnPack() {
    const int id = mFighter->id;
    // Stored before the purchase starts, so it is in place whenever the result arrives. A failed
    // purchase does not undo it here.
    GameData::I().SetLastBuySingleFighter(id);
    const auto onTaken = [id](bool success, const std::string&) {
        if (success) FighterUnlock::Announce(id);
    };
    // The pack is asked for by the fighter's name, where TakeSinglePack passes a package name.
    GameIAP::I().TakePack(mFighter->name, onTaken, mScreen->UIIdentifier);
}

void FighterUnlockButton::TakeSinglePack() {
    // The empty callback means that no unlock is announced from here, unlike in TakeOwnPack.
    if (const ActivePackageInfo* pack = GameIAP::GetSingleCharPack(mFighter->id))
        GameIAP::I().TakePack(pack->CurrentActivePackage().PackageName, {}, mScreen->UIIdentifier);
    else
        Log::Error("ERROR character is not in any char pack");
}

void FighterUnlockButton::ShowTournamentHint() {
    const char* title = "Tournament Reward!";
    if (!IsCard()) {
        MessagePopup::Show(title, "Defeat tournament hard mode to get amazing Super Hero!");
        return;
    }
    Ask(title, "Defeat tournament hard mode to get amazing Super Hero!\n\nDo you want to join Tournament?",
        [screen = mScreen] {
            // Mode and difficulty are set on the menu that GoTo hands back, so it must be open
            // first.
            const Ref<GameModeMenu> modes = GoTo(*screen, ScreenIds::UIMenuGameMode).As<GameModeMenu>();
            modes->SelectMode(GameMode::TOURNAMENT);
            modes->ApplyDifficulty(GameDifficult::HARD);
        });
}

void FighterUnlockButton::ShowStoryHint() {
    const char* title = "Story Mode Reward!";
    if (!IsCard()) {
        MessagePopup::Show(title, "Defeat Boss at Story Mode Stage 36 to reward Super Hero.");
        return;
    }
    Ask(title, "Defeat Boss at Story Mode Stage 36 to get Super Hero.\n\nLet's play!", [screen = mScreen] {
        GameData::I().SetCurrentGameMode(GameMode::STORY);
        // Index 35 is the "Stage 36" of both messages; a change to one must be carried to the
        // others.
        GoTo(*screen, ScreenIds::UIMenuStoryMode, {StoryPrizeStage});
    });
}

// The view count is the player's total, not one kept for this fighter. With a price of 10 and 4
// views the text ends in "4/10", as {0} is used twice.
void FighterUnlockButton::ShowVideoTotal() {
    MessagePopup::Show("Total Video Reward!",
                       fmt::format("Watch a total of {0} video to get Super Hero!\n Current progress: {1}/{0}",
                                   mFighter->unlock_price, GameAds::I().GetRewardAdsViewNumber()));
}
