// Shows one reward: a picture that suits its kind and amount with the amount under it, or a fighter and its name.
#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Image;
class RectTransform;
class Text;

class RewardView : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // False, and nothing shows, for a kind that has no picture.
    bool Show(RewardType type, int amount);
    // Runs the amount up to `to`.
    void CountUp(int from, int to);

    // Each of these two is shown and hidden through its parent, which holds whatever goes with it.
    Ref<Image> ItemImage;
    Ref<Image> FighterImage;
    Ref<Text> Amount;
    Ref<Text> NameCharText;
    Ref<RectTransform> Shadow;
    float shadowWidthPlus = 20;
    Vec2 boosterSize{140, 140};
};
