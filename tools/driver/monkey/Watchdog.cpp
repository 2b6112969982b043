/*
 * Hooks into the driver so that `Look` runs after every frame, and throws a `CommandError` at the
 * first broken promise. Some conditions fail at once. Others go through `Tolerate`, which adds up
 * frame time under the trouble's text and fails once its allowance is spent. A trouble not
 * reported again in the next full look is dropped, so only unbroken spells count. The trail of
 * screen changes is kept for the failure message.
 */
#include "driver/monkey/Watchdog.h"

#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/arena/MapInfo.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/fighter/FighterPhysicController.h"
#include "data/player/GameData.h"
#include "driver/Command.h"
#include "engine/draw/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/WidgetProbe.h"
#include "framework/ui/CanvasManager.h"

namespace {

// In seconds: longer than a change of screens, than any animation or move, and than the monkey needs to find
// a way out by chance.
constexpr double Moment = 3;
constexpr double While = 20;
constexpr double Age = 600;
// Between two tests `mCanPress` keeps the last answer.
constexpr double TouchTestInterval = 1;
// The share of its allowance after which a spell is suspicious.
constexpr double SuspiciousShare = 0.25;
constexpr size_t TrailLength = 8;
// In world units.
constexpr float ArenaMargin = 40;

bool HasScreens() { return CanvasManager::IsInstanceValid(); }

// Each name brings its own leading space, which `Fail` relies on to part it from the time before
// it.
std::string ScreenNames() {
    std::string names;
    if (!HasScreens()) return names;
    for (const Ref<BaseUIMenu>& screen : CanvasManager::OpenScreens()) names += ' ' + screen->UIIdentifier;
    return names;
}

// A screen on which only the `AdBanner` can be pressed counts as one that offers nothing.
bool CanPressAnything() {
    return std::ranges::any_of(WidgetProbe::Pressables(), [](const auto& each) { return each->name != "AdBanner"; });
}

}  // namespace

// The hook holds `this`, so the watchdog must not be copied or moved, and the driver must outlive
// it. There is one hook per driver: a second watchdog would displace the first.
Watchdog::Watchdog(Driver& driver) : mDriver(driver), mLastLook(driver.SecondsRun()) {
    mDriver.afterFrame = [this] { Look(); };
}

Watchdog::~Watchdog() { mDriver.afterFrame = {}; }

// The instance check guards the calls after it, so this may be asked at any time, even with no
// battle loaded.
bool Watchdog::IsFightOn() {
    return BattleManager::IsInstanceValid() && BattleManager::I().FightStarted() && !BattleManager::I().IsDecided() &&
           !CanvasManager::IsPopupShown() && !World::I().IsSuspended();
}

// A trouble allowed 20 seconds is suspicious after 5, and one allowed 600 after 150. `Storm` then
// puts off its restart, so that the spell can either end or run out.
bool Watchdog::IsSuspicious() const {
    return std::ranges::any_of(
        mSpells, [](const auto& spell) { return spell.second.seconds > SuspiciousShare * spell.second.allowed; });
}

void Watchdog::Look() {
    mFrameSeconds = mDriver.SecondsRun() - std::exchange(mLastLook, mDriver.SecondsRun());
    const World& world = World::I();
    if (std::string open = ScreenNames(); mTrail.empty() || mTrail.back().second != open)
        mTrail.emplace_back(mLastLook, std::move(open));
    if (mTrail.size() > TrailLength) mTrail.pop_front();
    // Faults come before the early returns below, so they are caught in a bare scene and during a
    // suspension as well.
    if (!world.Faults().empty()) Fail(world.Faults().front());
    // A bare scene has no more to promise.
    if (!HasScreens()) return;
    // Returning here skips the sweep at the end, so the other spells keep their counts, neither
    // growing nor dropped, until the game resumes.
    if (world.IsSuspended()) return Tolerate("the game stays suspended", Age);

    LookAtPurse();
    LookAtScreens();
    LookAtFight();
    // Whatever was not reported in this look has ended. The flags of the rest are cleared only
    // afterwards, so that the next look has to renew them.
    std::erase_if(mSpells, [](const auto& spell) { return !spell.second.goesOn; });
    for (auto& [trouble, spell] : mSpells) spell.goesOn = false;
}

void Watchdog::LookAtPurse() {
    const GameData& player = GameData::I();
    if (player.GetSoftCurrency() < 0 || player.GetHardCurrency() < 0) Fail("a balance is negative");
    for (int type = 0; type < int(BoosterType::NUM); ++type)
        if (player.GetBoosterNum(BoosterType(type)) < 0) Fail("a booster's count is negative");
}

