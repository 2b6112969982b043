// Plays named keyframed clips on its object and those below. When a clip is replaced or the object is hidden,
// what it changed goes back to how it was; a clip that has run out holds its last keys.
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/ui/motion/Clip.h"

class Animator : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;

    // A clip that is already running runs on. An unknown clip throws.
    void Play(std::string_view clip);
    // By the `NameHash` of the clip's name.
    void Play(int clipHash);
    // From the beginning in any case.
    void Restart(std::string_view clip);
    void Stop();
    // Plays the clip that the template lists for this value, now and each time the object is shown.
    void SetInteger(const std::string& parameter, int value);

    // Empty when there is none.
    const std::string& CurrentClip() const { return mClipName; }
    bool IsPlaying() const { return mClip && !mFinished; }
    float ClipLength(std::string_view clip) const { return Find(clip)->length; }

    // With the name of the clip's event, and of the clip that has run out.
    Event<const std::string&> onEvent;
    Event<const std::string&> onComplete;
    float speed = 1;
    bool unscaled = false;

private:
    struct Binding {
        Ref<Object> target;
        PropertyValue rest;
    };

    const std::shared_ptr<const Clip>& Find(std::string_view clip) const;
    void Pose();
    void RaiseEvents(float from, float to);

    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> mClips;
    std::map<std::string, std::vector<std::string>> mParameters;
    std::string mOpeningClip;

    std::shared_ptr<const Clip> mClip;
    std::string mClipName;
    // One for each of the clip's tracks.
    std::vector<Binding> mBindings;
    float mTime = 0;
    bool mFinished = false;
};
