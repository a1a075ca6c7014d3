// A village run as a game would: 2,000 static boxes, 20 trigger zones counting who comes and goes,
// 40 kinematic villagers walking loops (their component sets the velocity every physics step, the
// game clock turns them round each hour) and 300 dynamic crates bumping about. The same scene is
// built once from the engine's components and once on Box2D alone, in the same order, and both run
// side by side in the same process, so one run prints both frame costs and their ratio.
//
// Both sides count who comes into and leaves the zones, by different rules. Box2D's own (a sensor
// contact begins and ends as the step starts, on the shapes with the thin skin it keeps around
// polygons, so a box within a hair of a zone is in it) is the raw side's, timed. The engine judges a
// trigger on where the shapes are after the step, without that skin: what the game sized is what
// counts, circles and boxes alike, and an enter comes in the step the shapes meet. Shapes that only
// touch an edge count as inside under both: the engine measures in a shape's own frame, so a house
// flush against a zone is 0 from it wherever the two stand. The raw side also counts by the engine's
// rule, untimed, so the two sides' counts can be compared like with like.
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kStatics = 2000;
constexpr int kColumns = 50;
constexpr float kSpacing = 3.0f;
constexpr float kHouseSize = 1.0f;
constexpr int kZones = 20;
constexpr float kZoneSize = 4.0f;
constexpr int kVillagers = 40;
constexpr float kVillagerRadius = 0.4f;
constexpr float kWalkSpeed = 0.4f; // radians of the loop per second
constexpr int kCrates = 300;
constexpr float kCrateSize = 0.6f;
constexpr engine::PhysicsMaterial2D kCrateMaterial{0.5f, 0.2f};
constexpr float kStep = 0.02f;
constexpr int kSteps = 6000;
constexpr int kChunk = 200;           // steps run on one side before the other side's turn
constexpr float kHourSeconds = 10.0f; // game time of one clock hour

engine::Vector2 HouseAt(int i) {
    return {static_cast<float>(i % kColumns) * kSpacing, static_cast<float>(i / kColumns) * kSpacing};
}
engine::Vector2 LoopCentre(int i) {
    return {10.5f + static_cast<float>(i % 8) * 17.0f, 10.5f + static_cast<float>(i / 8) * 22.0f};
}
float LoopRadius(int i) {
    return 4.5f + static_cast<float>(i % 3);
}
engine::Vector2 LoopPoint(int i, float phase) {
    const engine::Vector2 c = LoopCentre(i);
    return {c.x + LoopRadius(i) * std::cos(phase), c.y + LoopRadius(i) * std::sin(phase)};
}
float StartPhase(int i) {
    return 0.7f * static_cast<float>(i);
}
engine::Vector2 ZoneAt(int i) {
    return LoopPoint(2 * i, 0.0f); // on every second villager's loop
}
engine::Vector2 CrateAt(int i) {
    return {1.5f + static_cast<float>(i % 25) * 6.0f, 1.5f + static_cast<float>(i / 25) * 9.0f};
}
engine::Vector2 CrateVelocity(int i) {
    return {(static_cast<float>(i % 7) - 3.0f) * 0.7f, (static_cast<float>(i % 5) - 2.0f) * 0.7f};
}

