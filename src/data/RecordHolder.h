// A save holder whose setters cannot forget to mark the record as changed.
#pragma once

#include "data/Saturate.h"
#include "framework/save/SaveHolder.h"

template <class Record>
class RecordHolder : public SaveHolder<Record> {
public:
    using SaveHolder<Record>::SaveHolder;

protected:
    template <class T>
    void Store(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        this->DataChanged = true;
    }

    // For a change that may wait for the next write; an equal value is no change.
    template <class T>
    void StoreLater(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        this->DataChangedLater = true;
    }

    // Stops at the ends of the counter's type.
    template <class T>
    void Count(T& counter, int64_t amount = 1) {
        Increase(counter, amount);
        this->DataChanged = true;
    }
};
