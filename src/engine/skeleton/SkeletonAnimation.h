// Plays a rig's animations and draws it, in the world or inside the interface. Each bone is an object below this
// one. A long frame fires every event and completion that it passes; drawing changes nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Drawable.h"
#include "engine/skeleton/Figure.h"
#include "engine/skeleton/TrackEntry.h"

template <>
struct FieldCodec<std::shared_ptr<const Rig>> {
    static void Read(std::shared_ptr<const Rig>& rig, const Json& json, const ReadContext& context);
};

class SkeletonAnimation : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Awake() override { Prepare(); }
    void Animate() override;
    void Draw(DrawList& list) const override;

    // Starts over with other data, keeping the skin and the animation where the new rig has them.
    void SetRig(std::shared_ptr<const Rig> rig);
    const std::shared_ptr<const Rig>& GetRig() const { return mRig; }
    bool HasAnimation(std::string_view name) const { return mRig && mRig->FindAnimation(name); }
    // In seconds. Here and below, a name that the rig lacks throws.
    float GetDuration(std::string_view name) const;

    // Replaces what the track plays. A higher track moves only the bones and slots that its animation keys.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // The empty animation is the rest pose, and has no length.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track = 0);
    // The figure stays as it stands.
    void ClearTracks();
    // Null when the track plays nothing.
    std::shared_ptr<TrackEntry> GetCurrent(int track = 0);
    // Of track 0; empty when it plays nothing.
    std::string AnimationName();

    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return mSkinName; }
    // An empty name leaves the slot bare.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void ClearAttachments();

    // Null until there is a rig.
    const Figure* GetFigure() const { return mFigure ? &*mFigure : nullptr; }
    // From the rig's own units.
    Affine RigToWorld() const;

    // The two scales multiply: the skeleton's own, and that of its animation state.
    float timeScale = 1;
    float stateTimeScale = 1;
    // For a skeleton that plays on while the game is paused.
    bool unscaledTime = false;

    Event<const AnimationEvent&> OnEvent;
    // At the end of a one-shot, and of every round of a loop.
    Event<TrackEntry&> OnComplete;

private:
    // Builds the figure at first use, which may come before the object is active. False without a rig.
    bool Prepare();
    Figure& PreparedFigure();
    void CreateBoneObjects();
    std::shared_ptr<TrackEntry> Start(int track, const RigAnimation& animation, bool loop);
    void UpdatePose(float blendSeconds);
    Vec2 MeasureDrift();
    void RaiseNotices(const std::shared_ptr<TrackEntry>& entry, float from, bool isFirstFrame);

    std::shared_ptr<const Rig> mRig;
    std::string mSkinName;
    std::string mFirstAnimation;
    bool mFirstLoops = true;

    std::optional<Figure> mFigure;
    std::vector<Ref<Object>> mBoneObjects;
    std::vector<std::shared_ptr<TrackEntry>> mTracks;
    Pose mPose, mLayer, mBlendFrom;
    float mBlendLeft = 0;
    bool mHasPlayed = false;
    std::optional<Vec2> mLastPosition;
};
