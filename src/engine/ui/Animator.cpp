/*
 * Plays one clip at a time by writing to the properties its tracks name. Restart puts back what
 * the former clip changed, binds each track to its target along with the value found there, and
 * shows the first pose. Animate then moves the time on, raises the events passed, poses, and at
 * the end starts the following clip. Binding i belongs to track i of mClip, so the two are set and
 * dropped together.
 */
#include "engine/ui/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/base/NameHash.h"

REGISTER_COMPONENT(Animator);

void Animator::Fields(FieldList& fields) {
    fields.Add("clips", mClips);
    fields.Add("play", mOpeningClip);
    fields.Add("parameters", mParameters);
    fields.Add("speed", speed);
    fields.Add("unscaled", unscaled);

    const auto checkName = [&](const std::string& clip) {
        if (!clip.empty() && !mClips.contains(clip)) fields.Check(false, "there is no clip \"" + clip + '"');
    };
    checkName(mOpeningClip);
    for (const auto& [name, clip] : mClips) checkName(clip->next);
    for (const auto& [name, clips] : mParameters) std::ranges::for_each(clips, checkName);
}

void Animator::OnEnable() {
    // A clip that was started before the object was shown is not replaced.
    if (!mClip && !mOpeningClip.empty()) Restart(mOpeningClip);
}

void Animator::Play(std::string_view clip) {
    // A clip that has run out no longer counts as playing, so the same name starts it again.
    if (!IsPlaying() || clip != mClipName) Restart(clip);
}

void Animator::Play(int clipHash) {
    for (const auto& [name, clip] : mClips)
        if (NameHash(name) == clipHash) return Play(name);
    throw std::logic_error(Obj().Path() + " has no clip with the hash " + std::to_string(clipHash));
}

void Animator::Restart(std::string_view clip) {
    // Looked up before anything is stopped: an unknown name throws and leaves the current clip
    // running.
    const auto found = Find(clip);
    // Copied because the view may point into mClipName, which Stop clears.
    std::string name(clip);
    Stop();
    mClip = found;
    mClipName = std::move(name);
    for (const Clip::Track& track : mClip->tracks) {
        const Ref<Object> target = track.target.empty() ? Obj() : Obj().FindDeep(track.target);
        // A missing target still gets an entry, to keep bindings and tracks in step. Coming after
        // Stop, this reads the value at rest and not the old clip's pose.
        mBindings.push_back({target, target ? GetProperty(*target, track.property) : PropertyValue()});
    }
    Pose();
}

void Animator::Stop() {
    // The state is taken out first, because restoring a property can hide an object and lead back
    // here; the second call then finds nothing to restore.
    const std::shared_ptr<const Clip> clip = std::exchange(mClip, {});
    const std::vector<Binding> bindings = std::exchange(mBindings, {});
    mClipName.clear();
    mTime = 0;
    mFinished = false;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Clip::Track& track = clip->tracks[i];
        // A clip may end by hiding its own object, which must then stay hidden.
        const bool hidesItself = track.target.empty() && track.property == Property::active;
        if (bindings[i].target && !hidesItself) SetProperty(*bindings[i].target, track.property, bindings[i].rest);
    }
}

void Animator::SetInteger(const std::string& parameter, int value) {
    // The value is an index into the parameter's list; an unknown parameter or an index outside
    // the list throws.
    mOpeningClip = mParameters.at(parameter).at(value);
    Play(mOpeningClip);
}

// Any notice may stop the clip or start another, which ends this frame's work.
void Animator::Animate() {
    if (!IsPlaying()) return;
    const std::shared_ptr<const Clip> clip = mClip;
    const float from = mTime;
    const float to = from + speed * (unscaled ? Time::UnscaledDelta() : Time::Delta());
    const bool loops = clip->loop && clip->length > 0;
    const bool ranOut = to > clip->length;
    // In a looping clip of 1 second, 0.9 plus 0.3 gives 1.2 and wraps to 0.2. Events are then
    // raised from 0.9 to 1.2 and again from 0 to 0.2.
    mTime = loops ? std::fmod(to, clip->length) : to;
    mFinished = ranOut && !loops;

    RaiseEvents(from, to);
    if (ranOut && loops && mClip == clip) RaiseEvents(0, mTime);
    if (mClip != clip) return;
    const std::string name = mClipName;
    // Read after the events, whose handlers may have restarted this very clip, and before Pose,
    // which may hide the object and so clear both name and flag.
    const bool finished = mFinished;
    Pose();
    if (!finished) return;
    // The next clip starts before the notice goes out, so a handler can still replace it.
    if (mClip == clip && !clip->next.empty()) Restart(clip->next);
    onComplete.Raise(name);
}

const std::shared_ptr<const Clip>& Animator::Find(std::string_view clip) const {
    const auto found = mClips.find(clip);
    if (found == mClips.end()) throw std::logic_error(Obj().Path() + " has no clip \"" + std::string(clip) + '"');
    return found->second;
}

void Animator::Pose() {
    // The size is read anew each time: a property that hides this object empties the bindings and
    // ends the loop.
    for (size_t i = 0; i < mBindings.size(); ++i) {
        const Clip::Track& track = mClip->tracks[i];
        const auto [target, rest] = mBindings[i];
        if (target) SetProperty(*target, track.property, FromRest(track.property, rest, track.At(mTime)));
    }
}

void Animator::RaiseEvents(float from, float to) {
    const std::shared_ptr<const Clip> clip = mClip;
    // A cue at `to` is left for the next frame, which begins there, so none is raised twice.
    for (const Clip::Cue& cue : clip->events)
        if (cue.time >= from && cue.time < to && mClip == clip) onEvent.Raise(cue.name);
}
