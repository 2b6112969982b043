// The hub: it leads to the fights and the side screens, shows one offer on its promo-bonus button, and proposes
// a pack on every third visit. The back key does nothing here.
#pragma once

#include <array>

#include "engine/base/RunLocal.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class FighterPreview;
class Image;
class Text;

class MainMenu : public BaseUIMenu {
public:
    // The first kind that applies is offered; NUM is none.
    enum class PromoBonusType {
        DailyReward,
        FreeCoin,
        FreeDiamond,
        AdsDiamond,
        AdsCharacter,
        AdsGift,
        StarterPack,
        NUM
    };

    // For the rest of the run. Only AdsDiamond and AdsCharacter heed it.
    static void SetCurrentBonusPromoStatus(PromoBonusType promoType, bool status);
    // The first locked fighter that one ad unlocks, or NoFighter.
    static int HasPromoFreeChar();

    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void Update() override;

    void UpdatePromoBonus();

    Ref<Button> StartButton, ShopButton, DailyTaskButton, CasinoButton, SettingButton, PromoBonusButton, FightersButton,
        FusionButton;
    Ref<Image> IconFighterButton, StartIcon, IconCharDP;
    Ref<Text> PromoBonusText, AdsPromoBonusText;
    // By PromoBonusType.
    std::vector<Ref<Object>> PromoTypeImage;
    Ref<Object> PromoBonusArea, PromoPackArea;
    Ref<FighterPreview> Hero;

private:
    static constexpr size_t BonusKinds = size_t(PromoBonusType::NUM);

    static bool Applies(PromoBonusType kind);
    void OnPromoBonusClicked();
    void ABTestChange();
    void UpdateShowPack();
    void OfferPack(const std::string& packName);
    void OpenShop(const ScreenParams& params);

    // These take the menu's place.
    void StartGame();
    void Shop() { OpenShop({}); }
    void Fighters();
    void Fusion();
    // These open over it.
    static void DailyTask();
    static void Casino();
    static void Setting();

    static inline RunLocal<std::array<bool, BonusKinds>> sBonusSwitchedOff;

    int mVisitCount = 0;
    PromoBonusType mCurrentBonusPromoType = PromoBonusType::NUM;
};
