// The button that lends a locked fighter for one fight. Once the day's tries are used it turns grey and counts
// down to the next.
#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Text;

class FreeTryButton : public BaseUIComp {
public:
    static bool CanBeTried(CurrencyType route);
    static bool ModeAllowsTries();
    // The mode allows it, and a try is left today.
    static bool IsAvailable();

    void Fields(FieldList& fields) override;
    void OnEnable() override { StartRoutine(CRUpdateTrialCooldown()); }

    void UpdateTrialText();

    // The day has changed while the countdown showed.
    Event<> onRenewed;

    Ref<Button> button;
    Ref<Object> TrialText;
    Ref<Text> TrialCooldownText;

private:
    static constexpr float TickSeconds = 1;

    Routine CRUpdateTrialCooldown();
};
