// Random choices for the monkey and the mutation tests. They take nothing from the game's own source.
#pragma once

#include "engine/base/Random.h"

class Dice : public RandomSource {
public:
    explicit Dice(uint64_t seed) : RandomSource(RandomSource(seed).Next()) {}

    bool Chance(float chance) { return Value() < chance; }
    size_t Index(size_t count) { return size_t(Range(0, int(count))); }
    template <class List>
    auto& Pick(List& list) {
        return list[Index(std::size(list))];
    }
};
