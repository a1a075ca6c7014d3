#pragma once

namespace engine {

// The runtime's clocks. Game time is real time times the time scale; unscaled time ignores it.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double timeSinceLevelLoad = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.0f; // cap of one frame's real delta for game time; 0 = none
    long long frameCount = 0;
    long long physicsStepCount = 0;
    bool inPhysicsStep = false;
};

// Reads the current runtime's clocks. Inside a physics step, DeltaTime is the fixed step.
namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
float FixedDeltaTime();
float GameTime(); // scaled seconds since start
float UnscaledTime();
float TimeSinceLevelLoad();
float TimeScale();
void SetTimeScale(float scale);
long long FrameCount();
double GameTimePrecise();
double UnscaledTimePrecise();
} // namespace Time

} // namespace engine
