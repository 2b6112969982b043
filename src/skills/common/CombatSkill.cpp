/*
 * Finds, sorts and strikes what a skill touches, and ties the skill's life to its owner and to the
 * objects it spawned. The casts end in Classify, which labels the hits, and Walk then acts on the
 * labels in order. Outcomes go to the owner's state through Tell, which stays silent outside an
 * ultimate. Taken fighter states and dependent objects are handed back or destroyed in OnDestroy,
 * so an override that leaves out the base call would keep them.
 */
#include "skills/common/CombatSkill.h"

#include "battle/camera/BattleCamera.h"
#include "battle/effects/FighterEffectSpam.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/HitboxArea.h"
#include "engine/particles/Effect.h"

void CombatSkill::Update() {
    // An empty owner counts only after the start. Before that Step runs without one, so a Step
    // that uses the owner has to check first.
    if (IsStarted && !owner)
        Obj().Destroy();
    else
        Step();
}

void CombatSkill::OnDestroy() {
    hold.Release();
    // An entry can be empty, since SpawnEntry also stores the result of a template that spawned
    // nothing.
    for (const Ref<Object>& dependent : mDependents)
        if (dependent) dependent->Destroy();
}

BaseCharacter& CombatSkill::Opponent() const { return owner->Opponent(); }

FighterEffectSpam& CombatSkill::Spawner() const { return *owner->effectSpam; }

bool CombatSkill::IsOwnerInUltimate() const { return owner && owner->stateID() == StateID::UltimateSkillStateID; }

bool CombatSkill::IsOwnerHit() const { return owner && IsHitState(owner->stateID()); }

void CombatSkill::Tell(SkillMessage message) const {
    if (!IsOwnerInUltimate()) return;
    // The three flags are worked out from the message: Struggle sets only metBeam, End only ends,
    // Lost all three, and Missed sets ends and loses but not metBeam.
    const bool ends = message != SkillMessage::Struggle;
    const bool metBeam = message == SkillMessage::Struggle || message == SkillMessage::Lost;
    const bool loses = message == SkillMessage::Lost || message == SkillMessage::Missed;
    owner->currentState->ReloadState(SuperSkillReloadParam(skillId, ends, metBeam, loses));
}

void CombatSkill::PlaySound(SoundIndex sound) const { owner->audioHandle->PlaySound(sound); }

void CombatSkill::TakeHits(HitDataIndexName normal, HitDataIndexName hard) {
    hitNormal = owner->RequireHitData(normal);
    hitHard = owner->RequireHitData(hard);
}

SkillContacts CombatSkill::CastBox(const Collider& collider, std::optional<float> degrees) const {
    const Bounds bounds = collider.WorldBounds();
    return CastBox(bounds.Center(), bounds.Size(), degrees.value_or(collider.Obj().Rotation()));
}

SkillContacts CombatSkill::CastBox(Vec2 center, Vec2 size, float degrees) const {
    return Classify(Physics::OverlapBox(center, size, degrees, targetMask));
}

SkillContacts CombatSkill::CastCircle(Vec2 center, float radius) const {
    // The circle is swept one unit to the right, so with a radius of 2 it reaches 3 to that side
    // of the center.
    constexpr float Sweep = 1;
    return Classify(Physics::CircleCast(center, radius, {1, 0}, Sweep, targetMask));
}

SkillContacts CombatSkill::CastRay(Vec2 origin, Vec2 direction, float distance) const {
    // A shape without extents is a point, and its sweep is the ray.
    return Classify(Physics::Cast(Shape{.center = origin, .extents = {0, 0}}, direction, distance, targetMask));
}

