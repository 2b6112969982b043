/*
 * Tests an event's parameters against a rule and names the limited event to send. `Fields` reads
 * the rule, `Build` turns its texts into a chosen test with prepared values, and `ProcessEvent`
 * runs that test. Until `Build` has succeeded, `mTest` is null and no event passes.
 */
#include "framework/analytics/CustomRuleEvent.h"

#include "engine/assets/Fields.h"
#include "engine/base/Parse.h"
#include "framework/core/Utility.h"

namespace {

using Comparison = CustomRuleEvent::eCompareType;

Comparison ParseComparison(std::string_view method) {
    // In the order of the enumeration.
    constexpr std::array<std::string_view, 8> Methods{"", "=", ">", "<", ">=", "<=", "><", "<>"};
    const auto found = std::ranges::find(Methods, method);
    // The position is the enumeration's value: ">=" stands at 4, which is `Equal_More`. Unknown
    // text counts as `None`, like an empty one.
    return found != Methods.end() ? Comparison(found - Methods.begin()) : Comparison::None;
}

}  // namespace

void CustomRuleEvent::Fields(FieldList& fields) {
    fields.Add("eventName", eventName);
    fields.Add("paramName", paramName);
    fields.Add("paramValue", paramValue);
    fields.Add("comparisonMethod", comparisonMethod);
    fields.Add("appsflyerEventName", appsflyerEventName);
}

bool CustomRuleEvent::Build() {
    if (eventName.empty() || appsflyerEventName.empty()) return false;
    // Each empty field loosens the test. A comparison that cannot be prepared leaves `mTest` null,
    // which refuses the rule.
    if (paramName.empty())
        mTest = &CustomRuleEvent::ProcessEventNameOnly;
    else if (paramValue.empty())
        mTest = &CustomRuleEvent::ProcessEventNameAndParamName;
    else
        mTest = BuildComparison() ? &CustomRuleEvent::ProcessEventNameAndParamNameAndValue : nullptr;
    return mTest != nullptr;
}

bool CustomRuleEvent::BuildComparison() {
    mCompareType = ParseComparison(comparisonMethod);
    if (mCompareType == Comparison::None) return false;
    mStringValueList = Utility::Split(paramValue, ';');
    // Equality compares texts, so its values need not be numbers; all other comparisons need whole
    // numbers, and one bad value refuses the rule.
    if (mCompareType == Comparison::Equal) return true;

    mIntValueList.clear();
    for (const std::string& text : mStringValueList) {
        const std::optional<int> number = ParseNumber<int>(text);
        if (!number) return false;
        mIntValueList.push_back(*number);
    }
    // `Compare` takes the first value as the lowest and the last as the highest. It also lets a
    // range be written in either order.
    std::ranges::sort(mIntValueList);
    const bool isRange = mCompareType == Comparison::Inside || mCompareType == Comparison::Outside;
    return !isRange || mIntValueList.size() == 2;
}

std::optional<std::string> CustomRuleEvent::ProcessEvent(const TrackingParams& parameters) const {
    // `eventName` is not compared here, so the caller has to pass only the parameters of events
    // with that name.
    return mTest && (this->*mTest)(parameters) ? std::optional(appsflyerEventName) : std::nullopt;
}

bool CustomRuleEvent::ProcessEventNameAndParamName(const TrackingParams& parameters) const {
    return parameters.Find(paramName) != nullptr;
}

bool CustomRuleEvent::ProcessEventNameAndParamNameAndValue(const TrackingParams& parameters) const {
    const TrackingValue* value = parameters.Find(paramName);
    if (!value) return false;
    if (mCompareType == Comparison::Equal) return std::ranges::count(mStringValueList, value->Text()) > 0;
    const std::optional<int> number = ParseNumber<int>(value->Text());
    // A parameter that is not a whole number fails the test.
    return number && Compare(*number);
}

// To be above any of the values is to be above the lowest, and likewise below.
bool CustomRuleEvent::Compare(int value) const {
    const int lowest = mIntValueList.front();
    const int highest = mIntValueList.back();
    // For "20;5" the bounds are 5 and 20: ">" passes 6, "<" passes 19, "><" passes 6 to 19, and
    // "<>" passes 4 or 21 but neither bound.
    switch (mCompareType) {
        case Comparison::More: return value > lowest;
        case Comparison::Less: return value < highest;
        case Comparison::Equal_More: return value >= lowest;
        case Comparison::Equal_Less: return value <= highest;
        case Comparison::Inside: return value > lowest && value < highest;
        case Comparison::Outside: return value < lowest || value > highest;
        default: return false;
    }
}
