/*
 * Places the marker from the fighter's shadow and body every frame. The shadow gives x when it can
 * be found and the fighter gives y.
 */
#include "battle/arena/CharacterIndicator.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(CharacterIndicator);

void CharacterIndicator::Fields(FieldList& fields) { fields.Add("offset", offset); }

void CharacterIndicator::Follow(Ref<Object> character) {
    mFollowCharacter = character;
    mFollowBone = character->FindDeep("SHADOW");
    SetActive(true);
}

void CharacterIndicator::Update() {
    if (!mFollowCharacter) {
        SetActive(false);
        return;
    }
    // A change of power level replaces the skeleton, and the shadow with it.
    if (!mFollowBone) mFollowBone = mFollowCharacter->FindDeep("SHADOW");
    const Vec2 body = mFollowCharacter->Position();
    Obj().SetPosition(Vec2(mFollowBone ? mFollowBone->Position().x : body.x, body.y) + offset);
    // Adds the gap between the two world depths to the local one, so the marker ends at the
    // fighter's depth whatever its parent's is.
    Obj().SetLocalZ(Obj().LocalZ() + mFollowCharacter->Z() - Obj().Z());
}
