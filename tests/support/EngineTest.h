// A test with a run of its own: an empty world on stand-ins for the host, an empty data folder, and the shipped
// content under whatever the test writes into `assets`. A fault that the engine catches fails the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "support/FakePlatform.h"
#include "support/Folders.h"

class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest();
    ~EngineTest() override;

    // Ends the run and starts an empty one on the same data folder.
    void Restart();
    // Frames of 1/60 s; the wall clock keeps pace.
    void Step(int frames = 1);
    void Wait(float seconds);

    static Ref<Object> Spawn(std::string_view templateText) {
        return Resources::ParseTemplate(templateText).Instantiate();
    }
    template <class T>
    static Ref<T> Spawn() {
        return Object::Create(std::string(TypeName<T>()))->template AddComponent<T>();
    }

    bool Logged(std::string_view part) const;

    TempFolder data;
    TempFolder assets;
    ManualClock clock;
    FakeDevice device;
    FakeHttp http;
    FakeAudio audio;
    FakeTypesetter typesetter;
    std::vector<std::string> log;
    size_t expectedFaults = 0;
    std::unique_ptr<World> world;

private:
    void EndRun();
};
