/*
 * Sets nodes along the road and hands them one world's stages at a time. The nodes are made once
 * and used again: ShowWorld decides which stages they stand for, and UpdateStatus has to follow it
 * to colour nodes, road and chapter icons. Stage numbers count through the whole story and become
 * places on the page by subtracting mFirstStage.
 */
#include "screens/menus/story/StoryPage.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/menus/story/StoryModeMissionItem.h"
#include "screens/menus/story/StoryRoad.h"

REGISTER_COMPONENT(StoryPage);

void StoryPage::Fields(FieldList& fields) {
    fields.Add("PrefabStoryMission", PrefabStoryMission);
    fields.Add("MapScrollContent", MapScrollContent);
    fields.Add("Road", Road);
    fields.Add("OpenGateButton", OpenGateButton);
    fields.Add("MapIcon", MapIcon);
}

void StoryPage::CreateNodes() {
    for (int i = 0; i < StoryLevelInGroup; ++i) {
        const auto node = PrefabStoryMission.Instantiate(Road->Obj())->GetComponent<StoryModeMissionItem>();
        RectTransform::Of(node->Obj()).SetAnchoredPosition(Road->stops.at(i));
        // The stage is read when the click comes: Data is still empty here and changes with each
        // world.
        node->ClickButton->onClick.Subscribe(this, [this, node] { onStageClicked.Raise(*node->Data); });
        StoryMission.push_back(node);
    }
    // The road needs 37 stops, 0 to 35 for the nodes and 36 for the gate.
    RectTransform::Of(OpenGateButton->Obj()).SetAnchoredPosition(Road->stops.at(StoryLevelInGroup));
}

void StoryPage::ShowWorld(int world, std::span<const StoryModeMission> story) {
    if (StoryMission.empty()) CreateNodes();
    // World 1 takes stages 36 to 71; in a story of 40, the nodes from stage 40 on are hidden.
    mFirstStage = world * StoryLevelInGroup;
    int stage = mFirstStage;
    for (const Ref<StoryModeMissionItem>& node : StoryMission) {
        const bool exists = stage < int(story.size());
        node->SetActive(exists);
        if (exists) node->SetData(stage, story[stage]);
        ++stage;
    }
}

void StoryPage::UpdateStatus(int progress) {
    for (const Ref<StoryModeMissionItem>& node : StoryMission) node->UpdateStatus(progress);
    UpdateLineColor(progress);
}

void StoryPage::UpdateLineColor(int progress) {
    // With progress 44 in world 1, won is 8: eight segments light up, and icons 0 and 1 turn
    // white, as 8 / 6 is 1.
    const int won = progress - mFirstStage;
    Road->litSegments = won;
    for (int chapter = 0; chapter < int(MapIcon.size()); ++chapter)
        MapIcon[chapter]->color = chapter <= won / StagesPerChapter ? Colors::White : Colors::Grey;
}

const Object& StoryPage::StopOf(int stage) const {
    return stage > LastStage() ? OpenGateButton->Obj() : StoryMission.at(stage - mFirstStage)->Obj();
}

void StoryPage::PlaceOn(Object& marker, const Object& stop) const {
    // Done before placing, since a new parent with the local values kept would shift a position
    // set earlier.
    marker.SetParent(MapScrollContent->Obj(), Keep::Local);
    const Bounds box = stop.GetComponent<RectTransform>()->WorldRect();
    marker.SetPosition({box.Center().x, box.max.y});
}

void StoryPage::ScrollTo(const Object& stop, float x) const {
    // A stop at x 900 that is wanted at 400 moves the content by -500.
    MapScrollContent->Obj().Translate({x - stop.Position().x, 0});
}
