/*
 * Turns the displacement gathered in mNextMovement into one checked move per fixed step. Gravity
 * is added first, then short rays from the place the capsule would reach correct the movement
 * against floor, walls and opponent, and what remains is applied and cleared. The grounded and
 * wall flags are by-products of those rays, which other code reads between steps. The shadow is
 * placed separately, once a frame, from a floor height measured after the start.
 */
#include "battle/fighter/FighterPhysicController.h"

#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"

REGISTER_COMPONENT(FighterPhysicController);

namespace {

// Units a second squared.
constexpr float Gravity = 1000;
constexpr Vec2 Down{0, -1};
constexpr Vec2 GroundProbe{0, 1};
constexpr float GroundProbeLength = 100;
// The height at which the shadow has shrunk to nothing.
constexpr float MaxHighShadow = 100;
// A gathered fall smaller than this does not prevent a jump.
constexpr float JumpTolerance = 0.001f;
// Enough sideways movement to have the next step look for walls.
constexpr float TeleportNudge = 0.1f;
constexpr float AnkleHeight = 0.1f;
// Units a step.
constexpr float DashShove = 2;

}  // namespace

void FighterPhysicController::Fields(FieldList& fields) {
    fields.Add("mOpponentLayerMask", mOpponentLayerMask);
    // A fighter may go without a shadow, and Update then does nothing.
    fields.Optional("mShadow", mShadow);
    fields.Add("ShadowMaxScale", ShadowMaxScale);
}

void FighterPhysicController::Awake() {
    mCapsule = Obj().GetComponentInChildren<CapsuleCollider>();
    mCharacter = GetComponent<BaseCharacter>();
    StartRoutine(CheckGround());
}

// Starting as airborne lets gravity produce a movement, and that movement is what makes the next
// step look for the floor.
void FighterPhysicController::OnEnable() {
    mNextMovement = {};
    mIsGrounded = false;
}

// Until the ray has run, or if it finds no floor, mGroundYPos keeps its initial value.
Routine FighterPhysicController::CheckGround() {
    co_await NextFrame();
    if (const auto floor = Physics::Raycast(GroundProbe, Down, GroundProbeLength, Layer::MAP))
        mGroundYPos = floor->collider->WorldBounds().max.y;
}

void FighterPhysicController::GetHit(Vec2 movement) {
    OnAirMovement = {};
    mNextMovement = movement;
}

bool FighterPhysicController::Jump(Vec2 velocity) {
    // Refused in the step of landing, and when vertical movement is already gathered: a y of
    // -0.0005 still passes, while -0.001 or 0.2 does not.
    if (!mIsGrounded || mBecameGrounded || mNextMovement.y <= -JumpTolerance || mNextMovement.y > 0) return false;
    mCharacter->isSpawnLandingFX = true;
    OnAirMovement = velocity;
    mIsGrounded = false;
    return true;
}

void FighterPhysicController::Teleport(Vec2 position) {
    // Replaces any sideways movement already gathered. The sign is that of the jump, so the next
    // step looks for obstacles on the side the fighter was heading for.
    mNextMovement.x = position.x < Obj().Position().x ? -TeleportNudge : TeleportNudge;
    Obj().SetPosition(position);
    mForceUpdateCollision = true;
}

void FighterPhysicController::FixedUpdate() {
    mBecameGrounded = false;
    ApplyGravity();
    // The exchange stands first so that the flag is cleared even when there is movement as well. A
    // fighter at rest skips the checks and keeps its last grounded and wall flags, unless
    // ForceUpdateCollision asks for a new look.
    if (std::exchange(mForceUpdateCollision, false) || mNextMovement != Vec2()) {
        const Vec2 center = Obj().Position() + mNextMovement + mCapsule->offset;
        CheckFloor(center);
        CheckSides(center);
    }
    // Taken after the corrections, so it is the speed really moved, and before the next line
    // empties the movement.
    mVelocity = mNextMovement / Time::Delta();
    Obj().Translate(std::exchange(mNextMovement, {}));
}

