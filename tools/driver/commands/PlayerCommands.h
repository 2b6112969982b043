// What the driver's commands share about the player.
#pragma once

struct Call;

// Waits for the game to start, then counts the scripted first fight as fought, with a first fighter chosen, as for a
// player who has played before.
void SkipFirstFight(const Call& call);
