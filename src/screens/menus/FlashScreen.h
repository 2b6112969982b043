// The splash screen. It shows while the tables, the save and the remote values load, and is destroyed when closed.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Text;

class FlashScreen : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Pop() override;

    void UpdateStateShowRank();

    Ref<Text> LoadingText;
    // A template may carry a debugging panel, with this label on it. No player ever sees it.
    Ref<Object> CheatChoosePlatform;
    Ref<Text> ShowRankText;
};
