/*
 * Follows cross-promotions from a received list through download and storage to the widget that
 * plays them and the link that a tap opens. A local server hands out clips and pictures made by
 * ffmpeg, or answers that are cut off, redirected or too large. CPromoManager keeps the files in
 * the data folder, named by a hash, and CPromoPlayer shows what the manager picks for its
 * location. Checks look at the folder, the number of requests, the pixels and the opened
 * addresses, so they cover both what is fetched and what is left behind.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/NameHash.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/promo/CPromoManager.h"
#include "framework/promo/CPromoPlayer.h"
#include "support/EventLog.h"
#include "support/LoopbackServer.h"
#include "support/PlayerScenario.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ending = LoopbackServer::Answer::Ending;

namespace {

// Makes a one-second test pattern of 64x36 at ten frames a second, and needs ffmpeg on the
// machine. The options stand after this input and before the output, so they can add a further
// input as well as output settings; the ending of the name chooses the format. The bytes are read
// before the folder goes away. If the command fails, the test is marked as failed and the text may
// be empty.
std::string Encoded(const std::string& options, const std::string& name) {
    const TempFolder folder;
    const fs::path file = folder.Path() / name;
    const std::string command =
        fmt::format("ffmpeg -v error -f lavfi -i testsrc=size=64x36:rate=10:duration=1 {} {}", options, file.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::Read(file).value_or("");
}

// The name under which the game keeps the file of an address ending in /STEM.something.
std::string StoredName(const std::string& stem, const char* extension) {
    // The extension is given without its dot. The ending of the address plays no part, so
    // still.png and still.jpg would share one file.
    return fmt::format("{}.{}", NameHash(stem), extension);
}

// The second input adds a tone, so the clip has sound as well as pictures.
std::string Video() { return Encoded("-f lavfi -i sine=duration=1 -pix_fmt yuv420p", "clip.mp4"); }
std::string Still(const std::string& name = "still.png") { return Encoded("-frames:v 1", name); }

// Width and height are texts, and the height is far too large on purpose, so that the limit on it
// is tested. A promotion address starts with its kind: "game:" is followed by an id for the store,
// "link:" by a full address.
Json Promo(const std::string& videoUrl, const std::string& imageUrl, const std::string& promoUrl = "game:other") {
    return Json::Object({{"location", "menu"},
                         {"width", "32"},
                         {"height", "99999"},
                         {"videoUrl", videoUrl},
                         {"imageUrl", imageUrl},
                         {"promoUrl", promoUrl}});
}

struct PromoTest : ScenarioTest, Tracked {
    PromoTest() {
        assets.Write("Promo.json", R"({"children": [{"layer": "UI", "Canvas": {}, "CanvasManager": {},
            "children": [{"name": "Promo", "extends": "UI/Parts/PromoPlayer", "set": {"location": "menu"}}]}]})");
        data.Write("settings.json", R"({"promo_store_url": "https://store.invalid/app?id="})");
        // The scene and both files are set up before the first call of Game(), so that the game
        // has them from its start.
        options.scene = "Promo";
        Log::Written.Subscribe(this, [this](Log::Level, const std::string& line) { log += line + '\n'; });
        Game();
    }

    // Hands the list over as text, as it would arrive, and waits for the downloads to end before
    // it lets the player choose. A failed wait returns from here without playing, but the calling
    // test goes on. It does not suit a download that hangs.
    void Receive(std::vector<Json> list) {
        CPromoManager::I().OnReceivePromoData(Json::Array(std::move(list)).Dump());
        ASSERT_TRUE(Game().WaitUntil([] { return !CPromoManager::I().IsDownloading(); }, 120));
        World::Find<CPromoPlayer>()->Play();
    }
    static Image& Widget() { return *World::Find<CPromoPlayer>()->GetComponent<Image>(); }
    std::vector<std::string> Downloads() const {
        std::vector<std::string> extensions;
        for (const fs::path file : fs::directory_iterator(data.Path()))
            if (!file.extension().string().starts_with(".json")) extensions.push_back(file.extension());
        // A folder is listed in no particular order, so the result is sorted to be comparable.
        std::ranges::sort(extensions);
        return extensions;
    }

    LoopbackServer server;
    std::string log;
};

TEST_F(PromoTest, AVideoIsDownloadedPlayedAndReported) {
    EXPECT_THAT(State()["buttons"].Items(), IsEmpty());
    data.Write("123.mp4", "of an earlier list");
    const Json promo =
        Promo(server.Serve("/clip.mp4", {Video()}), server.Serve("/still.png", {Still()}), "game:a b&c=/");
    // The same promotion twice in a list leads to one download and one pair of files. The old
    // 123.mp4 is no longer there either.
    Receive({promo, promo});
    EXPECT_EQ(server.RequestsFor("/clip.mp4"), 1);
    EXPECT_THAT(Downloads(), ElementsAre(".api", ".mp4"));

    // The width is taken as given, while the height of 99999 is cut to the limit.
    EXPECT_EQ(Widget().sprite->raster, Vec2(32, MaxMediaSide));
    // A copy, since the pixels of the sprite change as the video plays.
    const std::vector<uint8_t> firstFrame = Widget().sprite->pixels;
    Do("wait 0.5");
    EXPECT_FALSE(Widget().sprite->pixels == firstFrame);
    // Now 1.5 seconds in, past the end of the clip. The picture takes over in its own size of
    // 64x36, not the size in the promotion.
    Do("wait 1");
    EXPECT_EQ(Widget().sprite->raster, Vec2(64, 36)) << "the picture follows the video";

    Do("tap Promo");
    // The id is escaped before it is joined to the store address. Unescaped, its "&" and "=" would
    // be read as further parts of the query.
    EXPECT_THAT(Game().device.opened, ElementsAre("https://store.invalid/app?id=a%20b%26c%3D%2F"));
    const std::string reported = Files::Read(data.Path() / "attribution.jsonl").value_or("");
    EXPECT_THAT(reported, HasSubstr("promo_impression"));
    EXPECT_THAT(reported, HasSubstr("promo_click"));
}

using MainMenuPromoTest = PlayerScenario;

TEST_F(MainMenuPromoTest, AListFromTheRemoteConfigurationPlaysOnTheMainMenu) {
    LoopbackServer server;
    Json promo = Promo(server.Serve("/clip.mp4", {Video()}), server.Serve("/still.png", {Still()}));
    promo.Set("location", "MainMenu");
    promo.Set("height", "18");
    // The list is a text inside the configuration and not a nested array, hence the two dumps.
    data.Write("remote_config.json", Json::Object({{"across_promo", Json::Array({promo}).Dump()}}).Dump());
    data.Write("settings.json", R"({"promo_store_url": "https://store.invalid/app?id="})");

    Do("returning");
    ASSERT_TRUE(Game().WaitUntil([] { return CPromoManager::I().IsDataReady("MainMenu"); }, 120));
    // The player looks for a promotion each time its screen is shown.
    Do("tap ShopButton; wait 0.5; tap BackButton; wait 0.1");
    EXPECT_EQ(TopScreen(), "MainMenu");
    const Image& widget = *World::Find<CPromoPlayer>()->GetComponent<Image>();
    const std::vector<uint8_t> firstFrame = widget.sprite->pixels;
    Do("wait 0.4");
    // About half a second into the one-second clip. The size is the 32x18 of the promotion,
    // whereas the still would be 64x36.
    EXPECT_EQ(widget.sprite->raster, Vec2(32, 18)) << "still the video";
    EXPECT_FALSE(widget.sprite->pixels == firstFrame);
    // Showing the screen again plays the stored file and does not fetch it a second time.
    EXPECT_EQ(server.RequestsFor("/clip.mp4"), 1);
    EXPECT_FALSE(AttributedEvents(data, "promo_impression").empty());

    Do("tap Promo");
    EXPECT_THAT(Game().device.opened, ElementsAre("https://store.invalid/app?id=other"));
    EXPECT_EQ(AttributedEvents(data, "promo_click").size(), 1u);
}

TEST_F(PromoTest, AFailedDownloadLeavesNoFileAndShowsNothing) {
    data.Write("secret.json", "{}");
    // A file in the player's own folder, offered once through a redirect and once as the image
    // address. A copy would be stored under a media extension and so would appear among the
    // downloads.
    const std::string local = "file://" + (data.Path() / "secret.json").string();
    Receive({
        Promo(server.Url("/missing.mp4"), server.Serve("/cut.png", {.body = "half", .ending = Ending::CutOff})),
        Promo(server.Serve("/moved.mp4", {.status = 302, .location = local}), local),
        Promo(server.Serve("/huge.mp4", {std::string(CPromoManager::MaxDownloadBytes + 1, 'x')}), ""),
    });
    EXPECT_THAT(Downloads(), IsEmpty());
    EXPECT_FALSE(CPromoManager::I().IsDataReady("menu"));

    const Json stalled = Promo(server.Serve("/stalled.mp4", {.body = "half", .ending = Ending::Stalled}), "");
    // Receive is not used here, because it would wait for a download that does not finish.
    CPromoManager::I().OnReceivePromoData(Json::Array({stalled}).Dump());
    Do("wait 1");
    // Even a text that is no list ends the download under way, and its half file must be gone
    // shortly after.
    CPromoManager::I().OnReceivePromoData("no list");
    Do("wait 0.1");
    EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(PromoTest, OnlyStaleFilesOfItsOwnNamingAreDeleted) {
    const std::string listed = server.Serve("/still.png", {Still()});
    // Still on the new list, so it has to survive the clearing.
    const fs::path kept = fs::path(fmt::format("{}.api", NameHash("still")));
    for (const char* name : {"123.mp4", "-5.api", "0.mp4"}) data.Write(name, "of an earlier list");
    // Near misses of the naming. A stored name is a number written in its one plain form, with no
    // leading zero, plus sign or space, and exactly the lower-case extension; 4294967296 is 2^32,
    // one more than 32 bits can hold.
    const char* foreign[] = {"holiday.mp4",    "0123.mp4", "-0.api",       "+7.mp4",  " 7.mp4",
                             "4294967296.mp4", "123.MP4",  "123.mp4.part", "1.2.mp4", "123.api.json"};
    for (const char* name : foreign) data.Write(name, "the player's");
    // Has a fitting name but is a folder, and is left alone.
    fs::create_directory(data.Path() / "9.mp4");
    Receive({Promo(server.Url("/missing.mp4"), listed)});
    for (const char* name : {"123.mp4", "-5.api", "0.mp4"}) EXPECT_FALSE(fs::exists(data.Path() / name)) << name;
    for (const char* name : foreign) EXPECT_TRUE(fs::exists(data.Path() / name)) << name;
    EXPECT_TRUE(fs::exists(data.Path() / "9.mp4"));
    EXPECT_TRUE(fs::exists(data.Path() / kept));
}

TEST_F(PromoTest, OnlyAPromotionWhoseFileIsThereIsPicked) {
    Json missing = Promo(server.Url("/missing.mp4"), "", "link:https://missing.invalid/");
    Receive({missing, Promo("", server.Serve("/still.png", {Still()}))});
    // The choice may differ from call to call, so a single pick would prove little.
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(CPromoManager::I().GetPromoDataForLocation("menu")->promoUrl, "game:other");
    // The file is looked for at the time of asking, not just after the download: once it is
    // removed, the promotion is no longer offered.
    fs::remove(data.Path() / fmt::format("{}.api", NameHash("still")));
    EXPECT_FALSE(CPromoManager::I().IsDataReady("menu"));
    EXPECT_FALSE(CPromoManager::I().GetPromoDataForLocation("menu"));
}

TEST_F(PromoTest, OnlyTheFirstTwentyPromotionsAreDownloadedAndPicked) {
    const std::string image = Still();
    std::vector<Json> list;
    std::set<std::string> first;
    for (int n = 0; n < 25; ++n) {
        const std::string link = fmt::format("game:p{}", n);
        list.push_back(Promo("", server.Serve(fmt::format("/p{}.png", n), {image}), link));
        if (n < 20) first.insert(link);
    }
    // The last entry is the only one for the shop, yet it is still left out. The limit of twenty
    // counts along the whole list, not for each location.
    list.back().Set("location", "shop");
    // An entry past the limit is not saved by having its file on the disk already: the file is
    // treated as stale and removed.
    const fs::path past = data.Path() / StoredName("p22", CPromoManager::ImageFileExtension);
    data.Write(past.filename(), "of an earlier run");
    Receive(list);

    for (int n = 0; n < 25; ++n) EXPECT_EQ(server.RequestsFor(fmt::format("/p{}.png", n)), n < 20 ? 1 : 0) << n;
    EXPECT_EQ(Downloads(), std::vector<std::string>(20, ".api"));
    EXPECT_FALSE(fs::exists(past));
    std::set<std::string> picked;
    // With an even choice among 20, one given entry is missed in 400 picks with a chance of
    // (19/20)^400, about one in a billion, so the comparison is dependable.
    for (int pick = 0; pick < 400; ++pick) picked.insert(CPromoManager::I().GetPromoDataForLocation("menu")->promoUrl);
    EXPECT_EQ(picked, first);
    EXPECT_FALSE(CPromoManager::I().IsDataReady("shop"));
}

TEST_F(PromoTest, NoPromotionIsKeptPastTheBytesOnTheDisk) {
    // Files already there count as they are, however large, so the bound is reached with a few bytes downloaded.
    const auto present = [this](const std::string& stem, const char* extension, size_t bytes) {
        const fs::path file = data.Path() / StoredName(stem, extension);
        data.Write(file.filename(), "");
        // Sets the length without writing the contents, so a file near the limit costs little
        // time.
        fs::resize_file(file, bytes);
        return file;
    };
    // Leaves 2000 bytes. a.png takes 1000 and b.mp4 500, so 500 remain and the 800 of b.png do not
    // fit; the whole promotion is then dropped, with the video already fetched.
    const fs::path big = present("big", CPromoManager::VideoFileExtension, CPromoManager::MaxStoredBytes - 2000);
    // Only ten bytes and already there, but listed after the promotion that broke the limit, so it
    // is deleted.
    const fs::path after = present("after", CPromoManager::VideoFileExtension, 10);
    std::vector<Json> list = {
        Promo(server.Url("/big.mp4"), server.Serve("/a.png", {std::string(1000, 'a')}), "game:p0"),
        // Its image would fit alone but not after its video: neither is kept.
        Promo(server.Serve("/b.mp4", {std::string(500, 'b')}), server.Serve("/b.png", {std::string(800, 'b')}),
              "game:p1"),
        Promo("", server.Serve("/c.png", {"c"}), "game:p2"),
        Promo(server.Url("/after.mp4"), "", "game:p3"),
    };
    for (Json& promo : list) promo.Set("location", "hall");
    // A location of its own shows that c is not offered. Its single byte would have fitted, but
    // once the limit is hit, later entries are not even requested.
    list[2].Set("location", "lobby");
    Receive(list);

    EXPECT_EQ(server.RequestsFor("/big.mp4"), 0);
    EXPECT_EQ(server.RequestsFor("/b.png"), 1);
    EXPECT_EQ(server.RequestsFor("/c.png"), 0);
    EXPECT_THAT(Downloads(), ElementsAre(".api", ".mp4")) << "no part of b, and no temporary file";
    // The large file is counted by its size but neither fetched again nor changed.
    EXPECT_EQ(fs::file_size(big), CPromoManager::MaxStoredBytes - 2000);
    EXPECT_FALSE(fs::exists(after));
    for (int pick = 0; pick < 20; ++pick)
        EXPECT_EQ(CPromoManager::I().GetPromoDataForLocation("hall")->promoUrl, "game:p0");
    EXPECT_FALSE(CPromoManager::I().IsDataReady("lobby"));
}

TEST_F(PromoTest, DamagedFilesShowNothingAndAreLogged) {
    const std::string video = Video(), png = Still(), jpeg = Still("still.jpg");
    // Halves of real files come first, then plain text. The third pair is text too, but in forms
    // that media tools may accept: a playlist naming another file, and an SVG. The last pair is
    // complete, yet an AVI and a picture 4000 wide are refused as well.
    const std::pair<std::string, std::string> cases[] = {
        {video.substr(0, video.size() / 2), png.substr(0, png.size() / 2)},
        {"garbage", jpeg.substr(0, jpeg.size() / 2)},
        {"ffconcat version 1.0\nfile other.mp4\n", "<svg width='9' height='9'/>"},
        {Encoded("", "other.avi"), Encoded("-frames:v 1 -s 4000x16", "wide.png")},
    };
    int serial = 0;
    for (const auto& [badVideo, badImage] : cases) {
        // A new name for each case, as a file that is already stored would be used again instead
        // of being downloaded.
        const std::string name = fmt::format("/bad{}", serial++);
        // Cleared so that the messages below come from this case.
        log.clear();
        Receive({Promo(server.Serve(name + ".mp4", {badVideo}), server.Serve(name + ".png", {badImage}))});
        EXPECT_FALSE(Widget().IsLive()) << name;
        EXPECT_THAT(log, HasSubstr("Cannot play the video"));
        EXPECT_THAT(log, HasSubstr("Cannot show the picture"));
    }
}

TEST_F(PromoTest, OnlyWebLinksOpen) {
    const std::string image = server.Serve("/still.jpg", {Still("still.jpg")});
    // Only the last has the "link:" kind and a web address behind it. The others are a local file,
    // a text shaped like a command option, and an unknown kind, and tapping them opens nothing.
    for (const char* link : {"link:file:///etc/passwd", "link:--help", "mail:me", "link:https://other.invalid/"}) {
        Receive({Promo("", image, link)});
        Do("tap Promo");
    }
    EXPECT_THAT(Game().device.opened, ElementsAre("https://other.invalid/"));
}

TEST_F(PromoTest, APromotionWaitsForALocalConnectionAndForItsStage) {
    Json promo = Promo("", server.Serve("/still.png", {Still()}));
    promo.Set("max_stage", 5);
    Game().device.network = Reachability::Mobile;
    CPromoManager::I().OnReceivePromoData(Json::Array({promo}).Dump());
    Do("wait 1");
    // On a mobile connection nothing is requested, though the list has been received.
    EXPECT_EQ(server.RequestsFor("/still.png"), 0);

    Game().device.network = Reachability::LocalArea;
    Receive({promo});
    // The file is there but the stage is not: without a saved "max_stage" the promotion is held
    // back, and it is offered as soon as the preference reaches the 5 it asks for.
    EXPECT_FALSE(CPromoManager::I().GetPromoDataForLocation("menu"));
    Preferences::SetInt("max_stage", 5);
    EXPECT_TRUE(CPromoManager::I().GetPromoDataForLocation("menu"));
    EXPECT_FALSE(CPromoManager::I().GetPromoDataForLocation("shop"));
}

TEST_F(PromoTest, AFullScreenVideoCallsBackWhenItEnds) {
    Receive({Promo(server.Serve("/clip.mp4", {Video()}), "")});
    bool ended = false;
    CPromoManager::I().PlayVideoFullscreen(
        "menu", [&ended] { ended = true; }, 0);
    // The clip lasts one second, so the callback is still due after 0.5 and must have come after
    // 1.5.
    Do("wait 0.5");
    EXPECT_FALSE(ended);
    Do("wait 1");
    EXPECT_TRUE(ended);
}

}  // namespace
