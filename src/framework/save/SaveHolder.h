// A save holder whose state is one record with `Fields`. Keys that a stored record lacks keep their defaults, and
// so do fields that cannot be read, unless another copy of the record gives them.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "framework/save/SaveGameManager.h"

inline namespace Corvane {

template <class Record>
class SaveHolder : public ISaveData {
public:
    explicit SaveHolder(std::string name) : mName(std::move(name)) {}

    Json GetData() const override { return ToJson(mSaveData); }
    void CheckData(const std::string& data) const override { Read(data, Reading::StoredRecord); }
    void SetData(const std::string& data) override { SetData(data, {}); }
    void SetData(const std::string& data, const std::string& other) override {
        Record record;
        bool fresh = true;
        // The other copy first, so that each field that reads in `data` replaces its value.
        for (const std::string* text : {&other, &data}) {
            if (text->empty()) continue;
            try {
                // Read aside, so that a text that fails half way changes nothing.
                Record read = record;
                FromJson(Json::Parse(*text), read, Reading::Salvage);
                record = std::move(read);
                fresh = false;
            } catch (const std::exception& error) {
                Log::Warning("A copy of the record {} is unreadable ({})", mName, error.what());
            }
        }
        if (fresh && !(data.empty() && other.empty())) Log::Warning("The record {} starts afresh", mName);
        mSaveData = std::move(record);
        mHasData = true;
        OnDataSet(fresh);
    }
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData(mName, *this); }

    // False until the store has handed the record over; until then it holds the defaults.
    bool HasData() const { return mHasData; }

protected:
    // The record has just been set; `fresh` when the save had none.
    virtual void OnDataSet(bool /*fresh*/) {}

    Record mSaveData;

private:
    static Record Read(const std::string& data, Reading mode) {
        Record record;
        if (!data.empty()) FromJson(Json::Parse(data), record, mode);
        return record;
    }

    std::string mName;
    bool mHasData = false;
};

}  // namespace Corvane
