// Whatever the data folder holds or a server sends, the game starts and can be played.
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "driver/monkey/RemoteSamples.h"
#include "engine/base/Files.h"
#include "framework/promo/CPromoManager.h"
#include "framework/ui/CanvasManager.h"
#include "support/LoopbackServer.h"
#include "support/Mutator.h"
#include "support/ScenarioTest.h"
#include "support/Seeds.h"

namespace fs = std::filesystem;

namespace {

// The main save in the data folder; the tests read, damage and delete it under this name.
const std::string Save = SaveGameManager::MANDATORY_SAVE_NAME;
// The backup goes by the save's name with an underscore in front. The fixture writes it, so both
// files hold the same bytes when a test begins.
const std::string Backup = "_" + Save;
constexpr const char* PreferencesFile = "preferences.json";
constexpr int Gold = 4321;
constexpr int StagesWon = 7;

// The constructor plays, saves and quits, so each test finds the game stopped with its files on
// disk. The test changes those files, and its next command runs the game on them. The parameter
// seeds the game and the mutator alike, so running a seed again repeats the same damage.
class DamagedFiles : public ScenarioTest, public testing::WithParamInterface<int> {
protected:
    // A player some way into the game, with a backup.
    DamagedFiles() {
        // Set ahead of the first command, so that the preparation runs with the seed too.
        options.seed = GetParam();
        Do("returning");
        GameData& player = GameData::I();
        // Adds the difference, so the balance ends at exactly 4321 whatever the player already
        // held: with 100 in hand, 4221 are added.
        player.AddSoftCurrency(Gold - player.GetSoftCurrency(), "test");
        player.SetMatchCount(StagesWon);
        player.SetStoryModeProgress(StagesWon);
        player.AddAdsUnlockProgress(5, "test");
        player.PurchasePackage("goldpack1");
        TournamentManager::I().EnterTournament(std::array{0});
        SaveGameManager::I().Save();
        Quit();
        // The copy is taken after Quit, so that anything written on the way out is in both files.
        data.Write(Backup, Read(Save));
    }

    // value() throws when there is nothing to read, so a missing file is not compared as if it
    // were an empty one.
    std::string Read(const std::string& file) const { return Files::Read(data.Path() / file).value(); }

    // XOR with a repeated key undoes itself, so the same call opens a save and closes it again:
    // 0x41 with key byte 0x12 gives 0x53, and 0x53 with 0x12 gives 0x41. The key must not be
    // empty, since the index is taken modulo its size.
    static std::string Scrambled(std::string bytes) {
        const std::string key = DrivenDevice().info.identifier;
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
        return bytes;
    }

    // Runs once more than the number drawn, so a draw of 0 still does damage once and a draw of 3
    // does it four times.
    void Damage(Json& json, int mostTimes) {
        for (int left = mutator.dice.Range(0, mostTimes); left >= 0; --left) mutator.Damage(json);
    }

    // Looks for the copy of the main save alone. The copies of the backup and of the preferences
    // have names of their own.
    bool IsSetAside() const { return fs::exists(data.Path() / (Save + ".unreadable")); }

    // The values must match the fixture's exactly, so this has to come before any free play, which
    // could spend gold or win a stage.
    void ExpectProgressKept() {
        Do("until MainMenu");
        EXPECT_EQ(GameData::I().GetStoryModeProgress(), StagesWon);
        EXPECT_EQ(GameData::I().GetSoftCurrency(), Gold);
    }

    // The monkey alone might not get to all the screens that read the records.
    void Play() {
        // Remembered before the play, because damage done by the test may already have set the
        // save aside. A copy that turns up later means the game could not read what it had itself
        // written.
        const bool wasSetAside = IsSetAside();
        Do("until MainMenu; monkey 15; restart; returning");
        EXPECT_EQ(IsSetAside(), wasSetAside) << "what was read must be readable once it is written again";
        for (const char* screen : {"StoryModeMenu_New", "ChooseFighter", "ShopMenu", "CasinoMenu", "GameModeMenu",
                                   "Popup/DailyGiftPopup", "Popup/DailyTaskPopup", "Popup/SettingPopup"}) {
            // Each screen gets a moment to run and is then popped, so the next does not open on
            // top of it.
            Do(fmt::format("open {}; wait 0.2", screen));
            CanvasManager::Pop(screen);
        }
        // With the opponent's health at 0 the fight comes to its end, so the monkey also meets
        // what follows a fight.
        Do("monkey 10; restart; returning; battle STORY 0 1; set p2.hp 0; monkey 15");
    }

