#include "screens/menus/FlashScreen.h"

#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(FlashScreen);

void FlashScreen::Pop() { CanvasManager::PopSelf(*this, /*destroy=*/true); }
