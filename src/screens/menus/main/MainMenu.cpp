/*
 * Sets up the main menu in Init and keeps one bonus on offer. UpdatePromoBonus tries the kinds in
 * the enumeration's order through Applies and stores the first that holds; OnPromoBonusClicked
 * acts on that stored kind and then chooses anew. While the menu is enabled, the events in
 * BonusEvents renew the choice as well. BonusCaptions and PromoTypeImage are indexed by the same
 * enumeration, so a new or moved kind must be changed in all of them. Pack proposals run apart
 * from this, counted by mVisitCount.
 */
#include "screens/menus/main/MainMenu.h"

#include "app/GameAds.h"
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/player/OfferedReward.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/fighters/FighterPreview.h"
#include "screens/menus/shop/ShopMenu.h"

REGISTER_COMPONENT(MainMenu);

namespace {

constexpr int VisitsPerPackOffer = 3;

// needsAd decides which of the two text fields carries the caption. A kind without a row would
// compile and leave text null.
struct BonusCaption {
    const char* text;
    bool needsAd;
};

// By PromoBonusType.
constexpr std::array<BonusCaption, size_t(MainMenu::PromoBonusType::NUM)> BonusCaptions{{
    {"Daily Gift", false},
    {"Free Coin ", false},
    {"Free Diamond ", false},
    {"Free Diamond ", true},
    {"Free Fighters", true},
    {"Super Gift", true},
    {"Starter Pack", false},
}};

// What changes which bonus applies.
std::array<Event<>*, 4> BonusEvents() {
    return {&IAPManager::EventOnIAPPackRefreshed, &DailyTaskManager::EventDailyRewardUpdated,
            &GameData::EventOnAdsGiftClaimed, &GameData::EventOnCharacterUnlocked};
}

}  // namespace

void MainMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("StartButton", StartButton);
    fields.Add("ShopButton", ShopButton);
    fields.Add("DailyTaskButton", DailyTaskButton);
    fields.Add("CasinoButton", CasinoButton);
    fields.Add("SettingButton", SettingButton);
    fields.Add("PromoBonusButton", PromoBonusButton);
    fields.Add("FightersButton", FightersButton);
    fields.Optional("FusionButton", FusionButton);
    fields.Add("IconFighterButton", IconFighterButton);
    fields.Add("StartIcon", StartIcon);
    fields.Add("IconCharDP", IconCharDP);
    fields.Add("PromoBonusText", PromoBonusText);
    fields.Add("AdsPromoBonusText", AdsPromoBonusText);
    fields.Add("PromoTypeImage", PromoTypeImage);
    // UpdatePromoBonus indexes this list up to BonusKinds, so a shorter one would be read past its
    // end.
    fields.Check(PromoTypeImage.size() == BonusKinds, "PromoTypeImage needs an icon for each kind of bonus");
    fields.Add("PromoBonusArea", PromoBonusArea);
    fields.Add("PromoPackArea", PromoPackArea);
    fields.Add("Hero", Hero);
}

void MainMenu::Awake() {
    const SpriteAsset& icons = GlobalInfo::I().spriteAsset_Android;
    IconFighterButton->sprite = icons.Icon_FighterButton;
    StartIcon->sprite = icons.Icon_Start;
    IconCharDP->sprite = icons.Icon_DP;

    BindButton(StartButton, this, &MainMenu::StartGame);
    BindButton(PromoBonusButton, this, &MainMenu::OnPromoBonusClicked);
    BindButton(ShopButton, this, &MainMenu::Shop);
    BindButton(FightersButton, this, &MainMenu::Fighters);
    BindButton(FusionButton, this, &MainMenu::Fusion);
    BindButton(DailyTaskButton, this, DailyTask);
    BindButton(CasinoButton, this, Casino);
    BindButton(SettingButton, this, Setting);
}

void MainMenu::OnEnable() {
    for (Event<>* event : BonusEvents()) event->Subscribe(this, &MainMenu::UpdatePromoBonus);
    // The exchange sets the flag and yields its old value, so the session is tracked on the first
    // enabling only.
    if (!std::exchange(Session::I().HasVisitMainMenu, true)) GameTracking::TrackGameSession();
}

