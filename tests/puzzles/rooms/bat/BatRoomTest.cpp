/*
 * Runs the bat room's sound pieces and its controller in a small test world. The first fixture
 * builds stones and receivers and feeds them hits through the particle systems' collision reports,
 * then lets time pass to see echoes start and die away. The second builds the whole room, where a
 * receiver that lights raises an event, the event asks the controller to check that chamber, and
 * the controller opens a door, holds the hero or shows the reward. Saved records have to be in
 * place before the room is switched on, because they decide how it starts.
 */
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "puzzles/rooms/bat/BatPuzzleController.h"
#include "puzzles/rooms/bat/SoundEmitterPuzzle.h"
#include "puzzles/rooms/bat/SoundParticlesCollision.h"
#include "puzzles/rooms/bat/SoundReceiver.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Side = BatEcho::Side;
using Emitters = BatEcho::Emitters;

// Stones with their four emitters and receivers, in a world of their own; the sender's emitters
// report hits through their particle systems as the room's scene does.
class SoundFixture : public ::testing::Test {
protected:
    // Builds a stone that is switched on only when its flag and all four emitters are wired, so
    // that it never wakes half made. The frame stepped at the end lets it start before a test
    // touches it.
    SoundEmitterPuzzle& Stone(const std::string& name, engine::Vector3 at, bool always = false) {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& object = world.CreateObject(name);
        object.transform.SetPosition(at);
        object.SetActive(false);
        SoundEmitterPuzzle& stone = object.AddComponent<SoundEmitterPuzzle>();
        stone.isAlwaysActive = always;
        // The index of each child is the number of its Side, which is how Way finds the emitter
        // again.
        for (int i = 0; i < 4; ++i) {
            engine::Object& holder = object.CreateChild("Sound" + std::to_string(i));
            engine::ParticleSystem& sound = holder.AddComponent<engine::ParticleSystem>();
            // The systems are set to play by themselves, so a plain stone that reads silent is not
            // merely one whose emitters nobody started.
            sound.playOnAwake = true;
            holder.AddComponent<SoundParticlesCollision>();
            stone.soundDir[static_cast<std::size_t>(i)] = engine::Ref<engine::ParticleSystem>(&sound);
        }
        object.SetActive(true);
        world.runtime.EndBuild();
        world.StepFrames(1);
        return stone;
    }
    // The frame after the build lets the receiver start before the first hit reaches it.
    SoundReceiver& Receiver(const std::string& name) {
        world.runtime.BeginBuild(&world.TestScene());
        SoundReceiver& receiver = world.CreateObject(name).AddComponent<SoundReceiver>();
        world.runtime.EndBuild();
        world.StepFrames(1);
        return receiver;
    }
    // A bare object with neither a stone nor a receiver on it: something the sound can end on that
    // does not answer.
    engine::Object& Wall() {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& wall = world.CreateObject("Wall");
        world.runtime.EndBuild();
        return wall;
    }
    // Uses the side as an index into the stone's emitters and follows the reference unchecked, so
    // the stone must come from Stone, which fills all four.
    static engine::ParticleSystem& Way(SoundEmitterPuzzle& stone, Side side) {
        return *stone.soundDir[static_cast<std::size_t>(side)].Get();
    }
    // Reads the emitters in the order up, down, left, right, the same order as the literals the
    // tests compare with.
    static Emitters On(const SoundEmitterPuzzle& stone) {
        return {stone.EmitterOn(Side::Up), stone.EmitterOn(Side::Down), stone.EmitterOn(Side::Left),
                stone.EmitterOn(Side::Right)};
    }

    // Fifty frames a second, so a step of 0.1 seconds is five frames.
    TestWorld world{1.0f / 50.0f};
};

