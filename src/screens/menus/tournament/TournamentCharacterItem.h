// One entrant of the bracket: its card, and the lines that lead from it as far as it has come.
#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Image;
class Text;

class TournamentCharacterItem : public BaseUIComp {
public:
    // The child of a line that marks the match from which the line leads on.
    static constexpr const char* IconName = "MatchStatusIcon";

    void Fields(FieldList& fields) override;

    void SetFighter(int id);
    // Greys the card of an entrant who is out, and lights its lines and matches.
    void UpdateUI();

    Ref<Image> AvatarBackground, FighterAvatar;
    Ref<Text> NameText;
    Ref<Object> LostImage;
    // Each line's parent is the next line on the way to the final.
    Ref<Image> StartLine;
    int WinCount = 0;

private:
    // The lines up to one match, and that match; the champion's last has none.
    struct Segment {
        std::vector<Ref<Image>> lines;
        Ref<Image> icon;
    };

    void BuildLinkLine();

    std::vector<Segment> mLinkLine;
};
