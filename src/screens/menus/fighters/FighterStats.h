// A fighter's health, damage and KI, as figures and as bars that compare it with the rest of the roster.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Image;
class Text;
struct ConfigFighterRecord;

class FighterStats : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    void Show(const ConfigFighterRecord& fighter);

    Ref<Text> StateHpText, StateDmgText, StateKiText;
    Ref<Image> StatHpBar, StatDmgBar, StatKiBar;
};
