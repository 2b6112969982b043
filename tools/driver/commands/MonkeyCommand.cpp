// Letting the monkey loose, under the watchdog's eye.
#include <bit>

#include "driver/Command.h"
#include "driver/monkey/Monkey.h"
#include "driver/monkey/Storm.h"
#include "driver/monkey/Watchdog.h"
#include "engine/platform/Platform.h"

namespace {

// The set is sorted and free of duplicates, so the same visits give the same list in whatever
// order they came.
Json List(const std::set<std::string>& names) { return Json::Array({names.begin(), names.end()}); }

void RunMonkey(const Call& call) {
    Driver& driver = call.driver;
    // Without a second argument the run is calm.
    const bool isStormy = call.arguments.size() > 1 && call.Choice(1, "storm", "calm");
    // A second command of one run makes other moves.
    Dice seeds(GetPlatform().seed ^ std::bit_cast<uint64_t>(driver.SecondsRun()));
    // The storm holds on to the watchdog, so the watchdog is made first and destroyed last.
    Watchdog watchdog(driver);
    Monkey monkey(driver, seeds.Next());
    Storm storm(driver, watchdog, seeds.Next());
    // The end is fixed once, in time spent on frames, so restarts by the storm do not lengthen the
    // run.
    for (const double end = driver.SecondsRun() + call.Number(0); driver.SecondsRun() < end;) {
        monkey.MakeMove(end);
        if (isStormy) storm.Blow();
    }
    // Reached only if nothing threw on the way.
    call.reply.Set("screens", List(watchdog.screens));
    call.reply.Set("modes", List(watchdog.modes));
    call.reply.Set("fights", watchdog.fightsDecided);
    call.reply.Set("restarts", storm.restarts);
}

const Commands::Table Added{
    {"monkey S [storm|calm]",
     "random touches and keys; fails if the game gets stuck. A storm adds outages and restarts", RunMonkey},
};

}  // namespace