// Where a villager walking its loop should be one step on, as the velocity that takes it there.
engine::Vector2 WalkVelocity(int i, float& phase, float direction, engine::Vector2 at) {
    phase += direction * kWalkSpeed * kStep;
    const engine::Vector2 target = LoopPoint(i, phase);
    return {(target.x - at.x) / kStep, (target.y - at.y) / kStep};
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// ---- Through the engine --------------------------------------------------------------------

// The game clock: an hour every kHourSeconds of game time.
class VillageClock final : public engine::Component {
public:
    engine::Event<int> hourChanged;

protected:
    void OnFrame() override {
        elapsed += engine::Time::DeltaTime();
        while (elapsed >= kHourSeconds) {
            elapsed -= kHourSeconds;
            hourChanged.Invoke(++hour);
        }
    }

private:
    float elapsed = 0.0f;
    int hour = 0;
};

class Villager final : public engine::Component {
public:
    int index = 0;
    VillageClock* clock = nullptr;

protected:
    void OnStart() override {
        body = GetComponent<engine::Rigidbody2D>();
        phase = StartPhase(index);
        turn = clock->hourChanged.Subscribe([this](int) { direction = -direction; });
    }
    void OnPhysicsStep() override {
        body->SetVelocity(WalkVelocity(index, phase, direction, body->Position()));
    }

private:
    engine::Rigidbody2D* body = nullptr;
    engine::Subscription turn;
    float phase = 0.0f;
    float direction = 1.0f;
};

class ZoneCounter final : public engine::Component {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

class EngineVillage {
public:
    EngineVillage() {
        runtime.Scenes().RegisterScene("Village", [](engine::Scene&) {});
        runtime.Scenes().LoadScene("Village");
        clock = &runtime.CreateObject("Clock").AddComponent<VillageClock>();
        for (int i = 0; i < kStatics; ++i) {
            engine::Object& o = runtime.CreateObject("House");
            const engine::Vector2 p = HouseAt(i);
            o.transform.SetPosition({p.x, p.y, 0.0f});
            o.AddComponent<engine::BoxCollider2D>().size = {kHouseSize, kHouseSize};
        }
        for (int i = 0; i < kZones; ++i) {
            engine::Object& o = runtime.CreateObject("Zone");
            const engine::Vector2 p = ZoneAt(i);
            o.transform.SetPosition({p.x, p.y, 0.0f});
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.size = {kZoneSize, kZoneSize};
            box.isTrigger = true;
            zones.push_back(&o.AddComponent<ZoneCounter>());
        }
        for (int i = 0; i < kVillagers; ++i) {
            engine::Object& o = runtime.CreateObject("Villager");
            const engine::Vector2 p = LoopPoint(i, StartPhase(i));
            o.transform.SetPosition({p.x, p.y, 0.0f});
            o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            o.AddComponent<engine::CircleCollider2D>().radius = kVillagerRadius;
            auto& villager = o.AddComponent<Villager>();
            villager.index = i;
            villager.clock = clock;
        }
        for (int i = 0; i < kCrates; ++i) {
            engine::Object& o = runtime.CreateObject("Crate");
            const engine::Vector2 p = CrateAt(i);
            o.transform.SetPosition({p.x, p.y, 0.0f});
            auto& rb = o.AddComponent<engine::Rigidbody2D>();
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.size = {kCrateSize, kCrateSize};
            box.material = kCrateMaterial;
            rb.SetVelocity(CrateVelocity(i));
        }
    }

    void Step() { runtime.Step(kStep); }
    int Enters() const {
        int n = 0;
        for (const ZoneCounter* z : zones)
            n += z->enters;
        return n;
    }
    int Exits() const {
        int n = 0;
        for (const ZoneCounter* z : zones)
            n += z->exits;
        return n;
    }

private:
    engine::LogCapture quiet;
    engine::Runtime runtime;
    VillageClock* clock = nullptr;
    std::vector<ZoneCounter*> zones;
};

// ---- On Box2D alone ------------------------------------------------------------------------

// Sensor contacts of the crates with the zones, counted as they begin and end.
class ZoneListener final : public b2ContactListener {
public:
    int enters = 0;
    int exits = 0;
    void BeginContact(b2Contact* contact) override { enters += IsZoneContact(contact); }
    void EndContact(b2Contact* contact) override { exits += IsZoneContact(contact); }

private:
    static bool IsZoneContact(b2Contact* contact) {
        return contact->GetFixtureA()->IsSensor() != contact->GetFixtureB()->IsSensor();
    }
};

// A square as the engine builds it: corners taken to the world and back into the body, which rounds
// them the same way, so both sides simulate the very same shapes.
b2PolygonShape BoxAt(engine::Vector2 at, float size) {
    const float h = size * 0.5f;
    const engine::Vector2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i)
        points[i].Set((corners[i].x + at.x) - at.x, (corners[i].y + at.y) - at.y);
    b2PolygonShape box;
    box.Set(points, 4);
    return box;
}

// The engine's trigger rule: the shapes themselves, without Box2D's skin, at most a hair apart.
bool TouchOrOverlap(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    // Measured in the first shape's own frame, as the engine does, so that shapes which only touch
    // stand 0 apart wherever they are, not an ulp of their world coordinates.
    input.transformA.SetIdentity();
    input.transformB = b2MulT(a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    auto solid = [](const b2Fixture& f) {
        return f.GetType() == b2Shape::e_circle ? f.GetShape()->m_radius : 0.0f;
    };
    return output.distance <= solid(a) + solid(b) + 1e-6f;
}

class RawVillage {
public:
    RawVillage() : world(b2Vec2(0.0f, -9.81f)) {
        world.SetContactListener(&listener);
        b2BodyDef groundDef;
        world.CreateBody(&groundDef); // the engine keeps one for joints; same body list here
        // Bodies first, then every fixture in creation order, as the engine builds them.
        for (int i = 0; i < kVillagers; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            const engine::Vector2 p = LoopPoint(i, StartPhase(i));
            def.position.Set(p.x, p.y);
            def.angularDamping = 0.05f;
            def.gravityScale = 0.0f;
            villagers.push_back(world.CreateBody(&def));
            phases.push_back(StartPhase(i));
        }
        for (int i = 0; i < kCrates; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const engine::Vector2 p = CrateAt(i), v = CrateVelocity(i);
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(v.x, v.y);
            def.angularDamping = 0.05f;
            def.gravityScale = 0.0f;
            crates.push_back(world.CreateBody(&def));
        }
        for (int i = 0; i < kStatics; ++i) {
            b2BodyDef def;
            const engine::Vector2 p = HouseAt(i);
            def.position.Set(p.x, p.y);
            b2PolygonShape box = BoxAt(p, kHouseSize);
            world.CreateBody(&def)
                ->CreateFixture(&box, 1.0f)
                ->SetFriction(engine::PhysicsMaterial2D{}.friction);
        }
        for (int i = 0; i < kZones; ++i) {
            b2BodyDef def;
            const engine::Vector2 p = ZoneAt(i);
            def.position.Set(p.x, p.y);
            b2PolygonShape box = BoxAt(p, kZoneSize);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.isSensor = true;
            fixture.density = 1.0f;
            zones.push_back(world.CreateBody(&def)->CreateFixture(&fixture));
        }
        for (b2Body* body : villagers) {
            b2CircleShape circle;
            circle.m_radius = kVillagerRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f;
            fixture.friction = engine::PhysicsMaterial2D{}.friction; // the engine's default material
            villagerShapes.push_back(body->CreateFixture(&fixture));
        }
        for (b2Body* body : crates) {
            const b2Vec2 at = body->GetPosition();
            b2PolygonShape box = BoxAt({at.x, at.y}, kCrateSize);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = 1.0f;
            fixture.friction = kCrateMaterial.friction;
            fixture.restitution = kCrateMaterial.bounciness;
            body->CreateFixture(&fixture);
            // A mass of one, as the engine gives every body.
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= 1.0f / mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
        }
        // The houses a zone covers from the start are in it, as the engine reports them.
        for (b2Fixture* zone : zones)
            for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
                for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                    if (b->GetType() != b2_staticBody || f->IsSensor()) continue;
                    if (b2TestOverlap(f->GetShape(), 0, zone->GetShape(), 0, b->GetTransform(),
                                      zone->GetBody()->GetTransform()))
                        ++listener.enters;
                    if (TouchOrOverlap(*f, *zone)) ++sameRuleEnters;
                }
        inside.assign(static_cast<size_t>(kVillagers * kZones), 0);
        for (size_t i = 0; i < crates.size(); ++i)
            crates[i]->GetFixtureList()->GetUserData().pointer = i + 1;
        for (size_t z = 0; z < zones.size(); ++z)
            zones[z]->GetUserData().pointer = z + 1;
        crateInside.assign(crates.size() * zones.size(), 0);
        villagerInside.assign(villagers.size() * zones.size(), 0);
        poses.resize(villagers.size() + crates.size());
    }

    void Step() {
        for (size_t i = 0; i < villagers.size(); ++i) {
            const b2Vec2 p = villagers[i]->GetPosition();
            const engine::Vector2 v =
                WalkVelocity(static_cast<int>(i), phases[i], direction, engine::Vector2{p.x, p.y});
            villagers[i]->SetLinearVelocity({v.x, v.y});
        }
        world.Step(kStep, 8, 3);
        // Kinematic villagers and static zones make no Box2D contacts: test them by hand.
        for (size_t v = 0; v < villagerShapes.size(); ++v) {
            b2Fixture* walker = villagerShapes[v];
            for (size_t z = 0; z < zones.size(); ++z) {
                const bool now =
                    b2TestOverlap(walker->GetAABB(0), zones[z]->GetAABB(0)) &&
                    b2TestOverlap(walker->GetShape(), 0, zones[z]->GetShape(), 0,
                                  walker->GetBody()->GetTransform(), zones[z]->GetBody()->GetTransform());
                char& was = inside[v * zones.size() + z];
                if (now != (was != 0)) (now ? listener.enters : listener.exits) += 1;
                was = now;
            }
        }
        // Poses read for drawing, as a game does every frame.
        size_t k = 0;
        for (b2Body* body : villagers)
            poses[k++] = {body->GetPosition(), body->GetAngle()};
        for (b2Body* body : crates)
            poses[k++] = {body->GetPosition(), body->GetAngle()};
        benchmark::DoNotOptimize(poses.data());
        elapsed += kStep;
        while (elapsed >= kHourSeconds) {
            elapsed -= kHourSeconds;
            direction = -direction;
        }
    }
    int Enters() const { return listener.enters; }
    int Exits() const { return listener.exits; }

    // After a step, untimed: who is in which zone by the engine's rule. Crates can be in a zone only
    // where Box2D keeps a contact; villagers are looked at by hand.
    void CountByTheEnginesRule() {
        crateNow.assign(crateInside.size(), 0);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            b2Fixture* a = c->GetFixtureA();
            b2Fixture* b = c->GetFixtureB();
            if (a->IsSensor() == b->IsSensor()) continue;
            b2Fixture* zone = a->IsSensor() ? a : b;
            b2Fixture* crate = a->IsSensor() ? b : a;
            if (TouchOrOverlap(*zone, *crate))
                crateNow[(crate->GetUserData().pointer - 1) * zones.size() + zone->GetUserData().pointer -
                         1] = 1;
        }
        Tally(crateInside, crateNow);
        villagerNow.assign(villagerInside.size(), 0);
        for (size_t v = 0; v < villagerShapes.size(); ++v)
            for (size_t z = 0; z < zones.size(); ++z)
                villagerNow[v * zones.size() + z] = TouchOrOverlap(*zones[z], *villagerShapes[v]);
        Tally(villagerInside, villagerNow);
    }
    int SameRuleEnters() const { return sameRuleEnters; }
    int SameRuleExits() const { return sameRuleExits; }

private:
    void Tally(std::vector<char>& was, const std::vector<char>& now) {
        for (size_t i = 0; i < was.size(); ++i) {
            if (now[i] && !was[i]) ++sameRuleEnters;
            if (!now[i] && was[i]) ++sameRuleExits;
            was[i] = now[i];
        }
    }

    struct Pose {
        b2Vec2 position;
        float angle;
    };
    b2World world;
    ZoneListener listener;
    std::vector<b2Body*> villagers;
    std::vector<b2Fixture*> villagerShapes;
    std::vector<float> phases;
    std::vector<b2Body*> crates;
    std::vector<b2Fixture*> zones;
    std::vector<char> inside;                                             // villager by zone
    std::vector<char> crateInside, crateNow, villagerInside, villagerNow; // by the engine's rule
    int sameRuleEnters = 0;
    int sameRuleExits = 0;
    std::vector<Pose> poses;
    float direction = 1.0f;
    float elapsed = 0.0f;
};

