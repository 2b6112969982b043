// Keeps a popup's no-thanks button out of sight for the first seconds it shows.
#pragma once

#include "framework/ui/BaseUIComp.h"

class Button;

class ActiveNoThanksButton : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override { StartRoutine(CRReveal()); }

    // When not given, the first button below this widget.
    Ref<Button> ButtonNo;

private:
    Routine CRReveal();
};
