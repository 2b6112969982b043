/*
 * Shows how far one entrant has come. SetFighter counts its wins from the round lists, and
 * UpdateUI compares them with the current round and colours the path. Paths of different entrants
 * join on the way to the final, so the order in which cards are updated decides what a shared icon
 * shows.
 */
#include "screens/menus/tournament/TournamentCharacterItem.h"

#include "app/GlobalInfo.h"
#include "data/modes/TournamentManager.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TournamentCharacterItem);

namespace {

// In `GlobalInfo::TournamentNodeStatus`.
constexpr int PassedNode = 1;
constexpr int LostNode = 2;

}  // namespace

void TournamentCharacterItem::Fields(FieldList& fields) {
    fields.Add("AvatarBackground", AvatarBackground);
    fields.Add("FighterAvatar", FighterAvatar);
    fields.Add("NameText", NameText);
    fields.Add("LostImage", LostImage);
    fields.Add("StartLine", StartLine);
}

void TournamentCharacterItem::SetFighter(int id) {
    const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(id);
    FighterAvatar->sprite = fighter.avatar;
    AvatarBackground->color = fighter.BackgroundColor;
    NameText->SetText(fighter.name);
    // Round 0 lists everyone and is left out. An entrant listed in rounds 1 and 2 has 2 wins.
    WinCount = 0;
    for (int round = 1; round <= TournamentManager::ChampionRound; ++round)
        WinCount += int(std::ranges::count(TournamentManager::I().GetRoundFighters(round), id));
}

void TournamentCharacterItem::BuildLinkLine() {
    mLinkLine.emplace_back();
    for (Ref<Image> line = StartLine; line; line = line->Obj().Parent()->GetComponent<Image>()) {
        // An icon closes the segment collected so far, and the line that holds it starts the next.
        if (const Ref<Object> icon = line->Obj().FindChild(IconName)) {
            mLinkLine.back().icon = icon->GetComponent<Image>();
            mLinkLine.emplace_back();
        }
        mLinkLine.back().lines.push_back(line);
    }
}

void TournamentCharacterItem::UpdateUI() {
    if (mLinkLine.empty()) BuildLinkLine();
    // In round 2, an entrant with 2 wins is still in and one with 1 is out.
    const bool isIn = WinCount == TournamentManager::I().CurrentRound();
    FighterAvatar->grey = AvatarBackground->grey = !isIn;
    LostImage->SetActive(!isIn);

    const GlobalInfo& info = GlobalInfo::I();
    // One more segment than wins is lit, as the first leads to the first match: 1 win lights
    // segments 0 and 1. The second bound stops at the path's end.
    for (int match = 0; match <= WinCount && match < std::ssize(mLinkLine); ++match) {
        const Segment& segment = mLinkLine[match];
        for (const Ref<Image>& line : segment.lines) line->color = info.TournamentWinColor;
        if (!segment.icon) continue;
        const bool lostHere = match == WinCount && !isIn;
        segment.icon->sprite = info.TournamentNodeStatus[lostHere ? LostNode : PassedNode];
        if (lostHere) segment.icon->color = Colors::White;
    }
}