// Both villages built, then stepped turn about in chunks, so a change in the machine's load falls
// on both sides alike.
void VillageFrame(benchmark::State& state) {
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        auto ours = std::make_unique<EngineVillage>();
        const double engineBuild = Seconds(start);
        start = Clock::now();
        auto raw = std::make_unique<RawVillage>();
        const double rawBuild = Seconds(start);
        double engineSeconds = 0.0, rawSeconds = 0.0;
        std::vector<double> chunkRatios;
        for (int done = 0; done < kSteps; done += kChunk) {
            start = Clock::now();
            for (int i = 0; i < kChunk; ++i)
                ours->Step();
            const double engineChunk = Seconds(start);
            double rawChunk = 0.0;
            for (int i = 0; i < kChunk; ++i) {
                start = Clock::now();
                raw->Step();
                rawChunk += Seconds(start);
                raw->CountByTheEnginesRule();
            }
            engineSeconds += engineChunk;
            rawSeconds += rawChunk;
            chunkRatios.push_back(engineChunk / rawChunk);
        }
        state.counters["engine_frame_us"] = engineSeconds / kSteps * 1e6;
        state.counters["raw_frame_us"] = rawSeconds / kSteps * 1e6;
        state.counters["ratio"] = engineSeconds / rawSeconds;
        // Both sides run the same scene chunk by chunk, so each chunk's ratio is a fair sample; their
        // median shrugs off the moments another program takes the machine.
        state.counters["median_chunk_ratio"] = Median(chunkRatios);
        state.counters["engine_build_ms"] = engineBuild * 1e3;
        state.counters["raw_build_ms"] = rawBuild * 1e3;
        state.counters["engine_enters"] = ours->Enters();
        state.counters["engine_exits"] = ours->Exits();
        state.counters["raw_enters"] = raw->Enters();
        state.counters["raw_exits"] = raw->Exits();
        state.counters["raw_engine_rule_enters"] = raw->SameRuleEnters();
        state.counters["raw_engine_rule_exits"] = raw->SameRuleExits();
        state.counters["counts_agree"] =
            ours->Enters() == raw->SameRuleEnters() && ours->Exits() == raw->SameRuleExits();
    }
}
BENCHMARK(VillageFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