void Watchdog::LookAtScreens() {
    std::set<std::string> open;
    // Popups may share an identifier, but on other layers a second screen of the same name is a
    // failure.
    for (const Ref<BaseUIMenu>& screen : CanvasManager::OpenScreens())
        if (!open.insert(screen->UIIdentifier).second && screen->_UILayer != eUILayer::Popup)
            Fail(screen->UIIdentifier + " is open twice");
    screens.insert(open.begin(), open.end());

    if (const Ref<BaseUIMenu> menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu))
        Tolerate("the menu cannot be left", 2 * Age, menu->UIIdentifier);
    else
        Tolerate("the window is empty", Moment);
    if (BattleManager::IsInstanceValid() && !open.contains(GlobalInfo::UIMenuBattle) &&
        !open.contains(GlobalInfo::UIMenuPreBattle))
        Tolerate("a battle runs behind the menus", Moment);
    // The state is the whole stack of screens, so a popup that opens or closes restarts this
    // count, while the menu's count above goes on. `Look` has already put the current stack at the
    // back of the trail.
    Tolerate("the screen cannot be left", Age, mTrail.back().second);
    if (*GlobalInfo::IsLockInput) Tolerate("the input lock is held", While);
    if (Time::Scale() != 1 && !open.contains(GlobalInfo::UIPopupPause)) Tolerate("time is stopped or slowed", While);
    if (Session::I().IsUnloadScene) Tolerate("the battle is never left", While);

    if (mLastLook >= mNextTouchTest) {
        mNextTouchTest = mLastLook + TouchTestInterval;
        mCanPress = CanPressAnything();
    }
    // Reported in every frame and not just when tested, or the spell would be swept away between
    // two tests.
    if (!mCanPress) Tolerate("nothing can be pressed", While);
}

void Watchdog::LookAtFight() {
    const bool isDecided = BattleManager::IsInstanceValid() && BattleManager::I().IsDecided();
    // A fight stays decided for many frames, so only the change to decided is counted.
    if (isDecided && !mWasDecided) ++fightsDecided;
    mWasDecided = isDecided;
    if (isDecided && !CanvasManager::IsPopupShown()) Tolerate("no result follows the knock-out", While);
    if (!IsFightOn()) return;
    modes.emplace(EnumName(GameData::I().CurrentGameMode()));
    // The lessons hold the fighters until the player has done as told.
    if (!GameData::I().IsDoneTutorialInGame()) return;
    LookAtFighter(BattleManager::I().Player(), "the player");
    LookAtFighter(BattleManager::I().Npc(), "the opponent");
}

void Watchdog::LookAtFighter(BaseCharacter& fighter, const std::string& who) {
    const MapInfo& arena = *BattleManager::I().currentMap;
    const Vec2 at = fighter.Obj().Position();
    // There is no upper limit, and no margin below the ground. A position that is not a number
    // fails these comparisons and so counts as outside.
    const bool isInside = at.x > arena.left - ArenaMargin && at.x < arena.right + ArenaMargin && at.y > arena.ground;
    if (!isInside) Tolerate(who + " is outside the arena", Moment);
    // Written as a negation so that a KI that is not a number fails too.
    if (!(fighter.KI() >= 0)) Fail(who + " has negative KI");

    const bool mayStand = fighter.IsComputer() && GameData::I().CurrentGameMode() == GameMode::TRAINING;
    const StateID state = fighter.stateID();
    // The state's number is part of the spell, so a fighter that keeps changing states starts
    // afresh each time, and one that stays in a single state for over 40 seconds fails. Idling
    // counts as well, except for the computer's fighter in training.
    if (state != StateID::IdleStateID || !mayStand)
        Tolerate(who + " cannot act", 2 * While, fmt::format("in state {}", int(state)));
    if (fighter.isPause || fighter.Skeleton().timeScale == 0) Tolerate(who + " is frozen", While);
    if (!fighter.bodyCollider->IsLive()) Tolerate(who + " cannot be hit", While);
    if (fighter.physicHandler->IsAirMovement) Tolerate(who + " has no weight", While);
    if (!fighter.physicHandler->IsGrounded()) Tolerate(who + " never lands", While);
    if (!fighter.AnimatorTransform().IsActiveInHierarchy()) Tolerate(who + " cannot be seen", While);
}

// Spells are told apart by the text of `trouble` alone, so whatever varies belongs in `state`, and
// the two fighters need their names in the text.
void Watchdog::Tolerate(const std::string& trouble, double seconds, const std::string& state) {
    Spell& spell = mSpells[trouble];
    // The right side is worked out in full before the assignment, so it still compares with the
    // old state and adds to the old count.
    spell = {state, spell.state == state ? spell.seconds + mFrameSeconds : 0, seconds, true};
    if (spell.seconds > seconds) Fail(fmt::format("{} ({} s) {}", trouble, seconds, state));
}

// The message reads like "at 12.50 s: a balance is negative; the screens were [3.00 A] [10.00 A
// B]", each time being when that stack was first seen.
void Watchdog::Fail(const std::string& trouble) const {
    std::string message = fmt::format("at {:.2f} s: {}; the screens were", mLastLook, trouble);
    for (const auto& [time, open] : mTrail) message += fmt::format(" [{:.2f}{}]", time, open);
    throw CommandError(message);
}
