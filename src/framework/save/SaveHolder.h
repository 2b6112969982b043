// A save holder whose state is one record with `Fields`. Keys that a stored record lacks keep their defaults.
#pragma once

#include "engine/assets/Fields.h"
#include "framework/save/SaveGameManager.h"

inline namespace Corvane {

template <class Record>
class SaveHolder : public ISaveData {
public:
    explicit SaveHolder(std::string name) : mName(std::move(name)) {}

    Json GetData() const override { return ToJson(mSaveData); }
    void CheckData(const std::string& data) const override { Read(data); }
    void SetData(const std::string& data) override {
        mSaveData = Read(data);
        mHasData = true;
        OnDataSet(data.empty());
    }
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData(mName, *this); }

    // False until the store has handed the record over; until then it holds the defaults.
    bool HasData() const { return mHasData; }

protected:
    // The record has just been set; `fresh` when the save had none.
    virtual void OnDataSet(bool /*fresh*/) {}

    Record mSaveData;

private:
    static Record Read(const std::string& data) {
        Record record;
        if (!data.empty()) FromJson(Json::Parse(data), record);
        return record;
    }

    std::string mName;
    bool mHasData = false;
};

}  // namespace Corvane