SkillContacts CombatSkill::Classify(const std::vector<CastHit>& hits) const {
    SkillContacts contacts;
    for (const CastHit& hit : hits) {
        const Object& object = hit.Obj();
        if (&object == &Obj()) continue;
        // The kind stays Other unless a case below matches, so such contacts are kept in the list
        // but Walk passes them by.
        SkillContact& contact = contacts.emplace_back(SkillContact{hit});
        contact.skill = object.GetComponent<BaseSkill>();
        // Both the tag and the component are required, so a Blast or a Beam has a skill that can
        // be called. The reverse does not hold: a skill with another tag is stored too, so callers
        // have to test the kind and not the skill.
        if (contact.skill && object.tag == SkillTag::Blast) {
            contact.kind = SkillContact::Kind::Blast;
        } else if (contact.skill && object.tag == SkillTag::Beam) {
            contact.kind = SkillContact::Kind::Beam;
        } else if (const Ref<HitboxArea> hitbox = object.GetComponent<HitboxArea>()) {
            contact.kind = SkillContact::Kind::Fighter;
            contact.fighter = hitbox->parent;
        }
    }
    return contacts;
}

std::optional<SkillContact> CombatSkill::Walk(const SkillContacts& contacts,
                                              const std::function<void(const SkillContact&)>& onFighter) const {
    // The order of the contacts matters. With a fighter, a beam and a second fighter, the first is
    // dealt with, the beam ends the walk, and the second is not reached.
    for (const SkillContact& contact : contacts) {
        if (contact.kind == SkillContact::Kind::Blast) contact.skill->GetDestroy();
        if (contact.kind == SkillContact::Kind::Fighter) onFighter(contact);
        if (contact.kind == SkillContact::Kind::Beam) {
            // Outside an ultimate this does nothing, but the walk still stops and the beam is
            // still returned.
            Tell(SkillMessage::End);
            return contact;
        }
    }
    return {};
}

void CombatSkill::Strike(BaseCharacter& target, const HitData& hit, Vec2 point, ShakeData shake,
                         SoundIndex sound) const {
    target.OnGetHit(hit, point);
    // A shake without a duration is left out, which lets a caller strike without moving the
    // camera.
    if (shake.duration > 0) BattleCamera::I().Shake(shake.amplitude, shake.duration);
    SpawnAt(hit.hitFx, point);
    PlaySound(sound);
}

Ref<Object> CombatSkill::SpawnAt(const Template& prefab, Vec2 position, Vec2 right) const {
    // The result is empty here, so a caller has to check it before use unless it knows that the
    // template is set.
    if (!prefab) return {};
    const Ref<Object> object = Spawner().SpawnPrefab(prefab);
    object->SetPosition(position);
    object->SetRight(right);
    return object;
}

Ref<Object> CombatSkill::SpawnFromOwner(const TimedSpawn& entry) {
    return SpawnEntry(entry, owner->CalculatorSpawnPosition(entry.offset));
}

Ref<Object> CombatSkill::SpawnEntry(const TimedSpawn& entry, Vec2 position) {
    const Ref<Object> object = SpawnAt(entry.prefab, position, owner->GetOpDirection());
    // Only what does not end by itself is remembered; OnDestroy takes it down with the skill.
    if (!entry.isAutoDestroy) mDependents.push_back(object);
    return object;
}

Ref<BaseSkill> CombatSkill::Launch(Ref<Object> object) const {
    // The object has to exist and carry a BaseSkill. The new skill gets the same owner, so its
    // hits count as that fighter's.
    const Ref<BaseSkill> skill = object->GetComponent<BaseSkill>();
    skill->StartSkill(owner);
    return skill;
}

bool CombatSkill::HasLeftView(const Collider& collider) {
    const BattleCamera& camera = BattleCamera::I();
    const float middle = camera.Obj().Position().x;
    const Bounds bounds = collider.WorldBounds();
    // The camera's sides are offsets from its middle: with the middle at 10 and a right side of 8,
    // the collider has left once its left edge is past 18. Height plays no part.
    return bounds.min.x > middle + camera.GetRight() || bounds.max.x < middle + camera.GetLeft();
}

void CombatSkill::SetPlaybackSpeed(float speed) const {
    // Effects may have speeds of their own, and writing 1 would replace them.
    if (speed == 1) return;
    for (const Ref<Effect>& effect : Obj().GetComponentsInChildren<Effect>(Search::All))
        effect->simulationSpeed = speed;
}
