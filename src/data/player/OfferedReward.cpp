/*
 * Ties live offers to the rewards recorded in GameData. A recorded offer keeps its id in a shared
 * list while it lives, so that resuming and paying leftovers pass over rewards still on offer.
 * Payment runs through `Take`, which closes the offer, removes the record and then grants. An
 * offer dropped untaken only frees its id, and its record stays for a later offer or payout.
 */
#include "data/player/OfferedReward.h"

#include "app/ScreenIds.h"
#include "data/RewardData.h"
#include "data/Saturate.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "engine/base/RunLocal.h"

namespace {

// The ids of the recorded rewards that a live offer holds.
RunLocal<std::vector<int>> sHeld;

bool IsHeld(int id) { return std::ranges::count(*sHeld, id) > 0; }

// Answers the earliest won. The pointer leads into GameData's own vector, so it must not be used
// after a reward is recorded or taken. An empty location matches every reward.
const PendingReward* FirstUnheld(std::string_view location = {}) {
    for (const PendingReward& pending : GameData::I().PendingRewards())
        if (!IsHeld(pending.Id) && (location.empty() || pending.Location == location)) return &pending;
    return nullptr;
}

struct Shown {
    RewardType type;
    int amount;
};

// One popup after the other.
void ShowInTurn(std::shared_ptr<const std::vector<Shown>> popups, size_t index = 0) {
    // Ends the chain. Each popup's callback shares ownership of the list, which therefore outlives
    // `PayLeftovers`.
    if (index >= popups->size()) return;
    const Shown& shown = (*popups)[index];
    GameData::PresentReward(shown.type, shown.amount, true, [popups, index] { ShowInTurn(popups, index + 1); });
}

}  // namespace

OfferedReward::OfferedReward(PendingReward terms, bool recorded, Action onTaken)
    : mTerms(std::move(terms)), mRecorded(recorded), mOnTaken(std::move(onTaken)) {
    if (mRecorded) sHeld->push_back(mTerms.Id);
}

OfferedReward::~OfferedReward() {
    if (!mRecorded) return;
    if (const auto held = std::ranges::find(*sHeld, mTerms.Id); held != sHeld->end()) sHeld->erase(held);
}

OfferedReward::Pointer OfferedReward::Record(PendingReward terms) {
    // The id must be known before the offer is built, because the constructor enters it among the
    // held ones. `terms` is passed as a copy since it is needed again below.
    terms.Id = GameData::I().RecordPendingReward(terms);
    return Pointer(new OfferedReward(std::move(terms), true, {}));
}

OfferedReward::Pointer OfferedReward::Offer(PendingReward terms, Action onTaken) {
    return Pointer(new OfferedReward(std::move(terms), false, std::move(onTaken)));
}

OfferedReward::Pointer OfferedReward::Resume(std::string_view location) {
    const PendingReward* pending = FirstUnheld(location);
    return pending ? Pointer(new OfferedReward(*pending, true, {})) : nullptr;
}

bool OfferedReward::HasLeftovers() { return FirstUnheld() != nullptr; }

// All are paid at once; each currency shows as one popup of its sum.
void OfferedReward::PayLeftovers() {
    auto popups = std::make_shared<std::vector<Shown>>();
    while (const PendingReward* pending = FirstUnheld()) {
        // A copy, because taking the reward erases the entry that `pending` points to. That
        // removal is also what brings the loop to its end.
        const PendingReward terms = *pending;
        // The prize is the end of the tournament that won it, as its claim would have been.
        if (terms.Location == ScreenIds::UIMenuTournament) TournamentManager::I().Close();
        const std::optional<int> shown = OfferedReward(terms, true, {}).TakePlain();
        if (!shown) continue;
        // Gold of 100 and later 50 become one popup of 150, in the place of the first. Other kinds
        // keep a popup each; a fighter's amount is an id and cannot be summed.
        const auto same = std::ranges::find(*popups, terms.Type, &Shown::type);
        if (same != popups->end() && IsCurrency(terms.Type))
            same->amount = Saturate(int64_t(same->amount) + *shown);
        else
            popups->push_back({terms.Type, *shown});
    }
    // Shown only after everything is paid, so no payment depends on a popup being closed.
    ShowInTurn(std::move(popups));
}

std::optional<int> OfferedReward::Take(int amount, const std::string& reason) {
    // Closed before anything else happens, so a second call made from within the grant or
    // `mOnTaken` finds nothing to pay.
    if (!std::exchange(mOpen, false)) return {};
    // A recorded reward whose entry is already gone pays nothing, and `mOnTaken` does not run.
    if (mRecorded && !GameData::I().TakePendingReward(mTerms.Id)) return {};
    const std::optional<int> shown = GameData::I().GrantReward(mTerms.Type, amount, reason, mTerms.Location);
    if (mOnTaken) mOnTaken();
    return shown;
}

void OfferedReward::Settle(int amount, const std::string& reason, bool hasPopup, Action next) {
    // Without this check a second call would get nothing from `Take`, yet still run `next` again.
    if (!mOpen) return;
    GameData::PresentReward(mTerms.Type, Take(amount, reason), hasPopup, std::move(next));
}

void OfferedReward::Withdraw() {
    if (std::exchange(mOpen, false) && mRecorded) GameData::I().TakePendingReward(mTerms.Id);
}

int OfferedReward::Multiplied(int multiplier) const {
    // 100 gold times 3 is 300, but fighter 12 times 3 must stay 12, not become fighter 36.
    return mTerms.Type == RewardType::CHARACTER ? mTerms.Amount : SaturatedProduct(mTerms.Amount, multiplier);
}
