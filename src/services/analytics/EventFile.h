// A log in the data folder with one JSON line for each event. When full it becomes "<name>.1", in place of the
// previous one, so the two together stay bounded.
#pragma once

#include <string>

class Json;

class EventFile {
public:
    static constexpr size_t MaxBytes = 1 << 20;

    explicit EventFile(std::string name) : mName(std::move(name)) {}

    void Append(const std::string& event, const Json& parameters);

private:
    std::string mName;
    bool mHasWarned = false;
};
