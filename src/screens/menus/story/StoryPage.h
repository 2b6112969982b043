// One page of the story map: a road that scrolls sideways, with a node on each of its stops and the gate to the
// next world on the last.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class Image;
class RectTransform;
class StoryModeMissionItem;
class StoryRoad;
struct StoryModeMission;

class StoryPage : public BaseUIComp {
public:
    static constexpr int StoryLevelInGroup = 36;

    void Fields(FieldList& fields) override;

    // Gives the nodes that world's share of the story. A node for which there is no stage is hidden.
    void ShowWorld(int world, std::span<const StoryModeMission> story);
    void UpdateStatus(int progress);
    int LastStage() const { return mFirstStage + StoryLevelInGroup - 1; }

    // The stage's node, or the gate for a stage beyond this page.
    const Object& StopOf(int stage) const;
    // Stands the marker on a stop, to scroll with it.
    void PlaceOn(Object& marker, const Object& stop) const;
    // Brings a stop to that place across the canvas, as far as the page reaches.
    void ScrollTo(const Object& stop, float x) const;

    Event<const StoryModeMission&> onStageClicked;

    TemplateOf<StoryModeMissionItem> PrefabStoryMission;
    Ref<RectTransform> MapScrollContent;
    Ref<StoryRoad> Road;
    Ref<Button> OpenGateButton;
    // One for each chapter; grey until the player reaches it.
    std::vector<Ref<Image>> MapIcon;

private:
    static constexpr int StagesPerChapter = 6;

    void CreateNodes();
    void UpdateLineColor(int progress);

    std::vector<Ref<StoryModeMissionItem>> StoryMission;
    int mFirstStage = 0;
};
