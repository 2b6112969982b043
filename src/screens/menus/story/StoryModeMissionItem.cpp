/*
 * Draws a node in two steps: SetData gives it a stage and the locked look, and UpdateStatus lifts
 * that look once the player's progress has reached the stage. UpdateStatus does not lock a node
 * again, so SetData has to come first whenever a node takes another stage. Stars and owned
 * fighters are read from GameData at each update.
 */
#include "screens/menus/story/StoryModeMissionItem.h"

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/Navigation.h"

REGISTER_COMPONENT(StoryModeMissionItem);

namespace {

constexpr Color ReachedBossColor{0, 1, 0, 1};

const Sprite& DiamondHeap(int amount) {
    // The most that each heap but the largest stands for. The single diamond, entry 0, is not used.
    constexpr std::array limits{10, 20, 40};
    // lower_bound finds the first limit that is not below the amount: 10 gives entry 1, 11 gives
    // entry 2, and 50 is past every limit and gives entry 4. The icon list therefore needs at
    // least five entries.
    return GlobalInfo::I().IconRewardDiamond.at(1 + (std::ranges::lower_bound(limits, amount) - limits.begin()));
}

}  // namespace

void StoryModeMissionItem::GoToModeTournamentGame() {
    // Does nothing when the story map is not showing.
    if (const Ref<BaseUIMenu> map = CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuStoryMode)) GoToTournament(*map);
}

void StoryModeMissionItem::Fields(FieldList& fields) {
    fields.Add("ClickButton", ClickButton);
    fields.Add("LevelText", LevelText);
    fields.Add("NameText", NameText);
    fields.Add("NormalHolder", NormalHolder);
    fields.Add("BossHolder", BossHolder);
    fields.Add("StarImageHolder", StarImageHolder);
    fields.Add("UnclaimedNotice", UnclaimedNotice);
    fields.Add("FocusImage", FocusImage);
    fields.Add("ProgressStarImage", ProgressStarImage);
    fields.Add("NormalImage", NormalImage);
    fields.Add("BossFrame", BossFrame);
    fields.Add("BossPortrait", BossPortrait);
    fields.Add("IconDiamond", IconDiamond);
    fields.Add("OwnedMark", OwnedMark);
    fields.Add("Body", Body);
    fields.Add("openSprite", openSprite);
    fields.Add("wonSprite", wonSprite);
}

void StoryModeMissionItem::SetData(int level, const StoryModeMission& data) {
    // Comes first so that a reused node loses the marks of its former stage.
    UpdateDefault();
    MissionLevel = level;
    Data = data;
    Obj().name = "Stage" + std::to_string(level + 1);
    LevelText->SetNumber(level + 1);
    BossHolder->SetActive(data.IsBoss);
    // The marker stands on the node's top, and a boss's card is the larger.
    RectTransform::Of(Obj()).SetSize(RectTransform::Of(data.IsBoss ? *BossHolder : *NormalHolder).Size());
    // Reads Data, so it has to follow the assignment above.
    if (data.IsBoss) ShowBoss(false);
}

void StoryModeMissionItem::UpdateDefault() {
    for (const Ref<Object>& part : {StarImageHolder, UnclaimedNotice, FocusImage, OwnedMark}) part->SetActive(false);
    for (const Ref<Image>& image : NormalImage) image->grey = true;
    Body->sprite = openSprite;
}

void StoryModeMissionItem::UpdateStatus(int currentProgress) {
    // Nodes without a stage and locked ones keep the look they have. With progress 5, levels 0 to
    // 4 are won, 5 is current and 6 returns here.
    if (!Data || currentProgress < MissionLevel) return;
    const bool won = MissionLevel < currentProgress;
    FocusImage->SetActive(!won);
    BossFrame->color = ReachedBossColor;
    Body->sprite = won ? wonSprite : openSprite;
    for (const Ref<Image>& image : NormalImage) image->grey = false;

    StarImageHolder->SetActive(true);
    const int stars = GameData::I().GetStoryMissionRank(Data->MissionID);
    // With three stars and a rank of 2, indexes 0 and 1 are lit and index 2 is grey.
    for (int i = 0; i < int(ProgressStarImage.size()); ++i) ProgressStarImage[i]->grey = i >= stars;

    const bool awardsFighter = Data->Reward.IsFighter();
    // The amount is an ID only for a fighter reward, so a plain amount must not reach the lookup.
    const bool owned = awardsFighter && GameData::I().IsUnlockedFighter(Data->Reward.OriginAmount());
    UnclaimedNotice->SetActive(won && awardsFighter && !owned);
    OwnedMark->SetActive(won && owned);
    // Diamonds replace the boss only on the current stage, when its reward fighter is already
    // owned. After the win the portrait returns, with the owned mark.
    if (Data->IsBoss) ShowBoss(owned && !won);
}

void StoryModeMissionItem::ShowBoss(bool asDiamonds) {
    const ConfigFighterRecord& boss = ConfigDataManager::Fighter(Data->CharacterIds.at(0));
    BossPortrait->sprite = boss.avatar;
    BossPortrait->SetActive(!asDiamonds);
    IconDiamond->sprite = DiamondHeap(BossAmount(*Data));
    IconDiamond->SetActive(asDiamonds);
    NameText->SetText(asDiamonds ? std::to_string(BossAmount(*Data)) : boss.name);
}
