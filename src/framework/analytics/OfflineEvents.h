// The events that wait for the analytics service, in the form in which the preferences keep them.
#pragma once

#include "framework/analytics/TrackingParams.h"

class FieldList;

inline namespace Corvane {

struct OfflineEvent {
    enum class eValueType { STRING, FLOAT, DOUBLE, DECIMAL, INT, LONG };

    static OfflineEvent CreateEvent(bool normal, std::string name, const TrackingParams& parameters);

    void Fields(FieldList& fields);
    // A value that does not parse as its type is passed as text.
    TrackingParams GetParams() const;

    // False for a limited event.
    bool normal = true;
    std::string eName;
    std::vector<std::string> pName;
    std::vector<eValueType> types;
    std::vector<std::string> values;
};

struct OfflineEventHandler {
    static constexpr size_t MAX_EVENT = 50;

    void Fields(FieldList& fields);
    // The oldest make room.
    void AddEvent(OfflineEvent event);

    std::vector<OfflineEvent> events;
};

}  // namespace Corvane
