// Navigation over a village-sized ground (120 x 80 units with 24 houses, 60 trees and fences): the
// bake, the bake again around one house, one path query, and a frame of 40 agents walking back and
// forth across it.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Times a bare NavMesh in three benchmarks and a full runtime with agents in the fourth, all over
// one fixed layout. HouseAt and TreeAt place the houses and trees for both descriptions of it:
// VillageSources gives outlines straight to the mesh, while BuildVillage creates objects with
// obstacle and collider components for the agents. Sizes, counts and fence positions are written
// out in both, so a change to one has to be made in the other or the benchmarks stop measuring the
// same ground. Setup is done before each timing loop and stays out of the result.
constexpr float kHalfWidth = 60.0f;
constexpr float kHalfHeight = 40.0f;
constexpr int kAgents = 40;
constexpr float kFrame = 1.0f / 60.0f;

// Fills rows of six, 20 units apart both ways; the integer division picks the row. House 8 is
// column 2, row 1, so its centre is (-10, -10).
engine::Vector2 HouseAt(int i) {
    return {-50.0f + static_cast<float>(i % 6) * 20.0f, -30.0f + static_cast<float>(i / 6) * 20.0f};
}
engine::Vector2 TreeAt(int i) {
    return {-55.0f + static_cast<float>(i % 12) * 10.0f + 5.0f, -35.0f + static_cast<float>(i / 12) * 20.0f};
}

// The same village as scene objects and as bake sources.
void BuildVillage(engine::Runtime& runtime) {
    engine::Object& ground = runtime.CreateObject("Ground");
    ground.AddComponent<engine::NavMeshSurface>().AddRectangle({0.0f, 0.0f},
                                                               {2 * kHalfWidth, 2 * kHalfHeight});
    // Hands the object back so that the caller can add the collider that gives the obstacle its
    // shape.
    auto obstacle = [&runtime](const char* name, engine::Vector2 at) -> engine::Object& {
        engine::Object& o = runtime.CreateObject(name);
        o.transform.SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<engine::NavMeshObstacle>();
        return o;
    };
    for (int i = 0; i < 24; ++i)
        obstacle("House", HouseAt(i)).AddComponent<engine::BoxCollider2D>().size = {6.0f, 5.0f};
    for (int i = 0; i < 60; ++i)
        obstacle("Tree", TreeAt(i)).AddComponent<engine::CircleCollider2D>().radius = 0.8f;
    // Centres run from x = -20 to 20, 10 apart and 6 wide, which leaves gaps of 4: the first fence
    // ends at -17 and the next starts at -13.
    for (int i = 0; i < 5; ++i) // fences with gaps between the house rows
        obstacle("Fence", {-20.0f + static_cast<float>(i) * 10.0f, -20.0f})
            .AddComponent<engine::BoxCollider2D>()
            .size = {6.0f, 0.3f};
}

// Takes corners where the colliders take full sizes, so a 6 x 5 house becomes its centre plus and
// minus (3, 2.5). Trees are circles in the scene but squares of side 1.6 here. Houses must be
// added first, because NavRebakeAroundAHouse counts on house 0 being the first obstacle.
engine::NavMeshSources VillageSources() {
    engine::NavMeshSources sources;
    sources.AddWalkableRectangle({-kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight});
    for (int i = 0; i < 24; ++i) {
        engine::Vector2 c = HouseAt(i);
        sources.AddObstacleRectangle(c - engine::Vector2{3.0f, 2.5f}, c + engine::Vector2{3.0f, 2.5f});
    }
    for (int i = 0; i < 60; ++i) {
        engine::Vector2 c = TreeAt(i);
        sources.AddObstacleRectangle(c - engine::Vector2{0.8f, 0.8f}, c + engine::Vector2{0.8f, 0.8f});
    }
    for (int i = 0; i < 5; ++i) {
        engine::Vector2 c{-20.0f + static_cast<float>(i) * 10.0f, -20.0f};
        sources.AddObstacleRectangle(c - engine::Vector2{3.0f, 0.15f}, c + engine::Vector2{3.0f, 0.15f});
    }
    return sources;
}

