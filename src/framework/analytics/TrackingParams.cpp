/*
 * Keeps the parameters in a vector that is searched from the front by key, which preserves their
 * order. Values leave it through a visitor over the variant, as text or as JSON.
 */
#include "framework/analytics/TrackingParams.h"

std::string TrackingValue::Text() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

Json TrackingValue::AsJson() const {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

void TrackingParams::Set(std::string_view key, TrackingValue value) {
    // A replaced value keeps its place: setting a, b and then a again leaves a in front.
    if (const auto known = std::ranges::find(mEntries, key, &Entry::key); known != mEntries.end())
        known->value = std::move(value);
    else
        mEntries.push_back({std::string(key), std::move(value)});
}

void TrackingParams::SetUnlessEmpty(std::string_view key, const std::string& text) {
    if (!text.empty()) Set(key, text);
}

const TrackingValue* TrackingParams::Find(std::string_view key) const {
    const auto entry = std::ranges::find(mEntries, key, &Entry::key);
    // The pointer leads into the vector, so a later Set that appends can invalidate it.
    return entry != mEntries.end() ? &entry->value : nullptr;
}

TrackingParams TrackingParams::With(const TrackingParams& extra) const {
    TrackingParams merged = *this;
    for (const auto& [key, value] : extra) merged.Set(key, value);
    return merged;
}
