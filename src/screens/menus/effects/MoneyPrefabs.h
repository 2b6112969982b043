// One coin or diamond of a burst. It is invisible until it is sent off, and destroys itself when it has arrived
// or its screen is hidden.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Image;
class RectTransform;

class MoneyPrefabs : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnDisable() override;

    void SetData(bool isCoin, const RectTransform& area, const RectTransform& counter);

    Ref<Image> imageMoney;
    // From the area's anchored position.
    Vec2 randomToSpawnMin, randomToSpawnMax;

private:
    Routine CRFly(Vec2 scatterTo, Vec2 counter);

    bool mSentOff = false;
};
