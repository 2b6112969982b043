/*
 * Writes small JSON templates to the test's assets and checks the objects made from them: how
 * files extend and patch one another, how references are resolved, and which file and place an
 * error names. Wick and Lantern exist for these tests; their Fields methods list what can be read,
 * and Wick is also written back as a record. The last two tests draw a scene and compare the
 * corners in the draw list.
 */
#include "engine/base/Palette.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Templates give a value by name, stored records by number, so None has to stay -1.
enum class Fuel { None = -1, Oil, Wax };

struct Wick {
    void Fields(FieldList& fields) {
        fields.Add("fuel", fuel);
        fields.Add("length", length);
        fields.Add("marks", marks);
        fields.Check(length >= 0, "the length is negative");
    }

    Fuel fuel = Fuel::Oil;
    float length = 0.1f;
    std::vector<bool> marks;
};

struct Lantern : Component {
    void Fields(FieldList& fields) override {
        // When the template gives nothing, a reference is looked up among the objects by its
        // field's name, and Sparks takes the children of the object so named. A missing object is
        // an error for Add but not for Optional.
        fields.Add("Flame", Flame);
        fields.Optional("Hook", Hook);
        fields.Add("Sparks", Sparks);
        fields.Add("wicks", wicks);
        fields.Add("smoke", smoke);
    }

    Ref<SpriteRenderer> Flame;
    Ref<Object> Hook;
    std::vector<Ref<Object>> Sparks;
    std::vector<Wick> wicks;
    Template smoke;
};
REGISTER_COMPONENT(Lantern);

struct TemplateTest : EngineTest {
    TemplateTest() {
        // $i counts the copies from 0 and ${n} from 1. The values in "params" are defaults that
        // "set" can replace.
        assets.Write("Lantern.json", R"({
            "params": {"glow": "amber", "sparks": 2},
            "Lantern": {"wicks": [{"fuel": "Wax", "length": 1}, {}]},
            "children": [
                {"name": "Glass", "children": [{"name": "Flame", "SpriteRenderer": {"color": "$glow"}}]},
                {"name": "Sparks", "children": [{"name": "Spark${n}", "position": ["$i", 0], "repeat": "$sparks"}]}
            ]})");
        assets.Write("Big.json", R"({"extends": "Lantern", "scale": 2})");
        assets.Write("Loop.json", R"({"extends": "Loop"})");
    }
};

TEST_F(TemplateTest, ComposesFromOtherFiles) {
    // An object under "wicks" patches the entries by index, so wick 0 gets length 5 and keeps its
    // Wax. A child with a known name, Glass, is patched; a new one, Hook, is added at the end.
    const Ref<Lantern> lantern = Spawn(R"({
        "extends": "Big", "set": {"glow": "cyan", "sparks": 3},
        "Lantern": {"wicks": {"0": {"length": 5}}, "smoke": {"extends": "Big", "name": "Smoke"}},
        "with": {"Flame": {"SpriteRenderer": {"additive": true}}},
        "children": [{"name": "Hook"}, {"name": "Glass", "active": false}]})")
                                     ->GetComponent<Lantern>();

    EXPECT_EQ(lantern->Obj().LocalScale(), Vec2(2, 2));
    EXPECT_EQ(lantern->Flame->color, Colors::Cyan);
    EXPECT_TRUE(lantern->Flame->additive);
    // Its parent Glass is switched off, which is enough.
    EXPECT_FALSE(lantern->Flame->IsLive());
    EXPECT_EQ(lantern->Hook, &lantern->Obj().Child(2));
    ASSERT_EQ(lantern->Sparks.size(), 3u);
    EXPECT_EQ(lantern->Sparks[2]->name, "Spark3");
    // The third copy has $i = 2, and the doubled scale of Big puts it at 4.
    EXPECT_EQ(lantern->Sparks[2]->Position(), Vec2(4, 0));
    EXPECT_EQ(lantern->wicks[0].fuel, Fuel::Wax);
    EXPECT_EQ(lantern->wicks[0].length, 5);
    EXPECT_EQ(lantern->smoke.Instantiate()->name, "Smoke");
}

TEST_F(TemplateTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    const Ref<Lantern> original = Resources::LoadTemplate("Lantern").Instantiate()->GetComponent<Lantern>();
    original->Hook = Object::Create("Beam");
    // References to parts inside the tree move over to the copy's parts, while Beam, outside it,
    // is shared.
    const Ref<Lantern> copy = Instantiate(original->Obj())->GetComponent<Lantern>();
    EXPECT_TRUE(copy->Flame->Obj().IsWithin(copy->Obj()));
    EXPECT_TRUE(copy->Sparks[1]->IsWithin(copy->Obj()));
    EXPECT_EQ(copy->Hook, original->Hook);
}