void MainMenu::OnDisable() {
    // Both loops walk the same list, so whatever is subscribed is also unsubscribed. The events
    // are static and can outlast this menu.
    for (Event<>* event : BonusEvents()) event->Unsubscribe(this);
}

void MainMenu::Init(const ScreenParams&) {
    PromoPackArea->SetActive(GameRemoteConfig::I().MainMenuIAPPromo);
    AudioManager& audio = AudioManager::I();
    // The saved sound and music settings are handed over before the music starts.
    audio.GetVolumeSound(GameData::I().GetSoundStatus());
    audio.GetVolumeMusic(GameData::I().GetMusicStatus());
    audio.PlayMusic(MusicIndex::MAIN);
    ABTestChange();
    GameAds::I().HideBanner();
    Hero->Show(PlayersFighter());
    UpdateShowPack();
    UpdatePromoBonus();
    // What an earlier run won and left unchosen, when the game ended or another screen took over.
    OfferedReward::PayLeftovers();
}

void MainMenu::Update() {
    MenuTutorial::OfferOnMainMenu(*this);
    // What a screen that another took over left unchosen, once the player is back here.
    if (OfferedReward::HasLeftovers() && CanvasManager::GetCurrentMenu().Get() == this) OfferedReward::PayLeftovers();
}

// One remote switch hides both buttons together.
void MainMenu::ABTestChange() {
    const bool shown = !GameRemoteConfig::I().ChangeImageADS;
    DailyTaskButton->SetActive(shown);
    CasinoButton->SetActive(shown);
}

void MainMenu::StartGame() {
    if (!GameRemoteConfig::I().IsUnlockTournament) {
        GoTo(*this, GlobalInfo::UIMenuGameMode);
        return;
    }
    // This path skips the mode menu, so the story mode has to be set here before its screen opens.
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    GameData::I().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::MEDIUM);
    GoTo(*this, GlobalInfo::UIMenuStoryMode);
}

void MainMenu::Fighters() { GoTo(*this, GlobalInfo::UIMenuChooseFighter, {false, "FIGHTER"}); }
void MainMenu::Fusion() { GoTo(*this, GlobalInfo::UIMenuFusion, {Ref<BaseUIMenu>(this)}); }
void MainMenu::DailyTask() { CanvasManager::Push(GlobalInfo::UIPopupDailyTask); }
void MainMenu::Casino() { CanvasManager::Push(GlobalInfo::UIMenuCasino); }
void MainMenu::Setting() { CanvasManager::Push(GlobalInfo::UIPopupSetting); }

void MainMenu::OpenShop(const ScreenParams& params) {
    // The menu leaves only when the shop reports that it opened; otherwise the player stays here.
    if (ShopMenu::Open(params)) Pop();
}

void MainMenu::UpdateShowPack() {
    // The count starts at 0 and goes up on every call, so calls 1, 4 and 7 go on to a draw. A
    // negative first entry in the last selection stops the offer, but the visit still counts.
    if (mVisitCount++ % VisitsPerPackOffer != 0 || GameData::I().LastSelectFighter()[0] < 0) return;
    const GameIAP& packs = GameIAP::I();
    std::vector<std::string> candidates;
    // The first-purchase pack is a candidate while its bonus stands, any other pack while it is
    // not owned.
    for (const std::string& name : GlobalInfo::I().showPacks)
        if (name == GameIAP::FirstPurchasePack ? packs.FirstPurchaseBonus() : !packs.IsOwned(name))
            candidates.push_back(name);
    if (candidates.empty()) return;
    const std::string drawn = Random::Pick(candidates);
    // Drawing the first-purchase pack opens nothing, so such a visit passes without an offer, as
    // it does when a popup is already up.
    if (drawn != GameIAP::FirstPurchasePack && !CanvasManager::IsPopupShown()) OfferPack(drawn);
}

void MainMenu::OfferPack(const std::string& packName) {
    CanvasManager::Push(GlobalInfo::UIPopupIAPPack, {packName, UIIdentifier});
}

