// One physics step of 300 moving bodies carrying triggers among 2,000 static colliders: through the
// engine's physics world, and through Box2D alone doing the same stepping and overlap reporting. The
// last benchmark runs both side by side and prints the ratio of their step costs.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <chrono>
#include <vector>

namespace {

constexpr int kStatics = 2000;
constexpr int kMovers = 300;
constexpr int kColumns = 50;
constexpr float kSpacing = 2.0f;
constexpr float kStep = 0.02f;
constexpr int kTurnEvery = 200; // steps between velocity flips, so the movers stay among the statics
constexpr int kRatioSteps = 6000;
constexpr int kRatioChunk = 200; // steps on one side before the other side's turn

engine::Vector2 StaticAt(int i) {
    return {static_cast<float>(i % kColumns) * kSpacing, static_cast<float>(i / kColumns) * kSpacing};
}
engine::Vector2 MoverAt(int i) {
    return {1.0f + static_cast<float>(i % 20) * 4.9f, 1.0f + static_cast<float>(i / 20) * 5.1f};
}
engine::Vector2 MoverVelocity(int i) {
    return {static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 5) - 2.0f};
}

// Counts trigger contacts as they begin, as the engine's enter calls do.
class Counter final : public engine::Component {
public:
    int entered = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++entered; }
};

class EngineScene {
public:
    EngineScene() {
        runtime.Scenes().RegisterScene("Bench", [](engine::Scene&) {});
        runtime.Scenes().LoadScene("Bench");
        for (int i = 0; i < kStatics; ++i) {
            engine::Object& o = runtime.CreateObject("Static");
            engine::Vector2 p = StaticAt(i);
            o.transform.SetPosition({p.x, p.y, 0.0f});
            o.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
        }
        for (int i = 0; i < kMovers; ++i) {
            engine::Object& o = runtime.CreateObject("Mover");
            engine::Vector2 p = MoverAt(i);
            o.transform.SetPosition({p.x, p.y, 0.0f});
            auto& rb = o.AddComponent<engine::Rigidbody2D>();
            auto& trigger = o.AddComponent<engine::CircleCollider2D>();
            trigger.radius = 0.5f;
            trigger.isTrigger = true;
            o.AddComponent<Counter>();
            rb.SetVelocity(MoverVelocity(i));
            movers.push_back(&rb);
        }
        runtime.Step(kStep);
    }

    void Step() {
        runtime.Step(kStep);
        if (++steps % kTurnEvery == 0)
            for (engine::Rigidbody2D* rb : movers)
                rb->SetVelocity(rb->Velocity() * -1.0f);
    }

private:
    engine::LogCapture quiet;
    engine::Runtime runtime;
    std::vector<engine::Rigidbody2D*> movers;
    int steps = 0;
};

class SensorCounter final : public b2ContactListener {
public:
    int entered = 0;
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) ++entered;
    }
};

class RawScene {
public:
    RawScene() : world(b2Vec2(0.0f, -9.81f)) {
        world.SetContactListener(&counter);
        for (int i = 0; i < kStatics; ++i) {
            b2BodyDef def;
            engine::Vector2 p = StaticAt(i);
            def.position.Set(p.x, p.y);
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.4f, 0.4f);
            body->CreateFixture(&box, 1.0f);
        }
        for (int i = 0; i < kMovers; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.gravityScale = 0.0f;
            engine::Vector2 p = MoverAt(i), v = MoverVelocity(i);
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(v.x, v.y);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.5f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.isSensor = true;
            fixture.density = 1.0f;
            body->CreateFixture(&fixture);
            movers.push_back(body);
        }
        world.Step(kStep, 8, 3);
    }

    void Step() {
        world.Step(kStep, 8, 3);
        // The pairs that touch now, read after the step as a game would.
        int touching = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            touching += c->IsTouching();
        benchmark::DoNotOptimize(touching);
        if (++steps % kTurnEvery == 0)
            for (b2Body* b : movers)
                b->SetLinearVelocity(-b->GetLinearVelocity());
    }

private:
    b2World world;
    SensorCounter counter;
    std::vector<b2Body*> movers;
    int steps = 0;
};

void EngineStep(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state)
        scene.Step();
}
BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond);

void RawBox2DStep(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state)
        scene.Step();
}
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond);

// Both scenes stepped turn about in chunks, so a change in the machine's load falls on both alike.
void EngineStepOverRawBox2DStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    };
    for (auto _ : state) {
        EngineScene ours;
        RawScene raw;
        double engineSeconds = 0.0, rawSeconds = 0.0;
        std::vector<double> chunkRatios;
        for (int done = 0; done < kRatioSteps; done += kRatioChunk) {
            Clock::time_point start = Clock::now();
            for (int i = 0; i < kRatioChunk; ++i)
                ours.Step();
            const double engineChunk = seconds(start);
            start = Clock::now();
            for (int i = 0; i < kRatioChunk; ++i)
                raw.Step();
            const double rawChunk = seconds(start);
            engineSeconds += engineChunk;
            rawSeconds += rawChunk;
            chunkRatios.push_back(engineChunk / rawChunk);
        }
        state.counters["engine_step_us"] = engineSeconds / kRatioSteps * 1e6;
        state.counters["raw_step_us"] = rawSeconds / kRatioSteps * 1e6;
        state.counters["ratio"] = engineSeconds / rawSeconds;
        // The median of the chunks' ratios shrugs off the moments another program takes the machine.
        std::sort(chunkRatios.begin(), chunkRatios.end());
        state.counters["median_chunk_ratio"] = chunkRatios[chunkRatios.size() / 2];
    }
}
BENCHMARK(EngineStepOverRawBox2DStep)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
