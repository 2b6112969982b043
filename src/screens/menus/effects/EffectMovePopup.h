// Slides its widget from `startPos` to where it rests, each time it is enabled.
#pragma once

#include "screens/menus/effects/PopupEntrance.h"

class RectTransform;

class EffectMovePopup : public PopupEntrance {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;

    Vec2 startPos;
    float durationChange = 0;

private:
    Ref<RectTransform> thisRecTrans;
    Vec2 backupPos;
};
