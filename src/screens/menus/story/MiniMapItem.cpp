/*
 * Fills in a world's picture, name and unlocked mark, and eases its size and yellow backdrop
 * between a resting and a highlighted state.
 */
#include "screens/menus/story/MiniMapItem.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(MiniMapItem);

void MiniMapItem::Fields(FieldList& fields) {
    fields.Add("ImageMiniMap", ImageMiniMap);
    fields.Add("YellowBG", YellowBG);
    fields.Add("MapNameText", MapNameText);
    fields.Add("FillMap", FillMap);
    fields.Add("newScale", newScale);
    fields.Add("originScale", originScale);
    fields.Add("durationScale", durationScale);
    fields.Add("durationColor", durationColor);
}

void MiniMapItem::SetData(const Sprite& map, std::string mapName, bool isUnLocked) {
    ImageMiniMap->sprite = map;
    MapNameText->SetText(std::move(mapName));
    FillMap->SetActive(isUnLocked);
}

void MiniMapItem::TweenTo(float scale, float highlight) {
    // Tweens left from an earlier change are killed on both targets first, so that a quick select
    // and unselect do not pull the scale and the fade two ways.
    Tween::KillAll(Obj());
    Tween::KillAll(*YellowBG);
    Tween::Scale(Obj(), scale, durationScale).SetEase(Ease::Linear);
    Tween::Fade(*YellowBG, highlight, durationColor).SetEase(Ease::Linear);
}
