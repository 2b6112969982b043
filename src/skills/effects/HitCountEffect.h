// One side's counter of consecutive hits. It shows and hides its parent object; the animator's clips "anim_01"
// (a first hit) and "anim_02" (one number giving way to the next) bring the two texts into view.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;

class HitCountEffect : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override { CheckTimeOut(); }
    void Update() override { CheckTimeOut(); }

    void SetHit();
    void CheckTimeOut();
    void ForceHide();

    // The word beside the number, in the singular or the plural.
    std::vector<Ref<Image>> HitcountImage;
    Ref<Text> NUMBER_01, NUMBER_02;
    Ref<Animator> EffectAnimator;

private:
    bool IsRunOver() const;

    int mCurrentHit = 0;
    double mLastHitTime = 0;
};
