// The values that every part of the game shares: constants, screen identifiers, the input lock, and the tables
// and pictures set in DataTable/GlobalInfo. It also opens the offers that follow a won match.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ScreenIds.h"
#include "data/tables/ConfigStoryMode.h"
#include "data/tables/ConfigTables.h"
#include "engine/base/RunLocal.h"
#include "engine/draw/Sprite.h"
#include "framework/core/Singleton.h"

class Image;

inline namespace Corvane {
class BaseUIMenu;
}

struct SpriteAsset {
    void Fields(FieldList& fields);

    Sprite Icon_DP;
    Sprite Icon_FighterButton;
    Sprite Icon_PoolTutorial;
    Sprite Icon_Rate;
    Sprite Icon_Start;
};

class GlobalInfo : public SingletonMono<GlobalInfo>, public ScreenIds {
public:
    // Durations are in seconds, distances in world units and chances in percent.
    static constexpr float durationToActive = 3.0f;
    static constexpr float durationToScalePopup = 0.3f;
    static constexpr float minScaleChar = 0.9f;
    static constexpr float maxScaleChar = 1.1f;
    static constexpr int MaxFPS_Menu = 45;
    static constexpr int MaxFPS_AP = 60;
    static constexpr int ADSTripleReward = 3;
    static constexpr int IAPBonusMultiplier = 2;
    static constexpr int MaxChar = 1;
    static constexpr int SlowFXChance = 33;
    static constexpr int StoryModeStage = 37;
    static constexpr float CharacterScale = 20.0f;
    static constexpr float normalAmplitude = 1.0f;
    static constexpr float hardAmplitude = 3.0f;
    static constexpr float normalDuration = 0.25f;
    static constexpr float hardDuration = 0.3f;
    static constexpr float durationToBlock = 1.0f;
    static constexpr float MinHitColliderX = 7.0f;
    static constexpr float AssistCooldownTime = 5.0f;
    static constexpr float x2DamageTime = 20.0f;
    static constexpr float DistanceHitATK_X = 5.0f;
    static constexpr float DistanceHitATK_Y = 3.0f;
    static constexpr float AspectIpad = 4.0f / 3;
    static constexpr int DefaultCharacter0 = 0;
    static constexpr int DefaultCharacter1 = 1;
    static constexpr int DefaultCharacter2 = 12;
    // Hours away after which the ad multiplier's boost comes back.
    static constexpr int PlusHour = 4;
    // The story progress from which the coming-soon notice is due.
    static constexpr int MissionCommingSoon = 36;

    static constexpr Vec2 CharacterOffset{0, -10};
    static constexpr Vec2 CharacterJump{150, 250};
    static constexpr std::array CharacterHitList{"L fore arm bone", "L arm IK", "R fore arm bone", "R arm IK",
                                                 "L calf bone",     "L leg IK", "R calf bone",     "R leg IK"};
    static constexpr std::array ListNameAnimRanks{"Rank_D", "Rank_C",  "Rank_B",  "Rank_A",
                                                  "Rank_S", "Rank_SS", "Rank_SSS"};
    static constexpr Layer PlayerMask = Layer::PLAYER;
    static constexpr Layer NPCMask = Layer::NPC;
    static constexpr Layer IgnoreRaycastMask = Layer::IgnoreRaycast;

    static constexpr const char* IconGold0 = "<sprite=0>";
    static constexpr const char* IconDiamond1 = "<sprite=1>";
    static constexpr const char* IconGold2 = "<sprite=2>";
    static constexpr const char* IconDiamond3 = "<sprite=3>";
    static constexpr const char* IconGold4 = "<sprite=4>";
    static constexpr const char* IconDiamond5 = "<sprite=5>";
    static constexpr const char* IconADS_1 = "<sprite=8>";
    static constexpr const char* IconADS_2 = "<sprite=9>";
    static constexpr const char* IconNext = "<sprite=10>";

    static constexpr const char* storyHeroPopupText = "Defeat <color=orange>{0}</color>\nto COLLECT hero in your team.";
    static constexpr const char* storyHeroFinalPopupText =
        "New content will be coming soon.\nIn the meantime, you can try other modes like\n"
        " <color=orange>Tournament</color>.";
    static constexpr const char* NoRewardADS =
        "There is no reward ads available right now. Please check your internet connection or return later!";
    // The daily tasks' reset words it so.
    static constexpr const char* NoRewardADSLate =
        "There is no reward ads available right now. Please check your internet connection or return late!";
    static constexpr const char* WatchADS = "WATCH ADS";
    static constexpr const char* NoThanks = "NO THANKS";

