// The marker that tells the two fighters of a mirror match apart. It rides above one of them, and hides
// itself when it has no one to follow.
#pragma once

#include "engine/scene/Component.h"

class CharacterIndicator : public Component {
public:
    void Fields(FieldList& fields) override;
    void Update() override;

    void Follow(Ref<Object> character);

    Vec2 offset{};

private:
    Ref<Object> mFollowCharacter;
    // The shadow, which stays under the body when an animation carries that away from the fighter's origin.
    Ref<Object> mFollowBone;
};