TEST_F(SoundFixture, AStoneWokenBySoundEchoesEverywhereButBackTowardsTheSender) {
    struct Case {
        std::string behaviour;
        engine::Vector3 stoneAt;
        Emitters on;
    };
    // The sender stands at the origin.
    const Case cases[] = {
        {"a stone to the right of the source echoes up, down and right", {3.0f, 0.0f, 0.0f}, {1, 1, 0, 1}},
        {"a stone to the left echoes up, down and left", {-3.0f, 0.0f, 0.0f}, {1, 1, 1, 0}},
        {"a stone straight above echoes every way but down", {0.0f, 4.0f, 0.0f}, {1, 0, 1, 1}},
        {"a stone straight below echoes every way but up", {0.0f, -4.0f, 0.0f}, {0, 1, 1, 1}},
        {"a stone level within the threshold stays silent", {0.4f, 0.0f, 0.0f}, {0, 0, 0, 0}},
    };
    SoundEmitterPuzzle& source = Stone("Source", {}, true);
    for (const Case& c : cases) {
        // Each case gets a new stone, since one that still echoes would ignore the next hit. It is
        // destroyed at the end of the turn, with a frame to let it go.
        SoundEmitterPuzzle& stone = Stone("Stone", c.stoneAt);
        ASSERT_EQ(On(stone), (Emitters{0, 0, 0, 0})) << "a stone starts silent";
        // The hit comes from the right-hand emitter in every case, even for a stone on the left or
        // above. What the stone leaves out follows from where the two stand, not from which
        // emitter reported.
        Way(source, Side::Right).ReportCollision(stone.GetObject());
        world.StepFrames(1);
        EXPECT_EQ(On(stone), c.on) << c.behaviour;
        world.runtime.Destroy(stone.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(SoundFixture, ASourceAlwaysSoundsAndAnEchoingStoneIsNotWokenAgain) {
    SoundEmitterPuzzle& source = Stone("Source", {}, true);
    EXPECT_EQ(On(source), (Emitters{1, 1, 1, 1}));
    source.DeactivateEmitter();
    source.ActivateEmittersExceptUp();
    EXPECT_EQ(On(source), (Emitters{1, 1, 1, 1})) << "an always-active source ignores both";
    // IsEmitting tells of an echo in progress, so it is false for a source although all four of
    // its emitters sound.
    EXPECT_FALSE(source.IsEmitting());

    SoundEmitterPuzzle& stone = Stone("Stone", {3.0f, 0.0f, 0.0f});
    stone.ActivateEmittersExceptLeft();
    stone.ActivateEmittersExceptUp(); // sound from elsewhere while it echoes
    // Had the second call been obeyed, up would be shut and left open.
    EXPECT_EQ(On(stone), (Emitters{1, 1, 0, 1}));
    stone.DeactivateEmitter();
    EXPECT_EQ(On(stone), (Emitters{0, 0, 0, 0}));
    stone.DeactivateEmitter(); // silent already: nothing
    stone.ActivateAllEmitters();
    // Once silent, the stone can be woken again, here with no side left out.
    EXPECT_EQ(On(stone), (Emitters{1, 1, 1, 1}));
}

TEST_F(SoundFixture, AnEchoFallsSilentASecondAfterTheLastSoundReachedIt) {
    SoundEmitterPuzzle& source = Stone("Source", {}, true);
    SoundEmitterPuzzle& stone = Stone("Stone", {3.0f, 0.0f, 0.0f});
    // Ten hits 0.15 seconds apart: no gap comes near a second, so the echo should not break off in
    // between.
    for (int i = 0; i < 10; ++i) { // the sound keeps arriving for a second and a half
        Way(source, Side::Right).ReportCollision(stone.GetObject());
        world.StepSeconds(0.15f);
    }
    EXPECT_TRUE(stone.IsEmitting());
    // The loop ended 0.15 seconds after the last hit, so this makes about 0.85 seconds of silence,
    // and the 0.3 below brings it to about 1.15, past the limit.
    world.StepSeconds(0.7f);
    EXPECT_TRUE(stone.IsEmitting()) << "still within the second after the last hit";
    world.StepSeconds(0.3f);
    EXPECT_FALSE(stone.IsEmitting());
}

// The stone slid out of the sound's way: the sound now ends on a wall behind it. Forgetting the
// stone when the wall is hit would leave it echoing for good.
TEST_F(SoundFixture, AStoneTheSoundLeftForSomethingElseStillFallsSilent) {
    SoundEmitterPuzzle& source = Stone("Source", {}, true);
    SoundEmitterPuzzle& stone = Stone("Stone", {3.0f, 0.0f, 0.0f});
    engine::Object& wall = Wall();
    Way(source, Side::Right).ReportCollision(stone.GetObject());
    world.StepFrames(1);
    // The same emitter goes on reporting hits for 1.5 seconds, but on the wall. They must neither
    // renew the stone's echo nor stop its time from running out.
    for (int i = 0; i < 15; ++i) {
        Way(source, Side::Right).ReportCollision(wall);
        world.StepSeconds(0.1f);
    }
    EXPECT_FALSE(stone.IsEmitting());
}

TEST_F(SoundFixture, AReceiverLightsOnceAndGoesDarkASecondAfterItsLastHitWithoutAnEvent) {
    SoundEmitterPuzzle& source = Stone("Source", {}, true);
    SoundReceiver& receiver = Receiver("Receiver");
    int lit = 0;
    receiver.eventWhenActivated.AddListener([&lit] { ++lit; });
    // Five hits in half a second raise the event once: those that reach a lit receiver only keep
    // it lit.
    for (int i = 0; i < 5; ++i) {
        Way(source, Side::Up).ReportCollision(receiver.GetObject());
        world.StepSeconds(0.1f);
    }
    EXPECT_TRUE(receiver.isActivated);
    EXPECT_EQ(lit, 1);
    engine::Object& wall = Wall();
    Way(source, Side::Up).ReportCollision(wall); // the sound now stops short of it
    // With the 0.1 seconds after the last hit this makes 1.3 seconds, well past the one second a
    // receiver stays lit.
    world.StepSeconds(1.2f);
    EXPECT_FALSE(receiver.isActivated);
    EXPECT_EQ(lit, 1);
    receiver.ActivateReceiver();
    // The receiver had gone dark, so lighting it raises the event anew; putting it out below
    // raises none.
    EXPECT_EQ(lit, 2);
    receiver.DeactivateReceiver();
    EXPECT_FALSE(receiver.isActivated);
    EXPECT_EQ(lit, 2);
}

// The room controller with its six receivers, two doors, a highlight camera, item and coin.
class BatRoomTest : public ::testing::Test {
protected:
    // The save keeper and the records made by the tests must both use this number, or the room
    // would not find its record.
    static constexpr int Room = 16;

    // Builds a fresh room from the given records and may be called again within a test. The old
    // rig goes first because it was built on the old world, which the next line destroys.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 50.0f);
        // The setup works through r, because rig is not assigned until the constructor has
        // returned.
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            engine::Object& roomObject = r.CreateHidden("BatRoom");
            save = &TowerRig::AddSaveKeeper(roomObject, Room, "BatPuzzle");
            room = &roomObject.AddComponent<BatPuzzleController>();
            room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
            engine::Object& camera = r.CreateHidden("Camera");
            room->highlightCamera = engine::Ref<engine::Object>(&camera);
            // The door counts as shut while its child is active. The two doors stand at x -7 and
            // 7, so the camera's position tells which one is being shown.
            auto door = [&](const char* name, float x) {
                engine::Object& root = r.CreateObject(name);
                root.transform.SetPosition({x, 5.0f, 0.0f});
                engine::Object& shut = root.CreateChild("Shut");
                Door& d = root.AddComponent<Door>();
                d.doorObject = engine::Ref<engine::Object>(&shut);
                d.doorObjects = {engine::Ref<engine::Object>(&shut)};
                return engine::Ref<Door>(&d);
            };
            room->doorFistRoom = door("FirstDoor", -7.0f);
            room->doorSecondRoom = door("SecondDoor", 7.0f);
            // Receivers 0 and 1 belong to the first chamber, 2 and 3 to the second, 4 and 5 to the
            // third.
            for (int i = 0; i < 6; ++i) {
                receivers[i] = &r.CreateObject("Receiver").AddComponent<SoundReceiver>();
                // A chamber is checked only when one of its receivers lights, so a pair is noticed
                // by whichever of the two lights last.
                receivers[i]->eventWhenActivated.AddListener([this, i] {
                    if (i < 2)
                        room->CheckFirstRoomCompleted();
                    else if (i < 4)
                        room->CheckSecondRoomCompleted();
                    else
                        room->CheckThirdRoomCompleted();
                });
            }
            room->leftReceiverFirstRoom = engine::Ref<SoundReceiver>(receivers[0]);
            room->rightReceiverFirstRoom = engine::Ref<SoundReceiver>(receivers[1]);
            room->leftReceiverSecondRoom = engine::Ref<SoundReceiver>(receivers[2]);
            room->rightReceiverSecondRoom = engine::Ref<SoundReceiver>(receivers[3]);
            room->leftReceiverThirdRoom = engine::Ref<SoundReceiver>(receivers[4]);
            room->rightReceiverThirdRoom = engine::Ref<SoundReceiver>(receivers[5]);
            engine::Object& item = r.CreateHidden("Item");
            engine::Object& coin = r.CreateHidden("Coin");
            room->item = engine::Ref<engine::Object>(&item);
            room->coin = engine::Ref<engine::Object>(&coin);
            // Switched on last, when every reference is set and the records are in place.
            roomObject.SetActive(true);
        });
        world->StepSeconds(0.6f); // the hero is taken half a second after the start
    }
    // A reference that is empty counts as not shown.
    bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }
    // An empty door reference reads as shut, so a missing door cannot pass for an open one.
    bool DoorOpen(const engine::Ref<Door>& door) const { return door && !door->doorObject->ActiveSelf(); }

    // Declared before the rig, so that it is destroyed after it.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    // These point into the current world and are set anew by each Build; do not keep a copy across
    // one.
    SavePuzzleController* save = nullptr;
    BatPuzzleController* room = nullptr;
    SoundReceiver* receivers[6] = {};
};

