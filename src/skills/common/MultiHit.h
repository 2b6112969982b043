// The count of a skill that grinds: a number of normal hits on each target, spaced in time, and then the final one.
#pragma once

#include <map>

class MultiHit {
public:
    enum class Due { Nothing, Normal, Final };

    static constexpr float StandardInterval = 0.15f;

    explicit MultiHit(int maxNormalHits = 5, float interval = StandardInterval)
        : mMaxNormalHits(maxNormalHits), mInterval(interval) {}

    // What a contact deals now; a normal hit is counted. The final hit does not wait for the interval.
    // Without a target, one count serves all.
    Due Touch(const void* target = nullptr);

private:
    struct Tally {
        int hits = 0;
        double lastHitTime = 0;
    };

    int mMaxNormalHits;
    float mInterval;
    std::map<const void*, Tally> mTallies;
};
