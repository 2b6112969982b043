// The game's packs: their names, what each reward means, which packs the player owns, and the perks they bring.
#pragma once

#include "data/GameEnums.h"
#include "data/RecordHolder.h"
#include "data/packs/IAPManager.h"

struct PackRecord {
    void Fields(FieldList& fields);

    bool FirstPurchaseBonus = true;
    bool DoubleGold = false;
    bool DoubleGold2Hrs = false;
    bool DoubleDiamond = false;
    bool DoubleDiamond2Hrs = false;
    bool RemoveAdsOffer = false;
    // Takes of packs that were not owned at the time.
    int PurchaseTime = 0;
};

using GameIAPManager = SingletonMono<class GameIAP>;

class GameIAP : public IAPManager, public RecordHolder<PackRecord> {
public:
    static constexpr const char* THUNDER_Pack = "thunderpack";
    static constexpr const char* STARTER_Pack = "starterpack";
    static constexpr const char* COMMON_Pack = "commonpack";
    static constexpr const char* GOLDEN_Pack = "goldenpack";
    static constexpr const char* SUPER_Pack = "superpack";
    static constexpr const char* ENDGAME_Pack = "endgamepack";
    static constexpr const char* REVENGER_Pack = "avengerpack";
    static constexpr const char* CIVIL_Pack = "civilpack";
    static constexpr const char* DC_Pack = "dcpack";
    static constexpr const char* UNIVERSE_Pack = "universalpack";
    static constexpr const char* SWEET_Pack = "sweetpack";
    static constexpr const char* GoldPack01 = "goldpack1";
    static constexpr const char* GoldPack02 = "goldpack2";
    static constexpr const char* DiamondPack01 = "diamondpack1";
    static constexpr const char* DiamondPack02 = "diamondpack2";
    static constexpr const char* RemoveAdsPack = "removeads";
    static constexpr const char* RemoveAdsPack02 = "removeads02";
    static constexpr const char* BoosterPack = "boosterpack";
    static constexpr const char* x2GoldPack = "x2gold";
    static constexpr const char* x2DiamondPack = "x2diamond";
    // Shown but never taken: its first reward is the bonus, its second a fighter.
    static constexpr const char* FirstPurchasePack = "1st";

    static constexpr const char* Reward_Gold = "gold";
    static constexpr const char* Reward_Diamond = "diamond";
    static constexpr const char* Reward_Universal = "universalpack";
    static constexpr const char* Reward_Character = "character";
    static constexpr const char* Reward_SingleFighter = "singlefighter";
    static constexpr const char* Reward_RemoveAds = "removeads";
    static constexpr const char* Reward_RemoveAds02 = "removeads02";
    static constexpr const char* Reward_BoosterPack = "boosterpack";
    static constexpr const char* Reward_DoubleGold = "doublegold";
    static constexpr const char* Reward_DoubleDiamond = "doublediamond";

    static GameIAP& I() { return GameIAPManager::I(); }

    GameIAP() : RecordHolder("gameiap") {}
    void Awake() override;

    // A pack that is already owned is refused, and its callback is told so.
    bool TakePack(Text packName, CallbackDelegate callback, Text location) override;
    // Grants a pack that has been earned by watching ads; counts it, reports it and refreshes the owned packs.
    void UnlockPack(Text packName, Text location);

    // A pack is owned when it is not consumable and the player has every one of its rewards.
    void UpdateOwnedPack();
    // As of the last `UpdateOwnedPack`; false for an unknown pack.
    bool IsOwned(std::string_view packName) const;
    bool IsRewardClaimed(Text rewardName, int value) const;
    // Whether taking the pack now would double its gold or diamonds.
    bool HasFirstTakeBonus(Text packName) const;

    // Taken, or earned for two hours.
    bool IsRemoveAdsOffer() const;
    bool HasTakenRemoveAdsOffer() const { return mSaveData.RemoveAdsOffer; }
    // 2 under the remove-ads offer, else 1.
    int OfferMultiplier() const { return IsRemoveAdsOffer() ? 2 : 1; }
    bool IsDoubleGold() const { return mSaveData.DoubleGold; }
    bool IsDoubleDiamond() const { return mSaveData.DoubleDiamond; }
    bool IsDoubleGold2Hrs() const { return mSaveData.DoubleGold2Hrs; }
    bool IsDoubleDiamond2Hrs() const { return mSaveData.DoubleDiamond2Hrs; }
    bool FirstPurchaseBonus() const { return mSaveData.FirstPurchaseBonus; }
    void ExternalPurchaseRemoveAdsOffer();
    void ExternalPurchaseDoubleGold() { Store(mSaveData.DoubleGold, true); }
    void ExternalPurchaseDoubleDiamond() { Store(mSaveData.DoubleDiamond, true); }
    void ExternalPurchaseDoubleGold2Hrs(bool on) { Store(mSaveData.DoubleGold2Hrs, on); }
    void ExternalPurchaseDoubleDiamond2Hrs(bool on) { Store(mSaveData.DoubleDiamond2Hrs, on); }

    static int GetPackPercentOff(std::string_view packName);
    // The price before the discount, cut to whole cents; 0 for an unknown pack.
    float GetFakePrice(std::string_view packName) const;

    // No fighter is offered in a pack of its own.
    static bool IsShowOffer() { return false; }
    static const ActivePackageInfo* GetSingleCharPack(int /*fighterId*/) { return nullptr; }
    static const ActivePackageInfo* GetOfferSingleCharPack(int /*fighterId*/) { return nullptr; }

    // Whether each pack is owned.
    std::map<std::string, bool, std::less<>> IAPPackOwnedList;

private:
    // How a pack came to the player.
    struct Source {
        // For the currency's analytics.
        std::string reason;
        FighterUnlockReason unlockReason = FighterUnlockReason::IAP_PACK;
        std::string location;
        bool doubleCurrency = false;
    };

    void OnPurchaseSucceededEvent(Text packageId) override;
    void HandleReward(Text rewardName, int rewardAmount) override;
    void TrackPurchase(Text packageId, Text location) override;
    void OnIAPPackRefreshed() override;
    // False for a name that it does not know.
    bool Grant(Text rewardName, int amount, const Source& source);

    // While a gold or diamond pack is taken for the first time.
    bool mDoubleCurrency = false;
};
