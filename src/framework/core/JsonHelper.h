// Reads lists of records from outside text.
#pragma once

#include "engine/assets/Fields.h"

inline namespace Corvane {
namespace JsonHelper {

// Nothing when the text is no JSON array of such records.
template <class Record>
std::optional<std::vector<Record>> getJsonArray(std::string_view json) {
    try {
        std::vector<Record> array;
        FromJson(Json::Parse(json), array);
        return array;
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace JsonHelper
}  // namespace Corvane
