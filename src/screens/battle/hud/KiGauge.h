// One side's KI: the bar, its figure, a segment lit for every 50 points and the glow of a full pool.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Animator;
class Image;
class SlidingBar;
class Text;
class TweenAnimation;

class KiGauge : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // No figure and no lit segment, as between battles.
    void Clear();
    // The bar alone, at once.
    void Place(float ki, float maxKi);
    void SetKI(float ki, float maxKi);
    void Flash(std::string_view clip);

    // The bar has come to rest at this much KI.
    Event<float> onSettled;

    Ref<SlidingBar> KiBar;
    Ref<Text> KiText;
    // The rest is optional.
    Ref<Animator> EffectFullKI, EffectKI;
    // Hidden while the pool is full.
    Ref<Object> AreaKI;
    std::vector<Ref<TweenAnimation>> EffectGlowFullKI;
    std::vector<Ref<Image>> GlowsKI;

private:
    void SetActiveEffectFullKI(bool on);
    void UpdateAnimPathKI(int ki);
};
