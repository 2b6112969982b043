/*
 * Turns elapsed time into a share of one pass and places the object by it. `Start` reads the
 * target once, so moving the target later has no effect.
 */
#include "battle/arena/MovingCloud.h"

#include "engine/assets/Fields.h"

REGISTER_COMPONENT(MovingCloud);

void MovingCloud::Fields(FieldList& fields) {
    fields.Add("TargetPoint", TargetPoint);
    fields.Add("MovingTime", MovingTime);
}

void MovingCloud::Start() {
    const Vec2 here = Obj().Position();
    const float targetX = TargetPoint->Position().x;
    mStartPos = {-targetX, here.y};
    mTargetPos = {targetX, here.y};
    const float totalDistance = Distance(mStartPos, mTargetPos);
    // With the target at 100 and the object at -50, the pass runs from -100 to 100 and starts at
    // 50 / 200 = 0.25. A target at x 0 gives no distance, and the test avoids dividing by it.
    mCurrentTime = totalDistance > 0 ? Distance(mStartPos, here) / totalDistance : 0;
}

void MovingCloud::Update() {
    if (MovingTime <= 0) return;
    // The remainder carries over: 0.98 + 0.05 wraps to 0.03.
    mCurrentTime = std::fmod(mCurrentTime + Time::Delta() / MovingTime, 1.0f);
    Obj().SetPosition(Lerp(mStartPos, mTargetPos, mCurrentTime));
}