    Mutator mutator{uint64_t(GetParam())};
};

// Two outcomes are accepted. If the game keeps the damaged save, its numbers may differ from the
// fixture's, so the test just plays on. If it sets the save aside, the progress must be that of
// the backup.
TEST_P(DamagedFiles, ASaveWithWildValuesIsRepairedOrGivesWayToTheBackup) {
    Json container = Json::Parse(Scrambled(Read(Save)));
    // Damage that the reader refuses hides all the rest, and so would the checksum: the file is made one of the
    // older ones, which had none, so that the records themselves are tried.
    container.Take("_checksum");
    mutator.keepsKinds = mutator.dice.Chance(0.85f);
    // Each value is a JSON document stored as text, so it is parsed, damaged and written back as
    // text. Damage to the container would spoil the list and not the fields inside a record.
    for (Json& text : container.Find("_values")->Items()) {
        Json record = Json::Parse(text.AsString());
        // The bound grows with the record: 12 members give a bound of 6. A record with one member
        // or none gives 0, which still means one piece of damage.
        Damage(record, int(record.Members().size()) / 2);
        text = record.Dump();
    }
    data.Write(Save, Scrambled(container.Dump()));
    Do("until MainMenu");
    if (IsSetAside()) ExpectProgressKept();
    Play();
}

// Here the scrambled bytes themselves are damaged, as by a write cut short, and not the values
// inside them.
TEST_P(DamagedFiles, ATornSaveGivesWayToTheBackupAndNeverReplacesIt) {
    std::string bytes = Read(Save);
    mutator.DamageBytes(bytes);
    data.Write(Save, bytes);
    Do("until MainMenu");
    // Bytes that are no longer JSON cannot have been loaded, so a copy must have been set aside.
    // If they still parse, the game may do either, and the test follows what it did.
    if (!Json::TryParse(Scrambled(bytes))) {
        EXPECT_TRUE(IsSetAside());
    }
    if (!IsSetAside()) return Play();
    ExpectProgressKept();
    // The wait leaves the running game time to save. The main save is then deleted, so the next
    // start has just the backup to load, and the progress shows whether that was overwritten.
    Do("wait 12");
    Quit();
    fs::remove(data.Path() / Save);
    ExpectProgressKept();
}

// Progress lives in the save, which is left alone here, so it must come back in full however bad
// the preferences are.
TEST_P(DamagedFiles, DamagedPreferencesCostNoProgress) {
    Json preferences = Json::Parse(Read(PreferencesFile));
    // Puts the promotion manager's level into the file, so that the damage can fall on it as well.
    preferences.Set(CPromoManager::LEVEL_KEY, StagesWon);
    Damage(preferences, 4);
    std::string bytes = preferences.Dump();
    if (mutator.dice.Chance(0.3f)) mutator.DamageBytes(bytes);
    data.Write(PreferencesFile, bytes);
    ExpectProgressKept();
    // Judged from the bytes the test wrote, because the game may have rewritten the file since.
    // Anything but a JSON object has to be kept byte for byte in the copy.
    const std::optional<Json> parsed = Json::TryParse(bytes);
    if (!parsed || !parsed->IsObject()) {
        EXPECT_EQ(Read(PreferencesFile + std::string(".unreadable")), bytes);
    }
    Do("monkey 15");
}

TEST_P(DamagedFiles, WildRemoteValuesLeaveTheGamePlayable) {
    Json values = DrawRemoteValues(mutator.dice, 1);
    // The value is a string with a JSON list inside it, so damage can leave the outer document
    // sound and the inner one broken.
    values.Set("af_custom_event_v2", R"([{"eventName": "PLAY_MODE", "paramName": "level", "paramValue": "1;9",
        "comparisonMethod": "><", "appsflyerEventName": "early"}])");
    Damage(values, 30);
    data.Write("remote_config.json", values.Dump());
    // The save is untouched, so the progress is checked exactly before Play starts to change it.
    ExpectProgressKept();
    Play();
}

