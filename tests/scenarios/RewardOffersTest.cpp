// An offer to multiply a reward pays once, whichever way it ends, and analytics hear of it once: the wheel's offer
// of a free spin's 50 gold, taken plain, for a watched ad, for an ad closed early, or left by a kill.
#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "support/RewardScenario.h"

namespace {

// The order has to match the names in PrintTo, which picks one by the enumerator's number.
enum class Ending { Plain, Ad, AdFailed, Left };

struct Case {
    Ending ending;
    bool removesAds;

    // Googletest finds this by argument lookup, for failure messages and, through PrintToString
    // below, for test names. The text must therefore differ from case to case and hold only
    // characters allowed in a test name, so no spaces.
    friend void PrintTo(const Case& test, std::ostream* out) {
        constexpr const char* names[] = {"Plain", "Ad", "AdFailed", "Left"};
        *out << names[int(test.ending)] << (test.removesAds ? "UnderTheRemoveAdsOffer" : "");
    }
};

class RewardOffers : public RewardScenario, public testing::WithParamInterface<Case> {
protected:
    static constexpr int Start = 1000, Prize = 50;

    void SpinToTheOffer() {
        // Qualified, because the constant Start in this class hides the base's method of that
        // name. Only one of the eight rates is above zero, so the spin cannot land on another
        // prize.
        RewardScenario::Start(R"({"casino_rate": "0;0;0;100000;0;0;0;0"})");
        if (GetParam().removesAds) GameIAP::I().ExternalPurchaseRemoveAdsOffer();
        // Booked under the reason "test", which Earned() filters out, so that only the wheel's
        // payments are compared.
        GameData::I().AddSoftCurrency(Start, "test");
        Do("tap CasinoButton; until CasinoMenu 1; wait 0.5; tap FreeButton; until Popup/AdsMessagePopup 9; wait 3");
    }
    void End() {
        switch (GetParam().ending) {
            case Ending::Plain: Do("tap ButtonNo; until Popup/RewardPopup 2"); break;
            case Ending::Ad: Do("tap ButtonYes"), WatchAdThrough(); break;
            case Ending::AdFailed: Do("tap ButtonYes"), CloseAdEarly(); break;
            // Nothing is chosen here: the game is killed with the offer open, and the plain reward
            // has to be there once the main menu is back.
            case Ending::Left: Kill(), Do("until MainMenu"); break;
        }
    }
    // The reports of what the wheel paid, by their reason and amount.
    std::vector<std::string> Earned() {
        std::vector<std::string> earned;
        for (const Json& event : Events("earn_virtual_currency"))
            if (event["reason"] != "test")
                earned.push_back(fmt::format("{} {}", event["reason"].AsString(), event["value"].AsInt()));
        return earned;
    }
};

TEST_P(RewardOffers, PayOnceAndAreReportedOnce) {
    SpinToTheOffer();
    EXPECT_EQ(Gold(), Start) << "nothing is paid before the choice";
    EXPECT_TRUE(Shows(std::to_string(Start))) << "in the top bar neither";
    const int multiple = GlobalInfo::ADSDoubleReward();
    End();
    Do("wait 1");

    const int doubling = GetParam().removesAds ? 2 : 1;
    const bool multiplies = GetParam().ending == Ending::Ad;
    // A plain ending pays 50, or 50 * 2 = 100 under the remove-ads offer. A watched ad multiplies
    // that sum again, so the two factors stack.
    const int paid = Prize * doubling * (multiplies ? multiple : 1);
    // An ad closed early pays the plain sum but is reported under another reason than the other
    // endings.
    const char* reason = GetParam().ending == Ending::AdFailed ? "CasinoMenu" : "casino_free";
    EXPECT_EQ(Gold(), Start + paid);
    EXPECT_TRUE(Shows(std::to_string(Start + paid)));
    EXPECT_THAT(Earned(), testing::ElementsAre(fmt::format("{} {}", reason, paid)));

    Restart();
    Do("until MainMenu; wait 1");
    EXPECT_EQ(Gold(), Start + paid) << "and nothing more at the next start";
    // The report from before the restart is still in the list, so a second payment at the next
    // start would make it 2.
    EXPECT_EQ(Earned().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Endings, RewardOffers,
                         testing::Values(Case{Ending::Plain, false}, Case{Ending::Ad, false},
                                         Case{Ending::AdFailed, false}, Case{Ending::Left, false},
                                         Case{Ending::Plain, true}, Case{Ending::Ad, true},
                                         Case{Ending::AdFailed, true}, Case{Ending::Left, true}),
                         [](const testing::TestParamInfo<Case>& info) { return testing::PrintToString(info.param); });

}  // namespace
