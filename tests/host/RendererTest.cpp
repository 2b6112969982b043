/*
 * Fills draw lists and checks what the renderer makes of them. RendererTest draws into an
 * offscreen GL window and reads the pixels back: a test adds to list, calls Draw, then looks with
 * At or Covered. Tests of reading ahead, uploads and texture memory use a CountingDevice instead,
 * which counts what would go to the graphics card. Draw leaves the list as it was, so NewFrame has
 * to empty it before another scene is built. Positions count y upwards from the bottom of the
 * screen.
 */
#include "host/draw/Renderer.h"

#include <set>
#include <thread>

#include "engine/assets/NamedPictures.h"
#include "host/draw/Fonts.h"
#include "host/window/GlWindow.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 ScreenSize{256, 720};
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Black{0, 0, 0, 255}, White{255, 255, 255, 255};
constexpr Bounds Square{Vec2{0, 0}, Vec2{100, 100}};

// Compares red, green and blue and leaves alpha out. Three steps either way allow for rounding
// when colours blend.
MATCHER_P(IsAbout, color, "") {
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(arg[channel] - color[channel]) > 3) return false;
    return true;
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { NewFrame(); }

    // The background is set to black each time because the tests take Black to mean that nothing
    // was drawn there.
    void NewFrame() {
        list.Reset(ScreenSize);
        list.background = Colors::Black;
    }

    // Each picture gets a file name of its own, so that two in one test cannot be taken for the
    // same. It carries the path and the size but no pixels, which the renderer has to read from
    // the file.
    Sprite Saved(const Bitmap& bitmap, bool repeats = false) {
        const std::filesystem::path file = data.Path() / fmt::format("{}.png", ++mSaved);
        bitmap.SaveOpaquePng(file);
        return Sprite(std::make_shared<Picture>(
            Picture{.file = file, .raster = {bitmap.Width(), bitmap.Height()}, .repeats = repeats}));
    }

    Fonts fonts{ShippedAssetFolders()};
    DrawList list;

private:
    int mSaved = 0;
};

// Through real GL, with no display.
class RendererTest : public DrawingTest {
protected:
    // At and Covered see the pixels of the last Draw, so they tell nothing about quads added after
    // it.
    void Draw() {
        renderer.Draw(list);
        mPixels = window.Device().ReadPixels();
    }
    // The bitmap's first row is the top of the screen, so y = 0 reads row 719.
    Pixel At(int x, int y) const { return mPixels.At(x, ScreenSize.y - 1 - y); }

    // The smallest box round the pixels of exactly this colour, with its upper bounds one past the
    // last pixel. It starts inside out, from (256, 720) to (0, 0), so that the first match sets
    // both corners; with no match it is returned that way.
    Bounds Covered(Pixel color) const {
        Bounds covered{Vec2(ScreenSize), {}};
        for (int y = 0; y < ScreenSize.y; ++y)
            for (int x = 0; x < ScreenSize.x; ++x)
                if (At(x, y) == color)
                    covered = {glm::min(covered.min, Vec2(x, y)), glm::max(covered.max, Vec2(x + 1, y + 1))};
        return covered;
    }

    static Bitmap RedOverGreen() {
        Bitmap bitmap(64, 64, Green);
        // Rows run from the top down, so the first 32 of them are the upper half.
        std::fill_n(bitmap.Data(), 64 * 32, Red);
        return bitmap;
    }

    // Must stay above the renderer, which is built on this window's device and has to be destroyed
    // before it.
    GlWindow window{"", ScreenSize, GlWindow::Mode::Offscreen};
    Renderer renderer{window.Device(), fonts};

private:
    Bitmap mPixels;
};

