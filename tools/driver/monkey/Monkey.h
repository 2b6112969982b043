// Seeded random touches and keys, to find what no scenario thought of. It favours the buttons that it has pressed
// least, and in a fight it mostly stays at the controls, so that fights are seen to their end.
#pragma once

#include <map>
#include <string>

#include "driver/monkey/Dice.h"
#include "engine/base/Math.h"

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : mDriver(driver), mDice(seed) {}

    // Runs frames, though hardly past `end` on the driver's `SecondsRun`.
    void MakeMove(double end);

private:
    void Meddle();
    void WorkControls();
    void WaitUpTo(float seconds);
    void LetGo();
    Vec2 Anywhere();
    Vec2 Target();

    Driver& mDriver;
    Dice mDice;
    double mEnd = 0;
    // By the object's path.
    std::map<std::string, int> mPresses;
};
