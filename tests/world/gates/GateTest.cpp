/*
 * Sends a hero through gates that share one GateConnector. A gate registers its data there by id,
 * and connecting two gates either moves the hero to the target's arrival point at once or reports
 * a failure and keeps the transport pending until that id registers. Walking through a gate's two
 * areas or calling ActivateGate leads to the same connection. The last fixture adds a hub, which
 * answers the failure by loading the destination's scene, so that the gate created there completes
 * the move.
 */
#include "world/gates/Gate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/GameController.h"
#include "foundation/core/RoomData.h"
#include "foundation/core/SceneController.h"
#include "foundation/util/CollisionListener.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 50.0f;

// In these tests sceneName decides whether the hub loads anything: "Test" stands for the running
// scene and leads to no load, "Far" to an additive one.
std::shared_ptr<GateData> MakeGateData(const std::string& id, const std::string& sceneName) {
    auto room = std::make_shared<RoomData>();
    room->sceneName = sceneName;
    auto gate = std::make_shared<GateData>();
    gate->gateId = id;
    gate->roomData = room;
    return gate;
}

// A gate as content builds one: an outer area that arms it, an inner one that sends the hero, and an
// arrival point two units south.
Gate& BuildGate(engine::Object& root, std::shared_ptr<GateData> data, std::shared_ptr<GateData> target,
                std::shared_ptr<GateConnector> connector) {
    // Inactive until the data, connector, listeners and arrival point are set, so that the gate
    // does not come alive and register with its links missing.
    root.SetActive(false);
    auto area = [&root](const char* name, engine::Vector3 offset,
                        engine::Vector2 size) -> CollisionListener& {
        engine::Object& object = root.CreateChild(name);
        object.transform.SetLocalPosition(offset);
        object.AddComponent<engine::BoxCollider2D>().size = size;
        return object.AddComponent<CollisionListener>();
    };
    // Around the root, the outer area covers y from -1.5 to -0.5 and the inner one from 0.25 to
    // 0.75. They do not overlap, and the arrival point at -3 lies below both, so a hero who
    // arrives neither arms the gate nor passes it.
    CollisionListener& outer = area("Activator", {0.0f, -1.0f, 0.0f}, {2.0f, 1.0f});
    CollisionListener& inner = area("Listener", {0.0f, 0.5f, 0.0f}, {2.0f, 0.5f});
    engine::Object& spawn = root.CreateChild("Spawn");
    spawn.transform.SetLocalPosition({0.0f, -3.0f, 0.0f});
    Gate& gate = root.AddComponent<Gate>();
    gate.gateData = std::move(data);
    gate.connectedGate = std::move(target);
    gate.connector = std::move(connector);
    gate.gateActivatorListener = &outer;
    gate.gateListener = &inner;
    gate.spawnPoint = &spawn;
    root.SetActive(true);
    return gate;
}

class GateTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    std::shared_ptr<GateConnector> connector = std::make_shared<GateConnector>();
    std::vector<std::pair<std::string, std::string>> connected; // origin, destination
    std::vector<std::pair<std::string, std::string>> failed;
    // The tokens come after the connector they subscribe to and after the lists their callbacks
    // fill. Members are destroyed in reverse order, so the subscriptions end before the lists do.
    engine::Subscription connectedToken = connector->GatesConnected.Subscribe(
        [this](GateData& from, GateData& to) { connected.emplace_back(from.GateId(), to.GateId()); });
    engine::Subscription failedToken = connector->ConnectFailed.Subscribe(
        [this](GateData& from, GateData& to) { failed.emplace_back(from.GateId(), to.GateId()); });

    std::shared_ptr<GateData> west = MakeGateData("West", "Test");
    std::shared_ptr<GateData> east = MakeGateData("East", "Test");

    // The hero does not walk by himself, so a changed position comes from the test or from a gate.
    void SetUp() override { rig.movement->velocity = 0.0f; }
    void TearDown() override { SaveData::current(nullptr); }

    Gate& SpawnGate(const std::string& name, engine::Vector3 at, std::shared_ptr<GateData> data,
                    std::shared_ptr<GateData> target) {
        engine::Object& root = world.CreateObject(name);
        root.transform.SetPosition(at);
        Gate& gate = BuildGate(root, std::move(data), std::move(target), connector);
        // One frame for the gate to start; after it the gate is registered with the connector.
        world.StepFrames(1);
        return gate;
    }
    void PutHero(engine::Vector3 at) {
        rig.object->transform.SetPosition(at);
        // Moving the transform reports no contact by itself; the two frames let the physics notice
        // the overlap and the listeners react before the test looks.
        world.StepFrames(2);
    }
    engine::Vector3 HeroAt() const { return rig.object->transform.Position(); }
};

