/*
 * Loads the legs of a path and chains them into one tween, with a wait, a move and a callback for
 * each leg as needed.
 */
#include "skills/common/SequenceMoveData.h"

#include "engine/assets/Fields.h"

void SequenceMoveData::Fields(FieldList& fields) {
    fields.Add("DelayTime", DelayTime);
    fields.Add("MoveOffset", MoveOffset);
    fields.Add("MoveTime", MoveTime);
}

Tween MoveAlongLegs(Object& object, const std::vector<SequenceMoveData>& legs, std::function<void(int)> onLegDone) {
    if (legs.empty()) return {};
    const Tween path = Tween::Sequence(object);
    Vec2 point = object.Position();
    for (int i = 0; i < int(legs.size()); ++i) {
        // Targets add up from the position at the call: from (1, 0), offsets of (2, 0) and (0, 3)
        // lead to (3, 0) and then (3, 3).
        point += legs[i].MoveOffset;
        if (legs[i].DelayTime > 0) path.AppendInterval(legs[i].DelayTime);
        path.Append(Tween::Move(object, point, legs[i].MoveTime));
        if (onLegDone) path.AppendCallback([onLegDone, i] { onLegDone(i); });
    }
    return path;
}
