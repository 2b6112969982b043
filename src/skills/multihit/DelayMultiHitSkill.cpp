/*
 * Strikes by a timetable. StartSkill takes the two kinds of hit and books the object's removal;
 * Step runs the clock and sends each time that falls due to CheckHit, which casts the box and
 * passes the fighters to Deal with the blow that BlowOf picks. The place in the list, not the
 * number of hits landed, makes a strike the last.
 */
#include "skills/multihit/DelayMultiHitSkill.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(DelayMultiHitSkill);

namespace {

constexpr float LingerSeconds = 0.1f;
constexpr ShakeData LightShake{1, 0.25f}, LightComboShake{0.5f, 0.25f};
constexpr ShakeData HeavyShake{3, 0.3f}, HeavyComboShake{1.5f, 0.15f};

}  // namespace

void DelayMultiHitSkill::Fields(FieldList& fields) {
    fields.Add("HitCheckTime", HitCheckTime);
    fields.Add("PlaybackSpeed", PlaybackSpeed);
    fields.Add("BigHitAtLast", BigHitAtLast);
    fields.Add("HitStunAtLast", HitStunAtLast);
    fields.Add("isHitSupperComboAtLast", isHitSupperComboAtLast);
    fields.Add("HitOtherBlast", HitOtherBlast);
    fields.Add("AutoDestroyIfEnemyDie", AutoDestroyIfEnemyDie);
    fields.Add("IsPlaySoundHitFinal", IsPlaySoundHitFinal);
    fields.Add("IsPlaySoundHitCombo", IsPlaySoundHitCombo);
    // Lifetime may read the last entry, so there has to be one.
    fields.Check(!HitCheckTime.empty(), "HitCheckTime needs at least one time");
}

void DelayMultiHitSkill::Awake() {
    mHitCollider = GetComponent<Collider>();
    mHitChecked.assign(HitCheckTime.size(), false);
    SetPlaybackSpeed(PlaybackSpeed);
}

void DelayMultiHitSkill::StartSkill(Ref<BaseCharacter> owner_) {
    using enum HitDataIndexName;
    CombatSkill::StartSkill(owner_);
    const HitDataIndexName big = isHitSupperComboAtLast ? SUPER_ATK_2 : ULTIMATE_MOVE_0;
    // The stun hit replaces the hard one of either pair; the normal hit still follows
    // `isHitSupperComboAtLast`.
    TakeHits(isHitSupperComboAtLast ? SUPER_ATK_1 : ULTIMATE_MOVE_1, HitStunAtLast ? ULTIMATE_MOVE_2 : big);
    // The extra moment lets a strike due at the very end of the lifetime still fall.
    Obj().Destroy(Lifetime() + LingerSeconds);
}

float DelayMultiHitSkill::Lifetime() const {
    const Ref<SkeletonAnimation> skeleton = GetComponent<SkeletonAnimation>();
    const std::shared_ptr<TrackEntry> playing = skeleton ? skeleton->GetCurrent() : nullptr;
    // Without a playing animation the last entry stands for the end, so the list should finish
    // with its latest time.
    return playing ? playing->Duration() : HitCheckTime.back();
}

void DelayMultiHitSkill::SetHitDataIndex(HitDataIndexName hitNormalIndex, HitDataIndexName hitHardIndex) {
    // To have effect this must come after StartSkill, which takes a pair of its own.
    TakeHits(hitNormalIndex, hitHardIndex);
}

void DelayMultiHitSkill::FollowHitTarget(Ref<Object> target) {
    mFollowTarget = target;
    mFollowOffset = Obj().Position() - target->Position();
}

void DelayMultiHitSkill::Step() {
    // Moves first, so that this step's strikes are cast from the new place. It follows even before
    // it has an owner.
    if (mFollowTarget) Obj().SetPosition(mFollowTarget->Position() + mFollowOffset);
    if (!owner) return;

    mCurrentTime += Time::Delta();
    for (size_t id = 0; id < HitCheckTime.size(); ++id) {
        // A step from 0.05 to 0.25 with times 0.1 and 0.2 strikes twice, in list order. A time is
        // used up even if nobody is in the box.
        if (mHitChecked[id] || HitCheckTime[id] > mCurrentTime) continue;
        mHitChecked[id] = true;
        CheckHit(id);
    }
    // Comes after the strikes, so those due in this step still land.
    if (IsOwnerHit()) Obj().Destroy();
}

void DelayMultiHitSkill::CheckHit(size_t id) {
    SkillContacts contacts = CastBox(*mHitCollider);
    // With shots and beams taken out before the walk, neither is destroyed and no beam can stop
    // the strike.
    if (!HitOtherBlast) std::erase_if(contacts, [](const SkillContact& contact) { return !contact.fighter; });
    Walk(contacts, [this, id](const SkillContact& contact) { Deal(BlowOf(id), contact); });
}

// With three times, ids 0 and 1 give the normal blow and id 2 the final one: stun if set, else the
// big hit if set, else one more normal blow. For the sounds, `IsPlaySoundHitFinal` holds over
// `IsPlaySoundHitCombo`, except in the big hit, which looks only at the latter.
DelayMultiHitSkill::Blow DelayMultiHitSkill::BlowOf(size_t id) const {
    using enum SoundIndex;
    const bool isFinal = id + 1 == HitCheckTime.size();
    const SoundIndex plainSound = IsPlaySoundHitFinal ? HIT_SKILL_FINAL : IsPlaySoundHitCombo ? HIT_1 : HIT_SKILL;
    if (isFinal && HitStunAtLast) return {hitHard, HeavyShake, plainSound};
    if (isFinal && BigHitAtLast)
        return {hitHard, isHitSupperComboAtLast ? HeavyComboShake : HeavyShake,
                IsPlaySoundHitCombo ? HIT_4 : HIT_SKILL_FINAL};
    return {hitNormal, isHitSupperComboAtLast ? LightComboShake : LightShake, plainSound};
}

void DelayMultiHitSkill::Deal(const Blow& blow, const SkillContact& contact) {
    contact.fighter->OnGetHit(blow.hit, contact.point);
    SpawnPrefabsHitFX::SpawnHitFX02(owner, blow.hit, contact.point, {.shake = blow.shake, .sound = blow.sound});
    // Asked after the hit is dealt, so the blow that kills already counts.
    if (!AutoDestroyIfEnemyDie || !contact.fighter->isDead()) return;
    Obj().Destroy();
    Tell(SkillMessage::End);
}
