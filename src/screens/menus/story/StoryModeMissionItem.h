// One node of the story map: the stage's number, its stars, whether it is locked, current or won, and on a boss's
// stage the boss, or the diamonds it pays when the player has it already.
#pragma once

#include <array>
#include <optional>

#include "data/modes/StoryRewards.h"
#include "data/tables/ConfigStoryMode.h"
#include "engine/draw/Sprite.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Image;
class Text;

class StoryModeMissionItem : public BaseUIComp {
public:
    static int BossAmount(const StoryModeMission& stage) { return StoryRewards::BossAmount(stage); }
    // Leaves the story map for the tournament.
    static void GoToModeTournamentGame();

    void Fields(FieldList& fields) override;

    void SetData(int level, const StoryModeMission& data);
    // The locked look.
    void UpdateDefault();
    void UpdateStatus(int currentProgress);

    int MissionLevel = 0;
    std::optional<StoryModeMission> Data;

    Ref<Button> ClickButton;
    Ref<Text> LevelText, NameText;
    Ref<Object> NormalHolder, BossHolder, StarImageHolder, UnclaimedNotice, FocusImage;
    std::vector<Ref<Image>> ProgressStarImage, NormalImage;
    Ref<Image> BossFrame, BossPortrait, IconDiamond;
    Ref<Object> OwnedMark;
    // The node's body before and after the stage is won.
    Ref<Image> Body;
    Sprite openSprite, wonSprite;

private:
    void ShowBoss(bool asDiamonds);
};
