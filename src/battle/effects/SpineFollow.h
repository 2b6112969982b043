// Hangs an effect on a bone of a fighter's skeleton.
#pragma once

#include "engine/scene/Component.h"

class BaseCharacter;

class SpineFollow : public Component {
public:
    void Fields(FieldList& fields) override;
    // The effect stays where it is when the path breaks off.
    void Init(Ref<BaseCharacter> baseCharacter);

    // Each name is looked for below the one before it.
    std::vector<std::string> FollowBoneName;
};
