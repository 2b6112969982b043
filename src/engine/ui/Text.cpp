/*
 * Lays out tagged text for a rectangle and draws it piece by piece. Layout keeps its result in
 * mSetting along with the style and room it was made for, and makes it anew when either differs.
 * SetText has to clear it, because the text itself is not compared. With `fit` set, one side of
 * the rectangle is instead sized to the text, when the widget is enabled and when its text
 * changes.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(Text);

namespace {

constexpr float SmallestScale = 0.4f;
constexpr float ShrinkStep = 0.94f;

// A wrapped text may have to break its lines anew at each smaller size.
TextLayout ShrunkToFit(std::string_view text, const TextStyle& style, Vec2 room, bool wrap) {
    if (!wrap) {
        TextLayout layout = TextLayout::Of(text, style);
        // Only the width counts here. A text 400 wide in a room of 200 gets 0.5; one 1000 wide is
        // held at 0.4 and sticks out.
        if (layout.size.x > room.x) layout.scale = std::max(SmallestScale, room.x / layout.size.x);
        return layout;
    }
    for (float scale = 1;; scale *= ShrinkStep) {
        TextLayout layout = TextLayout::Of(text, style, room.x / scale);
        layout.scale = scale;
        const Vec2 excess = layout.size * scale - room;
        // An excess of less than one unit passes as a fit. The last scale tried is 0.94 to the
        // 14th, about 0.42, and its layout is returned even if it is still too large.
        if (std::max(excess.x, excess.y) < 1 || scale * ShrinkStep < SmallestScale) return layout;
    }
}

}  // namespace

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("text", mText);
    fields.Add("face", face);
    fields.Add("fontSize", fontSize);
    fields.Add("align", align);
    fields.Add("wrap", wrap);
    fields.Add("shrink", shrink);
    fields.Add("fit", fit);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("sizeTagScale", sizeTagScale);
    fields.Add("outline", outline);
    fields.Add("outlineColor", outlineColor);
}

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mSetting.reset();
    FitRect();
}

std::string Text::PlainText() const { return TextLayout::WithoutTags(mText); }

float Text::PreferredWidth() const { return TextLayout::Of(mText, Style()).size.x; }

float Text::PreferredHeight() const {
    return TextLayout::Of(mText, Style(), wrap ? Rect().Width() : TextLayout::Unbounded).size.y;
}

void Text::FitRect() {
    if (fit == Fit::Width) Rect().SetWidth(PreferredWidth());
    if (fit == Fit::Height) Rect().SetHeight(PreferredHeight());
}

const TextLayout& Text::Layout() const {
    const TextStyle style = Style();
    const Vec2 room = Rect().Size();
    // Fields such as fontSize are public and change without notice, so the style is compared on
    // each call.
    if (!mSetting || mSetting->style != style || mSetting->room != room) {
        // A rectangle with no width is only a point to align the text at.
        const bool bounded = room.x > 0;
        mSetting = {style, room,
                    shrink && bounded ? ShrunkToFit(mText, style, room, wrap)
                                      : TextLayout::Of(mText, style, wrap && bounded ? room.x : TextLayout::Unbounded)};
    }
    return mSetting->layout;
}

void Text::Draw(DrawList& list) const {
    if (mText.empty()) return;
    const TextLayout& layout = Layout();
    const Bounds block = Aligned(layout.size * layout.scale, Rect().Rect(), align);
    const Affine toWorld = Obj().ToWorld();
    // Spares the pieces when the whole block lies outside the clip. Both are compared in the space
    // that the list's view maps to.
    if ((list.state.view * toWorld).Enclose(block).Intersection(list.state.clip).IsEmpty()) return;

    for (const TextLayout::Piece& piece : layout.pieces) {
        // Pieces are placed from the block's top left corner in unscaled units, so position, size
        // and outline each take the layout's scale.
        const Vec2 at = Vec2{block.min.x, block.max.y} + piece.position * layout.scale;
        Paint paint = GetPaint();
        // A tag's colour replaces the text's own but keeps its fading: an opaque tag in a text
        // with alpha 0.5 is drawn at 0.5. The paint is fetched anew for each piece, so the colour
        // does not carry over.
        if (piece.color) paint.color = piece.color->WithAlpha(piece.color->a * color.a);
        if (piece.icon)
            list.Quad(piece.icon, toWorld, {at, at + Vec2{piece.width, piece.size} * layout.scale}, paint);
        else
            list.Text({piece.text, face, piece.size * layout.scale, outline * layout.scale, outlineColor},
                      toWorld * Affine::From(at), paint);
    }
}
