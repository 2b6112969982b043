// Shows one of the two looks of a popup's bottom buttons, as a remote switch decides.
#pragma once

#include "framework/ui/BaseUIComp.h"

class ChangeNewButtonRemote : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override;

    Ref<Object> BottomOld;
    Ref<Object> BottomNew;
};
