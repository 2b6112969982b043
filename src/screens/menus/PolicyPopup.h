// A notice about the privacy policy, which reports its opening and closing. No menu leads to it.
#pragma once

#include "engine/base/RunLocal.h"
#include "framework/ui/BaseUIMenu.h"

class Button;

class PolicyPopup : public BaseUIMenu {
public:
    static inline RunLocal<bool> IsClosedPolicyPopup{true};

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override { Ok(); }

    Ref<Button> ButtonOk;

private:
    void Ok();
};
