// Carrying a fighter along a path, for the skills that lift their owner.
#pragma once

#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "skills/common/SequenceMoveData.h"

// Its physics is kept aware of the floor, so that the fighter falls when the path is killed in mid-air.
inline Tween CarryAlong(BaseCharacter& fighter, const std::vector<SequenceMoveData>& legs,
                        std::function<void(int)> onLegDone = {}) {
    return MoveAlongLegs(fighter.Obj(), legs, std::move(onLegDone)).OnUpdate([&fighter] {
        fighter.physicHandler->ForceUpdateCollision();
    });
}
