// A rig in one skin and one pose, ready to be drawn. It knows nothing of time or of the scene, so after-images keep
// copies of it and the portraits are made from it.
#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/PosedBones.h"
#include "engine/skeleton/Swing.h"

class Brush;

class Figure {
public:
    // In the rig's default skin and rest pose.
    explicit Figure(std::shared_ptr<const Rig> rig);

    void SetSkin(const Skin& skin);
    // Takes a `SlotPose::shown`. It holds until the skin changes, wherever the pose does not say otherwise.
    void Show(int slot, int shown) { mShown.at(slot) = shown; }
    void SetPose(const Pose& pose);
    // Moves the loose parts. `drift` is how far the whole figure has moved in these seconds.
    void Sway(float seconds, Vec2 drift);

    // What this skin plays when it is asked for an animation.
    const RigAnimation& Played(const RigAnimation& asked) const;
    const PosedBones& Bones() const { return mBones; }

    void Draw(Brush& brush) const;
    // In white, without details and glows.
    void DrawSilhouette(Brush& brush) const;
    // The streaks that the animation's fast strikes leave at this time.
    void DrawSmears(Brush& brush, const RigAnimation& asked, float time) const;

private:
    class Painter;

    // Calls `visit(attachment)` for each one that shows in the slot.
    template <class Visit>
    void ForEachShown(int slot, Visit visit) const;
    const Affine& BoneOf(int bone, int slot) const { return mBones[bone == Rig::None ? mRig->slots[slot].bone : bone]; }

    std::shared_ptr<const Rig> mRig;
    const Skin* mSkin;
    std::vector<int> mShown;
    std::vector<SlotPose> mSlots;
    PosedBones mBones;
    // By the id of the loose part.
    std::vector<std::pair<int, Swing>> mSwings;
};
