// What the save store asks of every manager that keeps a record. Most derive from SaveHolder instead.
#pragma once

#include <string>

#include "engine/base/Json.h"

inline namespace Corvane {

class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual Json GetData() const = 0;
    // Throws when `SetData` could not read this text. Changes nothing.
    virtual void CheckData(const std::string& data) const = 0;
    // An empty text means: build the defaults. What cannot be read of a text that `CheckData` refuses keeps
    // its default too.
    virtual void SetData(const std::string& data) = 0;
    // As the above, for a record of which no copy is whole: what cannot be read of `data`, or is missing from it,
    // is taken from `other`, the other copy's text, where that can be read.
    virtual void SetData(const std::string& data, const std::string& other) = 0;
    // Once every holder has its record.
    virtual void OnAllDataLoaded() {}
    virtual void RegisterSaveData() = 0;

    // The holder sets it on every change; the store clears it once it has taken the record to write.
    bool DataChanged = false;
    // Set instead for a change that may wait for the next write, such as a setting that a finger drags: the
    // autosave, a write that `DataChanged` brings and the save on a pause take it along.
    bool DataChangedLater = false;
};

}  // namespace Corvane
