// What the unlock button shows. What it does is in FighterUnlockPress.cpp.
#include "screens/menus/fighters/FighterUnlockButton.h"

#include "app/GameAds.h"
#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigFighter.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/fighters/FighterUnlock.h"
#include "screens/menus/fighters/RouteLook.h"
#include "screens/store/EffectTimeCounterAds.h"

REGISTER_COMPONENT(FighterUnlockButton);

namespace {

// OnEnable and OnDisable both walk this one list, so an event added here is subscribed and
// unsubscribed alike.
std::array<Event<>*, 3> ProgressEvents() {
    return {&GameData::EventOnCharacterUnlocked, &GameAds::UpdateProgressADS,
            &GameRemoteConfig::EventOnFighterPricesChanged};
}

}  // namespace

void FighterUnlockButton::Fields(FieldList& fields) {
    fields.Add("surface", surface);
    fields.Add("BuyButton", BuyButton);
    fields.Add("PriceText", PriceText);
    fields.Add("Icon", Icon);
    fields.Add("LoadingIconAds", LoadingIconAds);
    fields.Add("ProgressBar", ProgressBar);
    fields.Add("labelMargin", labelMargin);
    fields.Add("labelMarginWithIcon", labelMarginWithIcon);
}

void FighterUnlockButton::Awake() { BindGuardedButton(BuyButton, this, &FighterUnlockButton::OnBuyButtonClicked); }

void FighterUnlockButton::OnEnable() {
    for (Event<>* event : ProgressEvents()) event->Subscribe(this, &FighterUnlockButton::OnProgress);
    // Events raised while the button was disabled did not reach it, so it catches up here. Before
    // the first Bind there is no fighter, and the button is just hidden.
    UpdateBuyButton();
}

void FighterUnlockButton::OnDisable() {
    for (Event<>* event : ProgressEvents()) event->Unsubscribe(this);
}

// May be called again to show another fighter. Only the record's address is kept, so the record
// must outlive the binding.
void FighterUnlockButton::Bind(const ConfigFighterRecord& fighter, BaseUIMenu& screen) {
    mFighter = &fighter;
    mScreen = screen;
    UpdateBuyButton();
}

void FighterUnlockButton::OnProgress() {
    UpdateBuyButton();
    // Raised after the repaint, so listeners find the button up to date. Bind and OnEnable repaint
    // without raising it.
    onChanged.Raise();
}

void FighterUnlockButton::UpdateBuyButton() {
    const bool locked = mFighter && !GameData::I().IsUnlockedFighter(mFighter->id);
    BuyButton->SetActive(locked);
    if (!locked) return;

    const RouteLook& look = RouteLook::Of(mFighter->price_type);
    BuyButton->GetImage()->sprite = look.button;
    SetInteractable(*BuyButton, IsInteractable());
    Icon->sprite = look.icon;
    LoadingIconAds->SetActive(look.iconOnButton);

    // Label supplies texts with live figures or prices; where it has none, the fixed label of the
    // price type's look is used.
    PriceText->SetText(Label().value_or(look.label));
    PriceText->color = look.ink;
    RectTransform& label = PriceText->Rect();
    // Only the left margin changes, to make room for the icon; the other three offsets are read
    // and written back as they were.
    label.SetOffsets({look.iconOnButton ? labelMarginWithIcon : labelMargin, label.OffsetMin().y}, label.OffsetMax());

    const std::optional<int> progress = Progress();
    // The parent is switched rather than the bar, so whatever surrounds the bar disappears with
    // it.
    ProgressBar->Obj().Parent()->SetActive(progress.has_value());
    // A progress of 3 towards 12 fills a quarter, and anything beyond the target stays at full.
    // The lower bound of 1 keeps a price of 0 from dividing by zero.
    if (progress) ProgressBar->fillAmount = Clamp01(float(*progress) / float(std::max(mFighter->unlock_price, 1)));
}

