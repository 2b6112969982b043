// Starting a battle, setting its scene, fighting it and looking at it.
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/arena/MapInfo.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "data/player/GameData.h"
#include "driver/Command.h"
#include "driver/SimplePlayer.h"
#include "driver/commands/PlayerCommands.h"
#include "engine/scene/World.h"
#include "framework/ui/CanvasManager.h"

namespace {

constexpr double LoadSeconds = 15;
constexpr double LongestFightSeconds = 300;

// Runs frames until the condition holds, and fails the command with this problem after fifteen
// seconds of them.
void Await(const Call& call, const std::function<bool()>& done, const char* problem) {
    if (!call.driver.WaitUntil(done, LoadSeconds)) throw CommandError(problem);
}

bool HasFighters() { return BattleManager::IsInstanceValid() && BattleManager::I().HasFighters(); }

// Lets a battle that is being loaded arrive, and closes the ad that may come before it.
BattleManager& RunningBattle(const Call& call) {
    // With neither fighters nor the pre-battle screen there is nothing to wait for, so this fails
    // at once instead of after the full wait.
    if (!HasFighters() && !CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuPreBattle))
        throw CommandError("there is no battle");
    const auto hasBegun = [] {
        // The condition also acts: it is asked again as frames pass, so an ad that turns up during
        // the wait is closed too.
        if (World::I().IsSuspended()) SimplePlayer::Tap("AdClose");
        // Fighters alone are not enough, as they may be there while the pre-battle screen still
        // shows.
        return HasFighters() && !CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuPreBattle);
    };
    Await(call, hasBegun, "the battle has not begun");
    return BattleManager::I();
}

// Past the splash screen as a player who has played before: a new one would be led into the scripted first fight.
void PassTheSplash(const Call& call) {
    // This comes before the wait, so that the first fight already counts as fought when the splash
    // screen ends.
    SkipFirstFight(call);
    const auto isPastSplash = [] {
        return !CanvasManager::IsSpecificUIShown(GlobalInfo::UIFirstMenu) || Session::I().HasVisitMainMenu;
    };
    // The answer is not used: if time runs out, the command still goes on to open the pre-battle
    // screen.
    call.driver.WaitUntil(isPastSplash, LoadSeconds);
}

void Battle(const Call& call) {
    // The mode and both fighters are read before any frame runs, so a wrong mode fails without
    // touching the game.
    const std::optional<GameMode> mode = ParseEnum<GameMode>(call.arguments[0]);
    if (!mode) throw CommandError(call.arguments[0] + " is no game mode");
    const int p1 = int(call.Number(1));
    const int p2 = int(call.Number(2));
    PassTheSplash(call);

    GameData::I().SetCurrentGameMode(*mode);
    if (mode == GameMode::STORY) {
        const std::vector<StoryModeMission>& stages = GlobalInfo::I().GetConfigStoryMode().Data;
        // Progress past the end stays at the last stage: with 10 stages, a progress of 10 gives
        // index 9. If there are no stages, at() throws.
        Session::I().CurrentMission =
            stages.at(std::min<size_t>(GameData::I().GetStoryModeProgress(), stages.size() - 1));
    }
    // The fighters, like the mode and the mission, are set before the pre-battle screen is pushed,
    // so that it finds them in place.
    GameManager::I().P1FighterID = {p1};
    GameManager::I().P2FighterID = {p2};
    // Closes what earlier play left open on these two layers, so that it does not stay over the
    // new battle.
    CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    // An earlier battle may have left time slowed or stopped.
    Time::SetScale(1);
    CanvasManager::Push(GlobalInfo::UIMenuPreBattle);
    call.driver.Step();
}

