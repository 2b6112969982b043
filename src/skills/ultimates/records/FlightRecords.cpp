/*
 * Registers the settings for how an ultimate or its bullets move, aim, turn and grow. Values that
 * are drawn or updated during the move, such as currentMoveSpeed, amplitude and
 * forceDistanceEnemy, are mostly kept out of the lists. The three curve records share the control
 * point settings of BezierBend and add their own switch.
 */
#include "skills/ultimates/records/FlightRecords.h"

#include "engine/assets/Fields.h"

void UltimateCheckMove::Fields(FieldList& fields) {
    fields.Add("isMove", isMove);
    fields.Add("isMoveAmplitudeY", isMoveAmplitudeY);
    fields.Add("moveSpeed", moveSpeed);
    // A fraction, not a percentage: with a moveSpeed of 8, 0.25 means a start at 2.
    fields.Add("percentMoveSlow", percentMoveSlow);
}

void UltimateCheckMovePosAmplitudeY::Fields(FieldList& fields) {
    fields.Add("isMovePosAmplitude_Y", isMovePosAmplitude_Y);
    fields.Add("valueToMoveAmplitude_Y", valueToMoveAmplitude_Y);
    // A running sum that is registered all the same, so the data can give the first spawn a height
    // other than 0.
    fields.Add("currentMoveOffsetSpawn_Y", currentMoveOffsetSpawn_Y);
}

void UltimateCheckMoveModeBird::Fields(FieldList& fields) {
    fields.Add("isMoveModeBird", isMoveModeBird);
    fields.Add("OriginPosY", OriginPosY);
    fields.Add("MinMaxAmplitude", MinMaxAmplitude);
    fields.Add("MinMaxVerticalSpeed", MinMaxVerticalSpeed);
}

void UltimateCheckMoveDirection::Fields(FieldList& fields) {
    fields.Add("isMoveDirection", isMoveDirection);
    fields.Add("directionTargetOffset", directionTargetOffset);
}

void UltimateCheckMoveRandomDirection::Fields(FieldList& fields) {
    fields.Add("isMoveRandomDirection", isMoveRandomDirection);
    fields.Add("targetOffsetMin", targetOffsetMin);
    fields.Add("targetOffsetMax", targetOffsetMax);
}

void BezierBend::Fields(FieldList& fields) {
    // Applies to the sum of the ends' x, not to the gap between them: ends at 2 and 6 with 0.5
    // give 4.
    fields.Add("percentMoveBezierDistancePos2", percentMoveBezierDistancePos2);
    fields.Add("MinMaxBezierPosY", MinMaxBezierPosY);
}

void UltimateCheckScale::Fields(FieldList& fields) {
    fields.Add("isScale", isScale);
    fields.Add("scaleSpeed", scaleSpeed);
    fields.Add("isRandomScaleSpeed", isRandomScaleSpeed);
    fields.Add("randomValueScaleSpeed", randomValueScaleSpeed);
    fields.Add("minScale", minScale);
    fields.Add("maxScale", maxScale);
    // Equal bounds pass, which fixes the size. The check applies even with isScale off.
    fields.Check(minScale <= maxScale, "minScale is above maxScale");
}

void UltimateCheckRotateAngle::Fields(FieldList& fields) {
    fields.Add("isRotateAngle", isRotateAngle);
    fields.Add("isLookingEnemy", isLookingEnemy);
    fields.Add("isUp", isUp);
    fields.Add("isTGLoops", isTGLoops);
    fields.Add("durationRotateAngle", durationRotateAngle);
    fields.Add("endAngle", endAngle);
}

void UltimateCheckMoveBezier::Fields(FieldList& fields) {
    // The qualified name is needed: this Fields hides the base's, and a plain call would recurse
    // without end.
    BezierBend::Fields(fields);
    fields.Add("isMoveBezier", isMoveBezier);
}

void UltimateCheckMoveBezierReturnBack::Fields(FieldList& fields) {
    BezierBend::Fields(fields);
    fields.Add("isMoveBezierReturnBack", isMoveBezierReturnBack);
    fields.Add("timeScaleAnim", timeScaleAnim);
}

void UltimateCheckMoveBezierForce::Fields(FieldList& fields) {
    BezierBend::Fields(fields);
    fields.Add("isMoveBezierForce", isMoveBezierForce);
    fields.Add("timeScaleAnim", timeScaleAnim);
    // The bounds of the draw only; the drawn forceDistanceEnemy stays unregistered.
    fields.Add("MinMaxMoveBezierForceDistanceEnemy", MinMaxMoveBezierForceDistanceEnemy);
}
