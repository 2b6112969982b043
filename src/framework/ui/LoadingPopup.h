// The popup that holds the screen while an ad is being brought up. Whoever pushes it also pops it.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Text;

inline namespace Corvane {

class LoadingPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;

    Ref<Text> LoadingText;
};

}  // namespace Corvane
