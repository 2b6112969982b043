/*
 * Keeps a tally for each target address. With a maximum of 4, four spaced touches answer Normal
 * and later ones Final, which is not counted.
 */
#include "skills/common/MultiHit.h"

#include "engine/scene/Time.h"

MultiHit::Due MultiHit::Touch(const void* target) {
    Tally& tally = mTallies[target];
    if (tally.hits >= mMaxNormalHits) return Due::Final;
    // The first touch has no earlier hit to wait for.
    if (tally.hits > 0 && Time::PreciseNow() - tally.lastHitTime <= mInterval) return Due::Nothing;
    tally = {tally.hits + 1, Time::PreciseNow()};
    return Due::Normal;
}
