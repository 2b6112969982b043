// How one screen hands over to the next.
#pragma once

#include <string_view>

#include "framework/ui/BaseUIMenu.h"

// Pushes the next screen, then closes `from`, and the menu beneath `from` if that is a popup and the next screen a
// menu. If the push fails `from` stays, so the window is never left empty.
Ref<BaseUIMenu> GoTo(BaseUIMenu& from, std::string_view identifier, const ScreenParams& params = {});

// Whether the story has come far enough for the tournament. If not, a popup says how far it must come.
bool IsTournamentOpen();
// Enters the tournament mode and names its first screen: the bracket if one is running, else the fighter selection.
const char* EnterTournament();
// Enters the tournament mode from `from`.
void GoToTournament(BaseUIMenu& from);
