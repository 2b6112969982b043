/*
 * Replaces a skeleton's rig on waking with the one at the path GlobalInfo gives. Without a path or
 * a skeleton, nothing changes.
 */
#include "battle/fighter/CheckSkeletonDataAsset.h"

#include "app/GlobalInfo.h"
#include "engine/assets/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(CheckSkeletonDataAsset);

void CheckSkeletonDataAsset::Fields(FieldList& fields) { fields.Optional("skeletonAnim", skeletonAnim); }

void CheckSkeletonDataAsset::Awake() {
    if (!skeletonAnim) skeletonAnim = GetComponent<SkeletonAnimation>();
    const std::string& path = GlobalInfo::I().GetSkeletonData();
    if (!skeletonAnim || path.empty()) return;
    std::shared_ptr<const Rig> rig;
    // Wrapping the path as a JSON value lets the ordinary field reader load the rig.
    ReadValue(rig, Json(path), ReadContext(Obj().Path()));
    skeletonAnim->SetRig(std::move(rig));
}