void Set(const Call& call) {
    const std::string& what = call.arguments[0];
    const float value = float(call.Number(1));
    // This also makes sure that there is a dot, so the search for it below cannot fail: p1.hp
    // gives hp.
    if (!what.starts_with("p1.") && !what.starts_with("p2.")) throw CommandError(what + " is neither p1's nor p2's");
    BattleManager& battle = RunningBattle(call);
    BaseCharacter& fighter = what.starts_with("p1.") ? battle.Player() : battle.Npc();
    const std::string field = what.substr(what.find('.') + 1);
    // Health is rounded to a whole number, ki keeps its fraction, and a new x leaves the height as
    // it was.
    if (field == "hp")
        fighter.SetHP(RoundToInt(value));
    else if (field == "ki")
        fighter.SetKI(value);
    else if (field == "x")
        fighter.Obj().SetPosition({value, fighter.Obj().Position().y});
    else
        throw CommandError(field + " is not hp, ki or x");
}

void Fight(const Call& call) {
    const Ref<BattleManager> battle = RunningBattle(call);
    // How often each side began an ultimate.
    int ultimates[2] = {};
    bool wasInUltimate[2] = {};
    const auto countUltimates = [&] {
        // The battle can go away while frames still run; the counts then stay as they are.
        if (!HasFighters()) return;
        const BaseCharacter* fighters[] = {&BattleManager::I().Player(), &BattleManager::I().Npc()};
        for (size_t side = 0; side < 2; ++side) {
            const bool isInUltimate = fighters[side]->stateID() == StateID::UltimateSkillStateID;
            // Counts only the change into an ultimate. Frames that read out, in, in, out, in give
            // 2. The exchange is skipped when the fighter is not in one, so the line below has to
            // clear the flag.
            ultimates[side] += isInUltimate && !std::exchange(wasInUltimate[side], isInUltimate);
            wasInUltimate[side] = isInUltimate;
        }
    };
    // The callback that was there before still runs after the count, so whatever else watches the
    // frames goes on doing so. The lambda refers to outer, which is set by the time a frame calls
    // it.
    const std::function<void()> outer = std::exchange(call.driver.afterFrame, [&] {
        countUltimates();
        if (outer) outer();
    });
    try {
        SimplePlayer::Fight(call.driver, call.Number(0, LongestFightSeconds));
    } catch (...) {
        // The callback refers to locals of this function, so it must be gone before they are, also
        // when a frame throws.
        call.driver.afterFrame = outer;
        throw;
    }
    call.driver.afterFrame = outer;
    // The battle may have gone during the fight, so the reference is tested before use.
    const bool decided = battle && battle->IsDecided();
    // Without a time limit the fight must have a winner. With one, an undecided fight is a proper
    // answer, and the winner is left empty.
    if (!decided && call.arguments.empty()) throw CommandError("the battle has not been decided");
    // Only p1 is looked at: if both are dead, the winner is p2.
    call.reply.Set("winner", !decided ? Json() : Json(battle->Player().isDead() ? "p2" : "p1"));
    call.reply.Set("ultimates", Json::Object({{"p1", double(ultimates[0])}, {"p2", double(ultimates[1])}}));
}

Json Describe(const BaseCharacter& fighter) {
    const Vec2 position = fighter.Obj().Position();
    return Json::Object({{"id", fighter.CharacterId},
                         {"hp", fighter.HP()},
                         {"maxHp", fighter.maxHP},
                         {"ki", fighter.KI()},
                         {"state", int(fighter.stateID())},
                         {"x", position.x},
                         {"y", position.y}});
}

Json DescribeBattle() {
    // The state shows an empty value when there is no battle, so asking for it never fails on that
    // account.
    if (!HasFighters()) return {};
    const BattleManager& battle = BattleManager::I();
    return Json::Object({{"arena", battle.currentMap ? Json(battle.currentMap->Obj().name) : Json()},
                         {"p1", Describe(battle.Player())},
                         {"p2", Describe(battle.Npc())}});
}

// Nothing else here calls these functions; the table, built as the program starts, ties each to
// its command.
const Commands::Table Added{
    {"battle MODE P1 P2", "opens the pre-battle screen for these fighters, past the first fight; P2 -1 draws", Battle},
    {"set WHO.FIELD N", "sets hp, ki or x of p1 or p2", Set},
    {"fight [S]", "a simple player fights until the battle is decided, or for S seconds at most", Fight},
};

const Commands::StatePart BattlePart("battle", DescribeBattle);

}  // namespace
