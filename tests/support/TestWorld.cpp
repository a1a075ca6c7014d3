/*
 * Sets up the single-scene runtime the tests run in and advances it by explicit steps, so time
 * passes only when a test asks.
 */
#include "tests/support/TestWorld.h"

TestWorld::TestWorld(float frameSeconds) : frameSeconds(frameSeconds) {
    // A fixed seed makes random draws repeat from run to run.
    engine::Random::Seed(12345);
    runtime.Scenes().RegisterScene("Test", [](engine::Scene&) {});
    runtime.Scenes().LoadScene("Test");
    scene = runtime.Scenes().ActiveScene();
}

TestWorld::~TestWorld() = default;

engine::Object& TestWorld::CreateObject(const std::string& name) {
    return runtime.CreateObject(name, scene);
}

void TestWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime.Step(frameSeconds);
}

void TestWorld::StepSeconds(float seconds) {
    // Counts down in double to limit rounding drift; the small threshold stops a leftover from
    // adding a nearly empty frame. With 0.02 second frames, 0.05 steps as 0.02, 0.02 and 0.01.
    double remaining = seconds;
    while (remaining > 1e-9) {
        float dt = static_cast<float>(remaining < frameSeconds ? remaining : frameSeconds);
        runtime.Step(dt);
        remaining -= dt;
    }
}
