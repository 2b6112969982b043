// Tells the player why the game has to end, when there is no longer a window to say it in.
#pragma once

#include <string>

// Writes `program: problem` to standard error, then shows the problem in a box on the desktop until the player
// closes it. Without a desktop there is no box, and it returns at once.
void ReportEnd(const std::string& program, const std::string& problem);
