/*
 * Presents a booster as enabled, ready to use or free for an ad, according to the player's data. A
 * press goes to UseBooster, which switches on a booster in stock or turns to ShowAds when there is
 * none. Either way UpdateUI redraws the offer afterwards, and it also runs each time the component
 * is enabled.
 */
#include "screens/menus/fighters/BoosterOffer.h"

#include "app/AnimationIndex.h"
#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "engine/base/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/EffectTimeCounterAds.h"

REGISTER_COMPONENT(BoosterOffer);

void BoosterOffer::Fields(FieldList& fields) {
    fields.Add("type", type);
    fields.Add("location", location);
    fields.Add("indent", indent);
    fields.Add("pulses", pulses);
    fields.Add("UseButton", UseButton);
    fields.Add("ButtonText", ButtonText);
    fields.Add("RemainText", RemainText);
    fields.Add("LoadingIconAds", LoadingIconAds);
    fields.Add("Tick", Tick);
    fields.Add("EnabledMark", EnabledMark);
}

void BoosterOffer::Awake() { BindGuardedButton(UseButton, this, &BoosterOffer::UseBooster); }

void BoosterOffer::UpdateUI() {
    const GameData& player = GameData::I();
    const bool enabled = player.IsBoosterEnabled(type);
    const bool owned = player.HasBooster(type);
    // An enabled booster with none left in stock still reads "Enabled", not "Free", so no ad is
    // offered while it is on.
    const bool byAd = !owned && !enabled;
    // A permanent booster has no count to show.
    RemainText->SetText(player.IsPermanentBooster(type) ? "" : fmt::format("Remain:{}", player.GetBoosterNum(type)));
    SetInteractable(*UseButton, !enabled);
    // The bool serves as the index: 0 when the booster isn't owned, 1 when it is.
    UseButton->GetImage()->sprite = GlobalInfo::I().spriteButtons[owned];
    ButtonText->SetText(byAd ? "Free" : indent + (enabled ? "Enabled" : "Use"));
    LoadingIconAds->SetActive(byAd);
    Tick->SetActive(!byAd);
    EnabledMark->SetActive(enabled);
    if (pulses)
        UseButton->GetComponent<Animator>()->Play(enabled ? AnimationIndex::AnimUIScaleNormal
                                                          : AnimationIndex::AnimUIScale);
}

void BoosterOffer::UseBooster() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    // UpdateUI has already disabled the button for an enabled booster, so an empty stock here
    // means the offer is the ad.
    if (!GameData::I().HasBooster(type)) return ShowAds();
    GameData::I().UseBooster(type);
    UpdateUI();
}

void BoosterOffer::ShowAds() {
    // The stock is filled before the booster is used, since UseBooster is otherwise called only
    // when the player has one.
    const auto grant = [this] {
        GameData::I().GainBooster(type, BoostersPerAd);
        GameData::I().UseBooster(type);
        UpdateUI();
    };
    // Only an earned ad grants anything; no fallback is passed for the other outcomes.
    WatchAd(*this, LoadingIconAds,
            {.location = location, .itemType = fmt::format("booster_{}", EnumName(type)), .onEarned = grant});
}
