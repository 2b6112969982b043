// The engine's own cost in a frame that is busier than any of the game's.
#include <benchmark/benchmark.h>