TEST_F(GateTest, InSceneGateMovesTheHeroInTheSameFrameWithoutAFailure) {
    SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, east);
    SpawnGate("EastGate", {10.0f, 0.0f, 0.0f}, east, west);
    ASSERT_EQ(connector->availableGates.size(), 2u);

    // No frame is stepped between this call and the checks, so the move has to happen inside
    // Connect. The target is EastGate's arrival point: (10, 0) plus (0, -3).
    connector->Connect(west, east, rig.object);
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
    EXPECT_FLOAT_EQ(HeroAt().y, -3.0f) << "he stands at the arrival point";
    EXPECT_TRUE(failed.empty());
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0], std::make_pair(std::string("West"), std::string("East")));
}

TEST_F(GateTest, TheHeroArmsTheGateInTheOuterAreaAndIsSentThroughTheInnerOne) {
    Gate& westGate = SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, east);
    Gate& eastGate = SpawnGate("EastGate", {10.0f, 0.0f, 0.0f}, east, west);
    EXPECT_FALSE(westGate.IsArmed());

    // Back and forth over the outer area only: armed, never sent.
    for (int i = 0; i < 3; ++i) {
        // At -1 the hero stands in the outer area, at -5 outside both. The gate is still armed
        // after the last round, so leaving the outer area does not disarm it.
        PutHero({-10.0f, -1.0f, 0.0f});
        PutHero({-10.0f, -5.0f, 0.0f});
    }
    EXPECT_TRUE(westGate.IsArmed());
    EXPECT_TRUE(connected.empty());
    EXPECT_FLOAT_EQ(HeroAt().x, -10.0f);

    // From -5 straight into the inner area: the arming from the rounds above is enough to send
    // him.
    PutHero({-10.0f, 0.5f, 0.0f});
    EXPECT_FALSE(westGate.IsArmed()) << "passing the inner area disarms the gate";
    EXPECT_EQ(connected.size(), 1u);
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
    EXPECT_FALSE(eastGate.IsArmed()) << "arriving does not send him back";
    // Five more frames without a second connection: the pair of gates does not pass him back and
    // forth.
    world.StepFrames(5);
    EXPECT_EQ(connected.size(), 1u);
}

TEST_F(GateTest, FromCodeTheHeroIsSentThroughTheLinkedGate) {
    Gate& westGate = SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, east);
    SpawnGate("EastGate", {10.0f, 0.0f, 0.0f}, east, west);
    // The gate was not armed and is given no object, so a call from code skips the areas and finds
    // the hero by itself.
    westGate.ActivateGate();
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
}

TEST_F(GateTest, AConnectionToAnUnregisteredGateCompletesWhenThatGateRegisters) {
    SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, east);
    PutHero({-10.0f, -5.0f, 0.0f});
    // The failure is announced once, and the connector keeps the origin, the awaited gate and the
    // object to move until the target turns up.
    connector->Connect(west, east, rig.object);
    EXPECT_TRUE(connected.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], std::make_pair(std::string("West"), std::string("East")));
    EXPECT_TRUE(connector->waitingForGate);
    EXPECT_FLOAT_EQ(HeroAt().x, -10.0f) << "he waits where he is";

    // Another gate registering is not the awaited one.
    SpawnGate("NorthGate", {0.0f, 10.0f, 0.0f}, MakeGateData("North", "Test"), west);
    EXPECT_TRUE(connector->waitingForGate);

    // Registering in its first frame, this gate finds itself awaited and finishes the move; no
    // second Connect is made.
    SpawnGate("EastGate", {10.0f, 0.0f, 0.0f}, east, west);
    EXPECT_FALSE(connector->waitingForGate);
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0].first, "West") << "the origin remembered at the failed connection";
    // Both are emptied after the move, so a later registration of the same id has nothing left to
    // complete.
    EXPECT_FALSE(connector->originGate);
    EXPECT_FALSE(connector->waitedGate);
}

