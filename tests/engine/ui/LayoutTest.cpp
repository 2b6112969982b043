/*
 * Lays out widgets from JSON and checks their boxes, the geometry they draw and the runs their
 * text is split into. World coordinates have their origin in the middle of the window, which is
 * 1280 by 720 units until a test resizes it, so its edges lie at 640 and 360. Box gives a widget's
 * place in the world and Size its extent in its own units. Changes to the tree or the window are
 * followed by a step where the layout has to run again.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;

class LayoutTest : public WidgetTest {
protected:
    DrawList Drawn() const {
        DrawList list;
        world->Draw(list);
        return list;
    }

    Bounds DrawnPixels() const {
        const DrawList list = Drawn();
        // Starts inside out, so that the first vertex sets both corners.
        Bounds box{Vec2(1e6), Vec2(-1e6)};
        for (const auto& vertex : list.Vertices())
            box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
        return box;
    }

    std::vector<std::string> Runs() const {
        const DrawList list = Drawn();
        std::vector<std::string> runs;
        for (const auto& text : list.Texts()) runs.push_back(text.run.text);
        return runs;
    }
};

TEST_F(LayoutTest, AnchoredWidgetsFollowTheWindowAndKeepWhereCodeMovedThem) {
    Show(R"({"name": "Corner", "position": [-50, -30], "RectTransform": {"anchor": "TopRight", "size": 40}},
            {"name": "Hidden", "active": false, "RectTransform": {"anchor": "FillBottom", "margin": 10, "size": [0, 60]}})");
    // The top right corner (640, 360) plus the position (-50, -30).
    EXPECT_THAT(Box("Corner").Center(), IsAt(590, 330));
    Get("Corner")->Obj().Translate({-10, 0});

    // The height stays 720 units, so this window is 960 wide and its right edge is at 480. The
    // offset of -50 and the later move of -10 give 420.
    world->SetScreenSize({1920, 1440});
    Step();
    EXPECT_THAT(Box("Corner").Center(), IsAt(420, 330));
    // The width is 960 less a margin of 10 on both sides. The widget is resized although it is
    // inactive.
    EXPECT_THAT(Get("Hidden")->Size(), IsAt(940, 60));
}

TEST_F(LayoutTest, CopiesKeepTheirAnchoredPositionAndMovedWidgetsTheirPlace) {
    Show(R"({"name": "Mark", "position": [5, 5], "RectTransform": {"anchor": "BottomLeft", "size": 10}},
            {"name": "Box", "position": [100, 0], "RectTransform": {"size": 200}})");
    Object& mark = Get("Mark")->Obj();
    // The copy keeps its offset (5, 5) but measures it from the new parent, whose bottom left
    // corner is at (0, -100).
    EXPECT_THAT(Instantiate(mark, Get("Box")->Obj())->Position(), IsAt(5, -95));
    // Reparenting, unlike copying, keeps the place in the world, 5 units in from the window's
    // corner at (-640, -360).
    mark.SetParent(Get("Box")->Obj());
    Step();
    EXPECT_THAT(mark.Position(), IsAt(-635, -355));
}

TEST_F(LayoutTest, OffsetsReserveABand) {
    Show(R"({"name": "Layer", "RectTransform": {"anchor": "Fill"}, "children": [{"name": "Inner", "Image": {}}]})");
    // The first pair moves the lower left corner and the second the upper right, so the bottom
    // edge rises from -360 to -290 and the child that fills the layer rises with it.
    Get("Layer")->SetOffsets({0, 70}, {0, 0});
    EXPECT_THAT(Box("Inner").min, IsAt(-640, -290));
    EXPECT_THAT(Box("Inner").max, IsAt(640, 360));
}

TEST_F(LayoutTest, ARowClosesUpAndFitsItsChildren) {
    Show(R"({"name": "Row", "RectTransform": {"size": 50}, "LayoutGroup": {"spacing": 10, "padding": 5, "fit": true},
             "children": [{"name": "Item${i}", "RectTransform": {"size": [100, 20]}, "repeat": 3},
                          {"name": "Badge", "RectTransform": {"size": 30, "floating": true}}]})");
    // Three items of 100, two gaps of 10 and a padding of 5 at both ends make 330. The floating
    // badge takes no room, and the height stays as given.
    EXPECT_THAT(Get("Row")->Size(), IsAt(330, 50));
    // An inactive item gives up its gap too. The two that remain span 210, which puts their
    // centres 55 from the middle.
    Get("Item1")->SetActive(false);
    Step();
    EXPECT_THAT(Box("Item0").Center(), IsAt(-55, 0));
    EXPECT_THAT(Box("Item2").Center(), IsAt(55, 0));
}

TEST_F(LayoutTest, AGridFillsAcrossOrDown) {
    Show(
        R"({"name": "Across", "RectTransform": {"size": 320}, "LayoutGroup": {"flow": "Grid", "spacing": 10, "fit": true},
             "children": [{"name": "A${i}", "RectTransform": {"size": 100}, "repeat": 4}]},
            {"name": "Down", "LayoutGroup": {"flow": "Grid", "rows": 2},
             "children": [{"name": "D${i}", "RectTransform": {"size": 100}, "repeat": 5}]})");
    // Three cells of 100 and two gaps fill the 320 exactly, so the fourth starts a second row, and
    // two rows with a gap are 210 high. With "rows" set, cells run down first, so D3 is the lower
    // one in the middle column.
    EXPECT_THAT(Get("Across")->Size(), IsAt(320, 210));
    EXPECT_THAT(Box("A3").Center(), IsAt(-110, -55));
    EXPECT_THAT(Box("D3").Center(), IsAt(0, -50));
}

TEST_F(LayoutTest, ADesignFrameShrinksInANarrowWindow) {
    world->SetScreenSize({960, 720});
    Show(R"({"name": "Frame", "DesignFrame": {}})");
    // The frame keeps its 1280 units of width and is scaled by 0.75 to fit the 960 of the window,
    // so its own size and its size in the world differ.
    EXPECT_THAT(Get("Frame")->Size(), IsAt(1280, 960));
    EXPECT_THAT(Box("Frame").Size(), IsAt(960, 720));
}

TEST_F(LayoutTest, ImagesCoverWhatTheirModeAndFillLeave) {
    // The box is 200 by 100. "Fit" leaves a square icon at 100 by 100, while "Cover" fills the box
    // and draws nothing beyond it. A fill of 0.02 is 4 units of the width, 0.3 from the top is 30
    // of the height, and a quarter turn covers one quadrant.
    const std::pair<std::string_view, Vec2> cases[] = {
        {R"("sprite": "Art/Icons/Swords", "mode": "Fit")", {100, 100}},
        {R"("sprite": "Art/Icons/Swords", "mode": "Cover")", {200, 100}},
        {R"("sprite": "Art/Kit/BarFill", "fillAmount": 0.02)", {4, 100}},
        {R"("fillAmount": 0.3, "fillFrom": "Top")", {200, 30}},
        {R"("fillAmount": 0.25, "fillFrom": "Radial")", {100, 50}},
    };
    for (const auto& [fields, size] : cases) {
        // Clears the previous case, whose image would otherwise be measured as well.
        Restart();
        Show(fmt::format(R"({{"RectTransform": {{"size": [200, 100]}}, "Image": {{{}}}}})", fields));
        EXPECT_THAT(DrawnPixels().Size(), IsAt(size.x, size.y)) << fields;
    }
}

TEST_F(LayoutTest, MasksAndGroupsReachDownAndNoFurther) {
    Show(R"({"RectTransform": {"size": 100}, "Mask": {}, "CanvasGroup": {"alpha": 0.5}, "children": [{"Image": {}}]},
            {"Image": {}})");
    const DrawList list = Drawn();
    // The two images need different clips, so they cannot share a draw command. The second must
    // show the full window and full alpha, untouched by its masked and half transparent sibling.
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_THAT(list.Commands()[0].clip.Size(), IsAt(100, 100));
    EXPECT_THAT(list.Commands()[1].clip.Size(), IsAt(1280, 720));
    EXPECT_EQ(list.Vertices().front().color[3], 128);
    EXPECT_EQ(list.Vertices().back().color[3], 255);
}

// At this size every letter is 10 wide.
TEST_F(LayoutTest, TextBreaksBetweenWordsAndAtTags) {
    Show(R"({"name": "Text", "RectTransform": {"size": [100, 500]}, "Text": {"fontSize": 20, "wrap": true}})");
    // Ten letters fit on a line. "fghijk" is one word despite the tag inside it, so the line
    // breaks at the space before it and the colour then splits it into two runs. Tags that are
    // unknown or have a bad value stay as text, while a stray closing tag and a sprite number out
    // of range vanish.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one two three\n\n four", {"one two", "three", " four"}},
        {"abcde <color=#ff0000ff>fgh</color>ijk", {"abcde", "fgh", "ijk"}},
        {"1 < 2 <b>", {"1 < 2 <b>"}},
        {"<size=x>a", {"<size=x>a"}},
        {"</color>a<sprite=99>", {"a"}},
    };
    for (const auto& [text, runs] : cases) {
        Get<Text>("Text")->SetText(text);
        EXPECT_EQ(Runs(), runs) << text;
    }
}

TEST_F(LayoutTest, TextMeasuresItsTagsAndShrinksToFit) {
    Show(R"({"name": "Text", "RectTransform": {"size": [42, 30]},
             "Text": {"fontSize": 20, "text": "<color=red><size=40>ab</size></color>c <sprite=0>"}})");
    const Ref<Text> text = Get<Text>("Text");
    // Two letters at size 40 take 40, the "c" and the space at size 20 take 20, and the sprite
    // takes 24.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 40 + 20 + 24);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 48);
    EXPECT_THAT(Runs(), ElementsAre("ab", "c "));
    // The box is 42 wide and the text wants 84, so sizes are halved and the letters at 40 are
    // drawn at 20.
    EXPECT_FLOAT_EQ(Drawn().Texts()[0].run.size, 20);
    EXPECT_EQ(Drawn().Texts()[0].paint.color, Color::Hex(0xff4d5e));
}

}  // namespace
