/*
 * Moves a beam's head along its heading and has the derived kind fit its parts and look for hits
 * after each move. StartSkill must come first, as it finds the collider and sets the speed and the
 * shortest length. The final hit stops all further steps.
 */
#include "skills/beams/Beam.h"

#include "engine/assets/Fields.h"

namespace {

// Longer than any arena.
constexpr float SightLength = 2000;

}  // namespace

void Beam::Fields(FieldList& fields) {
    fields.Add("height", height);
    fields.Add("startPoint", startPoint);
    fields.Add("midPoint", midPoint);
    fields.Add("endPoint", endPoint);
    fields.Add("moveSpeed", moveSpeed);
}

void Beam::StartSkill(Ref<BaseCharacter> owner_) {
    CombatSkill::StartSkill(owner_);
    TakeHits();
    boxCollider2D = GetComponent<BoxCollider>();
    currentSpeed = moveSpeed;
    currentDistance = mShortest = ResetSkill();
    PlaceHead();
    Fit();
}

bool Beam::CanHitOppenent() {
    // Shifted by half the length, so the box reaches 2000 units ahead of the start and none behind
    // it.
    const Vec2 center = startPoint->Position() + Heading() * (SightLength / 2);
    return std::ranges::any_of(CastBox(center, {SightLength, height}, startPoint->Rotation()),
                               [](const SkillContact& contact) { return bool(contact.fighter); });
}

void Beam::Step() {
    if (!IsStarted || mIsEndSkill) return;
    Move();
    CheckHit();
}

void Beam::Move() {
    // At speed 10 against a push of 12, a step of 0.1 seconds shortens the beam by 0.2.
    currentDistance += (currentSpeed - mOppSpeed) * Time::Delta();
    mIsPushed = std::exchange(mOppSpeed, 0.0f) > 0;
    PlaceHead();
    Fit();
    // Being pushed back to the starting length is not yet a loss; falling below it is.
    if (currentDistance < mShortest) Tell(SkillMessage::Lost);
}

void Beam::PlaceHead() { endPoint->SetPosition(startPoint->Position() + Heading() * currentDistance); }

void Beam::SetReach(float length) {
    boxCollider2D->size.x = length;
    // A length of 6 gives an offset of 3, so the collider spans 0 to 6.
    boxCollider2D->offset = {length / 2, 0};
}

void Beam::OnStruck(Vec2 point, bool isFinal) {
    Struck.Raise(point, isFinal);
    if (!isFinal) return;
    mIsEndSkill = true;
    Tell(SkillMessage::End);
}

Vec2 Beam::Heading() const { return startPoint->Right() * (Obj().LocalScale().x > 0 ? 1.0f : -1.0f); }
