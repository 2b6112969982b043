/*
 * Steps a 64-bit state and scrambles it. A draw spends at most one `Next`, so the order of draws
 * decides what a seed yields.
 */
#include "engine/base/Random.h"

#include "engine/base/RunLocal.h"

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t mixed = mState += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float RandomSource::Value() {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return float(Next() >> (64 - MantissaBits)) / float(1 << MantissaBits);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

RandomSource& Random::Rules() {
    static RunLocal<RandomSource> source;
    return *source;
}

RandomSource& Random::Cosmetic() {
    static RunLocal<RandomSource> source;
    return *source;
}
