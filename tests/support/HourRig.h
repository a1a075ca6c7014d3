#pragma once
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <memory>
#include <string>

// The hub as hour-driven objects meet it: its clock published in the registry and a sound service
// whose table is empty, so every id asked for is logged and can be counted.
struct HourRig {
    TestWorld& world;
    std::shared_ptr<GameData> gameData;
    GameController* hub = nullptr;
    TimeController* clock = nullptr;
    AudioManagerController* sounds = nullptr;

    // `minutesPerSecond` 60 makes one game hour pass per real second.
    HourRig(TestWorld& world, int startHour, float minutesPerSecond = 60.0f,
            std::shared_ptr<GameData> registry = std::make_shared<GameData>())
        : world(world), gameData(std::move(registry)) {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        clock = &hubObject.AddComponent<TimeController>();
        clock->startingHours = startHour;
        clock->minutesPerSecond = minutesPerSecond;
        sounds = &hubObject.AddComponent<AudioManagerController>();
        sounds->configuration = std::make_shared<AudioSettingsConfiguration>();
        hub = &hubObject.AddComponent<GameController>();
        hub->gameData = gameData;
        hub->timeController = clock;
        hub->AudioPoolController = sounds;
        hub->bellHour = -1; // the hub's own bell and noon reset stay out of the way unless a test wants them
        hub->nightHour = -1;
        world.runtime.EndBuild();
    }

    int Played(const std::string& id) const { return world.log.Count("There is no audio with id: " + id); }

    // Steps frames until the clock reads `hour` (at most two game days).
    void AdvanceToHour(int hour) {
        for (int guard = 0; guard < 48 * 60 && clock->CurrentHours() != hour; ++guard)
            world.StepFrames(1);
    }
};
