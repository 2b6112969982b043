#include "screens/menus/common/PopupParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

constexpr float TitlePadding = 75;

void SetPopupTitle(Text& text, Ref<Image> background, const std::string& title) {
    text.SetText(title);
    text.Obj().Parent()->SetActive(title.size() > 1);
    if (background) background->Rect().SetWidth(text.PreferredWidth() + TitlePadding);
}
