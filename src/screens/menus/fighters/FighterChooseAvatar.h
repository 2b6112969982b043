// One cell of the roster: a fighter's portrait and, while it is locked, what unlocks it.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;
class Image;
class Text;
struct ConfigFighterRecord;

class FighterChooseAvatar : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // `byRank` colours the cell by the fighter's rank rather than by its route.
    void SetData(const ConfigFighterRecord& fighter, bool byRank);
    // `canTry` is whether the screen offers free tries now.
    void UpdateStatus(bool canTry);
    void SetFocused(bool focused);
    // Out of focus, in colour and pressable.
    void ForceReset();
    bool IsUnlocked() const;
    int SortKey() const;

    const ConfigFighterRecord* FighterData = nullptr;

    Ref<Button> FighterButton;
    Ref<Image> AvatarBG, AvatarBorder, FighterAvatar;
    Ref<Object> FocusFrame, TrialImage, LockImage;
    // The band that names the route.
    Ref<Object> LHolder;
    Ref<Image> StatusIcon;
    Ref<Text> StatusText;
    Ref<Image> RankImage;
    Ref<Text> RankText;

private:
    void PaintRank();

    bool mByRank = false;
};
