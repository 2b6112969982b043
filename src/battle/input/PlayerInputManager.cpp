/*
 * Copies the touch controls into the input fields, but only while this object is the input of the
 * fighter the battle manager holds as the player's; otherwise the input is cleared.
 */
#include "battle/input/PlayerInputManager.h"

#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/controls/TouchControls.h"

bool PlayerInputManager::IsFocus() const { return BattleManager::I().Player().inputCtr.get() == this; }

void PlayerInputManager::UpdateInput() {
    if (!IsFocus()) return ResetInput();
    const Vec2 direction = Normalized({TouchControls::Axis("Horizontal"), TouchControls::Axis("Vertical")});
    moveX = direction.x;
    moveY = direction.y;
    attack = TouchControls::WentDown("ATK");
    ki = TouchControls::WentDown("KI");
    teleport = TouchControls::WentDown("TELEPORT");
    ultimate = TouchControls::WentDown("ULTIMATE");
    assist_ultimate = TouchControls::WentDown("ASSIST-ULTIMATE");
    blockPress = TouchControls::WentDown("BLOCK");
    screenTab = TouchControls::WentDown("SCREEN_TAB");
    // The same button feeds two fields: `blockPress` for the frame it goes down, `blockHold` for
    // as long as it stays down.
    blockHold = TouchControls::IsHeld("BLOCK");
    charge = TouchControls::IsHeld("CHARGE");
}