// The server is a local of the test, so it goes on answering until the test ends, however late the
// game asks for a file.
TEST_P(DamagedFiles, AWildListOfPromotionsLeavesTheGamePlayable) {
    LoopbackServer server;
    std::string still = Files::Read(ShippedAssetFolders().back() / "Art/Icons/Gold.png").value();
    // Must come before the calls to Serve below. Both addresses get these same bytes, so the clip
    // and the picture are broken together or not at all.
    if (mutator.dice.Chance(0.5f)) mutator.DamageBytes(still);
    const Json promo = Json::Object({{"game_name", "Other"},
                                     {"location", "MainMenu"},
                                     {"max_stage", 0},
                                     {"width", "32"},
                                     {"height", "18"},
                                     {"videoUrl", server.Serve("/clip.mp4", {still})},
                                     {"imageUrl", server.Serve("/still.png", {still})},
                                     {"promoUrl", "game:other"}});
    // The same promotion twice, so that damage to one may leave a whole one beside it.
    Json list = Json::Array({promo, promo});
    Damage(list, 4);
    data.Write("remote_config.json", Json::Object({{"across_promo", list}}).Dump());
    Do("returning");
    // Downloads that fail must come to an end too. If they do not, the test stops here, as the
    // taps below would meet a half-loaded promotion.
    ASSERT_TRUE(Game().WaitUntil([] { return !CPromoManager::I().IsDownloading(); }, 600));
    // The main menu looks for a promotion each time it is shown.
    Do("tap ShopButton; wait 0.5; tap BackButton; wait 2; monkey 10");
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedFiles, Seeds(3), testing::PrintToStringParamName());

// Finds the part anywhere inside any text on the screen, with case counting, so a few words are
// enough to recognise a long message. With no texts at all the answer is false.
bool Shows(const Json& state, std::string_view part) {
    return std::ranges::any_of(state["texts"].Items(),
                               [part](const Json& text) { return text.AsString().find(part) != std::string::npos; });
}

// The kinds of damage, each with what the first screen then says, and where the damaged copy is.
struct ToldCase {
    // Names the test and also picks the branch in DamageFiles, so the two spellings must agree: a
    // name not found there falls through to the damage of the preferences.
    const char* name;
    const char* said;
    // A file name inside the data folder, which must exist and must also appear in the message.
    const char* keptAs;
    // False where neither the save nor the backup can be read, so there is nothing to go back to.
    bool progressKept = true;
};
// The parameter is an index into this table. A new row is run without further change, but needs
// its own branch in DamageFiles.
const ToldCase ToldCases[] = {
    {"MissingRecord", "loaded its backup", "mwovjtpamcjaytifnhyqlbprths.unreadable"},
    {"ChangedValue", "loaded its backup", "mwovjtpamcjaytifnhyqlbprths.unreadable"},
    {"WrongTypeAndNoBackup", "Everything that could be read is kept", "mwovjtpamcjaytifnhyqlbprths.unreadable"},
    {"BothTorn", "starts over", "_mwovjtpamcjaytifnhyqlbprths.unreadable", false},
    {"Preferences", "settings file was damaged", "preferences.json.unreadable"},
};

// One run for each kind of damage, which the parameter picks.
class ToldDamage : public DamagedFiles {
protected:
    // The fixture below uses the same parameter as its seed, so each kind of damage runs with its
    // row number for a seed.
    const ToldCase& Case() const { return ToldCases[GetParam()]; }

