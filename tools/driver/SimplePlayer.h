// A beginner at the touch controls: walks in, hammers the attack button and fires the ultimate when it can.
// It looks at the fight only a few times a second, and never blocks.
#pragma once

class Driver;

namespace SimplePlayer {

// Runs no frame. A control that is hidden or covered is left alone.
void Tap(const char* button);

// Fights until the battle is decided or gone, or the time is up, and then lets go of the controls.
void Fight(Driver& driver, double seconds);

}  // namespace SimplePlayer
