/*
 * Plays three helpers of the overworld on a BlockerRig: a bridge built in a timed scene, a one-way
 * door that remembers its unlocking in the save, and a component that switches another object off
 * and on. The bridge and the door are put together while inactive and then activated, so they
 * start with their links set. Time moves only when a test steps the world, at 20 frames a second,
 * and results are read from active flags, the hero's hold and the saved fields.
 */
#include "npc/villagers/BehavioursData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "tests/world/blockers/BlockerRig.h"
#include "tower/blocks/Door.h"
#include "world/blockers/BloquerJungleDoor.h"
#include "world/blockers/BridgeBlockerController.h"
#include "world/blockers/DeactivateGatesEnabled.h"
#include <gtest/gtest.h>

namespace {

class BlockerCompanionsTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    // The rig is built on the world and hero is bound to the rig's, so these three members must
    // keep their order.
    BlockerRig rig{world};
    PlayerController& hero = *rig.hero;

    // The current save is reached through a static call and outlives the fixture, so it is let go
    // here; otherwise a flag such as BeaverForestBridgeBuilt would reach the next test.
    void TearDown() override { SaveData::current(nullptr); }

    struct Bridge {
        BridgeBlockerController* bridge = nullptr;
        engine::Object* built = nullptr;
        engine::Object* broken = nullptr;
        engine::Object* blocking = nullptr;
        engine::Object* craftSpot = nullptr;
        engine::Object* talk = nullptr;
    };
    Bridge MakeBridge() {
        Bridge b;
        engine::Object& object = world.CreateObject("ForestBridge");
        object.SetActive(false);
        b.bridge = &object.AddComponent<BridgeBlockerController>();
        b.built = &object.CreateChild("Bridge");
        b.broken = &object.CreateChild("Broken");
        b.blocking = &object.CreateChild("Collider");
        // The parts start in the opposite state to an unbuilt bridge's: the built graphic is on
        // and the collider off. The checks after the start therefore prove that the bridge itself
        // switched them.
        b.blocking->SetActive(false);
        b.craftSpot = &object.CreateChild("CraftSpot");
        b.talk = &object.CreateChild("Talk");
        b.talk->SetActive(false);
        b.bridge->bridgeGraphicObject = b.built;
        b.bridge->brokenBridgeObject = b.broken;
        b.bridge->colliderObject = b.blocking;
        b.bridge->craftSpaceObject = b.craftSpot;
        b.bridge->npcInteractionSourece = b.talk;
        engine::Object& beaver = object.CreateChild("Beaver");
        NPCMainController& main = beaver.AddComponent<NPCMainController>();
        main.behaviours = &beaver.AddComponent<NPC_Behaviours>();
        main.behaviours->behaviourData = std::make_shared<BehavioursData>();
        // Two sets, because the finished bridge moves the beaver to set 1, which has to exist.
        main.behaviours->behaviourData->behaviourSets.resize(2);
        b.bridge->beaverController = &main;
        object.SetActive(true);
        world.StepFrames(1);
        return b;
    }
};

TEST_F(BlockerCompanionsTest, UnbuiltBridgeBlocksTheWayUntilItsCraftingBuildsIt) {
    Bridge b = MakeBridge();
    EXPECT_FALSE(b.built->ActiveSelf());
    EXPECT_TRUE(b.blocking->ActiveSelf());
    rig.hub->buildForestBridge.Invoke();
    SaveData::current().BeaverForestBridgeBuilt = 1; // the crafting sets it right after the event
    EXPECT_TRUE(hero.IsHeld(BridgeBlockerController::HeroKey));
    // By 1.6 s the bridge stands and the way is free. The hero's release, the craft spot and the
    // talk object are checked after 2.1 s more, 3.7 s from the event.
    world.StepSeconds(1.6f);
    EXPECT_TRUE(b.built->ActiveSelf());
    EXPECT_FALSE(b.blocking->ActiveSelf());
    world.StepSeconds(2.1f);
    EXPECT_FALSE(hero.IsHeld(BridgeBlockerController::HeroKey));
    EXPECT_FALSE(b.craftSpot->ActiveSelf());
    EXPECT_TRUE(b.talk->ActiveSelf());
    EXPECT_EQ(b.bridge->beaverController->behaviours->CurrentBehaviourSet(), 1);

    rig.hub->buildForestBridge.Invoke();
    EXPECT_FALSE(b.bridge->IsBuilding()) << "a built bridge is not built again";
}

