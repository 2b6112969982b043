// Where the player picks the fighter for the next fight, tries a locked one, or unlocks it. Pushed with
// {false, title} it is the main menu's view of the roster, which also offers the story's next stage.
#pragma once

#include "engine/assets/Template.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectTimeCounterAds;
class FighterChooseAvatar;
class FighterPreview;
class FighterStats;
class FighterUnlockButton;
class FreeTryButton;
class IAPStoreItem;
class Image;
class ScrollView;
class Text;
struct ConfigFighterRecord;

class ChooseFighterMenu : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    // Repaints the cells.
    void Refresh();
    // Owned fighters first, each group in the table's sort order.
    void SortUI();
    void UpdateSelectButton();

    TemplateOf<FighterChooseAvatar> Cell;
    Ref<ScrollView> Roster;
    Ref<Text> TitlePopup, NameText;
    Ref<Image> BigAvatar;
    Ref<FighterPreview> P1;
    Ref<FighterStats> Stats;
    Ref<Button> FightButton, QuickFightButton, BackButton;
    Ref<FreeTryButton> FreeTry_FightButton;
    Ref<EffectTimeCounterAds> LoadingIconAdsTry;
    Ref<FighterUnlockButton> BuyRow;
    // The pack that holds the fighter in focus, while that is locked and sold in packs.
    Ref<IAPStoreItem> PackItem;
    Ref<Object> HolderBooster;

private:
    void AddConfigFighters();
    void OnRosterChanged();
    void FocusId(int id);
    static int FindNextFocusId();
    void OnAvatarClicked(int id);
    void ScrollToFocus();
    void UpdatePackItem(bool show);
    void TutorialFight();
    void OnFreeTryClicked();
    void ShowAdsFreeTry();
    void QuickFight();
    void OnFightButtonClicked() { GoFight(); }
    void GoFight();
    void GoBack();
    static int ChooseOpponent();

    // One for each valid row of the fighter table.
    std::vector<Ref<FighterChooseAvatar>> Fighter;
    const ConfigFighterRecord* mFocused = nullptr;
    bool isFighterView = false;
    // Anchored positions.
    Vec2 buyButtonOriginPosition, trialButtonOriginPosition;
};
