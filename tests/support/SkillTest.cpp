/*
 * Builds the duel, then puts skills into it from template text, so a test can describe a skill in
 * its own body.
 */
#include "support/SkillTest.h"

#include <fmt/core.h>

#include "battle/effects/FighterEffectSpam.h"
#include "battle/states/UltimateState.h"
#include "engine/assets/Resources.h"

void SkillTest::Duel(int playerId, int npcId, float playerX, float npcX) {
    // A long run of battles would be interrupted by an ad.
    Do("ads none");
    Begin(fmt::format("VERSUS {} {}", playerId, npcId));
    Place(playerX, npcX);
    for (BaseCharacter* fighter : {&Player(), &Npc()}) fighter->SetKI(fighter->maxKI());
}

void SkillTest::StartUltimate(BaseCharacter& fighter) { fighter.ChangeState(fighter.ultimateSkillState); }

Ref<Object> SkillTest::Launch(BaseCharacter& owner, std::string_view templateText, Vec2 offset) {
    // Place and direction are set before the skill starts, so that it starts from them.
    const Ref<Object> object = owner.effectSpam->SpawnPrefab(Resources::ParseTemplate(templateText));
    object->SetPosition(owner.CalculatorSpawnPosition(offset));
    object->SetRight(owner.GetOpDirection());
    if (const Ref<BaseSkill> skill = object->GetComponent<BaseSkill>()) skill->StartSkill(owner);
    return object;
}

std::string SkillTest::Bare(std::string_view components, float radius) {
    // The doubled braces come out single. The components go in as they are, so they must be JSON
    // members without outer braces.
    return fmt::format(R"({{"extends": "FX/Lasting", "layer": "SKILL", "CircleCollider": {{"radius": {}}}, {}}})",
                       radius, components);
}

std::string SkillTest::HangingShot(std::string_view tag) {
    // The tag can travel with the components because `Bare` pastes both into the template's top
    // level.
    return Bare(fmt::format(R"("tag": "{}", "ExplosionSkill": {{"checkHitTime": 9}})", tag), 6);
}
