/*
 * Changes a fighter's state and notes each change in a list, so that it can be undone later by
 * kind or all at once. GiveBack sets fixed values, such as a time scale of 1, and not the ones
 * found when the state was taken. A new kind therefore needs both a method that records it and a
 * case in GiveBack.
 */
#include "skills/common/FighterHold.h"

#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"

void FighterHold::DisableBody(BaseCharacter& fighter) {
    fighter.bodyCollider->SetEnabled(false);
    mTaken.push_back({fighter, Kind::Body});
}

void FighterHold::SuspendGravity(BaseCharacter& fighter) {
    fighter.physicHandler->IsAirMovement = true;
    mTaken.push_back({fighter, Kind::Gravity});
}

void FighterHold::Freeze(BaseCharacter& fighter) {
    fighter.isPause = true;
    fighter.Skeleton().timeScale = 0;
    mTaken.push_back({fighter, Kind::Freedom});
}

void FighterHold::SetAnimationSpeed(BaseCharacter& fighter, float speed) {
    // This is a different scale from the one Freeze stops, so giving back one of the two leaves
    // the other in force.
    fighter.Skeleton().stateTimeScale = speed;
    mTaken.push_back({fighter, Kind::AnimationSpeed});
}

void FighterHold::ForceAnimation(BaseCharacter& fighter, std::string_view animation) {
    fighter.PlayCustomAnimation(animation);
    mTaken.push_back({fighter, Kind::Animation});
}

void FighterHold::Release(Kind kind) {
    for (const Taken& taken : mTaken)
        if (taken.kind == kind) GiveBack(taken);
    // Dropped from the list so that a later full Release does not give the same thing back twice.
    std::erase_if(mTaken, [kind](const Taken& taken) { return taken.kind == kind; });
}

void FighterHold::Release() {
    // The list is emptied before anything is given back, so calling this again does nothing.
    for (const Taken& taken : std::exchange(mTaken, {})) GiveBack(taken);
}

void FighterHold::GiveBack(const Taken& taken) {
    // The fighter may be gone before the skill is.
    if (!taken.fighter) return;
    BaseCharacter& fighter = *taken.fighter;
    switch (taken.kind) {
        case Kind::Body:
            if (!fighter.isDead()) fighter.bodyCollider->SetEnabled(true);
            break;
        case Kind::Gravity: fighter.physicHandler->IsAirMovement = false; break;
        case Kind::Freedom:
            fighter.isPause = false;
            fighter.Skeleton().timeScale = 1;
            break;
        case Kind::AnimationSpeed: fighter.Skeleton().stateTimeScale = 1; break;
        case Kind::Animation: fighter.StopCustomAnim(); break;
    }
}
