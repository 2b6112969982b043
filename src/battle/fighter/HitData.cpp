/*
 * Ties each value of a blow to a key spelled like its member. Odd spellings such as dame and
 * isNotthingFx are part of the data format, so a key cannot be renamed without the data.
 */
#include "battle/fighter/HitData.h"

#include "engine/assets/Fields.h"

void HitData::Fields(FieldList& fields) {
    fields.Add("index", index);
    fields.Add("hitType", hitType);
    fields.Add("hitDirection", hitDirection);
    fields.Add("dame", dame);
    fields.Add("hitFx", hitFx);
    fields.Add("nameAnim", nameAnim);
    fields.Add("ChangeAnimStun", ChangeAnimStun);
    fields.Add("hitSound", hitSound);
    fields.Add("pushVector", pushVector);
    fields.Add("friction", friction);
    fields.Add("stunTime", stunTime);
    fields.Add("moveTime", moveTime);
    fields.Add("canCounter", canCounter);
    fields.Add("canBreakBlock", canBreakBlock);
    fields.Add("showSlowMotion", showSlowMotion);
    fields.Add("isNotthingFx", isNotthingFx);
}
