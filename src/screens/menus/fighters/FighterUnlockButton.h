// The button by which a locked fighter is unlocked: it shows and does what the fighter's route calls for.
// While it is shown it keeps itself up to date, and once the fighter is owned its button goes.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectTimeCounterAds;
class Image;
class Text;
struct ConfigFighterRecord;
struct PackageInfo;

class FighterUnlockButton : public BaseUIComp {
public:
    // Some routes read and act differently on the selection screen and on a shop's card.
    enum class Surface { Selection, Card };

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The screen's identifier is the location of every ad, unlock and pack.
    void Bind(const ConfigFighterRecord& fighter, BaseUIMenu& screen);
    void UpdateBuyButton();

    // The fighter may have been unlocked, or have come closer to it.
    Event<> onChanged;

    Surface surface = Surface::Selection;
    Ref<Button> BuyButton;
    Ref<Text> PriceText;
    Ref<Image> Icon;
    Ref<EffectTimeCounterAds> LoadingIconAds;
    // The fill of the bar for the routes that count videos or stages.
    Ref<Image> ProgressBar;
    // The label's left margin without and with the icon.
    float labelMargin = 0, labelMarginWithIcon = 0;

private:
    static constexpr const char* NoPackError = "ERROR character is not in any iap pack";

    bool IsCard() const { return surface == Surface::Card; }
    void OnProgress();

    std::optional<int> Progress() const;
    std::optional<std::string> Label() const;
    std::optional<std::string> PackLabel() const;
    std::optional<std::string> SinglePackLabel() const;
    bool IsInteractable() const;
    const PackageInfo* OwnPack() const;

    void OnBuyButtonClicked();
    void BuyWithCurrency();
    void WatchUnlockAd();
    void WatchGiftAd();
    void OpenPack();
    void TakeOwnPack();
    void TakeSinglePack();
    void ShowTournamentHint();
    void ShowStoryHint();
    void ShowVideoTotal();

    const ConfigFighterRecord* mFighter = nullptr;
    Ref<BaseUIMenu> mScreen;
};
