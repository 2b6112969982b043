// The screen stack, the saved records and the ads.
#include "app/GlobalInfo.h"
#include "driver/Command.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "services/ads/HouseAds.h"

namespace {

constexpr double UsualPatience = 30;

// Asking must not bring a screen stack into being.
std::vector<Ref<BaseUIMenu>> OpenScreens() {
    // With no stack yet, the list is empty, and commands that wait for a screen simply keep
    // waiting.
    return CanvasManager::IsInstanceValid() ? CanvasManager::OpenScreens() : std::vector<Ref<BaseUIMenu>>();
}

Json Screens() {
    Json identifiers = Json::Array();
    for (const Ref<BaseUIMenu>& screen : OpenScreens()) identifiers.Push(screen->UIIdentifier);
    return identifiers;
}

void Until(const Call& call) {
    const std::string& identifier = call.arguments[0];
    // The list is made anew at each check. The name must match in full, but the screen may lie
    // anywhere in the stack, not just on top.
    const auto isOpen = [&] { return std::ranges::count(Screens().Items(), Json(identifier)) > 0; };
    if (!call.driver.WaitUntil(isOpen, call.Number(1, UsualPatience)))
        throw CommandError(fmt::format("{} did not open; the screens are {}", identifier, Screens().Dump()));
}

void Open(const Call& call) {
    // A name that cannot be pushed fails here, before a frame runs.
    if (!CanvasManager::Push(call.arguments[0])) throw CommandError("there is no screen " + call.arguments[0]);
    call.driver.Step();
}

void SwitchAds(const Call& call) { World::Use<HouseAds>().SetFilling(call.Choice(0, "fill", "none")); }

const Commands::Table Added{
    {"until ID [S]", "runs until that screen is open; fails after S seconds (30)", Until},
    {"open ID", "goes straight to a screen", Open},
    {"ads fill|none", "whether the ad service has ads to give", SwitchAds},
};

const Commands::StatePart ScreensPart("screens", Screens);
// Like the other parts, this is given a function, so the records are read when the state is asked
// for and not when the program starts.
const Commands::StatePart Records("records", [] { return SaveGameManager::I().Records(); });
// Copies the value of the lock at that moment.
const Commands::StatePart InputLocked("inputLocked", [] { return Json(*GlobalInfo::IsLockInput); });

}  // namespace
