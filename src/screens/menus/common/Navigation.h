// How one screen hands over to the next.
#pragma once

#include <string_view>

#include "framework/ui/BaseUIMenu.h"

// Pushes the next screen, then closes `from`, and the menu beneath `from` if that is a popup and the next screen a
// menu. If the push fails `from` stays, so the window is never left empty.
Ref<BaseUIMenu> GoTo(BaseUIMenu& from, std::string_view identifier, const ScreenParams& params = {});

// Enters the tournament mode: at the bracket if one is running, else at the fighter selection.
void GoToTournament(BaseUIMenu& from);
