#pragma once
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "tests/support/TempDataFolder.h"
#include <string>

// A runtime with one loaded scene ("Test"), a fresh data folder, a capturing log and explicit time steps.
class TestWorld {
public:
    explicit TestWorld(float frameSeconds = 1.0f / 60.0f);
    ~TestWorld();

    TempDataFolder dataFolder; // a fresh data folder, so no test writes into the player's
    engine::LogCapture log;    // before the runtime, so that its teardown is captured too
    engine::Runtime runtime;
    float frameSeconds;

    engine::Scene& TestScene() { return *scene; }

    // A new active object in the test scene; its creation and activation run at once.
    engine::Object& CreateObject(const std::string& name = "Object");
    template <class T, class... Args> T& Spawn(Args&&... args) {
        return CreateObject(typeid(T).name()).AddComponent<T>(std::forward<Args>(args)...);
    }

    void Step(float seconds) { runtime.Step(seconds); }
    void StepFrames(int frames);
    // Steps frames of frameSeconds until `seconds` of real time have passed (the last frame may be shorter).
    void StepSeconds(float seconds);

private:
    engine::Scene* scene = nullptr;
};
