/*
 * Formats what several popups share: a title whose background follows the width of the text, and a
 * currency label made of an icon and an amount.
 */
#include "screens/menus/common/PopupParts.h"

#include <fmt/core.h>

#include "app/GlobalInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

constexpr float TitlePadding = 75;

void SetPopupTitle(Text& text, Ref<Image> background, const std::string& title) {
    text.SetText(title);
    text.Obj().Parent()->SetActive(title.size() > 1);
    if (background) background->Rect().SetWidth(text.PreferredWidth() + TitlePadding);
}

std::string CurrencyLabel(RewardType currency, int amount) {
    // Any type other than DIAMOND gets the gold icon.
    return fmt::format("{} {}", currency == RewardType::DIAMOND ? GlobalInfo::IconDiamond1 : GlobalInfo::IconGold0,
                       amount);
}
