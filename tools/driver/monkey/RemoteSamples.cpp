/*
 * Goes through two tables in order and decides for each key first whether it is present and then
 * what its value is. A key that is not drawn is left out altogether. Every choice comes from the
 * caller's dice, so adding or moving an entry changes what the same seed draws from there on.
 */
#include "driver/monkey/RemoteSamples.h"

namespace {

constexpr const char* Switches[] = {
    "prebattle_ads",
    "remove_interstitial",
    "new_ad_image",
    "x2_nothanks",
    "change_control",
    "x4_reward",
    "show_loading_popup",
    "reward_daily_task",
    "reward_daily_gift",
    "story_remove_step",
    "ads_interstitial_for_reward",
};

struct Sample {
    const char* key;
    std::vector<const char*> values;
};

// No list of values may be empty, since `Pick` indexes into it without a check.
const Sample Samples[] = {
    {"max_trial", {"0", "9"}},
    {"min_version", {"1", "999999"}},
    {"casino_rate", {"12500;12500;12500;12500;12500;12500;12500;12500"}},
    {"char_price_v2", {"3;DIAMOND;30;4;ADS;2;5;ZENIE;900", "6;WIN;2;7;COMING_SOON;0;8;ADS_02;1;9;FUSION;5"}},
    {"preads_rate", {"100", "0;50;100"}},
    {"inactive_ads_time", {"0", "3", "30"}},
    {"ads_pack", {"0;48;superpack;2", "1;2;starterpack;1;superpack;3"}},
    {"ads_time_counter", {"false;0", "true;0.4", "true;3"}},
    {"ads_download_timeout", {"1", "45"}},
    {"pack_remove_ads_offer_diamond", {"10", "100;300;500"}},
    {"show_2hrs_ads_offer", {"status;On;1", "status;Off;5"}},
    {"show_button_reward_no_ads_first_match", {"status;On", "status;Off"}},
};

}  // namespace

// With a chance of 0.4, the 11 switches and 12 samples give about 9 keys on average.
Json DrawRemoteValues(Dice& dice, float chance) {
    Json values = Json::Object();
    for (const char* key : Switches)
        if (dice.Chance(chance)) values.Set(key, dice.Chance(0.5f));
    for (const Sample& sample : Samples)
        if (dice.Chance(chance)) values.Set(sample.key, dice.Pick(sample.values));
    return values;
}
