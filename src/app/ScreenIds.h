// The identifier of every screen: its template's path below UI/.
#pragma once

#include <utility>

// Holds the compile-time strings by which code names a screen to CanvasManager, and a table that
// pairs them with the component expected at the template's root. GlobalInfo derives from this
// struct, so GlobalInfo::UIPopupMessage and ScreenIds::UIPopupMessage are one constant. The order
// matters: Kinds and the aliases at the end are initialized from the identifiers, which must be
// declared above them.
struct ScreenIds {
    // Identifiers leave this prefix out: "Popup/MessagePopup" stands for the template
    // UI/Popup/MessagePopup.
    static constexpr const char* UIDefaultPath = "UI/";
    // The constant's name and its value need not match. The value follows the template's path, so
    // moving or renaming a template means changing the string here, while the code that uses the
    // constant stays as it is.
    static constexpr const char* UIFirstMenu = "FlashScreen";
    static constexpr const char* UIMenuMain = "MainMenu";
    static constexpr const char* UIMenuGameMode = "GameModeMenu";
    // This is the layout in use, through the alias UIMenuChooseFighter below.
    static constexpr const char* UIMenuChooseFighter_Old = "ChooseFighter";
    static constexpr const char* UIMenuBattle = "BattleMenu";
    // The path and the component differ here, "PreBattle" against "PreBattleMenu", so neither can
    // be worked out from the other and Kinds has to spell out both.
    static constexpr const char* UIMenuPreBattle = "PreBattle";
    // Both shop layouts carry the same component, ShopMenu; only their templates differ.
    static constexpr const char* UIMenuShop_Old = "ShopMenu";
    static constexpr const char* UIMenuShop_Rank = "ShopMenu_Rank";
    static constexpr const char* UIMenuTournament = "TournamentMenu";
    static constexpr const char* UIMenuIAPStore = "IAPStoreMenu";
    static constexpr const char* UIMenuCasino = "CasinoMenu";
    static constexpr const char* UIMenuStoryMode_New = "StoryModeMenu_New";

    // The folder is part of a popup's identifier, so "PausePopup" alone would not name this
    // screen.
    static constexpr const char* UIPopupPause = "Popup/PausePopup";
    static constexpr const char* UIPopupWin = "Popup/WinPopup";
    static constexpr const char* UIPopupLose = "Popup/LosePopup";
    // It is pushed with a title, a body and an action, in that order. SaveNotices also looks for
    // this identifier to learn whether a message is already up; popups with identifiers of their
    // own, such as UIPopupAdsMessage, do not hold its notice back.
    static constexpr const char* UIPopupMessage = "Popup/MessagePopup";
    static constexpr const char* UIPopupMessageTournament = "Popup/MessageTournamentPopup";
    static constexpr const char* UIPopupFighterMessage = "Popup/FighterMessagePopup";
    static constexpr const char* UIPopupBuyFighter = "Popup/BuyFighterPopup";
    static constexpr const char* UIPopupSetting = "Popup/SettingPopup";
    static constexpr const char* UIPopupDailyTask = "Popup/DailyTaskPopup";
    static constexpr const char* UIPopupReward = "Popup/RewardPopup";
    static constexpr const char* UIPopupRewardGift = "Popup/RewardGiftPopup";
    static constexpr const char* UIPopupIAPPack = "Popup/IAPPackPopup";
    static constexpr const char* UIPopupControl = "Popup/ControlPopup";
    static constexpr const char* UIPopupBooster = "Popup/BoosterPopup";
    // The gold and the diamond popup are two templates with one component, MiniIAPPopup, so a
    // change to that component reaches both.
    static constexpr const char* UIPopupGoldIAP = "Popup/GoldIAPPopup";
    static constexpr const char* UIPopupDiamondIAP = "Popup/DiamondIAPPopup";
    // It is pushed with a title, a body, the decline action and then the accept action; swapping
    // the last two would swap what the buttons do. RewardedAds hands it the prize through
    // RewardOffer.
    static constexpr const char* UIPopupAdsMessage = "Popup/AdsMessagePopup";
    static constexpr const char* UIPopupRate = "Popup/RatePopup";
    static constexpr const char* UIPopupDailyGift = "Popup/DailyGiftPopup";
    // Kinds has no entry for this one, so a search there must allow for finding nothing.
    static constexpr const char* UIPopupStoryLock = "Popup/StoryLockPopup";
    static constexpr const char* UIPopupSpecialPack = "Popup/SpecialPackPopup";
    static constexpr const char* UIPopupAdsGift = "Popup/AdsGiftPopup";
    static constexpr const char* UIPopupFirstPurchase = "Popup/FirstPurchasePopup";
    static constexpr const char* UIPopupAdsDiamond = "Popup/AdsDiamondPopup";
    static constexpr const char* UIPopupCasino10XSpin = "Popup/Casino10XSpinPopup";
    static constexpr const char* UIPopupPolicy = "Popup/PolicyPopup";
    // Unlike the shop's layouts, this pair has no constant alias below;
    // GlobalInfo::UIPopupSuggestCharacter is a function that returns a string.
    static constexpr const char* UIPopupSuggestCharacter_Old = "Popup/SuggestCharacterPopup";
    static constexpr const char* UIPopupSuggestCharacter_Rank = "Popup/SuggestCharacterRankPopup";
    static constexpr const char* UIPopupCheatNPC = "Popup/CheatNPCPopup";
    static constexpr const char* UIPopupWinStory = "Popup/WinStoryPopup";
    static constexpr const char* UIPopupLoading = "Popup/LoadingPopup";
    static constexpr const char* UIMessageComingSoonPopup = "Popup/MessageComingSoonPopup";

