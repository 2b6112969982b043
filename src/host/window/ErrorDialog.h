// Tells the player why the game has to end, when there is no longer a window to say it in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The widest line of the box, in characters. The window system draws the box's text in its fixed font, 7 pixels a
// character on the desktops the game is tried on, and adds 30 pixels of margins: such a line takes 660 pixels, well
// inside a screen 1280 pixels wide even in a font half as wide again.
inline constexpr size_t BoxColumns = 90;

// Writes `program: problem` to standard error, then shows the problem in a box on the desktop until the player
// closes it. Without a desktop there is no box, and it returns at once.
void ReportEnd(const std::string& program, const std::string& problem);

// For a window that closes because the run has failed: passes on the caller's hold on SDL's video, whose connection
// to the display then stays open until ReportEnd has shown its box. A bare X server resets when its last client
// leaves, and drops a client that connects meanwhile, such as the box.
void KeepDisplayForReport();

// The problem as the box says it: a sentence, in lines of at most `columns` characters. Lines break at spaces; a
// word longer than a line also breaks after its path separators, and where the line ends. Nothing is left out but
// spaces.
std::string BoxText(std::string_view problem, size_t columns = BoxColumns);