TEST_F(BatRoomTest, AChamberOpensOnlyWithBothReceiversLitAndOnceUnderATwoSecondView) {
    Build();
    receivers[0]->ActivateReceiver();
    world->StepSeconds(1.0f);
    EXPECT_FALSE(DoorOpen(room->doorFistRoom)) << "one receiver opens nothing";
    receivers[0]->DeactivateReceiver();
    receivers[1]->ActivateReceiver();
    world->StepSeconds(1.0f);
    EXPECT_FALSE(DoorOpen(room->doorFistRoom)) << "lit one after the other is not together";

    // Receiver 1 is still lit from the step above, so this completes the pair.
    receivers[0]->ActivateReceiver();
    world->StepFrames(1);
    EXPECT_TRUE(rig->hero->controlsStopped);
    EXPECT_TRUE(Shown(room->highlightCamera));
    // The camera takes the door's x but keeps a depth of its own.
    EXPECT_FLOAT_EQ(room->highlightCamera->transform.Position().x, -7.0f);
    EXPECT_FLOAT_EQ(room->highlightCamera->transform.Position().z, BatPuzzleController::CameraDepth);
    world->StepSeconds(1.0f);
    EXPECT_TRUE(DoorOpen(room->doorFistRoom));
    EXPECT_FALSE(DoorOpen(room->doorSecondRoom));
    // About 2.1 seconds after the pair lit, so the two-second view is over.
    world->StepSeconds(1.1f);
    EXPECT_FALSE(Shown(room->highlightCamera));
    EXPECT_FALSE(rig->hero->controlsStopped);

    receivers[0]->DeactivateReceiver();
    // Lighting it raises the event and the check runs again with both lit, yet the chamber has
    // already answered once.
    receivers[0]->ActivateReceiver(); // the pair lit again
    world->StepFrames(1);
    EXPECT_FALSE(Shown(room->highlightCamera));
    EXPECT_FALSE(rig->hero->controlsStopped);
    EXPECT_EQ(world->log.Count("Bat room: the first chamber's door opens"), 1);
}

