// The wheel itself: the disc with its prizes, the pointer that ticks over them and the lights around it.
// Sector k is under the pointer when the disc's angle is 45 k degrees.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/BaseUIComp.h"

class Animator;
class CasinoRewardItem;

class CasinoWheel : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override { SetLights(false); }
    void OnDisable() override { mSpinTween.Kill(); }

    // Shows the current table of prizes.
    void Paint();
    // Hiding the wheel stops it without `onStop`.
    void Spin(int sector, float seconds, Action onStop);
    int SectorUnderPointer() const;

    Ref<Object> RotateObject;
    std::vector<Ref<CasinoRewardItem>> RewardItem;
    Ref<Animator> Alert;
    Ref<Animator> Pointer;

private:
    void SetLights(bool spinning);
    void Tick();

    Tween mSpinTween;
    int mTickedSector = 0;
    double mLastTickTime = 0;
};
