// Time, the outside world, and looking at the scene.
#include "driver/Command.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "host/draw/Bitmap.h"

namespace {

void Wait(const Call& call) { call.driver.Wait(call.Number(0)); }

// Runs no frame, so only the wall clock jumps and the time that frames have taken stays the same.
void MoveClock(const Call& call) { call.driver.clock.Advance(call.Number(0)); }

void SwitchNetwork(const Call& call) {
    // Only what the device reports changes here; the game can notice it once frames run again.
    call.driver.device.network = call.Choice(0, "on", "off") ? Reachability::LocalArea : Reachability::NotReachable;
}

void Suspend(const Call& call) { call.driver.SetInBackground(true); }

void Resume(const Call& call) { call.driver.SetInBackground(false); }

void Restart(const Call& call) { call.driver.Restart(); }

// No frame runs first, so the picture shows the game as the last command left it.
void Shot(const Call& call) { call.driver.Picture().SaveOpaquePng(call.arguments[0]); }

void Heard(const Call& call) {
    Json heard = Json::Array();
    for (const std::string& sound : call.driver.heard) heard.Push(sound);
    call.reply.Set("heard", std::move(heard));
    // Emptied once the reply has its copy, so the next call lists only newer sounds. As the driver
    // keeps the last thousand, older ones are missing if more were played in between.
    call.driver.heard.clear();
}

void Spawn(const Call& call) {
    // A coordinate that is left out counts as 0, so X alone gives (X, 0).
    const Vec2 position(call.Number(1, 0), call.Number(2, 0));
    // Created asleep, so that it is already in its place when it wakes.
    const Ref<Object> object = Resources::LoadTemplate(call.arguments[0]).InstantiateAsleep();
    // Without coordinates the object stays where its template puts it.
    if (call.arguments.size() > 1) object->SetPosition(position);
    object->SetActive(true);
}

const Commands::Table Added{
    {"wait S", "runs S seconds of frames", Wait},
    {"clock S", "moves the wall clock by S seconds", MoveClock},
    {"network on|off", "connects or cuts the network", SwitchNetwork},
    {"suspend", "sends the game to the background", Suspend},
    {"resume", "brings it back", Resume},
    {"restart", "quits the game and starts it again", Restart},
    {"shot FILE", "draws this frame to a PNG", Shot},
    {"heard", "lists the sounds played since it was last asked, as Fight/Hit1", Heard},
    {"spawn PATH [X Y]", "adds a template to the scene", Spawn},
};

// Counted afresh each time the state is asked for.
const Commands::StatePart Objects("objects", [] { return Json(World::I().CountObjects()); });
const Commands::StatePart TimeScale("timeScale", [] { return Json(Time::Scale()); });

}  // namespace
