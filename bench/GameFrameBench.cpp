// Frames of the game itself at 1280 x 720, drawn by SDL's software renderer as headless frames and a
// window without a graphics card draw them, after a new game and a walk from the forest: the village
// with its villagers walking, and the square under the clock's sky by noon and at ten in the evening;
// the hero standing, the HUD over it. The game's own steps between frames are left out of the time.
#include "content/ContentPack.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Light2D.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SoftwareFrame.h"
#include "world/hours/TimeControlledLight.h"
#include "world/hours/TimeController.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kStep = 1.0f / 60.0f;

// A new game named "Zad", then up the forest's path to the fork; from there `turn` (west or east,
// then north) brings the hero through an arch, where he stops.
std::string WalkFrom(const char* turn) {
    return std::string(R"(4.50 key down escape
4.60 key up escape
7.00 key down enter
7.10 key up enter
7.60 text Zad
8.20 key down enter
8.30 key up enter
9.20 key down enter
9.30 key up enter
10.50 key down w
12.35 key up w
)") + turn;
}

const std::string kToTheVillage = WalkFrom(R"(12.40 key down a
13.95 key up a
14.00 key down w
15.50 key up w
)");
const std::string kToTheSquare = WalkFrom(R"(12.40 key down d
15.05 key up d
15.10 key down w
16.60 key up w
)");

// `hour` sets the clock once the scene is reached; below 0 it is left as the walk found it.
void RenderGameFrames(benchmark::State& state, const std::string& walk, const char* sceneName, int hour) {
    engine::Log::SetConsoleEnabled(false);
    char folder[] = "/tmp/zad-frame-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no folder for the game's data");
        return;
    }
    // The new game's slot and settings go to a folder of their own, not the player's.
    const std::string playersRoot = engine::DataFolder::Root();
    engine::DataFolder::SetRoot(folder);
    {
        engine::Runtime runtime;
        content::RegisterContent(runtime);
        engine::sdl::FramePainter painter(runtime);
        painter.MatchScreen(kWidth, kHeight);
        runtime.GetTime().maximumDeltaTime = 1.0f / 3.0f;
        runtime.Scenes().LoadScene("000_iniScene");
        runtime.GetSystem<engine::InputSystem>().PlayScript(engine::InputScript::Parse(walk));
        while (runtime.GetTime().unscaledTime < 18.0f)
            runtime.Step(kStep);
        const engine::Scene* scene = runtime.Scenes().ActiveScene();
        if (!scene || scene->Name() != sceneName) {
            state.SkipWithError("the walk did not reach the scene");
        } else {
            if (hour >= 0)
                for (TimeController* clock : runtime.FindObjectsOfType<TimeController>())
                    clock->SetTime(hour);
            // The clock's sky tints the whole frame: the light pass over every pixel is part of the
            // cost, however the scene's light is set up for now.
            for (TimeControlledLight* sky : runtime.FindObjectsOfType<TimeControlledLight>())
                for (const engine::Ref<engine::Light2D>& light : sky->lights)
                    if (engine::Light2D* l = light.Get()) l->lightType = engine::Light2DType::Global;
            runtime.Step(kStep);
            engine::sdl::SoftwareFrame frame(kWidth, kHeight);
            engine::sdl::DrawList list;
            painter.Describe(list, kWidth, kHeight);
            frame.Draw(list); // textures and text runs are made on the first frame
            for (auto _ : state) {
                state.PauseTiming();
                runtime.Step(kStep);
                state.ResumeTiming();
                painter.Describe(list, kWidth, kHeight);
                frame.Draw(list);
            }
            state.counters["steps"] = static_cast<double>(list.Steps().size());
            state.counters["kept"] = static_cast<double>(frame.Drawer()->CachedTextures());
        }
    }
    engine::DataFolder::SetRoot(playersRoot);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_RenderVillageFrame(benchmark::State& state) {
    RenderGameFrames(state, kToTheVillage, content::VillageScene, -1);
}
BENCHMARK(BM_RenderVillageFrame)->Unit(benchmark::kMillisecond);

void BM_RenderSquareFrame(benchmark::State& state) {
    RenderGameFrames(state, kToTheSquare, content::StageScene, 12);
}
BENCHMARK(BM_RenderSquareFrame)->Unit(benchmark::kMillisecond);

// The dark sky multiplied into every pixel.
void BM_RenderSquareNightFrame(benchmark::State& state) {
    RenderGameFrames(state, kToTheSquare, content::StageScene, 22);
}
BENCHMARK(BM_RenderSquareNightFrame)->Unit(benchmark::kMillisecond);

} // namespace
