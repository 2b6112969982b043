// Makes the session believe in a battle for as long as it lives.
#pragma once

#include "app/Session.h"

struct FakeBattle : BattleStats, Tracked {
    FakeBattle() { Session::I().Battle = this; }
};
