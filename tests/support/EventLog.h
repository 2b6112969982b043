// Reads back what the embedded analytics and attribution have written.
#pragma once

#include <fstream>

#include "engine/base/Json.h"
#include "support/Folders.h"

// Each event as an object with "event" and "params", oldest first. Without a name, all of them.
inline std::vector<Json> LoggedEvents(const TempFolder& data, std::string_view name = {},
                                      std::string_view file = "analytics.jsonl") {
    std::vector<Json> events;
    std::ifstream in(data.Path() / file);
    for (std::string line; std::getline(in, line);)
        if (Json event = Json::Parse(line); name.empty() || event["event"] == name) events.push_back(std::move(event));
    return events;
}

inline std::vector<Json> AttributedEvents(const TempFolder& data, std::string_view name = {}) {
    return LoggedEvents(data, name, "attribution.jsonl");
}
