/*
 * Checks that a hole filled by its own statue opens its door once, holds the hero only while the
 * sequence runs, and is remembered per save slot and per hole id. HoleRoom wires a whole room
 * around a HoleSwitch, and Arrive() raises the listener's event directly, so no real contact is
 * needed. The sequence then runs from the stored result through the statue swap and the shake to
 * the open door. A test's rooms share one CompletedQuestsData, while the filled state follows
 * SaveData::current(), which must therefore be set before a room is built.
 */
#include "tower/blocks/HoleSwitch.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/ui/Configurator.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/CompletedQuestsData.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/GroundHole.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// One hole with its statue, connector, door and looks, built as a room builds it.
struct HoleRoom {
    HoleRoom(TestWorld& world, std::shared_ptr<CompletedQuestsData> quests, const std::string& id) {
        engine::Object& root = world.CreateObject("Hole");
        // The root is inactive while the pieces are made and wired, so the switch first becomes
        // active with its references, record id and looks in place.
        root.SetActive(false);
        door = &root.CreateChild("Door").AddComponent<Door>();
        door->doorObject = &root.CreateChild("DoorShut");
        hole = &root.AddComponent<GroundHole>();
        Configurator& looks = root.AddComponent<Configurator>();
        inside = &root.CreateChild("InsideLook");
        Configurator::WindowConfiguration in;
        in.configID = GroundHole::Inside;
        in.objectsToEnable = {inside};
        Configurator::WindowConfiguration out;
        out.configID = GroundHole::Outside;
        out.objectsToDisable = {inside};
        looks.windowConfigurations = {in, out};
        hole->holeConfigurator = engine::Ref<Configurator>(&looks);
        jump = &root.CreateChild("JumpCollider");
        hole->jumpColliders = {jump};
        statue = &root.CreateChild("Statue");
        connector = &statue->CreateChild("Connector").AddComponent<engine::BoxCollider2D>();
        // A collider that is not the switch's connector, used to show that a foreign arrival is
        // ignored.
        other = &root.CreateChild("Crate").AddComponent<engine::BoxCollider2D>();
        set = &root.CreateChild("StatueInHole");
        set->transform.SetPosition({0.0f, -2.0f, 0.0f});
        engine::Object& trigger = root.CreateChild("HoleTrigger");
        trigger.transform.SetPosition({20.0f, 0.0f, 0.0f}); // away from the pieces: arrivals are the test's
        trigger.AddComponent<engine::BoxCollider2D>();
        listener = &trigger.AddComponent<CollisionListener>();
        listener->getAllCollisions = true;
        solid = &root.AddComponent<engine::BoxCollider2D>();
        focus = &root.CreateChild("DoorCamera");
        shake = &root.CreateChild("Shake");
        HoleSwitch& hs = root.AddComponent<HoleSwitch>();
        hs.incrustedStatue = set;
        hs.targetStatue = statue;
        hs.switchConnector = &connector->GetObject();
        hs.collider = engine::Ref<engine::Collider2D>(solid);
        hs.camDoorFocus = focus;
        hs.shakingCamera = shake;
        hs.door = engine::Ref<Door>(door);
        hs.completedQuestsData = std::move(quests);
        hs.collisionListener = engine::Ref<CollisionListener>(listener);
        hs.groundHole = engine::Ref<GroundHole>(hole);
        hs.recordId = id;
        switcher = &hs;
        root.SetActive(true);
        // The switch settles its starting state, fresh or already filled, by the end of this
        // frame; callers inspect the room straight after construction.
        world.StepFrames(1);
    }
    void Arrive(engine::Collider2D& collider) const { listener->TriggerEnter.Invoke(collider); }
    // An open door is one whose shut object has been switched off, so this reads the object and
    // not a flag of the door.
    bool DoorShut() const { return door->doorObject->ActiveSelf(); }

    Door* door = nullptr;
    GroundHole* hole = nullptr;
    HoleSwitch* switcher = nullptr;
    CollisionListener* listener = nullptr;
    engine::Object* inside = nullptr;
    engine::Object* jump = nullptr;
    engine::Object* statue = nullptr;
    engine::Object* set = nullptr;
    engine::Object* focus = nullptr;
    engine::Object* shake = nullptr;
    engine::BoxCollider2D* connector = nullptr;
    engine::BoxCollider2D* other = nullptr;
    engine::BoxCollider2D* solid = nullptr;
};

class HoleSwitchTest : public ::testing::Test {
protected:
    TestWorld world;
    TowerRig rig{world};
    std::shared_ptr<CompletedQuestsData> quests = std::make_shared<CompletedQuestsData>();
};

