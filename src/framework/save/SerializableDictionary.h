// A small map that keeps its order and is stored as two parallel arrays, "_keys" and "_values".
#pragma once

#include "engine/assets/Fields.h"

inline namespace Corvane {

template <class Value, class Key = std::string>
struct SerializableDictionary {
    void Fields(FieldList& fields) {
        fields.Add("_keys", keys);
        fields.Add("_values", values);
        fields.Check(keys.size() == values.size(), "there must be a value for every key");
    }

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        const size_t index = IndexOf(key);
        return index < values.size() ? &values[index] : nullptr;
    }

    // A default value when the key is absent.
    Value Get(const Key& key) const {
        const size_t index = IndexOf(key);
        return index < values.size() ? Value(values[index]) : Value();
    }

    // Appends a default value when the key is absent.
    typename std::vector<Value>::reference operator[](const Key& key) {
        const size_t index = IndexOf(key);
        if (index < values.size()) return values[index];
        keys.push_back(key);
        return values.emplace_back();
    }

    std::vector<Key> keys;
    std::vector<Value> values;

private:
    size_t IndexOf(const Key& key) const { return std::ranges::find(keys, key) - keys.begin(); }
};

}  // namespace Corvane