    void DamageFiles() {
        const std::string name = Case().name;
        Json container = Json::Parse(Scrambled(Read(Save)));
        // The keys and the values are two lists matched by position: the record for keys[i] is
        // values[i].
        std::vector<Json>& keys = container.Find("_keys")->Items();
        std::vector<Json>& values = container.Find("_values")->Items();
        // If the key were missing, this would equal the size of the list, and at() below would
        // throw instead of reading past the end.
        const size_t player = std::ranges::find(keys, Json("SaveGameData")) - keys.begin();
        Json record = Json::Parse(values.at(player).AsString());
        if (name == "MissingRecord") {
            // Both lists lose the same position; otherwise each later key would be matched with
            // its neighbour's record.
            keys.erase(keys.begin() + std::ptrdiff_t(player));
            values.erase(values.begin() + std::ptrdiff_t(player));
        } else if (name == "ChangedValue") {
            // 43210 is a number like any other, and the old checksum stays in the file, so the
            // mismatch between them is what gives the change away.
            record.Set("SoftCurrency", Gold * 10);
        } else if (name == "WrongTypeAndNoBackup") {
            // A word where a number belongs spoils this one field. With the backup gone, the gold
            // and the stages must be rescued from the damaged file itself.
            record.Set("SessionNumber", "many");
            fs::remove(data.Path() / Backup);
        } else if (name == "BothTorn") {
            data.Write(Backup, Read(Backup).substr(0, 40));
            // Returns at once, since the write at the end would put a whole save back over the
            // torn one.
            return data.Write(Save, Read(Save).substr(0, 40));
        } else {
            // The text breaks off inside a string, so it is not valid JSON.
            return data.Write(PreferencesFile, R"({"didu":"01234)");
        }
        // Once the record is erased, this position belongs to the next record or lies past the
        // end, so nothing may be written there.
        if (name != "MissingRecord") values.at(player) = record.Dump();
        data.Write(Save, Scrambled(container.Dump()));
    }
};

TEST_P(ToldDamage, TheFirstScreenSaysWhatWasLoadedAndWhereTheDamagedCopyIsKept) {
    DamageFiles();
    // The state is taken as soon as the menu is up, before anything closes the message.
    const Json state = Do("until MainMenu; state");
    EXPECT_TRUE(Shows(state, Case().said));
    EXPECT_TRUE(Shows(state, Case().keptAs));
    EXPECT_TRUE(fs::exists(data.Path() / Case().keptAs));
    if (Case().progressKept) ExpectProgressKept();
    Do("tap ButtonOk");
    // A player who starts over is sent into the first fight once the message is read.
    if (!Case().progressKept) Do("until BattleMenu");
    Quit();
    // The second start must be silent: what the first one wrote is whole again, and the old damage
    // is not reported twice.
    EXPECT_FALSE(Shows(Do("until MainMenu; wait 1; state"), "damaged"));
}

// The upper end of the range is left out, so five rows give the parameters 0 to 4. Test names must
// be unique and hold no spaces or punctuation, and so must the names in the table.
INSTANTIATE_TEST_SUITE_P(Kind, ToldDamage, testing::Range(0, int(std::size(ToldCases))),
                         [](const auto& info) { return std::string(ToldCases[info.param].name); });

class UnwritableFolder : public DamagedFiles {
protected:
    // The folder gets a child because an empty one could be cleared away by a plain remove.
    // Blocking twice or unblocking twice does no harm.
    void Block(bool blocked) {
        if (blocked)
            fs::create_directories(blocker / "full");
        else
            fs::remove_all(blocker);
    }

    // Something to save.
    void Change() { GameData::I().AddSoftCurrency(1, "test"); }

    // The write's temporary file, which a folder in its place keeps from being written, as a full disk would.
    const fs::path blocker = data.Path() / (Save + ".tmp");
};

TEST_P(UnwritableFolder, TheMenusSayOnceThatProgressIsNotSavedAndTheLastSaveStays) {
    // Read while the game is stopped, to compare with once its saves have failed.
    const std::string save = Read(Save), backup = Read(Backup);
    Block(true);
    Do("until MainMenu");
    Change();
    EXPECT_TRUE(Shows(Do("wait 6; state"), "could not be saved"));
    Do("tap ButtonOk");
    Change();
    // Twice the wait that was enough for the first message, so a repeated one would have had time
    // to appear.
    EXPECT_FALSE(Shows(Do("wait 12; state"), "could not be saved"));
    EXPECT_EQ(Read(Save), save);
    EXPECT_EQ(Read(Backup), backup);
    // Told again only after a save has gone through.
    Block(false);
    // A change that can be written, with time for the save to go through, comes before the folder
    // is blocked again. Without that success the second message would not be due.
    Change();
    Do("wait 6");
    Block(true);
    Change();
    EXPECT_TRUE(Shows(Do("wait 6; state"), "could not be saved"));
    Block(false);
}

INSTANTIATE_TEST_SUITE_P(Seed, UnwritableFolder, Seeds(1), testing::PrintToStringParamName());

}  // namespace
