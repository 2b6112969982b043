// One animation that a data-driven ultimate, one of its bullets or a hit effect plays.
#pragma once

#include "engine/assets/Fields.h"

struct UltimateCheckNameAnim {
    void Fields(FieldList& fields) {
        fields.Add("nameAnim", nameAnim);
        fields.Add("isLoop", isLoop);
        fields.Add("isNotthingFx", isNotthingFx);
        fields.Add("plusTimeOnCompleteUltimateSkill", plusTimeOnCompleteUltimateSkill);
    }

    std::string nameAnim;
    bool isLoop = true;
    // A hit effect removes itself instead of playing.
    bool isNotthingFx = false;
    // In seconds: the length read from the skeleton, and a wait after it.
    float durationOfAnim = 0;
    float plusTimeOnCompleteUltimateSkill = 0;
};
