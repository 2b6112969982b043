// How the screens offer the steps of the menu tutorial. A screen only names the occasion: whether the step is due,
// and how it is shown, is decided here.
#pragma once

#include "screens/battle/tutorial/TutorialSteps.h"

inline namespace Corvane {
class BaseUIMenu;
}

namespace MenuTutorial {

// At the end of this frame, starts the step if the player has not passed it, `screen` is the current menu and
// the step's button shows. For CasinoSpin, BackCasino, GameModeStory and ChooseFight.
void Offer(BaseUIMenu& screen, eTutorialUIStep step);

// Every frame.
void OfferOnMainMenu(BaseUIMenu& mainMenu);
// Whenever the map's view is refreshed.
void OfferOnStoryMap(BaseUIMenu& map);
// When the story's win popup opens in its first-match layout.
void OfferOnStoryWin(BaseUIMenu& popup);

// Ends whichever tutorial runs; does nothing when none does.
void Skip();

}  // namespace MenuTutorial