void MainMenu::SetCurrentBonusPromoStatus(PromoBonusType promoType, bool status) {
    // The array holds what is switched off, so all false means that every kind is on. NUM is no
    // valid index: at() throws for it.
    sBonusSwitchedOff->at(size_t(promoType)) = !status;
}

// Takes the first match in table order. A locked ADS fighter priced at 3 is passed over, one
// priced at 1 is returned.
int MainMenu::HasPromoFreeChar() {
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records)
        if (fighter.price_type == CurrencyType::ADS && fighter.unlock_price <= 1 &&
            !GameData::I().IsUnlockedFighter(fighter.id))
            return fighter.id;
    // Finding none switches the kind off, so Applies does not search the table again for the rest
    // of the run.
    SetCurrentBonusPromoStatus(PromoBonusType::AdsCharacter, false);
    return NoFighter;
}

bool MainMenu::Applies(PromoBonusType kind) {
    using enum PromoBonusType;
    GameData& player = GameData::I();
    // Read before the switch, so kind must be below NUM or at() throws. The loop in
    // UpdatePromoBonus keeps to that bound.
    const bool switchedOn = !sBonusSwitchedOff->at(size_t(kind));
    switch (kind) {
        case DailyReward: return DailyTaskManager::I().HasDailyReward();
        case FreeCoin: return player.NextFreeZenieTime() <= Utility::GetCurrentTime();
        case FreeDiamond: return player.NextFreeDiamondTime() <= Utility::GetCurrentTime();
        case AdsDiamond: return GameAds::I().IsRewardAvailable() && switchedOn;
        // The switch is tested first, which spares the search once it is off.
        case AdsCharacter: return switchedOn && HasPromoFreeChar() != NoFighter;
        case AdsGift: return player.CanClaimAdsGift();
        case StarterPack: return !GameIAP::I().IsOwned(GameIAP::STARTER_Pack);
        case NUM: break;
    }
    return false;
}

void MainMenu::UpdatePromoBonus() {
    // If no daily gift or free coin is due but a free diamond is, the loop stops at 2, and the
    // caption is "Free Diamond " without an ad. If nothing applies, it ends at 7, which is NUM.
    size_t kind = 0;
    while (kind < BonusKinds && !Applies(PromoBonusType(kind))) ++kind;
    mCurrentBonusPromoType = PromoBonusType(kind);
    PromoBonusArea->SetActive(kind < BonusKinds);
    // Past this point kind is a valid index for the icons and captions.
    if (kind == BonusKinds) return;

    for (size_t i = 0; i < BonusKinds; ++i) PromoTypeImage[i]->SetActive(i == kind);
    const BonusCaption& caption = BonusCaptions[kind];
    PromoBonusText->SetActive(!caption.needsAd);
    AdsPromoBonusText->SetActive(caption.needsAd);
    (caption.needsAd ? AdsPromoBonusText : PromoBonusText)->SetText(caption.text);
}

void MainMenu::OnPromoBonusClicked() {
    using enum PromoBonusType;
    switch (mCurrentBonusPromoType) {
        case DailyReward: CanvasManager::Push(GlobalInfo::UIPopupDailyGift); break;
        case FreeCoin: OpenShop({ShopMenu::eShopMenuType::Gold}); break;
        case FreeDiamond: OpenShop({ShopMenu::eShopMenuType::Diamond}); break;
        case AdsDiamond: CanvasManager::Push(GlobalInfo::UIPopupAdsDiamond); break;
        case AdsCharacter:
            // Searched again, because the fighter may have been unlocked since the offer was
            // painted. If none is left, the search switches the kind off and the update below
            // moves on to another.
            if (const int id = HasPromoFreeChar(); id != NoFighter)
                CanvasManager::Push(GlobalInfo::UIPopupBuyFighter, {id});
            break;
        case AdsGift: CanvasManager::Push(GlobalInfo::UIPopupAdsGift); break;
        case StarterPack: OfferPack(GameIAP::STARTER_Pack); break;
        case NUM: break;
    }
    UpdatePromoBonus();
}