TEST_F(RendererTest, BlendsAddsAndDrawsTextInOneCall) {
    const Sprite green = Saved(Bitmap(8, 8, Green));
    list.Quad({}, {}, {{0, 0}, {200, 100}}, {.color = {1, 0, 0}});
    // Half green over red leaves about half of each, (127, 128, 0). The additive quad below keeps
    // all of the red and adds all of the green, (255, 255, 0).
    list.Quad(green, {}, Square, {.color = Colors::White.WithAlpha(0.5f)});
    list.Quad(green, Affine::From({100, 0}), Square, {.additive = true});
    list.Text({.text = "Ink", .outlineWidth = 2}, Affine::From({0, 200}), {});
    Draw();
    EXPECT_THAT(At(50, 50), IsAbout(Pixel{127, 128, 0}));
    EXPECT_THAT(At(150, 50), IsAbout(Pixel{255, 255, 0}));
    // A plain quad, a picture, an added picture and outlined text follow one another here, and
    // none of these changes may break the batch.
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, PicturesAreUprightRepeatAndKeepClearOfTheirNeighbours) {
    // A black picture for the others to lie beside in a shared texture. If sampling reached over
    // an edge, the outermost pixels tested below would come out darker than pure red and green.
    list.Quad(Saved(Bitmap(64, 64, Black)), Affine::From({0, 600}), Square, {});
    list.Quad(Saved(RedOverGreen()), {}, Square, {});
    // The source runs from 0 to 2 in height, so two copies share the 100 pixels, each 50 high with
    // green below red. The four samples hit one colour band each.
    list.Quad(Saved(RedOverGreen(), true), Affine::From({100, 0}), Square, {}, {{0, 0}, {1, 2}});
    Draw();
    EXPECT_EQ(At(0, 99), Red);
    EXPECT_EQ(At(0, 0), Green);
    EXPECT_THAT((std::array{At(150, 12), At(150, 37), At(150, 62), At(150, 87)}),
                testing::ElementsAre(Green, Red, Green, Red));
}

TEST_F(RendererTest, ClipsAndGreysOut) {
    list.Quad({}, Affine::From({0, 200}), Square, {.color = {1, 0, 0}, .grey = true});
    // The clip applies to quads added after it, so the grey one above is drawn whole.
    list.state.clip = {{10, 20}, {30, 50}};
    list.Quad({}, {}, Square, {.color = {1, 0, 0}});
    Draw();
    EXPECT_EQ(Covered(Red), list.state.clip);
    // Grey takes the brightness of the colour: pure red counts for about 0.299, and 0.299 * 255 is
    // 76.
    EXPECT_THAT(At(50, 250), IsAbout(Pixel{76, 76, 76}));
}

TEST_F(RendererTest, AVeilOverTheWholeScreenBlendsAsASmallOneDoes) {
    // A quad without a picture and a plain white picture must give the same colours; only the
    // number of draw calls may differ.
    for (const Sprite& white : {Sprite(), Saved(Bitmap(8, 8, White))}) {
        NewFrame();
        list.Quad({}, {}, Square, {.color = {1, 0, 0}});
        list.Quad(white, {}, {{}, Vec2(ScreenSize)}, {.color = {0, 1, 0, 0.5f}});
        Draw();
        EXPECT_THAT(At(50, 50), IsAbout(Pixel{127, 128, 0}));
        EXPECT_EQ(renderer.DrawCalls(), white ? 2 : 1) << "the veil is shaded flat, with what is plain before it";
    }
}

TEST_F(RendererTest, ARoundPictureLeavesOutOnlyItsClearCornersAndMiddle) {
    const Sprite plain = Saved(RedOverGreen());
    Picture round = *plain.Shared();
    round.round = true;
    // The circle has its centre at (50, 50) and a radius of 50, and the clear middle reaches half
    // of that, 25. The point (50, 78) is 28 out and drawn, (2, 40) is about 48 out and just inside
    // the edge, and the corners are more than 65 out.
    round.hollow = 0.5f;
    list.Quad(Sprite(std::make_shared<Picture>(round)), {}, Square, {});
    Draw();
    EXPECT_EQ(At(50, 90), Red);
    EXPECT_EQ(At(50, 10), Green);
    EXPECT_EQ(At(2, 40), Green) << "the sides touch the circle";
    EXPECT_EQ(At(96, 60), Red);
    EXPECT_EQ(At(2, 2), Black) << "a corner";
    EXPECT_EQ(At(97, 97), Black) << "a corner";
    EXPECT_EQ(At(50, 50), Black) << "the middle";
    EXPECT_EQ(At(50, 78), Red) << "just outside the middle";
}

