/*
 * Stretches a beam between its start and end parts and casts one box along it to hit fighters,
 * destroy blasts or push against another beam. ResetSkill stores the widths that Fit divides by,
 * so it has to run before Fit. CheckHit hands a beam to Meet, which settles once whether the two
 * struggle, and a fighter to Hit, where a tally chooses between the normal and the final hit.
 */
#include "skills/beams/Kameha.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER_COMPONENT(Kameha);

namespace {

constexpr float PixelsPerUnit = 2;
// In pictures a second.
constexpr float ScrollSpeed = -5;
// An ultimate that has struggled no longer ends by time, so a winner whose target is out of reach gives up itself.
constexpr float SecondsToFinishAfterStruggle = 3;

float PictureWidth(const Object& part) { return part.GetComponent<SpriteRenderer>()->sprite->size.x / PixelsPerUnit; }

}  // namespace

float Kameha::ResetSkill() {
    mRenderer = midPoint->GetComponent<SpriteRenderer>();
    mMidWidth = PictureWidth(*midPoint);
    mEndsWidth = PictureWidth(*startPoint) + PictureWidth(*endPoint);
    return mEndsWidth;
}

void Kameha::Fit() {
    SetReach(currentDistance);
    // The middle fills what the ends leave. With a distance of 11, ends of 3 together and a middle
    // of 2, both the scale and the texture repeat become 4, so the picture repeats instead of
    // being drawn out.
    const float pictures = (currentDistance - mEndsWidth) / mMidWidth;
    midPoint->SetLocalScale({pictures, midPoint->LocalScale().y});
    mRenderer->textureScale.x = pictures;
    mRenderer->textureOffset.x = Time::Now() * ScrollSpeed;
}

void Kameha::CheckHit() {
    const Vec2 start = startPoint->Position(), end = endPoint->Position();
    for (const SkillContact& contact :
         CastBox((start + end) / 2.0f, {Distance(start, end), height}, startPoint->Rotation())) {
        if (contact.kind == SkillContact::Kind::Blast) contact.skill->GetDestroy();
        // A struggle stops the walk, so contacts later in the list are not handled and the timeout
        // below is not reached.
        if (contact.kind == SkillContact::Kind::Beam && Meet(*contact.skill)) return;
        if (contact.fighter) Hit(contact);
    }
    // The time counts from the last push, so it runs only once the other beam is no longer
    // touched.
    if (mMeeting == Meeting::Struggle && Time::Now() - mLastPushTime > SecondsToFinishAfterStruggle)
        Tell(SkillMessage::End);
}

bool Kameha::Meet(BaseSkill& other) {
    if (mMeeting == Meeting::NotYet) {
        mMeeting = other.CanHitOppenent() && CanHitOppenent() ? Meeting::Struggle : Meeting::PassThrough;
        if (mMeeting == Meeting::Struggle) Tell(SkillMessage::Struggle);
    }
    if (mMeeting != Meeting::Struggle) return false;
    // The other beam is told this one's speed; its own CheckHit has to do the same in return.
    other.OppenentPushSpeed(currentSpeed);
    mLastPushTime = Time::Now();
    return true;
}

void Kameha::Hit(const SkillContact& contact) {
    // No target is passed, so the five normal hits are shared by whatever fighters the beam
    // touches.
    const MultiHit::Due due = mHits.Touch();
    if (due == MultiHit::Due::Nothing) return;
    const bool isFinal = due == MultiHit::Due::Final;
    contact.fighter->OnGetHit(isFinal ? hitHard : hitNormal, contact.point);
    OnStruck(contact.point, isFinal);
}