TEST_F(HoleSwitchTest, OnlyItsOwnConnectorFillsTheHoleAndTheDoorOpensAfterTheShake) {
    HoleRoom room(world, quests, "holeSwitch.test");
    EXPECT_TRUE(room.DoorShut());
    EXPECT_TRUE(room.statue->ActiveSelf());
    EXPECT_FALSE(room.set->ActiveSelf());
    EXPECT_FALSE(room.solid->Enabled());
    room.Arrive(*room.other);
    EXPECT_FALSE(room.switcher->IsDone());
    EXPECT_TRUE(room.jump->ActiveSelf());

    room.Arrive(*room.connector);
    EXPECT_TRUE(room.switcher->IsDone()); // stored before the sequence ends
    EXPECT_TRUE(quests->IsQuestCompleted(HoleSwitch::QuestId));
    EXPECT_FALSE(room.jump->ActiveSelf());
    EXPECT_TRUE(rig.Holds(HoleSwitch::HeroKey));
    // Counted from the contact: at 0.7 s the statue is swapped and the shake is on, at 2.2 s the
    // shake is over and the door's sound has played, at 3.8 s the door is open and the hero is
    // free.
    world.StepSeconds(0.7f);
    EXPECT_TRUE(room.set->ActiveSelf());
    EXPECT_FALSE(room.statue->ActiveSelf());
    EXPECT_TRUE(room.shake->ActiveSelf());
    EXPECT_TRUE(room.solid->Enabled());
    world.StepSeconds(1.5f); // shake over, the door in view and opening
    EXPECT_FALSE(room.shake->ActiveSelf());
    EXPECT_TRUE(room.focus->ActiveSelf());
    EXPECT_EQ(rig.Played(Door::OpenSound), 1);
    world.StepSeconds(1.6f);
    EXPECT_FALSE(room.DoorShut());
    EXPECT_FALSE(room.focus->ActiveSelf());
    EXPECT_FALSE(rig.Holds(HoleSwitch::HeroKey));
    room.door->Close();
    EXPECT_FALSE(room.DoorShut()); // open for good
}

// A statue settling in its hole touches the trigger more than once; the door opens once.
TEST_F(HoleSwitchTest, TheConnectorsLaterContactsStartNoSecondSequence) {
    HoleRoom room(world, quests, "holeSwitch.test");
    room.Arrive(*room.connector);
    // The second contact falls early in the running sequence. The 4 s that follow outlast a full
    // run of about 3.8 s, so a second run would show as another door sound or as a hero still
    // held.
    world.StepSeconds(0.2f);
    room.Arrive(*room.connector);
    world.StepSeconds(4.0f);
    EXPECT_EQ(rig.Played(Door::OpenSound), 1);
    EXPECT_FALSE(rig.Holds(HoleSwitch::HeroKey));
}

TEST_F(HoleSwitchTest, ALeftRoomGivesTheHeroBack) {
    HoleRoom room(world, quests, "holeSwitch.test");
    room.Arrive(*room.connector);
    // At this point the sequence is still holding the hero, so the release has to come from
    // switching the switch's object off.
    world.StepSeconds(0.5f);
    room.switcher->GetObject().SetActive(false);
    EXPECT_FALSE(rig.Holds(HoleSwitch::HeroKey));
}

// The filled hole lives in the slot's own save: another slot played in the same run starts with
// the statue free, though the run's completed-quest set still holds the id.
TEST_F(HoleSwitchTest, AFilledHoleIsKeptPerSlotAndPerHole) {
    {
        // The inner scope ends only the struct of pointers. It has no destructor that removes
        // anything, so the first room's objects stay in the world beside the rooms built later.
        HoleRoom first(world, quests, "holeSwitch.first");
        first.Arrive(*first.connector);
        world.StepSeconds(3.5f);
    }
    // A copy by value, taken once the first hole is filled, because the current save is replaced
    // in the loop below.
    std::shared_ptr<SaveData> slotOne = std::make_shared<SaveData>(SaveData::current());
    const struct {
        const char* name;
        bool sameSlot;
        const char* id;
        bool filled;
    } cases[] = {
        {"the same hole, back in its slot", true, "holeSwitch.first", true},
        {"another hole of the same slot", true, "holeSwitch.second", false},
        {"the same hole in a fresh slot", false, "holeSwitch.first", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own copy of the slot, or an empty save, so what one room writes
        // cannot reach the next case.
        SaveData::current(test.sameSlot ? std::make_shared<SaveData>(*slotOne)
                                        : std::make_shared<SaveData>());
        HoleRoom room(world, quests, test.id);
        EXPECT_EQ(room.switcher->IsDone(), test.filled);
        EXPECT_EQ(room.DoorShut(), !test.filled);
        // A filled hole comes back finished after one frame: the door is open and locked, the
        // statue is in place and the door camera stays off, with no replay of the sequence.
        EXPECT_EQ(room.door->locked, test.filled);
        EXPECT_EQ(room.set->ActiveSelf(), test.filled);
        EXPECT_EQ(room.statue->ActiveSelf(), !test.filled);
        EXPECT_EQ(room.jump->ActiveSelf(), !test.filled);
        // With its trigger object switched off, a filled hole gets no further arrivals from the
        // scene.
        EXPECT_EQ(room.listener->GetObject().ActiveSelf(), !test.filled);
        EXPECT_FALSE(room.focus->ActiveSelf());
    }
    EXPECT_TRUE(quests->IsQuestCompleted(HoleSwitch::QuestId));
}

} // namespace