TEST_F(RendererTest, APictureThatShowsInPartsIsDrawnOnlyThereAndOnlyWhenWhole) {
    Picture parted = *Saved(RedOverGreen()).Shared();
    // Outlines are given in shares of the picture, counted from its lower left. The first is the
    // left half; the second is a triangle whose slope climbs from (75, 0) to (100, 25) on the
    // square. At x = 90 it reaches up to 15, so y = 10 is drawn and 40 is not; at x = 80 it
    // reaches only 5.
    parted.shown = {{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}, {{0.75f, 0}, {1, 0}, {1, 0.25f}}};
    const Sprite sprite(std::make_shared<Picture>(parted));
    list.Quad(sprite, {}, Square, {});
    list.Quad(sprite, Affine::From({200, 0}), Square, {}, {{0, 0}, {0.5f, 0.5f}});
    Draw();
    EXPECT_EQ(At(25, 90), Red);
    EXPECT_EQ(At(25, 10), Green);
    EXPECT_EQ(At(90, 10), Green);
    EXPECT_EQ(At(60, 10), Black);
    EXPECT_EQ(At(90, 40), Black);
    EXPECT_EQ(At(80, 20), Black) << "beyond the second outline's slope";
    EXPECT_EQ(At(275, 25), Green) << "a part of the picture is drawn as asked";
}

TEST_F(RendererTest, AnOpaquePictureStillBlendsWhereItIsPaintedSeeThroughOrAdded) {
    Picture wall = *Saved(Bitmap(8, 8, Green)).Shared();
    // The flag allows a picture to be drawn without blending, which holds only while its paint is
    // opaque too. At half alpha, or added, the red beneath must still come through.
    wall.opaque = true;
    const Sprite sprite(std::make_shared<Picture>(wall));
    for (int i = 0; i < 3; ++i) list.Quad({}, Affine::From({100.0f * i, 0}), Square, {.color = {1, 0, 0}});
    list.Quad(sprite, {}, Square, {});
    list.Quad(sprite, Affine::From({100, 0}), Square, {.color = {1, 1, 1, 0.5f}});
    list.Quad(sprite, Affine::From({200, 0}), Square, {.additive = true});
    Draw();
    EXPECT_EQ(At(50, 50), Green);
    EXPECT_THAT(At(150, 50), IsAbout(Pixel{128, 128, 0}));
    EXPECT_THAT(At(250, 50), IsAbout(Pixel{255, 255, 0}));
}

