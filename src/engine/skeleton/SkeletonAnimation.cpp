/*
 * Advances the tracks, raises their events, and turns the result into one pose for the figure and
 * the bone objects. Animate does this in a fixed order: time and notices, then the pose, then the
 * sway of loose parts, which needs the placed bones. The figure is built on demand by Prepare, so
 * calls that need it go through there first. Handlers may change tracks or even the rig in the
 * middle of a frame, and the code after a notice allows for that.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/skeleton/DrawListBrush.h"

REGISTER_COMPONENT(SkeletonAnimation);

namespace {

// Takes whatever tests false when nothing was found, and hands it back so that a lookup can be
// used in place.
template <class Found>
Found Require(Found found, std::string_view kind, std::string_view name) {
    if (!found) throw AssetError(fmt::format("the skeleton has no {} \"{}\"", kind, name));
    return found;
}

}  // namespace

void FieldCodec<std::shared_ptr<const Rig>>::Read(std::shared_ptr<const Rig>& rig, const Json& json,
                                                  const ReadContext&) {
    rig = Rig::Load(json.AsString());
}

void SkeletonAnimation::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    // The rig comes before the skin and the animation, whose checks look their names up in it.
    fields.Add("rig", mRig);
    fields.Add("skin", mSkinName);
    fields.Check(mSkinName.empty() || (mRig && mRig->FindSkin(mSkinName)), "the rig has no such skin");
    fields.Add("animation", mFirstAnimation);
    fields.Check(mFirstAnimation.empty() || HasAnimation(mFirstAnimation), "the rig has no such animation");
    fields.Add("loop", mFirstLoops);
    fields.Add("timeScale", timeScale);
    fields.Add("unscaledTime", unscaledTime);
}

bool SkeletonAnimation::Prepare() {
    if (mFigure || !mRig) return mFigure.has_value();
    // Has to exist before the calls below: SetSkin and SetAnimation come back to Prepare, which
    // returns at once only because there is a figure.
    mFigure.emplace(mRig);
    if (!mSkinName.empty()) SetSkin(mSkinName);
    CreateBoneObjects();
    // Without tracks UpdatePose shows this pose as it stands, so it must be filled first.
    mPose = mRig->rest;
    if (mFirstAnimation.empty())
        UpdatePose(0);
    else
        SetAnimation(0, mFirstAnimation, mFirstLoops);
    return true;
}

Figure& SkeletonAnimation::PreparedFigure() {
    if (!Prepare()) throw AssetError("the skeleton has no rig");
    return *mFigure;
}

void SkeletonAnimation::CreateBoneObjects() {
    for (const Bone& bone : mRig->bones) {
        // Relies on parents standing before their children in the rig. One object is added for
        // each bone, so both lists share their indices.
        const Ref<Object> parent = bone.parent == Rig::None ? Ref(&Obj()) : mBoneObjects[bone.parent];
        // A template may bring a bone's object along, to hang things on it.
        Ref<Object> object = parent->FindChild(bone.objectName);
        // After a change of rig, a destroyed object of the old one may still be found under the
        // same name.
        if (!object || object->IsDoomed()) object = Object::Create(bone.objectName, parent);
        object->layer = Obj().layer;
        mBoneObjects.push_back(object);
    }
}

void SkeletonAnimation::SetRig(std::shared_ptr<const Rig> rig) {
    if (rig == mRig) return;
    // The list is emptied along the way, since Prepare appends the new rig's objects to it.
    for (const Ref<Object>& object : std::exchange(mBoneObjects, {}))
        if (object) object->Destroy();
    mTracks.clear();
    mFigure.reset();
    mBlendLeft = 0;
    // Otherwise the new rig's first animation would blend from a pose that belongs to the old one.
    mHasPlayed = false;
    mRig = std::move(rig);
    // Names that the new rig lacks are dropped, because Prepare would throw on them.
    if (!mRig || !mRig->FindSkin(mSkinName)) mSkinName.clear();
    if (!HasAnimation(mFirstAnimation)) mFirstAnimation.clear();
    Prepare();
}

float SkeletonAnimation::GetDuration(std::string_view name) const {
    return Require(mRig ? mRig->FindAnimation(name) : nullptr, "animation", name)->duration;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    PreparedFigure();
    return Start(track, *Require(mRig->FindAnimation(name), "animation", name), loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track) {
    PreparedFigure();
    return Start(track, mRig->empty, false);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::Start(int track, const RigAnimation& animation, bool loop) {
    if (size_t(track) >= mTracks.size()) mTracks.resize(track + 1);
    // The pointer leads to the animation but shares ownership of the whole rig, so an entry that
    // someone still holds outlives a change of rig.
    mTracks.at(track) = std::make_shared<TrackEntry>(std::shared_ptr<const RigAnimation>(mRig, &animation), loop);
    // Before the first played frame there is nothing to blend from, and the new pose is taken at
    // once. Otherwise the blend starts from the present pose, even in the middle of an earlier
    // blend. The animation needs at least one key.
    if (mHasPlayed && mRig->blendSeconds > 0) {
        mBlendFrom = mPose;
        mBlendFrom.UnwindTowards(mFigure->Played(animation).keys.front().pose);
        mBlendLeft = mRig->blendSeconds;
    } else {
        UpdatePose(0);
    }
    return mTracks[track];
}

void SkeletonAnimation::ClearTracks() {
    // Builds the figure now; if that were left to a later call, it would start the first animation
    // after the tracks were cleared.
    Prepare();
    mTracks.clear();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) {
    Prepare();
    return size_t(track) < mTracks.size() ? mTracks[track] : nullptr;
}

std::string SkeletonAnimation::AnimationName() {
    const std::shared_ptr<TrackEntry> entry = GetCurrent();
    return entry ? entry->Name() : "";
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    Figure& figure = PreparedFigure();
    figure.SetSkin(*Require(mRig->FindSkin(name), "skin", name));
    mSkinName = name;
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    Figure& figure = PreparedFigure();
    figure.Show(
        *Require(mRig->FindSlot(slot), "slot", slot),
        attachment.empty() ? SlotPose::Nothing : *Require(mRig->FindAttachment(attachment), "attachment", attachment));
}

void SkeletonAnimation::ClearAttachments() {
    if (!Prepare()) return;
    for (int slot = 0; slot < int(mRig->slots.size()); ++slot) mFigure->Show(slot, SlotPose::Nothing);
}

Affine SkeletonAnimation::RigToWorld() const { return Obj().ToWorld() * Affine::From({}, 0, Vec2(mRig->scale)); }

void SkeletonAnimation::Animate() {
    if (!Prepare()) return;
    const float frame = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Applies to the tracks and the sway, while blending below runs on the plain frame time. A
    // negative scale stops the tracks instead of running them backwards.
    const float seconds = frame * std::max(timeScale * stateTimeScale, 0.0f);

    // A handler may replace any track, so the frame walks a copy.
    for (const std::shared_ptr<TrackEntry>& entry : std::vector(mTracks)) {
        if (!entry || seconds <= 0) continue;
        const float from = entry->TrackTime;
        entry->TrackTime += seconds * entry->TimeScale;
        RaiseNotices(entry, from, !std::exchange(entry->mHasBegun, true));
    }
    // A handler may have taken the rig away.
    if (!mFigure) return;
    // Blending goes on in a frozen skeleton, so that it shows the pose it was last given.
    UpdatePose(frame);
    // The drift is measured even when no time passes, so a move made meanwhile does not reach the
    // loose parts as one sudden gust later.
    mFigure->Sway(seconds, MeasureDrift());
    mHasPlayed = true;
}

void SkeletonAnimation::RaiseNotices(const std::shared_ptr<TrackEntry>& entry, float from, bool isFirstFrame) {
    // Sums of frame times fall a hair short of the key that they are meant to reach.
    constexpr float Tolerance = 1e-4f;
    // The first frame reaches back a little so that an event at time 0 fires. Later frames start
    // just past the last end, so no key fires twice.
    const float start = isFirstFrame ? from - Tolerance : from + Tolerance;
    const float end = entry->TrackTime + Tolerance;
    const auto isPassed = [&](float time) { return time > start && time <= end; };

    const RigAnimation& animation = mFigure ? mFigure->Played(entry->GetAnimation()) : entry->GetAnimation();
    const float length = animation.duration;
    const bool repeats = entry->Loop && length > 0;
    const int lastRound = repeats ? int(end / length) : 0;
    // A loop of length 1 that goes from 0.9 to 2.05 visits rounds 0 to 2: an event at 0.5 fires
    // once, for 1.5, and completion is raised at 1 and at 2. An animation without length stays in
    // round 0 and completes in its first frame.
    for (int round = repeats ? int(from / length) : 0; round <= lastRound; ++round) {
        for (const AnimationEvent& event : animation.events)
            if (isPassed(float(round) * length + event.time)) OnEvent.Raise(event);
        if (!isPassed(float(round + 1) * length)) continue;
        entry->Complete.Raise(*entry);
        OnComplete.Raise(*entry);
    }
}

void SkeletonAnimation::UpdatePose(float blendSeconds) {
    for (size_t track = 0; track < mTracks.size(); ++track) {
        if (!mTracks[track]) continue;
        const RigAnimation& animation = mFigure->Played(mTracks[track]->GetAnimation());
        // Track 0 writes the whole pose. Higher tracks are sampled aside and laid over it in
        // rising order, so the highest has the last word.
        animation.Sample(mTracks[track]->AnimationTime(), track == 0 ? mPose : mLayer);
        if (track > 0) animation.Overlay(mLayer, mPose);
    }
    mBlendLeft = std::max(mBlendLeft - blendSeconds, 0.0f);
    if (mBlendLeft > 0) {
        const float left = mBlendLeft / mRig->blendSeconds;
        // The square lets the old pose go quickly at first and gently at the end: halfway through,
        // a quarter of it is left.
        mPose.Mix(mPose, mBlendFrom, left * left);
    }
    mFigure->SetPose(mPose);

    for (size_t i = 0; i < mBoneObjects.size(); ++i) {
        Object* object = mBoneObjects[i].Get();
        if (!object) continue;
        const BonePose& placed = mFigure->Bones().Local(int(i));
        // The objects of root bones carry the rig's scale and their children inherit it; applied
        // to each bone, it would multiply down the chain.
        const float scale = mRig->bones[i].parent == Rig::None ? mRig->scale : 1;
        object->SetLocalPosition(placed.position * scale);
        object->SetLocalRotation(placed.angle);
        object->SetLocalScale(placed.scale * scale);
    }
}

// How far the object has moved since the last frame, in the rig's units.
Vec2 SkeletonAnimation::MeasureDrift() {
    const Affine toWorld = RigToWorld();
    // The first call has no earlier position and takes the present one, which gives no drift
    // instead of a leap from the world's origin.
    const Vec2 last = std::exchange(mLastPosition, toWorld.origin).value_or(toWorld.origin);
    return toWorld.Inverse().Vector(toWorld.origin - last);
}

void SkeletonAnimation::Draw(DrawList& list) const {
    if (!mFigure) return;
    DrawListBrush brush(list, RigToWorld(), GetPaint());
    // Drawn before the figure, so that the streaks lie behind it.
    if (!mTracks.empty() && mTracks[0])
        mFigure->DrawSmears(brush, mTracks[0]->GetAnimation(), mTracks[0]->AnimationTime());
    mFigure->Draw(brush);
}
