// The framework's own loading overlay, which needs no template. It keeps itself above everything on the canvas.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Text;

inline namespace Corvane {

class SystemLoadingPopup : public BaseUIMenu {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Text> mWaitText;
};

}  // namespace Corvane