TEST_F(RendererTest, ASolidPartIsDrawnWithoutBlendingUnlessPaintedSeeThrough) {
    // Half see-through, so that only blending shows the red beneath.
    Picture veil{.raster = {8, 8}};
    for (int i = 0; i < 8 * 8; ++i) veil.pixels.insert(veil.pixels.end(), {0, 255, 0, 128});
    // The upper half is only shown and the lower half is marked solid. Blended over red, alpha 128
    // gives (127, 128, 0); without blending no red is left, (0, 128, 0). Painted at half strength,
    // the alpha drops to a quarter and the solid half has to blend as well: about 191 of red and
    // 64 of green.
    veil.shown = {{{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}};
    veil.solid = {{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}};
    const Sprite sprite(std::make_shared<Picture>(veil));
    for (int i = 0; i < 2; ++i) list.Quad({}, Affine::From({100.0f * i, 0}), Square, {.color = {1, 0, 0}});
    list.Quad(sprite, {}, Square, {});
    list.Quad(sprite, Affine::From({100, 0}), Square, {.color = {1, 1, 1, 0.5f}});
    Draw();
    EXPECT_THAT(At(50, 25), IsAbout(Pixel{0, 128, 0})) << "solid";
    EXPECT_THAT(At(50, 75), IsAbout(Pixel{127, 128, 0}));
    EXPECT_THAT(At(150, 25), IsAbout(Pixel{191, 64, 0})) << "painted see-through";
}

TEST_F(RendererTest, APictureThatChangesEvenlyIsShadedWhenLargeAndSampledWhenSmall) {
    // Each picture is white, so that only its shades can make it otherwise.
    Picture ring = *Saved(Bitmap(8, 8, White)).Shared(), sky = ring;
    // Stops run from the middle, 0, to the edge, 1. The large ring has a radius of 100 round
    // (100.5, 100.5), so the pixel at x = 170 is 70 out, in the red between 0.6 and 0.8. The one
    // at x = 155 is at 0.55, halfway from clear to red, and gives 127.
    ring.radial = {{0, Colors::Clear}, {0.5f, Colors::Clear}, {0.6f, {1, 0, 0}}, {0.8f, {1, 0, 0}}, {1, Colors::Clear}};
    // Bands run from the bottom up: red at the lower edge, green at the upper, and about half of
    // each in the middle.
    sky.banded = {{0, {1, 0, 0}}, {1, {0, 1, 0}}};
    const Sprite ringSprite(std::make_shared<Picture>(ring)), skySprite(std::make_shared<Picture>(sky));
    // The ring's middle is a pixel's middle.
    list.Quad(ringSprite, {}, {{0.5f, 0.5f}, {200.5f, 200.5f}}, {});
    list.Quad(skySprite, Affine::From({0, 400}), {{0, 0}, {200, 200}}, {});
    list.Quad(ringSprite, Affine::From({0, 250}), Square, {});
    Draw();
    EXPECT_THAT(At(170, 100), IsAbout(Pixel{255, 0, 0})) << "seven tenths of the way out";
    EXPECT_THAT(At(100, 30), IsAbout(Pixel{255, 0, 0}));
    EXPECT_THAT(At(155, 100), IsAbout(Pixel{127, 0, 0})) << "halfway between two shades";
    EXPECT_EQ(At(100, 100), Black) << "the clear middle";
    EXPECT_EQ(At(3, 3), Black) << "a corner";
    EXPECT_THAT(At(100, 401), IsAbout(Pixel{255, 0, 0}));
    EXPECT_THAT(At(100, 500), IsAbout(Pixel{128, 127, 0}));
    EXPECT_THAT(At(100, 598), IsAbout(Pixel{0, 255, 0}));
    // This point lies seven tenths of the way out, where shading would give red. White shows that
    // the picture's own pixels were sampled.
    EXPECT_THAT(At(25, 275), IsAbout(Pixel{255, 255, 255})) << "the small one is as its picture is";
}

TEST_F(RendererTest, FineDetailAveragesOutWhenShrunk) {
    Bitmap stripes(256, 256, Black);
    // Every second row is white, and more than eleven rows fall on one screen pixel. Picking
    // single rows would give black or white; only an average of them gives an even grey.
    for (int y = 0; y < 256; y += 2) std::fill_n(&stripes.At(0, y), 256, White);
    list.Quad(Saved(stripes), {}, {{0, 0}, {23, 23}}, {});
    Draw();
    for (int y = 0; y < 23; ++y) EXPECT_THAT(At(10, y), IsAbout(Pixel{128, 128, 128}));
}

TEST_F(RendererTest, TextStandsOnItsBaselineAsWideAsMeasuredAtAnyScale) {
    for (const Typeface face : {Typeface::Body, Typeface::Title}) {
        for (const float scale : {1.0f, 1.7f}) {
            const float size = 30 * scale;
            NewFrame();
            list.Text({"HEATH", face, 30, 3, {1, 0, 0}}, Affine::From({20, 100}, 0, Vec2(scale)), {});
            Draw();
            // The letters are white and their outline red, so each box measures one of the two.
            // HEATH has no round or hanging letters, so its ink should run from the baseline at
            // 100 up to the capital height.
            const Bounds ink = Covered(White), outline = Covered(Red);
            EXPECT_NEAR(ink.min.y, 100, size * 0.07f);
            EXPECT_NEAR(ink.max.y, 100 + fonts.Metrics(face).capHeight * size, size * 0.07f);
            EXPECT_NEAR(ink.Center().x, 20 + fonts.Width(face, "HEATH") * size / 2, 2);
            // The outline of 3 stands out above and below, which makes 6 in all, and grows with
            // the scale.
            EXPECT_NEAR(outline.Size().y, ink.Size().y + 6 * scale, 2);
        }
    }
}

TEST_F(RendererTest, APictureThatTheGameFillsFollowsItsRevision) {
    const auto picture = std::make_shared<Picture>(Picture{.pixels = {255, 0, 0, 255}});
    list.Quad(Sprite(picture), {}, Square, {});
    Draw();
    EXPECT_EQ(At(50, 50), Red);
    picture->pixels = {0, 255, 0, 255};
    // The list still holds the same shared picture, and the raised revision is what tells the
    // renderer to take its pixels again.
    ++picture->revision;
    Draw();
    EXPECT_EQ(At(50, 50), Green);
}

// Counts writes instead of carrying them out, and keeps the ids of the textures that are alive.
// Deleting an id that is not among them, such as one deleted before, fails the test.
struct CountingDevice : GraphicsDevice {
    TextureId CreateTexture(glm::ivec2 size, bool repeats) override {
        return *live.insert(GraphicsDevice::CreateTexture(size, repeats)).first;
    }
    void WriteTexture(TextureId, glm::ivec2, const Bitmap&) override { ++writes; }
    void DeleteTexture(TextureId texture) override { EXPECT_EQ(live.erase(texture), 1u); }

    std::set<TextureId> live;
    int writes = 0;
};

// Only the content names pictures to draw, so one that cannot be read means damaged content.
TEST_F(DrawingTest, ADamagedPictureIsContentThatTheGameCannotGoOnWithout) {
    CountingDevice gpu;
    Renderer renderer(gpu, fonts);
    data.Write("Bad.png", "not a picture");
    list.Quad(Sprite(std::make_shared<Picture>(Picture{.file = data.Path() / "Bad.png"})), {}, Square, {});
    // The file is not read when the quad is added, so the error comes out of Draw.
    EXPECT_THAT([&] { renderer.Draw(list); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("Bad.png")));
}

TEST_F(DrawingTest, WhatATemplateNamesIsUploadedBeforeItIsFirstDrawn) {
    CountingDevice gpu;
    Renderer renderer(gpu, fonts);
    Resources::ParseTemplate(R"({"SpriteRenderer": {"sprite": "Art/Icons/Gold"}})");
    // Uploads made while the renderer was set up do not count.
    gpu.writes = 0;
    for (const auto end = std::chrono::steady_clock::now() + 1min; gpu.writes == 0; std::this_thread::sleep_for(1ms)) {
        ASSERT_LT(std::chrono::steady_clock::now(), end);
        // The picture may take many calls to arrive, so this goes on until the first upload, and
        // fails after a minute.
        renderer.ReadAhead();
    }
    gpu.writes = 0;
    list.Quad(Sprite::Load("Art/Icons/Gold"), {}, Square, {});
    renderer.Draw(list);
    // The wait ended with the first call that uploaded anything, so that one call must have
    // brought all that drawing needs.
    EXPECT_EQ(gpu.writes, 0);
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(DrawingTest, ReadingAheadComesToRestWhenMoreIsNamedThanFits) {
    CountingDevice gpu;
    // At most nine pictures of 40 by 40 fit into 128 by 128, so the twenty named below can never
    // all be in at once.
    PictureTextures pictures(gpu, {gpu.CreateTexture({}, false), {128, 128}, 0, 128}, {});
    std::vector<Sprite> likely;
    for (int i = 0; i < 20; ++i) likely.push_back(Saved(Bitmap(40, 40, Red)));
    for (int frame = 0; frame < 1000; ++frame) {
        pictures.BeginFrame();
        // Asks for the last picture in every frame, as if it were on screen, while all twenty are
        // read ahead. If pictures kept pushing each other out, the uploads would go on through all
        // the frames.
        pictures.Levels(likely.back());
        pictures.ReadAhead(likely);
        std::this_thread::sleep_for(100us);
    }
    // Each picture has five levels, and the atlas may be cleared once.
    EXPECT_LE(gpu.writes, int(likely.size()) * 5 * 2);
}

TEST_F(DrawingTest, WhatIsReadAheadLeavesRoomForWhatIsDrawn) {
    CountingDevice gpu;
    PictureTextures pictures(gpu, {gpu.CreateTexture({}, false), {128, 128}, 0, 128}, {});
    // Each is 5.3 MiB with its halvings: six on screen, and ten more named after them.
    std::vector<Sprite> likely;
    for (int i = 0; i < 16; ++i) likely.push_back(Saved(Bitmap(1024, 1024, i < 6 ? Red : Green)));
    // Points into the vector, which must not grow from here on.
    const std::span drawn(likely.begin(), 6);
    size_t most = 0;
    // Until nothing more has come in for a second.
    for (auto settled = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < settled;) {
        pictures.BeginFrame();
        // The drawn pictures are asked for before reading ahead, in each frame, so that they count
        // as in use.
        for (const Sprite& sprite : drawn) pictures.Levels(sprite);
        pictures.ReadAhead(likely);
        if (pictures.OwnBytes() > most) settled = std::chrono::steady_clock::now() + 1s;
        most = std::max(most, pictures.OwnBytes());
        std::this_thread::sleep_for(1ms);
    }
    // The slack of 6 MiB is a little more than one picture. The total may pass the budget by no
    // more than that, and must come as close to it from below, so that reading ahead does use the
    // room there is.
    EXPECT_LE(most, PictureTextures::OwnBudget + (6 << 20));
    EXPECT_GT(most, PictureTextures::OwnBudget - (6 << 20));
}

TEST_F(DrawingTest, ATemplateThatIsAskedForOrShownAgainNamesItsPicturesAgainAndATableNamesNone) {
    assets.Write("Spark.json", R"({"SpriteRenderer": {"sprite": "Art/Icons/Gold"}})");
    assets.Write("Other.json", R"({"SpriteRenderer": {"sprite": "Art/Icons/Lock"}})");
    assets.Write("Table.json", R"(["Art/Icons/Tick"])");
    assets.Write("Effects.json", R"(["Spark"])");
    Resources::LoadTemplate("Spark");
    Resources::LoadTemplate("Other");
    Resources::Load<std::vector<Sprite>>("Table");
    Resources::Load<std::vector<Template>>("Effects");
    // The picture named last stands last. Gold came before Lock, but the list of effects asked for
    // Spark again and moved Gold to the end. Tick is missing, because a plain table of sprites
    // names nothing.
    EXPECT_EQ(NamedPictures::All(), (std::vector{Sprite::Load("Art/Icons/Lock"), Sprite::Load("Art/Icons/Gold")}));
    Resources::NamePicturesAgain("Other");
    EXPECT_EQ(NamedPictures::All(), (std::vector{Sprite::Load("Art/Icons/Gold"), Sprite::Load("Art/Icons/Lock")}));
}

TEST(TexturePool, EndlessNewcomersNeitherGrowItNorKeepOutWhatStaysInUse) {
    constexpr int Frames = 3000;
    const std::vector<Bitmap> small{Bitmap(14, 14)};
    for (const auto housing : {TexturePool::Housing::Atlas, TexturePool::Housing::Own}) {
        CountingDevice gpu;
        TexturePool pool(gpu, {gpu.CreateTexture({}, false), {512, 512}, 0, 256}, 0);
        int misses = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            pool.BeginFrame();
            // Finding the picture in each frame is what marks it as in use. Adding it again counts
            // as a miss, the first frame included.
            if (!pool.Find("steady")) pool.Add("steady", small, housing), ++misses;
            pool.Add(std::to_string(frame), small, housing);
            // Thousands of newcomers pass through, so old ones have to be let go: the atlas stays
            // below three textures, and pictures with textures of their own below a hundred.
            ASSERT_LT(gpu.live.size(), housing == TexturePool::Housing::Atlas ? 3u : 100u);
        }
        // The steady picture may be lost now and then, but not swept out again and again along
        // with the newcomers.
        EXPECT_LT(misses, 10);
    }
}

}  // namespace
