// Damages JSON and bytes the way a bad disk, an old version or a careless server might. A seed gives the same damage.
#pragma once

#include "driver/monkey/Dice.h"
#include "engine/base/Json.h"

class Mutator {
public:
    explicit Mutator(uint64_t seed) : dice(seed) {}

    // Changes one value somewhere inside. A text that holds JSON or a list is damaged inside.
    void Damage(Json& json);
    // Cuts, overwrites or repeats a stretch, or flips a bit.
    void DamageBytes(std::string& bytes);

    Dice dice;
    // Keeps to damage that is likely to get past a reader that checks types.
    bool keepsKinds = false;

private:
    Json Number();
    Json Anything();
    std::string DamagedText(std::string text);
    void DamageList(std::vector<Json>& items);
};