// The file named is the innermost that holds the fault: one that a patch finds lacking, or that extends itself.
TEST_F(TemplateTest, BrokenContentNamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"children": [{"name": "A", "scael": 1}]})", "A: unknown field \"scael\""},
        {R"({"Lantren": {}})", "unknown component"},
        {R"({"Lantern": {}})", "Lantern > Flame: not given"},
        {R"({"extends": "Lantern", "Lantern": {"Hook": "Nail"}})", "Hook: there is no object \"Nail\""},
        {R"({"extends": "Lantern", "Lantern": {"Flame": "Glass"}})", "has no SpriteRenderer"},
        {R"({"extends": "Lantern", "Lantern": {"wicks": [{"fuel": "Gas"}]}})", "wicks > 0 > fuel"},
        {R"({"extends": "Lantern", "Lantern": {"wicks": [{"length": -1}]}})", "the length is negative"},
        {R"({"extends": "Lantern", "Lantern": {"smoke": "Nowhere"}})", "Nowhere.json"},
        {R"({"extends": "Big", "set": {"gloe": 1}})", "no parameter \"gloe\""},
        {R"({"extends": "Big", "with": {"Door": {}}})", "Damaged: Big.json. Detail: \"with\" names \"Door\""},
        {R"({"extends": "Loop"})", "Damaged: Loop.json. Detail: \"extends\" goes round"},
        {R"({"name": "$who"})", "names no parameter"},
        {R"({"position": [1, "two"]})", "position > 1: expected a number"},
        {R"({"SpriteRenderer": {"sprite": "Art/Nothing"}})", "SpriteRenderer > sprite"},
    };
    int serial = 0;
    for (const auto& [text, problem] : cases) {
        // A file name of its own for each case ties the message to the case that caused it.
        const std::string path = "Broken" + std::to_string(serial++);
        assets.Write(path + ".json", text);
        // Unless the case names another file, the fault is this one's.
        const std::string named = problem.starts_with("Damaged: ") ? "" : "Damaged: " + path + ".json.";
        EXPECT_THAT([&] { Resources::LoadTemplate(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(named), HasSubstr(problem))));
    }
    // A name that leads nowhere is the asker's mistake, not damaged content.
    EXPECT_THROW(Resources::LoadTemplate("No/Such"), AssetError);
}

TEST(RecordTest, StoredRecordsKeepTheirOrderAndTolerateOnlyUnknownKeys) {
    Wick wick;
    // The unknown key is passed over, the missing length keeps its 0.1, and -1 is read as None.
    FromJson(Json::Parse(R"({"old": 1, "marks": [true], "fuel": -1})"), wick);
    EXPECT_EQ(ToJson(wick).Dump(), R"({"fuel":-1,"length":0.1,"marks":[true]})");
    EXPECT_THROW(FromJson(Json::Parse(R"({"length": "long"})"), wick), AssetError);
    // Nesting this deep must be refused rather than exhaust the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST_F(TemplateTest, TheCameraDrawsByOrderThenFromFarToNear) {
    const Sprite sprite(std::make_shared<Picture>());
    const Ref<Object> scene = Spawn(R"({"Camera": {"orthographicSize": 36}, "children": [
        {"position": [1, 0], "SpriteRenderer": {"sortingOrder": 1}},
        {"position": [2, 0], "SpriteRenderer": {}},
        {"position": [3, 0], "z": 5, "SpriteRenderer": {}},
        {"position": [900, 0], "SpriteRenderer": {}},
        {"layer": "UI", "SpriteRenderer": {}}]})");
    for (const Ref<SpriteRenderer>& renderer : scene->GetComponentsInChildren<SpriteRenderer>())
        renderer->sprite = sprite;
    DrawList list;
    world->Draw(list);
    std::vector<float> leftEdges;
    for (size_t i = 0; i < list.Vertices().size(); i += 4) leftEdges.push_back(list.Vertices()[i].position.x);
    // Half the height is 36 units, so 720 pixels make 10 per unit. From the middle at 640, the
    // object at x = 3 has its centre at 670 and its left edge at 665. It comes first as the
    // farthest, the one with the higher order comes last, and those out of view or on the UI layer
    // are missing.
    EXPECT_THAT(leftEdges, ElementsAre(665, 655, 645));
    EXPECT_EQ(list.Commands().size(), 1u);
}

TEST_F(TemplateTest, AShadeDarkensOnlyWhatIsDrawnBeforeIt) {
    const Ref<Object> scene = Spawn(R"({"Camera": {"background": "#ffffff"}, "children": [
        {"SpriteRenderer": {"sortingOrder": -1}},
        {"SpriteRenderer": {"sortingOrder": 0, "shade": true, "color": "#ffffff 0.75"}},
        {"SpriteRenderer": {"sortingOrder": 0, "shade": true, "color": "#ffffff 0.5"}},
        {"SpriteRenderer": {"sortingOrder": 1, "color": "#ffffff 0.5"}}]})");
    for (const Ref<SpriteRenderer>& renderer : scene->GetComponentsInChildren<SpriteRenderer>())
        renderer->sprite = Sprite(std::make_shared<Picture>());
    DrawList list;
    world->Draw(list);
    // Premultiplied: behind both shades an eighth of the light is left; in front of them all of it.
    ASSERT_EQ(list.Vertices().size(), 8u);
    // Only the two plain pictures have corners in the list; the shades work by darkening the
    // colours before them. 0.25 * 0.5 = 0.125, and that much of 255 rounds to 32.
    EXPECT_THAT(list.Vertices()[0].color, ElementsAre(32, 32, 32, 255));
    EXPECT_THAT(list.Vertices()[4].color, ElementsAre(128, 128, 128, 128));
    EXPECT_FLOAT_EQ(list.background.g, 0.125f);
}

}  // namespace