TEST_F(BlockerCompanionsTest, BuiltBridgeIsShownFromTheSaveAndAnUnloadMidBuildFreesTheHero) {
    SaveData::current().BeaverForestBridgeBuilt = 1;
    Bridge saved = MakeBridge();
    EXPECT_TRUE(saved.built->ActiveSelf());
    EXPECT_FALSE(saved.broken->ActiveSelf());
    EXPECT_FALSE(saved.blocking->ActiveSelf());
    // The first bridge goes before the second is made, so that one bridge alone can answer the
    // hub's event below.
    world.runtime.Destroy(saved.bridge->GetObject());
    world.StepFrames(1);

    SaveData::current().BeaverForestBridgeBuilt = 0;
    Bridge b = MakeBridge();
    rig.hub->buildForestBridge.Invoke();
    // Cut at 0.5 s, well before the 1.6 s at which the test above expects the finished bridge. The
    // 1.2 s after the unload give the screen time to clear.
    world.StepSeconds(0.5f);
    world.runtime.Destroy(b.bridge->GetObject());
    world.StepSeconds(1.2f);
    EXPECT_FALSE(hero.IsHeld(BridgeBlockerController::HeroKey));
    EXPECT_TRUE(rig.Uncovered());
}

TEST_F(BlockerCompanionsTest, OneWayDoorStaysOpenAcrossLoadsOnceUnlocked) {
    struct Case {
        const char* name;
        bool caves;
        // A pointer to the save field of this door, so one loop can check both:
        // SaveData::current().*c.flag reads the caves flag in the first case and the jungle flag
        // in the second.
        int SaveData::*flag;
    };
    const Case cases[] = {
        {"caves door", true, &SaveData::isOneWayDoorCavesUnlocked},
        {"jungle door", false, &SaveData::isOneWayDoorJungleUnlocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs twice in a case and overwrites lever and slab, so that the checks after the second
        // call look at the new objects and not at the destroyed ones.
        auto make = [&](engine::Object*& lever, engine::Object*& slab) -> BloquerJungleDoor& {
            engine::Object& object = world.CreateObject(c.name);
            object.SetActive(false);
            BloquerJungleDoor& gate = object.AddComponent<BloquerJungleDoor>();
            gate.isItCavesOneWayDoor = c.caves;
            lever = &object.CreateChild("Lever");
            gate.interactionSourceLever = lever;
            Door& door = object.CreateChild("Door").AddComponent<Door>();
            slab = &door.GetObject().CreateChild("Slab");
            door.doorObject = slab;
            gate.doorToUnlock = &door;
            object.SetActive(true);
            world.StepFrames(1);
            return gate;
        };
        engine::Object* lever = nullptr;
        engine::Object* slab = nullptr;
        BloquerJungleDoor& gate = make(lever, slab);
        EXPECT_TRUE(slab->ActiveSelf());
        gate.UnlockDoor();
        EXPECT_FALSE(lever->ActiveSelf());
        EXPECT_EQ(SaveData::current().*c.flag, 1);
        EXPECT_EQ(rig.hours.Played(Door::OpenSound), 1);
        world.runtime.Destroy(gate.GetObject());
        world.StepFrames(1);

        BloquerJungleDoor& again = make(lever, slab);
        EXPECT_FALSE(slab->ActiveSelf()) << "open at once";
        EXPECT_FALSE(lever->ActiveSelf());
        // Still 1, the sound of the unlocking: the second load opened the door without adding
        // another.
        EXPECT_EQ(rig.hours.Played(Door::OpenSound), 1) << "without its sound";
        world.runtime.Destroy(again.GetObject());
        world.StepFrames(1);
        // Both cases use the same rig and expect a count of exactly one sound, so the jungle door
        // must begin with nothing left from the caves door.
        world.log.Clear();
    }
}

// Counts the activations its object runs.
class ActivationCounter final : public engine::Component {
public:
    int activations = 0;
    int deactivations = 0;

protected:
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
};

TEST_F(BlockerCompanionsTest, SwitchingOffReArmsTheDoorEnterObject) {
    engine::Object& doorEnter = world.CreateObject("DoorEnter");
    ActivationCounter& counter = doorEnter.AddComponent<ActivationCounter>();
    engine::Object& holder = world.CreateObject("Gates");
    holder.AddComponent<DeactivateGatesEnabled>().DoorEnterObject = &doorEnter;
    world.StepFrames(1);
    holder.SetActive(false);
    EXPECT_EQ(counter.deactivations, 1);
    // One activation from its creation and one from the re-arming, with a single deactivation
    // between them. The final active state alone would look the same if nothing had happened.
    EXPECT_EQ(counter.activations, 2);
    EXPECT_TRUE(doorEnter.ActiveSelf());
}

} // namespace
