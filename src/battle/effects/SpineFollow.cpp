/*
 * Parents an effect to the bone found by walking the names in FollowBoneName down from the
 * fighter's animator object.
 */
#include "battle/effects/SpineFollow.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(SpineFollow);

void SpineFollow::Fields(FieldList& fields) { fields.Add("FollowBoneName", FollowBoneName); }

void SpineFollow::Init(Ref<BaseCharacter> baseCharacter) {
    Ref<Object> bone = baseCharacter->AnimatorTransform();
    for (const std::string& name : FollowBoneName)
        if (bone) bone = bone->FindDeep(name);
    // An empty list attaches to the animator object itself.
    if (!bone) return;
    Obj().SetParent(bone);
    Obj().SetLocalPosition({0, 0});
}
