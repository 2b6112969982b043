/*
 * Draws a fighter's record on a card. SetData stores a pointer to the record before anything else,
 * because the helpers for background, figure and unlocked mark read it from there. The record is
 * not copied, so it must outlive the card. SetData leaves the colour of MaskImageBG alone, and
 * callers follow it with Tint. After that, OnEnable and the unlock button's event bring the
 * unlocked mark up to date.
 */
#include "screens/menus/shop/ShopCharacterItem.h"

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigFighter.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/menus/fighters/FighterStats.h"
#include "screens/menus/fighters/FighterUnlockButton.h"

REGISTER_COMPONENT(ShopCharacterItem);

namespace {

using Tinting = ShopCharacterItem::Tinting;

constexpr float FigureScale = 0.65f;
constexpr Vec2 FigurePosition{0, -35};

// The entries of `GlobalInfo::HeroBackgroundColor` and of `GlobalInfo::HeroBackground`.
enum TintIndex { FreeTint, GoldTint, DiamondTint, AdsTint, PackTint };
// The order differs from TintIndex: gold is 1 there and 2 here, so an index for one list is wrong
// for the other.
enum GroundIndex { FreeGround, OtherGround, GoldGround, DiamondGround, PackGround };

// The field `from` is the earliest occasion that colours the route; later ones do so too.
struct RouteTint {
    CurrencyType route;
    TintIndex tint;
    Tinting from;
};

constexpr RouteTint RouteTints[]{
    {CurrencyType::ZENIE, GoldTint, Tinting::Suggestion},
    {CurrencyType::DIAMOND, DiamondTint, Tinting::Suggestion},
    {CurrencyType::ADS, AdsTint, Tinting::Suggestion},
    {CurrencyType::CASINO, AdsTint, Tinting::Suggestion},
    {CurrencyType::REAL_MONEY, PackTint, Tinting::Suggestion},
    {CurrencyType::PERSONAL_HERO_PACK, PackTint, Tinting::Suggestion},
    {CurrencyType::COMING_SOON, PackTint, Tinting::NewPrices},
    {CurrencyType::FUSION, PackTint, Tinting::NewPrices},
    {CurrencyType::DAILY_GIFT, GoldTint, Tinting::NewCard},
    {CurrencyType::TOURNAMENT, DiamondTint, Tinting::NewCard},
    {CurrencyType::STORY_MAP, DiamondTint, Tinting::NewCard},
    {CurrencyType::ADS_02, AdsTint, Tinting::NewCard},
    {CurrencyType::FREE_RANDOM_ADS, AdsTint, Tinting::NewCard},
};

// Routes without a ground of their own, such as ADS or FUSION, share OtherGround.
GroundIndex GroundOf(const ConfigFighterRecord& fighter) {
    if (fighter.price_type == CurrencyType::ZENIE) return fighter.IsFree() ? FreeGround : GoldGround;
    if (fighter.price_type == CurrencyType::DIAMOND) return DiamondGround;
    return fighter.price_type == CurrencyType::REAL_MONEY ? PackGround : OtherGround;
}

}  // namespace

void ShopCharacterItem::Fields(FieldList& fields) {
    fields.Add("MaskImageBG", MaskImageBG);
    fields.Add("CharacterImage", CharacterImage);
    fields.Add("CharacterName", CharacterName);
    fields.Add("Stats", Stats);
    fields.Add("Unlock", Unlock);
    fields.Add("UnlockedObject", UnlockedObject);
    fields.Optional("BGAvatar", BGAvatar);
    fields.Optional("RankImage", RankImage);
    fields.Add("RankIcons", RankIcons);
}

void ShopCharacterItem::Awake() { Unlock->onChanged.Subscribe(this, &ShopCharacterItem::UpdateUnlocked); }

void ShopCharacterItem::SetData(const ConfigFighterRecord& record, BaseUIMenu& parentMenu) {
    mConfig = &record;
    Obj().name = record.name;
    CharacterName->SetText(record.name);
    if (BGAvatar) UpdateBGAvatar();
    if (RankImage) {
        // A fighter without a rank hides the image; the else case needs no icon, as the next
        // SetData with a rank sets one.
        RankImage->SetActive(record.rank != RankType::None);
        if (record.rank != RankType::None) RankImage->sprite = RankIcons[size_t(record.rank)];
    }
    ShowFigure();
    Stats->Show(record);
    Unlock->Bind(record, parentMenu);
    UpdateUnlocked();
}

void ShopCharacterItem::Tint(Tinting occasion) {
    const auto entry = std::ranges::find(RouteTints, mConfig->price_type, &RouteTint::route);
    // FUSION starts at NewPrices, so a Suggestion (0 < 1) returns here and the card keeps the
    // colour it had, while a NewCard (2) goes on to colour it. A route missing from the table is
    // left alone as well.
    if (entry == std::end(RouteTints) || occasion < entry->from) return;
    // This goes by tint, not by route: a DAILY_GIFT fighter with an unlock price of 0 gets
    // FreeTint just as a ZENIE one does.
    const bool isFree = entry->tint == GoldTint && mConfig->unlock_price == 0;
    MaskImageBG->color = GlobalInfo::I().HeroBackgroundColor[isFree ? FreeTint : entry->tint];
}

void ShopCharacterItem::UpdateUnlocked() {
    // OnEnable can come before the first SetData, when there is no record to ask about yet.
    if (mConfig) UnlockedObject->SetActive(GameData::I().IsUnlockedFighter(mConfig->id));
}

void ShopCharacterItem::UpdateProgress() { Unlock->UpdateBuyButton(); }

void ShopCharacterItem::UpdateProgressADS02() {
    UpdateUnlocked();
    UpdateProgress();
}

void ShopCharacterItem::UpdateBGAvatar() {
    const GlobalInfo& info = GlobalInfo::I();
    // Both the remote switch and a rank are needed; otherwise the ground follows the unlock route.
    const bool byRank = GameRemoteConfig::I().IsShowRank && mConfig->rank != RankType::None;
    BGAvatar->sprite = byRank ? info.BG_Ranks_Shop[size_t(mConfig->rank)] : info.HeroBackground[GroundOf(*mConfig)];
    // A card can be bound again, so white has to undo the colour that an earlier rank may have
    // left.
    BGAvatar->color = byRank ? info.BG_Ranks_Color[size_t(mConfig->rank)] : Colors::White;
}

void ShopCharacterItem::ShowFigure() {
    CharacterImage->sprite = mConfig->avatar_full;
    CharacterImage->Rect().SetPivot(mConfig->avatar_full->pivot);
    // The sprite must be set by now, since the native size comes from it.
    CharacterImage->SetNativeSize(FigureScale);
    CharacterImage->Rect().SetAnchoredPosition(FigurePosition);
}
