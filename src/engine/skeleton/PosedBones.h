// Where a rig's bones are in one pose. Limbs reach for their targets and keep their length.
#pragma once

#include <vector>

#include "engine/skeleton/rig/Rig.h"

class PosedBones {
public:
    void Solve(const Rig& rig, const Pose& pose);

    // Relative to its parent.
    const BonePose& Local(int bone) const { return mLocal[bone]; }
    // From the bone's space to the rig's.
    const Affine& operator[](int bone) const { return mPlaced[bone]; }

private:
    void Place(const Rig& rig, int bone);
    void Reach(const Rig& rig, const Limb& limb);

    std::vector<BonePose> mLocal;
    std::vector<Affine> mPlaced;
};
