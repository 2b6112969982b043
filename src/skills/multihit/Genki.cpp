/*
 * Three layers of one flight. The base moves the ball, casts its box and sets the speed; Genki
 * adds an aim and the template's numbers, and TenTenGenki watches the outcome. They share
 * `currentSpeed`: full in free flight, divided while the ball grinds, and compared with
 * `moveSpeed` to tell the two apart. Each step moves before it checks, so a speed chosen now acts
 * in the next step.
 */
#include "skills/multihit/Genki.h"

REGISTER_COMPONENT(GenkiSimple);
REGISTER_COMPONENT(Genki);
REGISTER_COMPONENT(TenTenGenki);

void GenkiSimple::Fields(FieldList& fields) {
    ThrownSkill::Fields(fields);
    fields.Add("PlaybackSpeed", PlaybackSpeed);
}

void GenkiSimple::Awake() {
    ThrownSkill::Awake();
    SetPlaybackSpeed(PlaybackSpeed);
}

void GenkiSimple::StartSkill(Ref<BaseCharacter> owner_) {
    ThrownSkill::StartSkill(owner_);
    // Made here because Genki loads both numbers from its template after construction.
    mHits = MultiHit(MaxNormalHit, IntervalHit);
    FlyFree();
}

void GenkiSimple::Step() {
    // Not held back until the start: the speed is 0 until then, but the tests for removal already
    // run.
    Move();
    if (!isEndSkill) CheckHit();
}

void GenkiSimple::Move() {
    Obj().Translate(Heading() * currentSpeed * Time::Delta());
    if (!IsOwnerHit() && !HasLeftView(*hitCollider)) return;
    Obj().Destroy();
    if (!isEndSkill) ForceEndSKill();
}

void GenkiSimple::CheckHit() {
    if (!IsStarted) return;
    const SkillContacts contacts = CastBox(*hitCollider);
    // Nothing is covered any more, so the ball regains its full speed.
    if (contacts.empty()) FlyFree();
    for (const SkillContact& contact : contacts) {
        switch (contact.kind) {
            case SkillContact::Kind::Blast: contact.skill->GetDestroy(); break;
            // Leaves the whole check, so contacts listed after the beam are not handled.
            case SkillContact::Kind::Beam: return Tell(SkillMessage::End);
            case SkillContact::Kind::Fighter: Grind(contact); break;
            case SkillContact::Kind::Other: FlyFree(); break;
        }
    }
}

void GenkiSimple::Grind(const SkillContact& contact) {
    lastHitCharacter = contact.fighter;
    const MultiHit::Due due = mHits.Touch(contact.fighter.Get());
    if (due == MultiHit::Due::Final) {
        // The final hit restores full speed, as no later check will do so.
        currentSpeed = moveSpeed;
        Strike(contact, hitHard, bigShake);
        ForceEndSKill();
        return;
    }
    // With a moveSpeed of 12 and a divisor of 6 it crawls at 2. This holds between hits too, when
    // a touch is not due to strike.
    currentSpeed = moveSpeed / float(SpeedDivWhenHit);
    if (due == MultiHit::Due::Normal) Strike(contact, hitNormal, normalShake);
}

void GenkiSimple::FlyFree() {
    currentSpeed = moveSpeed;
    lastHitCharacter = {};
}

void Genki::Fields(FieldList& fields) {
    GenkiSimple::Fields(fields);
    aim.Fields(fields);
    fields.Add("IntervalHit", IntervalHit);
    fields.Add("amplitudeNormalHit", normalShake.amplitude);
    fields.Add("amplitudeBigHit", bigShake.amplitude);
    fields.Add("durationNormalHit", normalShake.duration);
    fields.Add("durationBigHit", bigShake.duration);
    fields.Add("MaxNormalHit", MaxNormalHit);
    fields.Add("SpeedDivWhenHit", SpeedDivWhenHit);
    fields.Check(SpeedDivWhenHit > 0, "SpeedDivWhenHit must be above 0");
}

void Genki::StartSkill(Ref<BaseCharacter> owner_) {
    GenkiSimple::StartSkill(owner_);
    mMoveDirection = aim.Toward(Opponent(), Obj().Position());
}

void Genki::Step() {
    // Until it is started, even the base's movement and removal tests wait.
    if (IsStarted) GenkiSimple::Step();
}

void TenTenGenki::Fields(FieldList& fields) {
    Genki::Fields(fields);
    fields.Optional("HitEffect", HitEffect);
}

void TenTenGenki::OnEnable() {
    Genki::OnEnable();
    if (HitEffect) HitEffect->SetActive(false);
}

void TenTenGenki::Step() {
    Genki::Step();
    if (!HitEffect) return;
    // An exact comparison works because free flight assigns `moveSpeed` itself. With a
    // SpeedDivWhenHit of 1 the speeds never differ and the effect stays hidden.
    if (currentSpeed == moveSpeed) {
        HitEffect->SetActive(false);
    } else if (lastHitCharacter && !HitEffect->IsActiveSelf()) {
        // Pointed only as it appears; while it stays active it does not turn after the victim.
        HitEffect->SetRight(Normalized(lastHitCharacter->Obj().Position() + aim.targetOffset - Obj().Position()));
        HitEffect->SetActive(true);
    }
}
