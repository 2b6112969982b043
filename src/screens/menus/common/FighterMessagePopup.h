// The message popup with a fighter's picture and name. Call `SetCharacter` on the pushed screen.
#pragma once

#include "screens/menus/common/MessagePopup.h"

class FighterMessagePopup : public MessagePopup {
public:
    void Fields(FieldList& fields) override;
    void Init(const ScreenParams& initParams) override;

    // An id that is not in the roster leaves the picture hidden.
    void SetCharacter(int fighterId);

    Ref<Image> CharacterAvatar;
    Ref<Text> NameCharText;
};