TEST_F(GateTest, TheFirstRegistrationOfAnIdStaysAndDestroyingEitherCopyRemovesIt) {
    Gate& first = SpawnGate("EastGate", {10.0f, 0.0f, 0.0f}, east, west);
    // Another GateData object with the same id. The connector keys its map by id, so the entry
    // goes on pointing to the first object, east.
    std::shared_ptr<GateData> twin = MakeGateData("East", "Test");
    Gate& second = SpawnGate("EastTwin", {20.0f, 0.0f, 0.0f}, twin, west);
    ASSERT_EQ(connector->availableGates.at("East"), east);
    (void)first;

    // The second gate was never the one entered, yet its end clears the entry: removal goes by the
    // id, and the first gate, though still standing, is no longer listed.
    engine::Destroy(second.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(connector->availableGates.count("East"), 0u);
}

TEST_F(GateTest, ResetDataDropsSubscribersGatesAndThePendingTransport) {
    SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, east);
    connector->Connect(west, east, rig.object);
    connector->ResetData();
    EXPECT_FALSE(connector->GatesConnected.HasListeners());
    EXPECT_FALSE(connector->ConnectFailed.HasListeners());
    EXPECT_TRUE(connector->availableGates.empty());
    EXPECT_FALSE(connector->waitingForGate);
    EXPECT_FALSE(connector->objectToTransport);

    // Registers the very gate that was awaited. Had the pending transport survived the reset, this
    // call would complete it.
    connector->AddGate(east);
    EXPECT_FLOAT_EQ(HeroAt().x, 0.0f) << "nothing pending moves him after the reset";
}

TEST_F(GateTest, BrokenLinksAreReportedAndMoveNobody) {
    // A missing end is handled as a broken link and not as a failed connection: a warning is
    // logged, no failure is announced and nothing is left waiting, so no later gate can pick it
    // up.
    connector->Connect(west, nullptr, rig.object);
    connector->AddGate(nullptr);
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(connector->waitingForGate);
    EXPECT_GE(world.log.Count(engine::LogLevel::Warning), 2);
}

// The hub loads the destination scene additively; its gate registers there and completes the move.
class GateAcrossScenesTest : public GateTest {
protected:
    std::shared_ptr<GateData> far = MakeGateData("FarGate", "Far");
    GameController* hub = nullptr;
    SceneController* scenes = nullptr;

    void SetUp() override {
        GateTest::SetUp();
        // The builder runs when the scene is loaded, not here, so FarGate does not exist and
        // cannot register until the hub asks for "Far".
        world.runtime.Scenes().RegisterScene("Far", [this](engine::Scene& scene) {
            engine::Object& root = scene.CreateObject("FarGate");
            root.transform.SetPosition({50.0f, 50.0f, 0.0f});
            BuildGate(root, far, west, connector);
        });
        engine::Object& hubObject = world.CreateObject("Hub");
        // The hub gets its scene controller and the connector before it is activated, so both are
        // there when it starts and can react to a failed connection.
        hubObject.SetActive(false);
        scenes = &hubObject.AddComponent<SceneController>();
        hub = &hubObject.AddComponent<GameController>();
        hub->sceneController = scenes;
        hub->gateConnector = connector;
        hubObject.SetActive(true);
        world.StepFrames(1);
    }
};

TEST_F(GateAcrossScenesTest, TheDestinationSceneLoadsAndTheLateGateCompletesTheTransport) {
    SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, far);
    // First the outer area, then the inner one: without the arming, the second step would not send
    // him.
    PutHero({-10.0f, -1.0f, 0.0f});
    PutHero({-10.0f, 0.5f, 0.0f});
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(scenes->isLoading) << "the hub asked for the destination's scene";
    EXPECT_FLOAT_EQ(HeroAt().x, -10.0f);

    // Time for the load to finish. FarGate stands at (50, 50) with its arrival point three units
    // below, hence y = 47.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(scenes->isLoading);
    EXPECT_EQ(scenes->GetCurrentSceneName(), "Far");
    EXPECT_FLOAT_EQ(HeroAt().x, 50.0f);
    EXPECT_FLOAT_EQ(HeroAt().y, 47.0f);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0], std::make_pair(std::string("West"), std::string("FarGate")));
    EXPECT_EQ(connector->availableGates.count("West"), 0u) << "the old scene's gates left with it";
    EXPECT_EQ(connector->availableGates.count("FarGate"), 1u);
}

TEST_F(GateAcrossScenesTest, AGateOfTheActiveSceneThatIsNotRegisteredLoadsNothing) {
    SpawnGate("WestGate", {-10.0f, 0.0f, 0.0f}, west, east);
    // The missing gate belongs to the scene already running, so loading could not bring it; the
    // hub stays idle and the connector goes on waiting.
    connector->Connect(west, east, rig.object);
    EXPECT_FALSE(scenes->isLoading);
    EXPECT_TRUE(connector->waitingForGate) << "the transport stays pending";
    SpawnGate("EastGate", {10.0f, 0.0f, 0.0f}, east, west);
    EXPECT_FLOAT_EQ(HeroAt().x, 10.0f);
}

} // namespace
