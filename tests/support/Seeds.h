// The seeds of a randomised test. They are fixed, so that a run repeats; INKFIST_SEEDS=100-199 searches others.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

inline auto Seeds(int usualCount) {
    int first = 1;
    int last = usualCount;
    if (const char* range = std::getenv("INKFIST_SEEDS")) std::sscanf(range, "%d-%d", &first, &last);
    return testing::Range(first, last + 1);
}
