/*
 * Moves fighters for the ultimate's steps: a dash goes through the fighter's physics, a teleport
 * sets positions directly.
 */
#include "skills/ultimates/control/UltimateMove.h"

#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"

namespace UltimateMove {

void DashMove(Vec2 direction, BaseCharacter& fighter, float speed) {
    fighter.physicHandler->Move({direction.x * speed * Time::Delta(), 0});
}

void Teleport(Vec2 offset, BaseCharacter& owner, Object& follower) {
    // With the opponent at 10 and offset.x 2, an owner facing direction 1 lands at 12, one with -1
    // at 8.
    const float x = owner.Opponent().bodyTrans->Position().x + offset.x * owner.GetOpDirection().x;
    const Vec2 landing{x, owner.Obj().Position().y};
    owner.Obj().SetPosition(landing);
    follower.SetPosition(landing);
    owner.audioHandle->PlaySound(SoundIndex::TELEPORT);
}

}  // namespace UltimateMove
