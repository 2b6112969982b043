// The two volumes and the vibration switch, for the settings and the pause popup. Every change goes into the
// player's record at once. It also works while the game stands still.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;
class Slider;

class SoundSettings : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;

    Ref<Slider> SoundSlider, MusicSlider;
    // The knob of the vibration switch.
    Ref<Slider> VabrationSlider;
    Ref<Button> VabrationButton;

private:
    void ChangeVibration();
};
