// What befalls the game while the monkey plays it: the network and the ads come and go, the clock jumps, the window
// changes shape, the game is suspended or started again under other remote values. It also hurries fights along
// and takes short cuts to fighters and screens that would take the monkey days to earn.
#pragma once

#include "driver/monkey/Dice.h"

class Driver;
class Watchdog;

class Storm {
public:
    Storm(Driver& driver, const Watchdog& watchdog, uint64_t seed);

    // Between two of the monkey's moves.
    void Blow();

    int restarts = 0;

private:
    void ChangeService();
    void JumpClock();
    void Suspend();
    void Resize();
    void Restart();
    void StirFight();
    void TakeShortCut();

    Driver& mDriver;
    const Watchdog& mWatchdog;
    Dice mDice;
    double mLastBlow;
};
