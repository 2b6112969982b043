#include "data/player/OfferedReward.h"

#include "data/RewardData.h"
#include "data/Saturate.h"
#include "data/player/GameData.h"

OfferedReward::OfferedReward(RewardType type, int amount, std::string location, bool paysPlain)
    : mType(type), mAmount(amount), mLocation(std::move(location)), mPaysPlain(paysPlain) {
    if (mPaysPlain) mPlainShown = GameData::I().GrantReward(mType, mAmount, {}, mLocation, /*reports=*/false);
}

void OfferedReward::Settle(int chosen, const std::string& reason, bool hasPopup, Action next) {
    if (mSettled) return;
    GameData::PresentReward(mType, Complete(chosen, reason), hasPopup, std::move(next));
}

std::optional<int> OfferedReward::Complete(int chosen, const std::string& reason) {
    if (std::exchange(mSettled, true)) return {};
    if (!mPaysPlain) return GameData::I().GrantReward(mType, chosen, reason, mLocation);
    return CompletePaid(chosen, reason);
}

// Gold and diamonds come to the plain grant's share plus the rest's, as the remove-ads offer doubles each.
std::optional<int> OfferedReward::CompletePaid(int chosen, const std::string& reason) {
    if (!mPlainShown) return {};
    GameData& player = GameData::I();
    const int rest = chosen - mAmount;
    if (!IsCurrency(mType)) {
        if (rest > 0) player.GrantReward(mType, rest, reason, mLocation);
        return chosen;
    }
    int shown = *mPlainShown;
    if (rest > 0) shown = Saturate(int64_t(shown) + player.GrantReward(mType, rest, {}, mLocation, false).value_or(0));
    player.ReportEarned(mType, shown, reason);
    return shown;
}
