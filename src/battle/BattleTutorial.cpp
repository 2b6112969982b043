/*
 * Looks the tutorial up afresh on each call and keeps no reference to it.
 */
#include "battle/BattleTutorial.h"

#include "app/Session.h"
#include "engine/scene/World.h"

Ref<BattleTutorial> BattleTutorial::Find() { return World::Find<BattleTutorial>(); }

Ref<BattleTutorial> BattleTutorial::Running() { return Session::I().OnTutorial ? Find() : nullptr; }
