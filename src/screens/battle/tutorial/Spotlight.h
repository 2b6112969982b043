// A plain colour over the whole screen but for a soft-edged, rounded opening around another widget.
#pragma once

#include "engine/ui/Image.h"

class Spotlight : public Image {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) const override;

    // While it is hidden there is no opening.
    Ref<RectTransform> Opening;
    // How far the clear part, and then the soft edge, reach beyond it, in canvas units.
    float margin = 12;
    float softness = 36;
};
