// Makes the Image on its object show whether a control is pressed.
#pragma once

#include "engine/base/RunLocal.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class TouchControl;

class TouchSpriteAnimator : public Component {
public:
    // Raised by every animator in every frame, with the colour it has given its image.
    static inline RunLocal<Event<Color>> ColorUpdated;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Animate() override;

    Ref<TouchControl> control;
    // An empty one leaves the image's sprite alone.
    Sprite neutralSprite, pressedSprite;
    Color neutralColor, pressedColor;
    float pressedScale = 1.15f;

private:
    Ref<Image> mImage;
    // From 0 (neutral) to 1 (pressed).
    float mBlend = 0;
};
