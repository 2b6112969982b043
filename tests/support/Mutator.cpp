/*
 * Picks one spot in a JSON tree or byte string at random and spoils it. Damage, DamageList and
 * DamagedText call one another to go deeper until they reach a value to change. All choices draw
 * on the same dice, so the order of calls is part of what a seed reproduces. Nulls and empty
 * objects are left as they are.
 */
#include "support/Mutator.h"

#include <fmt/format.h>

#include <climits>
#include <utility>

#include "framework/core/Utility.h"

namespace {

constexpr int Integers[] = {-1, 0,  1,  2,  3,   4,     5,      7,           10,      11,      31,   32,
                            36, 71, 72, 73, 255, 32767, 999999, INT_MAX - 1, INT_MAX, INT_MIN, -1000};
constexpr int64_t LongIntegers[] = {INT64_MAX, INT64_MIN, 1LL << 32};
constexpr double Reals[] = {-0.5, 0.001, 2.5, 1e9, 3e38, -1e300};
constexpr const char* Texts[] = {
    "",
    ";",
    "nan",
    "true",
    "On",
    "{}{0}%s\n",
    "<color=#f><size=9999999><sprite=99>",
    "../../x",
    "http://",
    "[{}]",
    "\xf0\x9f\x91\x8a",
    "12/31/9999 23:59:59",
    "01/01/0000 00:00:00",
    "superpack",
    "REAL_MONEY",
    "TOURNAMENT",
    "FUSION",
};
constexpr float OtherKindChance = 0.08f;
constexpr int LongestStretch = 40;

}  // namespace

Json Mutator::Number() {
    // Without keepsKinds, 80% are plain integers, and the rest are split evenly between long
    // integers and reals, 10% each.
    if (keepsKinds || dice.Chance(0.8f)) return dice.Pick(Integers);
    return dice.Chance(0.5f) ? Json(dice.Pick(LongIntegers)) : Json(dice.Pick(Reals));
}

Json Mutator::Anything() {
    const Json choices[] = {{}, true, Number(), dice.Pick(Texts), Json::Array(), Json::Object()};
    return dice.Pick(choices);
}

void Mutator::Damage(Json& json) {
    if (json.IsObject() && !json.Members().empty()) {
        Json::Member& member = dice.Pick(json.Members());
        // Usually goes down into the member. Otherwise, in 8% of cases at each object, half
        // replace its value with anything and half remove it.
        if (keepsKinds || !dice.Chance(OtherKindChance)) return Damage(member.value);
        if (dice.Chance(0.5f))
            member.value = Anything();
        else
            json.Take(std::string(member.key));
    } else if (json.IsArray()) {
        DamageList(json.Items());
    } else if (json.IsString()) {
        json = DamagedText(json.AsString());
    } else if (json.IsBool()) {
        json = !json.AsBool();
    } else if (json.IsInteger() && !std::in_range<int>(json.AsInt64())) {
        // A number too wide for int, such as 5000000000, gets another from the long list.
        json = dice.Pick(LongIntegers);
    } else if (json.IsNumber()) {
        json = json.IsInteger() ? Number() : Json(dice.Pick(Reals));
    }
}

void Mutator::DamageList(std::vector<Json>& items) {
    if (items.empty()) {
        if (!keepsKinds) items.push_back(Anything());
        return;
    }
    // One roll decides: below 0.1 cuts the list, from there to 0.2 repeats an item at the end, and
    // the rest damages one item.
    const float roll = dice.Value();
    if (roll < 0.1f)
        items.resize(dice.Index(items.size()));
    else if (roll < 0.2f)
        items.push_back(Json(dice.Pick(items)));
    else
        Damage(dice.Pick(items));
}

std::string Mutator::DamagedText(std::string text) {
    // JSON is tried first, so even the text "5" is treated as a number and written back as text.
    if (std::optional<Json> inner = Json::TryParse(text)) {
        Damage(*inner);
        return inner->Dump();
    }
    std::vector<std::string> items = Utility::Split(text, ';');
    // Without a semicolon there is no list to damage, so the whole text is replaced.
    if (items.size() < 2) return dice.Pick(Texts);
    std::string& item = dice.Pick(items);
    item = dice.Chance(0.7f) ? Number().Dump() : dice.Pick(Texts);
    return fmt::format("{}", fmt::join(items, ";"));
}

void Mutator::DamageBytes(std::string& bytes) {
    if (bytes.empty()) return;
    const size_t at = dice.Index(bytes.size());
    const size_t length = 1 + dice.Index(LongestStretch);
    switch (dice.Range(0, 4)) {
        case 0: bytes.resize(at); break;
        // Near the end this also lengthens the data: at place 8 of 10 with length 5, two bytes go
        // and five come, which makes 13.
        case 1: bytes.replace(at, length, length, char(dice.Next())); break;
        // Doubles the stretch: "abcd" at place 1 with length 2 becomes "abcbcd".
        case 2: bytes.insert(at, bytes.substr(at, length)); break;
        default: bytes[at] ^= char(1 << dice.Range(0, CHAR_BIT));
    }
}
