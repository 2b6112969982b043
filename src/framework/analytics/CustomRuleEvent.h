// A remote rule that turns a normal event, when one of its parameters passes a test, into a limited event.
#pragma once

#include <optional>

#include "framework/analytics/TrackingParams.h"

class FieldList;

inline namespace Corvane {

class CustomRuleEvent {
public:
    enum class eCompareType { None, Equal, More, Less, Equal_More, Equal_Less, Inside, Outside };

    void Fields(FieldList& fields);
    // Prepares the test. False when the rule makes no sense.
    bool Build();
    // The limited event to send, if the test passes.
    std::optional<std::string> ProcessEvent(const TrackingParams& parameters) const;

    std::string eventName;
    // Empty: every such event passes.
    std::string paramName;
    // Separated by ";". Empty: the parameter need only be present.
    std::string paramValue;
    std::string comparisonMethod;
    std::string appsflyerEventName;

private:
    // The three tests, of which `Build` chooses one.
    bool ProcessEventNameOnly(const TrackingParams&) const { return true; }
    bool ProcessEventNameAndParamName(const TrackingParams& parameters) const;
    bool ProcessEventNameAndParamNameAndValue(const TrackingParams& parameters) const;
    bool BuildComparison();
    bool Compare(int value) const;

    bool (CustomRuleEvent::*mTest)(const TrackingParams&) const = nullptr;
    eCompareType mCompareType = eCompareType::None;
    std::vector<int> mIntValueList;
    std::vector<std::string> mStringValueList;
};

}  // namespace Corvane
