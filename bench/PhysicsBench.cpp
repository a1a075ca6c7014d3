// One physics step of 300 moving bodies carrying triggers among 2,000 static colliders: through the
// engine's physics world, and through Box2D alone doing the same stepping and overlap reporting.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <vector>

namespace {

constexpr int kStatics = 2000;
constexpr int kMovers = 300;
constexpr int kColumns = 50;
constexpr float kSpacing = 2.0f;
constexpr float kStep = 0.02f;
constexpr int kTurnEvery = 200; // steps between velocity flips, so the movers stay among the statics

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

void EngineStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Runtime runtime;
    runtime.Scenes().RegisterScene("Bench", [](engine::Scene&) {});
    runtime.Scenes().LoadScene("Bench");
    for (int i = 0; i < kStatics; ++i) {
        engine::Object& o = runtime.CreateObject("Static");
        engine::Vector2 p = StaticAt(i);
        o.transform.SetPosition({p.x, p.y, 0.0f});
        o.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    }
    std::vector<engine::Rigidbody2D*> movers;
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
    int steps = 0;
    for (auto _ : state) {
        runtime.Step(kStep);
        if (++steps % kTurnEvery == 0)
            for (engine::Rigidbody2D* rb : movers)
                rb->SetVelocity(rb->Velocity() * -1.0f);
    }
}
BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond);

class SensorCounter final : public b2ContactListener {
public:
    int entered = 0;
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) ++entered;
    }
};

void RawBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    SensorCounter counter;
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
    std::vector<b2Body*> movers;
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
    int steps = 0;
    for (auto _ : state) {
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
}
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond);

} // namespace
