/*
 * Breaks rich text into lines and gives each run and icon its position. LineSetter gathers a word
 * and the blanks in front of it; EndWord moves both into the line, and EndLine places the line's
 * pieces and lets the block grow downwards, towards negative y. Finish flushes the rest and only
 * then aligns the lines, because the widest one is not known earlier.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/ui/text/RichText.h"

namespace {

constexpr std::string_view IconTable = "UI/TextIcons";
// As a multiple of the type size.
constexpr float IconHeight = 1.2f;

struct TextIcons {
    void Fields(FieldList& fields) { fields.Add("icons", icons); }

    std::vector<Sprite> icons;
};

using Piece = TextLayout::Piece;

// Sets text word by word. A word is whatever lies between two blanks, however often its style changes.
class LineSetter {
public:
    LineSetter(const TextStyle& style, float wrapWidth) : mStyle(style), mWrapWidth(wrapWidth) {}

    void Add(const RichSpan& span) {
        // Only tagged sizes are scaled: <size=40> with a sizeTagScale of 0.5 gives 20.
        const float size = span.size ? *span.size * mStyle.sizeTagScale : mStyle.size;
        if (span.icon) AddIcon(*span.icon, size * IconHeight);
        for (std::string_view rest = span.text; !rest.empty();) {
            // Cuts off one blank, one line break, or a stretch free of both. The clamp turns a
            // blank at the very front into length 1, and a search that finds nothing into the
            // whole rest.
            const size_t length = std::clamp<size_t>(rest.find_first_of(" \n"), 1, rest.size());
            const std::string_view part = rest.substr(0, length);
            rest.remove_prefix(length);
            // The word must end before the new blank is stored, or that blank would be set in
            // front of the word instead of after it.
            if (part == " " || part == "\n") EndWord();
            if (part == "\n")
                EndLine();
            else
                Append(part == " " ? mBlanks : mWord, {std::string(part), {}, span.color, size});
        }
    }

    TextLayout Finish() {
        // EndLine adds a line even when nothing is pending, so empty text is still one line high.
        EndWord();
        EndLine();
        // At alignX 0.5, a line of 60 in a block of 100 moves right by 20.
        for (size_t i = 0; i < mLayout.pieces.size(); ++i)
            mLayout.pieces[i].position.x += (mLayout.size.x - mLineWidths[i]) * mStyle.alignX;
        return std::move(mLayout);
    }

private:
    using Pieces = std::vector<Piece>;

    static float WidthOf(const Pieces& pieces) {
        float width = 0;
        for (const Piece& piece : pieces) width += piece.width;
        return width;
    }

    void AddIcon(size_t index, float height) {
        const std::vector<Sprite>& icons = Resources::Share<TextIcons>(IconTable)->icons;
        // An icon that is not in the table is skipped and takes up no room.
        if (index >= icons.size() || !icons[index]) return;
        const Vec2 size = icons[index]->size;
        // The width keeps the sprite's proportions: 32 x 16 at height 24 becomes 48 wide.
        mWord.push_back({"", icons[index], Colors::White, height, {}, height * size.x / size.y});
    }

    // Neighbours in one style become one run, which keeps their kerning.
    void Append(Pieces& pieces, Piece piece) const {
        const Piece* last = pieces.empty() ? nullptr : &pieces.back();
        if (last && !last->icon && !piece.icon && last->color == piece.color && last->size == piece.size)
            pieces.back().text += piece.text;
        else
            pieces.push_back(std::move(piece));
        Piece& run = pieces.back();
        if (!run.icon) run.width = mTypesetter.Width(mStyle.face, run.text) * run.size;
    }

    void EndWord() {
        if (mWord.empty()) return;
        // A line of 80, a blank of 5 and a word of 20 exceed a limit of 100, so the word starts a
        // new line. A word that is too wide by itself is not broken, as an empty line takes it
        // regardless.
        if (!mLine.empty() && WidthOf(mLine) + WidthOf(mBlanks) + WidthOf(mWord) > mWrapWidth) EndLine();
        for (Piece& piece : std::exchange(mBlanks, {})) Append(mLine, std::move(piece));
        for (Piece& piece : std::exchange(mWord, {})) Append(mLine, std::move(piece));
    }

    // Capitals and icons are centred in the line's height.
    void EndLine() {
        // An empty line gets the height of the style's own size.
        float size = mLine.empty() ? mStyle.size : 0;
        // An icon's size is its height, so dividing by IconHeight gives back the type size it was
        // made from.
        for (const Piece& piece : mLine) size = std::max(size, piece.icon ? piece.size / IconHeight : piece.size);
        const float height = size * mStyle.lineSpacing;
        const float middle = -mLayout.size.y - height / 2;
        // Half the capital height below the middle: size 20 and capHeight 0.7 put the baseline 7
        // lower.
        const float baseline = middle - mTypesetter.Metrics(mStyle.face).capHeight * size / 2;
        float x = 0;
        for (Piece& piece : std::exchange(mLine, {})) {
            piece.position = {x, piece.icon ? middle - piece.size / 2 : baseline};
            x += piece.width;
            mLayout.pieces.push_back(std::move(piece));
        }
        // Fills only the entries of the pieces just added; earlier lines keep their widths.
        mLineWidths.resize(mLayout.pieces.size(), x);
        mLayout.size = {std::max(mLayout.size.x, x), mLayout.size.y + height};
        // Blanks at the end of a line are dropped, including those at which it wrapped.
        mBlanks.clear();
    }

    Typesetter& mTypesetter = GetPlatform().typesetter;
    const TextStyle& mStyle;
    float mWrapWidth;
    TextLayout mLayout;
    // For each placed piece, the width of its line.
    std::vector<float> mLineWidths;
    Pieces mLine, mBlanks, mWord;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view richText, const TextStyle& style, float wrapWidth) {
    LineSetter setter(style, wrapWidth);
    for (const RichSpan& span : ParseRichText(richText)) setter.Add(span);
    return setter.Finish();
}

std::string TextLayout::WithoutTags(std::string_view richText) {
    std::string plain;
    for (const RichSpan& span : ParseRichText(richText)) plain += span.text;
    return plain;
}
