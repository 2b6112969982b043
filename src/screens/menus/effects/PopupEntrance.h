// What the effects that bring a popup in have in common. The entrance stops when the effect is disabled.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class PopupEntrance : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnDisable() override { mEntrance.Kill(); }

    Ease ease = Ease::Linear;
    bool isChangeDuration = false;
    // For popups that may open while the game is paused.
    bool unscaled = false;

protected:
    float Duration(float changed) const { return isChangeDuration ? changed : UsualSeconds; }
    void Enter(Tween entrance) { mEntrance = entrance.SetEase(ease).SetUnscaled(unscaled); }

private:
    static constexpr float UsualSeconds = 0.3f;

    Tween mEntrance;
};
