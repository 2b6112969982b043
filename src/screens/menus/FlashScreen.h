// The splash screen. It shows while the tables, the save and the remote values load, and is destroyed when closed.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class FlashScreen : public BaseUIMenu {
public:
    void Pop() override;
};