bool FighterUnlockButton::IsInteractable() const {
    using enum CurrencyType;
    const CurrencyType route = mFighter->price_type;
    // A card's tournament button stays pressable: its hint is the way to the mode selection.
    return route != COMING_SOON && route != FUSION && !(IsCard() && route == PERSONAL_HERO_PACK);
}

// Only STORY_MAP and ADS_02 have a progress bar; an ADS fighter shows its count in the label
// alone. For ADS_02 a card uses the overall ad count, and elsewhere the count belongs to this
// fighter.
std::optional<int> FighterUnlockButton::Progress() const {
    if (mFighter->price_type == CurrencyType::STORY_MAP) return GameData::I().GetStoryModeProgress();
    if (mFighter->price_type != CurrencyType::ADS_02) return {};
    return IsCard() ? GameAds::I().GetRewardAdsViewNumber() : GameData::I().GetAdsUnlockProgress(mFighter->id);
}

// An empty result makes the caller use the fixed label. Types that are meant to do so return
// quietly, while those that reach the end also log a warning.
std::optional<std::string> FighterUnlockButton::Label() const {
    using enum CurrencyType;
    const int price = mFighter->unlock_price;
    // A card puts the figure first, as in 500 and then the icon; elsewhere the icon leads.
    const auto priceIn = [&](const char* icon) {
        return IsCard() ? fmt::format("{}  {}", price, icon) : fmt::format("{}  {}", icon, price);
    };
    switch (mFighter->price_type) {
        case ZENIE: return priceIn(GlobalInfo::IconGold4);
        case DIAMOND: return priceIn(GlobalInfo::IconDiamond5);
        case ADS: return FighterUnlock::AdCountLabel(*mFighter);
        case WIN: return fmt::format("{}/{} Wins", GameData::I().GetWinCount(), price);
        case REAL_MONEY: return PackLabel();
        case CASINO: return IsCard() ? std::nullopt : std::optional<std::string>("Availible in\nLucky spin");
        // Progress has a value for this type and for ADS_02, which the dereference relies on.
        // Dropping either type there would break its label here.
        case STORY_MAP: return fmt::format("Match Played {}/{}", *Progress(), price);
        case ADS_02: return fmt::format("Videos Watched {}/{}", *Progress(), price);
        case PERSONAL_HERO_PACK:
            if (!IsCard()) return SinglePackLabel();
            // On a card this type goes on to the warning below and ends with the fixed label.
            break;
        case TOURNAMENT:
        case DAILY_GIFT:
        case FREE_RANDOM_ADS:
        case COMING_SOON:
        case FUSION: return {};
        default: break;
    }
    Log::Warning("Unhandle price type");
    return {};
}

// A fighter's own pack is looked up under the fighter's name, and only for a card.
const PackageInfo* FighterUnlockButton::OwnPack() const {
    return IsCard() ? GameIAP::I().FindPackage(mFighter->name) : nullptr;
}

// The price of the fighter's own pack comes first. Failing that, a card shows the title of a pack
// that holds the fighter, and other surfaces show a fixed call to get it, even if no pack was
// found and the error was logged.
std::optional<std::string> FighterUnlockButton::PackLabel() const {
    if (const PackageInfo* own = OwnPack()) return own->DisplayPrice;
    const PackageInfo* pack = FighterUnlock::FindPack(mFighter->id, FighterUnlock::Packs::ButUniversal);
    if (!pack) Log::Error(NoPackError);
    if (!IsCard()) return mFighter->ConfigSex ? "GET HER" : "GET HIM";
    if (pack) return pack->Title;
    return {};
}

// Shows the price of the package that is active at the moment. If the fighter is in no such pack,
// the error is logged and the button keeps its fixed label.
std::optional<std::string> FighterUnlockButton::SinglePackLabel() const {
    if (const ActivePackageInfo* pack = GameIAP::GetSingleCharPack(mFighter->id))
        return pack->CurrentActivePackage().DisplayPrice;
    Log::Error("ERROR character is not in single char pack");
    return {};
}