// At cell sizes of 0.1, 0.15 and 0.2 (in hundredths).
void NavBake(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::NavMeshSources sources = VillageSources();
    engine::NavMeshBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    engine::NavMesh mesh;
    for (auto _ : state) {
        // The same mesh is baked over again each time, so the counters below describe the last
        // bake.
        mesh.Bake(sources, settings);
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
    state.counters["polygons"] = static_cast<double>(mesh.PolygonCount());
    state.counters["tiles"] = static_cast<double>(mesh.TileCount());
}
BENCHMARK(NavBake)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

// A house taken away and put back, as a gate or a blocker that opens: only the tiles around it.
void NavRebakeAroundAHouse(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::NavMeshSources sources = VillageSources();
    engine::NavMesh mesh;
    mesh.Bake(sources);
    // Skipping the first obstacle leaves out house 0, the one whose bounds are worked out below.
    std::vector<engine::NavOutline> without(sources.obstacles.begin() + 1, sources.obstacles.end());
    const engine::Vector2 c = HouseAt(0);
    const engine::Vector2 min = c - engine::Vector2{3.0f, 2.5f}, max = c + engine::Vector2{3.0f, 2.5f};
    bool open = false;
    // Read after the full bake, so that its tiles don't count towards the average per iteration.
    const int before = mesh.TileBakeCount();
    for (auto _ : state) {
        open = !open;
        // The whole obstacle list is passed each time, with the box where it differs, here (-53,
        // -32.5) to (-47, -27.5). The first iteration removes the house, the second restores it,
        // and so on.
        mesh.ReplaceObstacles(open ? without : sources.obstacles, min, max);
    }
    state.counters["tiles"] =
        static_cast<double>(mesh.TileBakeCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(NavRebakeAroundAHouse)->Unit(benchmark::kMillisecond);

void NavPathAcrossTheVillage(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::NavMesh mesh;
    mesh.Bake(VillageSources());
    engine::NavMeshPath path;
    for (auto _ : state) {
        // Corner to corner, 2 units in from the edges. The straight line is about 138.7 units, so
        // a complete path's length beyond that is the detour around obstacles.
        mesh.CalculatePath({-58.0f, -38.0f}, {58.0f, 38.0f}, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["length"] = static_cast<double>(path.Length());
}
BENCHMARK(NavPathAcrossTheVillage)->Unit(benchmark::kMicrosecond);

// Agents cross from one side to the other; each one sent back as it arrives, so some paths are
// asked for in most frames.
void NavFrame40Agents(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Runtime runtime;
    runtime.Scenes().RegisterScene("Village", [](engine::Scene&) {});
    runtime.Scenes().LoadScene("Village");
    BuildVillage(runtime);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        engine::Object& o = runtime.CreateObject("Villager");
        // Starts are 1.9 units apart along the left side, from -38 up to 36.1.
        float y = -38.0f + static_cast<float>(i) * 76.0f / kAgents;
        o.transform.SetPosition({-58.0f, y, 0.0f});
        auto& agent = o.AddComponent<engine::NavMeshAgent>();
        agent.speed = 2.0f + static_cast<float>(i % 5) * 0.5f;
        agent.updateRotation = false;
        agent.updateUpAxis = false;
        agents.push_back(&agent);
    }
    // Picks the side opposite to where the agent stands now. The height depends on i alone: 7 and
    // 40 share no factor, so the 40 agents get 40 different heights and their ways cross. Agent 1
    // starts at -36.1 and heads for 38 - 7 * 1.9 = 24.7.
    auto sendOn = [](engine::NavMeshAgent& agent, int i) {
        float x = agent.GetTransform().Position().x < 0.0f ? 58.0f : -58.0f;
        agent.SetDestination({x, 38.0f - static_cast<float>((i * 7) % kAgents) * 76.0f / kAgents, 0.0f});
    };
    for (int i = 0; i < kAgents; ++i)
        sendOn(*agents[static_cast<size_t>(i)], i);
    // The first frame after setup, with all 40 destinations newly set, is stepped outside the
    // timing.
    runtime.Step(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            engine::NavMeshAgent& agent = *agents[static_cast<size_t>(i)];
            // An agent still waiting for its path has none yet either; without the pending check
            // it would be sent again while its request is open.
            if (!agent.pathPending() && !agent.hasPath()) sendOn(agent, i);
        }
        runtime.Step(kFrame);
    }
}
BENCHMARK(NavFrame40Agents)->Unit(benchmark::kMicrosecond);

} // namespace