TEST_F(BatRoomTest, TwoDoorViewsTogetherGiveZadHisLegsBackOnlyWhenTheLastEnds) {
    Build();
    receivers[0]->ActivateReceiver();
    receivers[1]->ActivateReceiver();
    world->StepSeconds(1.0f);
    receivers[2]->ActivateReceiver();
    receivers[3]->ActivateReceiver();
    // The first view runs from 0 to 2 seconds and the second from 1 to 3. This is 2.5, when an end
    // of the first view that freed the hero outright would show; the step below reaches 3.1.
    world->StepSeconds(1.5f);
    EXPECT_TRUE(rig->hero->controlsStopped) << "the second view still runs";
    EXPECT_TRUE(Shown(room->highlightCamera));
    world->StepSeconds(0.6f);
    EXPECT_FALSE(rig->hero->controlsStopped);
    EXPECT_TRUE(DoorOpen(room->doorSecondRoom));
}

TEST_F(BatRoomTest, LeavingTheRoomDuringADoorViewGivesZadBackHisLegs) {
    Build();
    receivers[0]->ActivateReceiver();
    receivers[1]->ActivateReceiver();
    world->StepFrames(1);
    ASSERT_TRUE(rig->hero->controlsStopped);
    // No frame is stepped after this: the hero must be freed and the camera hidden within the call
    // itself, as a room switched off has no later update to do it in.
    room->GetObject().SetActive(false);
    EXPECT_FALSE(rig->hero->controlsStopped);
    EXPECT_FALSE(Shown(room->highlightCamera));
}

