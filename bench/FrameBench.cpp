// One frame of a busy scene: 2,000 objects whose components run frame calls and routines.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include <benchmark/benchmark.h>

namespace {

// Gives each object a frame call that reads a transform and writes it back.
class Spinner final : public engine::Component {
public:
    float speed = 30.0f;

protected:
    void OnFrame() override {
        engine::Vector3 e = GetTransform().LocalEulerAngles();
        // The step is a fixed 0.016 rather than the frame's real time, so each call turns by 30 *
        // 0.016 = 0.48 degrees.
        e.z += speed * 0.016f;
        GetTransform().SetLocalEulerAngles(e);
    }
};

class Pulser final : public engine::Component {
protected:
    void OnStart() override { StartRoutine(Pulse()); }

private:
    // Never returns, so each object keeps one suspended routine for the whole run, and the scale
    // flips between 1.0 and 1.1.
    engine::Routine Pulse() {
        for (;;) {
            co_await engine::WaitForSeconds{0.1f};
            scale = scale > 1.0f ? 1.0f : 1.1f;
            GetTransform().SetLocalScale({scale, scale, 1.0f});
            co_await engine::NextFrame{};
        }
    }
    float scale = 1.0f;
};

void BM_FrameOfBusyScene(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Runtime runtime;
    runtime.Scenes().RegisterScene("Busy", [](engine::Scene& scene) {
        for (int i = 0; i < 2000; ++i) {
            engine::Object& o = scene.CreateObject("Obj");
            // Rows of 50: object 123 stands at x 23, y 2.
            o.transform.SetPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
            o.AddComponent<Spinner>();
            o.AddComponent<Pulser>();
        }
    });
    runtime.Scenes().LoadScene("Busy");
    // One step outside the timing, so one-time work of the first frame is not measured.
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

} // namespace
