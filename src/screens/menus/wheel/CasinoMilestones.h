// The bar beside the wheel that rewards the total of spins ever made. Its four prizes are claimed in order.
#pragma once

#include <array>

#include "data/RewardData.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Image;
class RewardView;
class Text;

class CasinoMilestoneItem : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Show(int spins, RewardData reward, bool claimed, bool claimable);

    Ref<RewardView> Prize;
    Ref<Text> SpinsText;
    Ref<Object> Claimable, Claimed, EventTag;
};

class CasinoMilestones : public BaseUIComp {
public:
    struct Milestone {
        int spins, diamonds;
    };

    // The last gives the fighter instead, unless the player has it.
    static constexpr std::array<Milestone, 4> CasinoSpecialReward{{{10, 20}, {30, 50}, {80, 100}, {150, 200}}};
    static constexpr int FighterID = 10;

    // From 0 to 1. Each milestone takes an equal share of the bar.
    static float Progress(int spins);

    void Fields(FieldList& fields) override;

    // Hides the whole bar once every prize is claimed.
    void Refresh();
    void Claim();

    std::vector<Ref<CasinoMilestoneItem>> Items;
    Ref<Image> BonusProgressFill;
    Ref<Text> SpecialRewardProgressText;
    Ref<Button> SpecialRewardClaimButton;
};
