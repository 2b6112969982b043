/*
 * Paints one roster cell in two steps: SetData lays down what follows from the table row, then
 * UpdateStatus and SetFocused repaint what changes with ownership, free tries and focus. SetData
 * has to come first, because the status, the ownership check and the sort key all read
 * FighterData. The cell holds only a pointer to the record, so the record must outlive it.
 */
#include "screens/menus/fighters/FighterChooseAvatar.h"

#include "app/GlobalInfo.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigFighter.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/fighters/FreeTryButton.h"
#include "screens/menus/fighters/RouteLook.h"

REGISTER_COMPONENT(FighterChooseAvatar);

namespace {

constexpr float PlainFocusScale = 1.01f;
// In rank mode the focus frame stays hidden, so the focused cell stands out by its size alone and
// grows by 15 percent rather than 1.
constexpr float RankFocusScale = 1.15f;

}  // namespace

void FighterChooseAvatar::Fields(FieldList& fields) {
    fields.Add("FighterButton", FighterButton);
    fields.Add("AvatarBG", AvatarBG);
    fields.Add("AvatarBorder", AvatarBorder);
    fields.Add("FighterAvatar", FighterAvatar);
    fields.Add("FocusFrame", FocusFrame);
    fields.Add("TrialImage", TrialImage);
    fields.Add("LockImage", LockImage);
    fields.Add("LHolder", LHolder);
    fields.Add("StatusIcon", StatusIcon);
    fields.Add("StatusText", StatusText);
    fields.Add("RankImage", RankImage);
    fields.Add("RankText", RankText);
}

void FighterChooseAvatar::SetData(const ConfigFighterRecord& fighter, bool byRank) {
    FighterData = &fighter;
    mByRank = byRank;
    Obj().name = fighter.name;
    FighterAvatar->sprite = fighter.avatar;
    AvatarBG->color = fighter.BackgroundColor;
    // A fighter without a rank keeps the plain background colour set above, even in rank mode.
    const bool ranked = byRank && fighter.rank != RankType::None;
    RankImage->SetActive(ranked);
    if (ranked) PaintRank();
}

void FighterChooseAvatar::PaintRank() {
    const GlobalInfo& looks = GlobalInfo::I();
    // The enum's value is the index into each look table, so the tables must follow the order of
    // RankType, and a new rank needs an entry in every one of them.
    const size_t rank = size_t(FighterData->rank);
    AvatarBG->sprite = looks.BG_Ranks_Choose[rank];
    AvatarBG->color = looks.BG_Ranks_Color[rank];
    AvatarBorder->sprite = looks.BG_Ranks_Border_Choose[rank];
    RankImage->sprite = looks.BG_Ranks_BGUnlock_Choose[rank];
    AvatarBorder->color = RankImage->color = looks.BG_Ranks_BGUnlock_Color[rank];
    RankText->SetText(std::string(EnumName(FighterData->rank)));
}

void FighterChooseAvatar::UpdateStatus(bool canTry) {
    const bool locked = !IsUnlocked();
    const CurrencyType route = FighterData->price_type;
    LHolder->SetActive(locked);
    LockImage->SetActive(locked);
    // A locked PERSONAL_HERO_PACK fighter gets the trial mark as well, whatever CanBeTried answers
    // for that type.
    TrialImage->SetActive(locked && canTry &&
                          (FreeTryButton::CanBeTried(route) || route == CurrencyType::PERSONAL_HERO_PACK));
    const RouteLook& look = RouteLook::Of(route);
    StatusIcon->sprite = look.icon;
    // The badge is a format string known only at run time. A badge of "{} Wins" with a price of 5
    // would read "5 Wins", and one without a placeholder ignores the price.
    StatusText->SetText(fmt::format(fmt::runtime(look.badge), FighterData->unlock_price));
}

void FighterChooseAvatar::SetFocused(bool focused) {
    Obj().SetLocalScale(!focused ? 1 : mByRank ? RankFocusScale : PlainFocusScale);
    FocusFrame->SetActive(focused && !mByRank);
}

void FighterChooseAvatar::ForceReset() {
    SetFocused(false);
    FighterAvatar->grey = false;
    FighterButton->interactable = true;
}

bool FighterChooseAvatar::IsUnlocked() const { return GameData::I().IsUnlockedFighter(FighterData->id); }

int FighterChooseAvatar::SortKey() const { return mByRank ? FighterData->SortPriorityRank : FighterData->SortPriority; }
