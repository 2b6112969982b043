/*
 * Turns events into plain lists that can be stored, and back into parameters. `CreateEvent` splits
 * each parameter into a name, a type and a text at the same position of three lists, and
 * `GetParams` joins them again. `OfflineEventHandler` keeps the newest events up to a limit.
 */
#include "framework/analytics/OfflineEvents.h"

#include "engine/assets/Fields.h"
#include "engine/base/Parse.h"

namespace {

using Type = OfflineEvent::eValueType;

Type TypeOf(const TrackingValue& value) {
    // Indexed by the alternative that the value holds, so the order here has to match that of the
    // variant in `TrackingValue`.
    constexpr Type ByAlternative[] = {Type::STRING, Type::FLOAT, Type::DOUBLE, Type::INT, Type::LONG};
    return ByAlternative[value.value.index()];
}

template <class T>
TrackingValue NumberOrText(const std::string& text) {
    const std::optional<T> number = ParseNumber<T>(text);
    // Text that does not parse is kept as text, so a damaged number does not lose the parameter.
    return number ? TrackingValue(*number) : TrackingValue(text);
}

TrackingValue Restore(Type type, const std::string& text) {
    switch (type) {
        case Type::FLOAT: return NumberOrText<float>(text);
        case Type::DOUBLE:
        case Type::DECIMAL: return NumberOrText<double>(text);
        case Type::INT: return NumberOrText<int>(text);
        case Type::LONG: return NumberOrText<int64_t>(text);
        default: return text;
    }
}

}  // namespace

OfflineEvent OfflineEvent::CreateEvent(bool normal, std::string name, const TrackingParams& parameters) {
    OfflineEvent event{normal, std::move(name)};
    for (const auto& [key, value] : parameters) {
        event.pName.push_back(key);
        event.types.push_back(TypeOf(value));
        event.values.push_back(value.Text());
    }
    return event;
}

void OfflineEvent::Fields(FieldList& fields) {
    fields.Add("normal", normal);
    fields.Add("eName", eName);
    fields.Add("pName", pName);
    fields.Add("types", types);
    fields.Add("values", values);
    // `GetParams` uses one index for all three lists and would read past the end of a shorter one.
    fields.Check(types.size() == pName.size() && values.size() == pName.size(), "the parameter lists differ in length");
}

TrackingParams OfflineEvent::GetParams() const {
    TrackingParams parameters;
    for (size_t i = 0; i < pName.size(); ++i) parameters.Set(pName[i], Restore(types[i], values[i]));
    return parameters;
}

void OfflineEventHandler::Fields(FieldList& fields) { fields.Add("events", events); }

void OfflineEventHandler::AddEvent(OfflineEvent event) {
    events.push_back(std::move(event));
    // The oldest go first: at one event over the limit, just the front one is erased.
    if (events.size() > MAX_EVENT) events.erase(events.begin(), events.end() - MAX_EVENT);
}
