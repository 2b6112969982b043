#include "host/window/ErrorDialog.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <ranges>

namespace {

// In characters, not bytes: a byte that continues one is not counted.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view text) {
    return size_t(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

// The bytes of the first `characters` characters.
size_t BytesOf(std::string_view text, size_t characters) {
    size_t at = 0;
    for (size_t counted = 0; at < text.size(); ++at)
        if (!IsContinuation(text[at]) && counted++ == characters) break;
    return at;
}

// The holds on SDL's video that closed windows left for the box.
int gKeptDisplays = 0;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

class Lines {
public:
    Lines(size_t columns, std::string& out) : mColumns(columns), mOut(out) {}
    // Writes the last line.
    ~Lines() { mOut += mLine; }

    // A word that does not fit goes on the next line whole, unless it is longer than a line.
    void Add(std::string_view word) {
        const size_t width = CountCharacters(word);
        const bool broken = width > mColumns;
        if (mWidth > 0 && (mWidth + 1 + width <= mColumns || (broken && mWidth + 2 <= mColumns)))
            Put(" ", 1);
        else if (mWidth > 0)
            End();
        if (!broken) return Put(word, width);
        // A long word breaks after its separators, and where the line ends if a part is still too long.
        while (!word.empty()) {
            size_t end = 0;
            while (end < word.size() && !(end > 0 && IsSeparator(word[end - 1]))) ++end;
            std::string_view part = word.substr(0, end);
            word.remove_prefix(end);
            size_t partWidth = CountCharacters(part);
            if (mWidth > 0 && mWidth + partWidth > mColumns && partWidth <= mColumns) End();
            while (mWidth + partWidth > mColumns) {
                const size_t fits = mColumns - mWidth;
                Put(part.substr(0, BytesOf(part, fits)), fits);
                part.remove_prefix(BytesOf(part, fits));
                partWidth -= fits;
                End();
            }
            Put(part, partWidth);
        }
    }

private:
    void Put(std::string_view text, size_t width) {
        mLine += text;
        mWidth += width;
    }
    void End() {
        if (mLine.ends_with(' ')) mLine.pop_back();
        mOut += mLine;
        mOut += '\n';
        mLine.clear();
        mWidth = 0;
    }

    size_t mColumns;
    std::string& mOut;
    std::string mLine;
    size_t mWidth = 0;
};

}  // namespace

std::string BoxText(std::string_view problem, size_t columns) {
    std::string sentence(problem);
    // A file's name keeps its case.
    const std::string_view first = problem.substr(0, problem.find(' '));
    if (!sentence.empty() && first.find_first_of("./\\") == first.npos)
        sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.empty() && sentence.back() != '.') sentence += '.';

    std::string text;
    for (size_t at = 0; at <= sentence.size();) {
        const size_t end = std::min(sentence.find('\n', at), sentence.size());
        if (at > 0) text += '\n';
        Lines lines(std::max<size_t>(columns, 1), text);
        for (const auto word : std::views::split(std::string_view(sentence).substr(at, end - at), ' '))
            if (!word.empty()) lines.Add(std::string_view(word.begin(), word.end()));
        at = end + 1;
    }
    return text;
}

void ReportEnd(const std::string& program, const std::string& problem) {
    fmt::print(stderr, "{}: {}\n", program, problem);
    std::fflush(stderr);
    // Asked with no display, a box might still try helpers that only complain on standard error.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Inkfist", BoxText(problem).c_str(), nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    for (; gKeptDisplays > 0; --gKeptDisplays) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void KeepDisplayForReport() { ++gKeptDisplays; }
