// Rich text in a widget's rectangle: <color=amber>, <size=30> and <sprite=N>, which shows entry N of the table
// "UI/TextIcons". Text that is too large for the rectangle shrinks to fit it.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

class Text : public Graphic {
public:
    // Which of the rectangle's sides follows the text.
    enum class Fit { None, Width, Height };

    void Fields(FieldList& fields) override;
    void OnEnable() override { FitRect(); }
    void Draw(DrawList& list) const override;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    // Without tags.
    std::string PlainText() const;

    // At full size: the width without wrapping, and the height when wrapped to the rectangle.
    float PreferredWidth() const;
    float PreferredHeight() const;

    Typeface face = Typeface::Body;
    float fontSize = 26;
    Anchor align;
    bool wrap = false;
    bool shrink = true;
    Fit fit = Fit::None;
    float lineSpacing = 1.2f;
    // Multiplies the number in a <size> tag.
    float sizeTagScale = 1;
    float outline = 0;
    Color outlineColor = Colors::Black;

private:
    struct Setting {
        TextStyle style;
        Vec2 room;
        TextLayout layout;
    };

    TextStyle Style() const { return {face, fontSize, lineSpacing, sizeTagScale, align.min.x}; }
    const TextLayout& Layout() const;
    void FitRect();

    std::string mText;
    mutable std::optional<Setting> mSetting;
};
