/*
 * Plays a tween between two values of a property and puts the property back afterwards. Restart
 * stores the present value in mRest, works out both ends from it and starts the tween; Rewind
 * kills the tween and writes mRest back.
 */
#include "engine/ui/TweenAnimation.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Fields(FieldList& fields) {
    fields.Add("property", property);
    fields.Check(HasProperty(Obj(), property), "the object has no such property");
    fields.Add("from", mFrom);
    fields.Add("to", mTo);
    fields.Add("seconds", seconds);
    fields.Add("delay", delay);
    fields.Add("ease", ease);
    fields.Add("loops", loops);
    fields.Add("loop", loop);
    fields.Add("unscaled", unscaled);
    fields.Add("autoPlay", autoPlay);
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::Restart() {
    // Must come before the value is read, or a restart midway would take a half-played value for
    // the rest.
    Rewind();
    mRest = GetProperty(Obj(), property);
    const auto valueOf = [this](const Json& json) {
        return json.IsNull() ? *mRest : FromRest(property, *mRest, ReadProperty(property, json, Obj().Path()));
    };
    const auto show = [this, from = valueOf(mFrom), to = valueOf(mTo)](float progress) {
        SetProperty(Obj(), property, Lerp(from, to, progress));
    };
    // Puts the object at its first value right away, so that it does not wait out the delay at
    // rest.
    show(0);
    mTween = Tween::Value(this, 0, 1, seconds, show).SetEase(ease).SetDelay(delay).SetLoops(loops, loop);
    mTween.SetUnscaled(unscaled);
}

void TweenAnimation::Rewind() {
    mTween.Kill();
    // Emptying mRest makes a second Rewind harmless to values set since.
    if (const std::optional<PropertyValue> rest = std::exchange(mRest, {})) SetProperty(Obj(), property, *rest);
}