TEST_F(BatRoomTest, TheThirdChamberSolvesTheRoomOnceAndPaysItemOrCoin) {
    struct Case {
        std::string behaviour;
        std::vector<TowerQuestSaveData> records;
        bool item, coin;
    };
    const Case cases[] = {
        {"a first solve shows the reward", {}, true, false},
        {"solved and taken before: the coin", {TowerRig::Record(Room, "BatPuzzle", 1, 0, 1)}, false, true},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the log counts start from nothing.
        Build(c.records);
        receivers[4]->ActivateReceiver();
        receivers[5]->ActivateReceiver();
        world->StepFrames(1);
        EXPECT_EQ(Shown(room->item), c.item) << c.behaviour;
        EXPECT_EQ(Shown(room->coin), c.coin) << c.behaviour;
        // One record in both cases: a solve adds it when there is none and otherwise updates the
        // one already there.
        ASSERT_EQ(rig->Records().size(), 1u) << c.behaviour;
        EXPECT_EQ(rig->Records()[0].IsItDone, 1) << c.behaviour;
        // Puts one receiver out and lights it again, so the third chamber is checked a second
        // time; the log must still hold a single solve.
        receivers[5]->DeactivateReceiver();
        receivers[5]->ActivateReceiver();
        world->StepFrames(1);
        EXPECT_EQ(world->log.Count("Bat room: the third chamber is solved"), 1) << c.behaviour;
        world->log.Clear();
    }
}

TEST_F(BatRoomTest, ARestoredRoomOpensBothDoorsAndShowsTheRewardOnlyWhileNotTaken) {
    struct Case {
        std::string behaviour;
        TowerQuestSaveData record;
        bool open, item;
    };
    // The first number after the name says whether the room is solved and the last whether the
    // reward was taken. Only solved and not taken, 1 and 0, restores the open doors.
    const Case cases[] = {
        {"solved, reward waiting: doors open, reward shown", TowerRig::Record(Room, "BatPuzzle", 1, 0, 0),
         true, true},
        {"solved, reward taken: plays as new", TowerRig::Record(Room, "BatPuzzle", 1, 0, 1), false, false},
        {"not solved: plays as new", TowerRig::Record(Room, "BatPuzzle", 0, 0, 0), false, false},
    };
    for (const Case& c : cases) {
        Build({c.record});
        EXPECT_EQ(DoorOpen(room->doorFistRoom), c.open) << c.behaviour;
        EXPECT_EQ(DoorOpen(room->doorSecondRoom), c.open) << c.behaviour;
        EXPECT_EQ(Shown(room->item), c.item) << c.behaviour;
        // The coin is paid for solving the room again, so no restored state shows it by itself.
        EXPECT_FALSE(Shown(room->coin)) << c.behaviour;
    }
}

} // namespace
