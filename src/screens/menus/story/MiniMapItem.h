// A small picture of a world with its name, which grows and lights up while it is the selected one.
#pragma once

#include <string>

#include "framework/ui/BaseUIComp.h"

class Image;
class Sprite;
class Text;

class MiniMapItem : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    void SetData(const Sprite& map, std::string mapName, bool isUnLocked);
    void SelectedMap() { TweenTo(newScale, 1); }
    void UnSelected() { TweenTo(originScale, 0); }

    Ref<Image> ImageMiniMap, YellowBG;
    Ref<Text> MapNameText;
    Ref<Object> FillMap;
    float newScale = 1.1f, originScale = 1;
    // Seconds.
    float durationScale = 0.5f, durationColor = 0.25f;

private:
    void TweenTo(float scale, float highlight);
};
