/*
 * Takes packs from the catalogue and checks what the player receives, what is saved and what is
 * reported. Take() runs a purchase and turns the callback's answer into text that a test can
 * compare. The fixture does not start the game by itself, so that a test can first replace the
 * package table that Start() loads.
 */
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "support/GameTest.h"

namespace {

class Packs : public GameTest {
protected:
    static GameIAP& Catalogue() { return GameIAP::I(); }
    // What the callback was told.
    static std::string Take(const std::string& pack) {
        // This text is left when the callback is never called, as for an unknown pack. The
        // callback writes to a local variable, so it must not run after this method has returned.
        std::string answer = "nothing";
        Catalogue().TakePack(
            pack, [&](bool success, const std::string& name) { answer = (success ? "took " : "refused ") + name; },
            "ShopMenu");
        return answer;
    }
};

TEST_F(Packs, APackIsGrantedSavedAndReportedOnce) {
    Start();
    EXPECT_EQ(Take("starterpack"), "took starterpack");
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(23));
    // The purchase has already been saved, with no change left waiting.
    EXPECT_FALSE(GameData::I().DataChanged);
    EXPECT_EQ(Take("starterpack"), "refused starterpack");
    EXPECT_EQ(Take("nosuchpack"), "nothing");
    EXPECT_EQ(Events("IAP_BOUGHT").size(), 1u);
    EXPECT_EQ(Events("UNLOCK_CHARACTER").at(0)["Unlock_detail"], Catalogue().LastIAPPack());
    Start();
    EXPECT_TRUE(Catalogue().IsOwned("starterpack"));
    EXPECT_EQ(GameData::I().GetPurchaseTime("starterpack"), 1);
}

TEST_F(Packs, TheFirstTakeAndTheOfferEachDoubleGold) {
    Start();
    Take("removeads02");
    EXPECT_EQ(ShownReward(), RewardData(RewardType::DIAMOND, 100));
    const int gold = Catalogue().FindPackage("goldpack1")->Rewards[0].Amount;
    // The first take doubles the gold and so does the offer, giving 2 * 2 = 4. Later takes keep
    // only the offer's 2.
    for (const int multiplier : {4, 2}) {
        Take("goldpack1");
        EXPECT_EQ(ShownReward(), RewardData(RewardType::ZENIE, multiplier * gold));
    }
}

TEST_F(Packs, EveryLastingPackIsOwnedOnceTakenOrEarnedWithAds) {
    Start();
    for (const bool withAds : {false, true}) {
        for (const ActivePackageInfo& group : Catalogue().ActivePackages()) {
            if (group.Name() == GameIAP::FirstPurchasePack) continue;
            // The player's record is cleared each time, so nothing an earlier pack gave can affect
            // this one.
            GameData::I().SetData("");
            if (withAds)
                Catalogue().UnlockPack(group.Name(), "test");
            else
                Take(group.Name());
            EXPECT_EQ(Catalogue().IsOwned(group.Name()), group.CurrentActivePackage().Type != eProductType::Consumable)
                << group.Name();
        }
    }
    EXPECT_FALSE(Logged("UnHandle Reward"));
}

TEST_F(Packs, AVariantBelongsToItsPacksGroup) {
    assets.Write("DataTable/IAPPackages.json", R"({"Data": [
        {"PackageName": "starterpack", "PackageIdentifier": "a.b.c.starterpack", "Price": 4.99, "Currency": "USD"},
        {"PackageName": "goldenpack", "PackageIdentifier": "a.b.c.goldenpack", "Price": 1.99},
        {"PackageName": "plain", "PackageIdentifier": "a.b.c.plain", "Price": 19.99},
        {"PackageName": "starterpack2", "PackageIdentifier": "a.b.c.starterpack.x2",
         "Rewards": [{"Name": "mystery"}, {"Name": "gold", "Amount": 9}]}]})");
    Start();
    // Four rows make three groups, because the last identifier extends that of starterpack and
    // counts as its variant.
    EXPECT_EQ(Catalogue().ActivePackages().size(), 3u);
    EXPECT_EQ(Catalogue().FindPackage("starterpack")->DisplayPrice, "4.99 USD");
    EXPECT_FLOAT_EQ(Catalogue().GetFakePrice("starterpack"), 9.98f);
    EXPECT_FLOAT_EQ(Catalogue().GetFakePrice("goldenpack"), 2.84f);
    EXPECT_FLOAT_EQ(Catalogue().GetFakePrice("plain"), 19.99f);

    // From here on the name starterpack stands for the variant, with its unknown reward "mystery".
    Catalogue().SetActivePackages(std::vector<std::string>{"a.b.c.starterpack.x2"});
    Catalogue().UnlockPack("starterpack", "test");
    // This has to be checked before Take(), which does log the unknown reward.
    EXPECT_FALSE(Logged("UnHandle Reward")) << "a pack earned with ads skips it in silence";
    EXPECT_EQ(Take("starterpack"), "took starterpack");
    EXPECT_TRUE(Logged("UnHandle Reward"));
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 2 * 9);
}

}  // namespace