    // The objects that the menu tutorial points at.
    static constexpr const char* ICON_DAILYTASK = "ICON_DAILYTASK";
    static constexpr const char* ICON_SPIN = "ICON_SPIN";
    static constexpr const char* ICON_STORY = "ICON_STORY";
    static constexpr const char* BG_SPIN = "BG_SPIN";
    static constexpr const char* SPIN_FRAME = "SPIN_FRAME";
    static constexpr const char* ARROW = "ARROW";
    static constexpr const char* Spin_in = "Spin_in";
    static constexpr const char* NODE = "NODE";

    // While it is set, button handlers return at once.
    static inline RunLocal<bool> IsLockInput;

    void Fields(FieldList& fields) override;
    void Awake() override;

    static bool IsFirstLogin();
    // What watching an ad multiplies a reward by: 2, 4, 5, 8 or 10.
    static int ADSDoubleReward();
    static const char* UIPopupSuggestCharacter();

    const ConfigStoryMode& GetConfigStoryMode() const;
    const ConfigStoryMode& CurrentConfigStoryMode() const { return _ConfigStoryMode_Android; }
    const ConfigGameMode& GetConfigGameMode(GameMode mode) const { return _ConfigGameMode.at(size_t(mode)); }
    const ConfigDailyReward& GetConfigDailyReward() const { return _ConfigDailyReward; }
    const ConfigAdsPackIAP& GetConfigAdsPackIAP() const { return _ConfigAdsPackIAP; }
    void SetConfigAdsPackIAP(ConfigAdsPackIAP table) { _ConfigAdsPackIAP = std::move(table); }
    const std::string& GetSkeletonData() const { return skeletonDataAndroid; }

    // Gives the image, if there is one, this platform's picture.
    static void ChangeSpritePlatform(Ref<Image> image, const Sprite& iosSprite, const Sprite& androidSprite);
    // Shows the first tier whose threshold is at least the amount, or else the last.
    static void GetIconRewardCurrency(Image& rewardImage, int currentAmount, const std::vector<int>& amountRewardIcons,
                                      const std::vector<Sprite>& iconRewards, const std::vector<Vec2>& sizes);
    // The same with the tiers of gold or of diamonds.
    void GetIconRewardCurrency(Image& rewardImage, RewardType currency, int currentAmount) const;

    // After every third win: a pack for a player who is offline, and the remove-ads offer for one who is not.
    static void ShowAdsPackEndGame(const BaseUIMenu& menu);
    static void ShowAdsPackRemoveAds(const BaseUIMenu& menu);
    static void ShowUnlockTutorialWhenWinStory();
    // Opens nothing: it only lets the frame end.
    static Routine ShowPackAds(std::string identifier, bool isShow);

    // Coins in one burst of the money effect.
    int lengthMoneyObject = 5;
    // How long the block button has been held.
    float DeltaTimeToBlock = 0;

    ConfigDailyReward _ConfigDailyReward;
    ConfigStoryMode _ConfigStoryMode_Android;
    ConfigStoryMode _ConfigStoryModeNew;
    std::array<ConfigGameMode, GameModeCount> _ConfigGameMode;
    ConfigAdsPackIAP _ConfigAdsPackIAP;
    ConfigCoinAds configCoinAds;
    ConfigDiamondAds configDiamondAds;
    std::string skeletonDataAndroid;

    std::array<Sprite, RewardTypeCount> RewardIcon;
    // For each currency three lists of one length: ascending thresholds, pictures and their sizes.
    std::vector<int> amountRewardIconGold, amountRewardIconDiamond;
    std::vector<Sprite> IconRewardGold, IconRewardDiamond;
    std::vector<Vec2> sizeGold, sizeDiamond;
    // Off, then on.
    std::array<Sprite, 2> spriteButtons;

    Color TournamentWinColor, TournamentLoseColor, TournamentNodeColor;
    // Undecided, passed, lost.
    std::array<Sprite, 3> TournamentNodeStatus;
    // The hit counter's word, in the singular and the plural.
    std::vector<Sprite> Hits;
    // A fighter card's ground and tint, by the kind of unlock route.
    std::array<Sprite, 5> HeroBackground;
    std::array<Color, 5> HeroBackgroundColor;
    // The title of a task that can be claimed, then of any other.
    std::array<Color, 2> DailyTask;
    // By RankType.
    std::array<Sprite, RankCount> BG_Ranks_Shop, BG_Ranks_Choose, BG_Ranks_Border_Choose, BG_Ranks_BGUnlock_Choose;
    std::array<Color, RankCount> BG_Ranks_Color, BG_Ranks_BGUnlock_Color;
    std::vector<Sprite> NewControl;
    Sprite NewControlJoy;
    // By arena id.
    std::vector<Sprite> MiniMap;
    // For the titles of the promotion banners.
    std::vector<Color> Colors;
    SpriteAsset spriteAsset_IOS, spriteAsset_Android;
    // The packs that the main menu may offer.
    std::vector<std::string> showPacks{"starterpack", "avengerpack", "universalpack", "endgamepack"};
};
