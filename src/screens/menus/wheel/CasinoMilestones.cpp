/*
 * Works out the whole bar from two of the player's counters, the spins made and the steps claimed,
 * and keeps no progress of its own. Refresh redraws everything from them, while Claim grants the
 * next prize, advances the step and refreshes. With 90 spins and nothing claimed, the prizes for
 * 10, 30 and 80 spins are thus taken by three separate claims.
 */
#include "screens/menus/wheel/CasinoMilestones.h"

#include <fmt/format.h>

#include "app/ScreenIds.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/RewardView.h"

REGISTER_COMPONENT(CasinoMilestoneItem);
REGISTER_COMPONENT(CasinoMilestones);

namespace {

constexpr auto& Milestones = CasinoMilestones::CasinoSpecialReward;
constexpr int Count = int(Milestones.size());

// Clamped so that an odd counter can neither index before the table nor run past its end.
int ClaimedCount() { return std::clamp(GameData::I().CasinoSpecialStepClaim(), 0, Count); }

// The count is compared first, because after the fourth claim there is no Milestones[4] to read.
bool CanClaim() { return ClaimedCount() < Count && GameData::I().CasinoSpinTime() >= Milestones[ClaimedCount()].spins; }

// A CHARACTER reward carries the fighter's ID where the others carry an amount. Ownership is read
// at each call, so the answer for the last milestone changes once the fighter is unlocked.
RewardData RewardAt(int index) {
    if (index == Count - 1 && !GameData::I().IsUnlockedFighter(CasinoMilestones::FighterID))
        return {RewardType::CHARACTER, CasinoMilestones::FighterID};
    return {RewardType::DIAMOND, Milestones[index].diamonds};
}

}  // namespace

void CasinoMilestoneItem::Fields(FieldList& fields) {
    fields.Add("Prize", Prize);
    fields.Add("SpinsText", SpinsText);
    fields.Add("Claimable", Claimable);
    fields.Add("Claimed", Claimed);
    fields.Add("EventTag", EventTag);
}

void CasinoMilestoneItem::Show(int spins, RewardData reward, bool claimed, bool claimable) {
    Prize->Show(reward._Type, reward._Amount);
    SpinsText->SetNumber(spins);
    Claimed->SetActive(claimed);
    Claimable->SetActive(claimable);
    EventTag->SetActive(!reward.IsFighter() && GameIAP::I().IsRemoveAdsOffer());
}

float CasinoMilestones::Progress(int spins) {
    float shares = 0;
    int from = 0;
    for (const Milestone& milestone : Milestones) {
        // With 55 spins the first two milestones are full, the third gives (55 - 30) / 50 = 0.5
        // and the fourth is clamped from below zero to 0, so the bar stands at 2.5 / 4 = 0.625.
        shares += std::clamp((float(spins) - float(from)) / float(milestone.spins - from), 0.0f, 1.0f);
        from = milestone.spins;
    }
    return shares / Count;
}

void CasinoMilestones::Fields(FieldList& fields) {
    fields.Add("Items", Items);
    fields.Check(Items.size() == Count, "Items needs one item for each milestone");
    fields.Add("BonusProgressFill", BonusProgressFill);
    fields.Add("SpecialRewardProgressText", SpecialRewardProgressText);
    fields.Add("SpecialRewardClaimButton", SpecialRewardClaimButton);
}

void CasinoMilestones::Refresh() {
    const int spins = GameData::I().CasinoSpinTime();
    const int next = ClaimedCount();
    SetActive(next < Count);
    // Leaves before Milestones[next] is read below, which would be past the end.
    if (next == Count) return;

    for (int i = 0; i < Count; ++i) Items[i]->Show(Milestones[i].spins, RewardAt(i), i < next, i == next && CanClaim());
    BonusProgressFill->fillAmount = Progress(spins);
    SpecialRewardClaimButton->SetActive(CanClaim());
    SpecialRewardProgressText->SetActive(!CanClaim());
    SpecialRewardProgressText->SetText(
        fmt::format("SPIN {} TIMES\nTO GET REWARD", std::max(0, Milestones[next].spins - spins)));
}

void CasinoMilestones::Claim() {
    if (!CanClaim()) return;
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The reward and the fighter check are both read before anything is granted, since unlocking
    // the fighter or advancing the step would change their answers.
    const RewardData reward = RewardAt(ClaimedCount());
    const bool replacesFighter = ClaimedCount() == Count - 1 && !reward.IsFighter();
    GameData& player = GameData::I();
    player.ClaimReward(reward._Type, reward._Amount, replacesFighter ? "Alternative Fighter Is unlock" : "",
                       ScreenIds::UIMenuCasino);
    player.AddCasinoSpecialStepClaim();
    Refresh();
}
