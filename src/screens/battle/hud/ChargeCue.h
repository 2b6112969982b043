// Tells the player when the charge button works, which is only out of a combo's last step: the button is grey until
// a combo is well under way, and a line beside it says what holding it would do, or why it does nothing.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class TouchControl;

class ChargeCue : public Component {
public:
    void Fields(FieldList& fields) override;
    void LateUpdate() override;

    Ref<TouchControl> Control;
    Ref<Image> Picture;
    // Shown while the button would work.
    Ref<Object> Beacon;
    Ref<Text> Advice;

private:
    void Advise(const char* line, float seconds);

    float mAdviceSeconds = 0;
};
