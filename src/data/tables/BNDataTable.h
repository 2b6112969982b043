// A table of records that are looked up by their `id`.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/Fields.h"

template <class TRecord>
struct BNDataTable {
    void Fields(FieldList& fields) { fields.Required("records", records); }

    int Count() const { return int(records.size()); }

    // The first record with the id, or null.
    TRecord* GetRecord(int id) {
        const int index = GetRecordIndex(id);
        return index < 0 ? nullptr : &records[index];
    }
    const TRecord* GetRecord(int id) const { return const_cast<BNDataTable*>(this)->GetRecord(id); }
    int GetRecordIndex(int id) const { return NormalSearch(0, Count(), id); }

    // Every record with the id, in a table sorted by id: those before the one found, nearest first, then the rest.
    std::vector<const TRecord*> GetRecords(int id) const {
        std::vector<const TRecord*> equal;
        const int found = BinarySearch(0, Count(), id);
        if (found < 0) return equal;
        for (int i = found - 1; i >= 0 && records[i].id == id; --i) equal.push_back(&records[i]);
        for (int i = found; i < Count() && records[i].id == id; ++i) equal.push_back(&records[i]);
        return equal;
    }

    // The first position in the range that holds the id, or -1.
    int NormalSearch(int index, int length, int id) const {
        CheckRange(index, length);
        for (int i = index; i < index + length; ++i)
            if (records[i].id == id) return i;
        return -1;
    }

    // A position in the sorted range that holds the id, or the complement of where it would go.
    int BinarySearch(int index, int length, int id) const {
        CheckRange(index, length);
        int low = index;
        int high = index + length - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (records[middle].id == id) return middle;
            if (records[middle].id > id)
                high = middle - 1;
            else
                low = middle + 1;
        }
        return ~low;
    }

    std::vector<TRecord> records;

private:
    void CheckRange(int index, int length) const {
        if (index < 0) throw std::out_of_range("index is less than the lower bound of array.");
        if (length < 0) throw std::out_of_range("Value has to be >= 0.");
        if (Count() - length < index)
            throw std::invalid_argument("index and length do not specify a valid range in array.");
    }
};
