// One tween of its object, written in the template. It starts over each time the object is shown.
#pragma once

#include <optional>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/motion/Property.h"

class TweenAnimation : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override { Rewind(); }

    void Restart();
    // Stops, and puts the object back as it was.
    void Rewind();

    Property property = Property::scale;
    float seconds = 0.5f;
    float delay = 0;
    Ease ease = Ease::InOutSine;
    // -1 for ever.
    int loops = 1;
    Loop loop = Loop::Yoyo;
    bool unscaled = false;
    bool autoPlay = true;

private:
    // Either may be left out, and is then the object's value at rest.
    Json mFrom, mTo;
    std::optional<PropertyValue> mRest;
    Tween mTween;
};