void FighterPhysicController::ApplyGravity() {
    const float factor = mCharacter->GravityEfforts();
    // Clearing the velocity here means that a fall resumes from rest once gravity returns. A
    // fighter that has just jumped is still rising and so is not caught by the grounded test.
    if ((mIsGrounded && !IsRising()) || factor == 0 || IsAirMovement) {
        OnAirMovement = {};
        return;
    }
    // The velocity changes before it is used: with a step of 0.02 seconds and a factor of 1, a y
    // of 300 becomes 280 and moves the fighter 5.6 units.
    OnAirMovement.y -= Gravity * Time::Delta() * factor;
    mNextMovement += OnAirMovement * Time::Delta();
}

// Lifts the capsule so that it rests on the floor's top. With a half height of 50, a top at 20 and
// a centre at 68, the movement gains 2 and the centre ends at 70.
void FighterPhysicController::CheckFloor(Vec2 center) {
    const float halfHeight = mCapsule->size.y / 2;
    const std::optional<CastHit> floor = Physics::Raycast(center, Down, halfHeight, Layer::MAP);
    if (!floor) {
        mIsGrounded = false;
    } else if (floor->Obj().name.starts_with("bottom")) {
        // True only for the step that lands, since FixedUpdate clears it at the start of the next
        // one.
        mBecameGrounded = !mIsGrounded;
        mIsGrounded = true;
        // The floor's top, not the ray's hit: a hard fall may start the ray inside the floor.
        mNextMovement.y += floor->collider->WorldBounds().max.y + halfHeight - center.y;
    }
}

void FighterPhysicController::CheckSides(Vec2 center) {
    mIsHitWall = false;
    if (mNextMovement.x == 0) return;
    const bool toLeft = mNextMovement.x < 0;
    const Vec2 direction{toLeft ? -1 : 1, 0};
    // At least half the capsule, or the whole step when that is longer: with a width of 40, a move
    // of 5 looks 20 units ahead and a move of 35 looks 35.
    const float reach = std::max(mCapsule->size.x / 2, std::abs(mNextMovement.x));
    const LayerMask obstacles = mOpponentLayerMask | Layer::WALL;

    // The first ray leaves from the centre. If it meets nothing, a second one just above the feet
    // finds obstacles that are too low for it.
    std::optional<CastHit> hit = Physics::Raycast(center, direction, reach, obstacles);
    if (!hit)
        hit = Physics::Raycast({center.x, mCapsule->WorldBounds().min.y + AnkleHeight}, direction, reach, obstacles);
    if (!hit) return;

    mIsHitWall = hit->Obj().name.starts_with(toLeft ? "left" : "right");
    const bool hitsOpponent =
        !mIsHitWall && mOpponentLayerMask.Has(hit->Obj().layer) && mCharacter->GetOpDirection() == direction;
    const StateID state = mCharacter->stateID();
    // A fighter thrown by a hard hit passes through the opponent, but not through a wall. The
    // opponent stops only movement towards them, so overlapping fighters can still part.
    if (mIsHitWall || (hitsOpponent && state != StateID::HitHardStateID)) {
        const Bounds obstacle = hit->collider->WorldBounds();
        // Sets the centre one reach away from the obstacle: moving right with a reach of 20, an
        // edge at 100 and a centre at 85, the movement loses 5 and the centre ends at 80.
        mNextMovement.x += (toLeft ? obstacle.max.x + reach : obstacle.min.x - reach) - center.x;
    }
    // The shove is gathered by the opponent's own controller, which checks it against the walls
    // like any other movement.
    if (hitsOpponent && state == StateID::DashStateID)
        mCharacter->Opponent().physicHandler->Move(direction * DashShove);
}

void FighterPhysicController::Update() {
    if (!mShadow) return;
    // The cap keeps the scale from going negative: 25 units up gives three quarters of
    // ShadowMaxScale, 100 or more gives zero.
    const float height = std::min(Obj().Position().y - mGroundYPos, MaxHighShadow);
    mShadow->SetLocalScale(ShadowMaxScale * (1 - height / MaxHighShadow));
    mShadow->SetRight({1, 0});
    mShadow->SetPosition({mShadow->Position().x, mGroundYPos});
}
