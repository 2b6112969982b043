#include "host/window/ErrorDialog.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cctype>

void ReportEnd(const std::string& program, const std::string& problem) {
    fmt::print(stderr, "{}: {}\n", program, problem);
    std::fflush(stderr);
    std::string sentence = problem;
    if (!sentence.empty()) sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.empty() && sentence.back() != '.') sentence += '.';
    // Asked with no display, a box might still try helpers that only complain on standard error.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Inkfist", sentence.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
