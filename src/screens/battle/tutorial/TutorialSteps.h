// The steps of the two tutorials. The save and the analytics keep their numbers and names.
#pragma once

// The lessons of the first fight.
enum class eTutorialStep { None = -1, Move, Fight, Block, Charge, KI, SuperKI, SupportSkill, ChangeFighter, NUM };

// The gesture that the pointing hand acts out.
enum class eTutorialInputType { None = -1, Touch, Drag, Hold, NUM };

// The steps through the menus.
enum class eTutorialUIStep {
    None = -1,
    DailyGift,
    Casino,
    CasinoSpin,
    BackCasino,
    StartFight,
    GameModeStory,
    StoryFight,
    StoryFightMiniMap,
    ChooseFight,
    TournamentFight,
    RewardNoAds,
    NUM
};