    // No template answers to these: nothing that the game shows pushes the fusion screen, and nothing pushes the rest.
    static constexpr const char* UIMenuChooseFighter_Rank = "ChooseFighter_Rank";
    // These identifiers are left out of Kinds too. Bringing one into use takes a template at its
    // path and, if that has a component at its root, an entry in the table.
    static constexpr const char* UIMenuCharacterUpgrade = "CharacterUpgradeMenu";
    static constexpr const char* UIMenuGachaShop = "GachaShopMenu";
    static constexpr const char* UIMenuStoryMode_Old = "StoryModeMenu_Old";
    static constexpr const char* UIMenuFusion = "FusionMenu";

    // The component at the root of each screen's template, by identifier, for those that have one. A template that
    // holds another screen is damaged.
    static constexpr std::pair<const char*, const char*> Kinds[] = {
        {UIFirstMenu, "FlashScreen"},
        {UIMenuMain, "MainMenu"},
        {UIMenuGameMode, "GameModeMenu"},
        {UIMenuChooseFighter_Old, "ChooseFighterMenu"},
        {UIMenuBattle, "BattleMenu"},
        {UIMenuPreBattle, "PreBattleMenu"},
        {UIMenuShop_Old, "ShopMenu"},
        {UIMenuShop_Rank, "ShopMenu"},
        {UIMenuTournament, "TournamentMenu"},
        {UIMenuIAPStore, "IAPStoreMenu"},
        {UIMenuCasino, "CasinoMenu"},
        {UIMenuStoryMode_New, "StoryModeMenu"},
        {UIPopupPause, "PausePopup"},
        {UIPopupWin, "WinPopup"},
        {UIPopupLose, "LosePopup"},
        {UIPopupMessage, "MessagePopup"},
        {UIPopupMessageTournament, "MessageTournamentPopup"},
        {UIPopupFighterMessage, "FighterMessagePopup"},
        {UIPopupBuyFighter, "BuyFighterPopup"},
        {UIPopupSetting, "SettingPopup"},
        {UIPopupDailyTask, "DailyTaskPopup"},
        {UIPopupReward, "RewardPopup"},
        {UIPopupRewardGift, "RewardGiftPopup"},
        {UIPopupIAPPack, "IAPPackPopup"},
        {UIPopupControl, "ControlPopup"},
        {UIPopupBooster, "BoosterPopup"},
        {UIPopupGoldIAP, "MiniIAPPopup"},
        {UIPopupDiamondIAP, "MiniIAPPopup"},
        {UIPopupAdsMessage, "AdsMessagePopup"},
        {UIPopupRate, "RatePopup"},
        {UIPopupDailyGift, "DailyGiftPopup"},
        {UIPopupSpecialPack, "SpecialPackPopup"},
        {UIPopupAdsGift, "AdsGiftPopup"},
        {UIPopupFirstPurchase, "FirstPurchasePopup"},
        {UIPopupAdsDiamond, "AdsDiamondPopup"},
        {UIPopupCasino10XSpin, "Casino10XSpinPopup"},
        {UIPopupPolicy, "PolicyPopup"},
        {UIPopupSuggestCharacter_Old, "SuggestCharacterPopup"},
        {UIPopupSuggestCharacter_Rank, "SuggestCharacterPopup"},
        {UIPopupCheatNPC, "CheatNPCPopup"},
        {UIPopupWinStory, "WinStoryPopup"},
        {UIPopupLoading, "LoadingPopup"},
        {UIMessageComingSoonPopup, "MessageComingSoonPopup"},
    };

    // Of the screens with several layouts, the one in use.
    static constexpr const char* UIMenuChooseFighter = UIMenuChooseFighter_Old;
    // Code that names UIMenuShop follows this line, so the layout is switched here alone.
    // UIMenuShop_Rank already has its entry in Kinds.
    static constexpr const char* UIMenuShop = UIMenuShop_Old;
    // The old layout has no template, so this alias cannot simply be pointed back at it.
    static constexpr const char* UIMenuStoryMode = UIMenuStoryMode_New;
};
