/*
 * Drives the rooms in which a double mirrors the hero: the doorways to them, the mirrored walk,
 * the crates, phase loads, resets and what the save records. Enter loads a room, finds its double
 * and puts the hero on the spawn point; Walk and Named then move him and look objects up. The hub,
 * the hero and the save outlive a change of scene, which is why several tests leave a room halfway
 * and check what it left on him. The double belongs to the room, so twin is read only while that
 * room is loaded.
 */
#include "content/kit/WorldPieces.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/lucy/DarkZad.h"
#include "puzzles/rooms/lucy/LucyPuzzleController.h"
#include "puzzles/rooms/merlin/MerlinPuzzleController.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tests/content/DoorwayWalk.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class MirrorRoomsTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    // An ASSERT in here ends only this helper, not the test that called it. Callers therefore wrap
    // it in ASSERT_NO_FATAL_FAILURE, without which they would go on with a null twin.
    void Enter(const char* scene) {
        hub->currentSaveFileIndex = 1;
        EnterScene(scene, 0.6f);
        StartPlay();
        twin = world.runtime.FindObjectOfType<DarkZad>();
        ASSERT_NE(twin, nullptr);
        // Where the doorway from the floor's room sets him down: the start his double mirrors.
        engine::Object* spawn = Named("SpawnPoint");
        ASSERT_NE(spawn, nullptr);
        hero->GetObject().transform.SetPosition(spawn->transform.Position());
        // Two frames let the room take in the new position before a test measures from it.
        world.StepFrames(2);
    }

    // Holds the key for the given game time, then lets 0.2 seconds pass after the release so that
    // positions are read once the walk has ended.
    void Walk(engine::Key key, float seconds) {
        inject.PressKey(key);
        world.StepSeconds(seconds);
        inject.ReleaseKey(key);
        world.StepSeconds(0.2f);
    }

    // Any object of the name, shown or not.
    engine::Object* Named(const std::string& name) const {
        // Hidden objects are included because many checks concern phases and rewards that are
        // switched off. Objects queued for destruction count as gone. If several share the name
        // the first one wins, even a hidden one.
        for (engine::Object* object : world.runtime.AllObjects(true))
            if (object->name == name && !object->IsDestroyQueued()) return object;
        return nullptr;
    }

    engine::Vector3 HeroAt() const { return hero->GetObject().transform.Position(); }
    engine::Vector3 TwinAt() const { return twin->GetObject().transform.Position(); }

    DarkZad* twin = nullptr;
};

} // namespace

TEST_F(MirrorRoomsTest, EachRoomOfTheDoubleIsReachedFromItsFloorsRoomAndLeadsBack) {
    struct Case {
        const char* host;
        const char* hostDoor;
        const char* annex;
        const char* annexDoor;
        int floor;
    };
    const Case cases[] = {
        {content::CrowPuzzleScene, "DoorToLucyRoom", content::LucyPuzzleScene, "DoorToCrowRoom",
         content::CrowPuzzleRoomIndex},
        {content::CatLaserPuzzleScene, "DoorToMerlinRoom", content::MerlinPuzzleScene, "DoorToCatLaserRoom",
         content::CatLaserPuzzleRoomIndex},
    };
    engine::SceneManager& scenes = world.runtime.Scenes();
    hub->currentSaveFileIndex = 1;
    for (const Case& c : cases) {
        EnterScene(c.host, 0.6f);
        // The walk through the doorway is a helper with fatal checks of its own, so its failure
        // has to be caught here before the active scene is read.
        ASSERT_NO_FATAL_FAILURE(UseDoorway(world, inject, *hero, c.hostDoor));
        ASSERT_EQ(scenes.ActiveScene()->Name(), c.annex) << "through " << c.hostDoor;
        // The annex has no floor of its own: entering it must leave the host room's index current,
        // since the rest of the tower goes by that index.
        EXPECT_EQ(hub->RoomSaveIndex, c.floor) << c.annex << " belongs to the floor it was entered from";
        ASSERT_NO_FATAL_FAILURE(UseDoorway(world, inject, *hero, c.annexDoor));
        EXPECT_EQ(scenes.ActiveScene()->Name(), c.host) << "back through " << c.annexDoor;
        // Both rooms' keys are checked after either trip, so a hold that was taken on entry and
        // not given back shows up at once.
        EXPECT_FALSE(hero->IsHeld(LucyPuzzleController::HeroKey)) << c.annex;
        EXPECT_FALSE(hero->IsHeld(MerlinPuzzleController::HeroKey)) << c.annex;
    }
}

TEST_F(MirrorRoomsTest, TheDoubleWalksAsTheHerosMirrorImage) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::LucyPuzzleScene));
    struct Case {
        engine::Key key;
        float dx, dy; // the hero's way
    };
    const Case cases[] = {
        {engine::Key::D, 1.0f, 0.0f}, {engine::Key::S, 0.0f, -1.0f}, {engine::Key::A, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        // Both starts are taken anew for each key, so every leg is judged by its own displacement
        // and small errors do not add up over the three walks.
        const engine::Vector3 heroFrom = HeroAt(), twinFrom = TwinAt();
        Walk(c.key, 0.3f);
        const engine::Vector3 heroBy = HeroAt() - heroFrom, twinBy = TwinAt() - twinFrom;
        // The product with the key's direction gives the distance walked the intended way. For S
        // the direction is (0, -1), so a step of (0, -0.9) counts as 0.9 and passes, while
        // standing still gives 0 and would make the mirror checks below meaningless.
        EXPECT_GT(heroBy.x * c.dx + heroBy.y * c.dy, 0.5f) << "the hero walks";
        EXPECT_NEAR(twinBy.x, -heroBy.x, 0.15f) << "the double walks the other way, as far";
        EXPECT_NEAR(twinBy.y, -heroBy.y, 0.15f) << "the double walks the other way, as far";
    }
}

TEST_F(MirrorRoomsTest, ABarAheadOfTheDoubleStopsTheHeroToo) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::LucyPuzzleScene));
    // Straight down from the start the double walks up into the bar across its way.
    Walk(engine::Key::S, 1.5f);
    const engine::Vector3 held = HeroAt();
    EXPECT_GT(held.y, 0.4f) << "stopped well before the floor's middle";
    EXPECT_LT(TwinAt().y, -0.4f);
    // The rooms' mirror point is the origin, so the heights must cancel out: a hero held at 0.6
    // needs a double near -0.6. A hero who walked on alone would break the sum.
    EXPECT_NEAR(HeroAt().y + TwinAt().y, 0.0f, 0.2f) << "still each other's mirror image";
    Walk(engine::Key::S, 0.5f);
    EXPECT_NEAR(HeroAt().y, held.y, 0.05f) << "pressing on does not walk him past it";
}

TEST_F(MirrorRoomsTest, TheHeroLeavesTheRoomWalkingFreelyAndAbleToPushWhateverTheDoubleHeld) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::LucyPuzzleScene));
    // A heavy crate right in front of the double, which it grabs.
    engine::Object& crate = world.runtime.Scenes().ActiveScene()->CreateObject("Crate");
    // The crate is built by hand with its layer, body, collider and pushable part, then given
    // three frames so that it is in place before the grab.
    crate.layer = content::PushableLayer;
    crate.transform.SetPosition(TwinAt() + engine::Vector3{0.7f, 0.0f, 0.0f});
    crate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::BoxCollider2D>().size = {0.6f, 0.6f};
    crate.AddComponent<PushableObject>().friction = 0.6f;
    world.StepFrames(3);
    PushSkill* held = twin->darkZadPushSkill.Get();
    ASSERT_NE(held, nullptr);
    held->GrabObject();
    world.StepFrames(3);
    ASSERT_TRUE(held->isPulling());
    Movement* mover = hero->Movement();
    ASSERT_NE(mover, nullptr);
    // The crate's friction of 0.6 is expected to leave the hero a factor of 0.4; once the room is
    // left the factor must be back at 1.
    EXPECT_NEAR(mover->currentFriction, 0.4f, 1e-4f) << "the hero takes the double's crate's slowness";
    EXPECT_FALSE(hero->pushSkill->Enabled()) << "and may not grab one himself";
    // The room is left while the double is still holding the crate, so nothing has released the
    // slowness or the hero's own push skill beforehand.
    EnterScene(content::CrowPuzzleScene, 0.6f);
    EXPECT_FLOAT_EQ(mover->currentFriction, 1.0f);
    EXPECT_TRUE(hero->pushSkill->Enabled());
}

TEST_F(MirrorRoomsTest, LeavingDuringAPhaseChangeGivesTheHeroBack) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::LucyPuzzleScene));
    LucyPuzzleController* room = world.runtime.FindObjectOfType<LucyPuzzleController>();
    ASSERT_NE(room, nullptr);
    // Both switches are set directly and the check is called by hand, which starts the phase
    // change without solving the puzzle.
    room->switch1FirstPhase->isActive = true;
    room->switch2FirstPhase->isActive = true;
    room->CheckFirstPhaseCompleted();
    world.StepSeconds(1.5f); // under the fog, held under the change's key
    // This proves the scene is left in the middle of the change. Without it the checks below could
    // pass simply because the change was already over.
    ASSERT_TRUE(hero->IsHeld(LucyPuzzleController::ChangeKey));
    EnterScene(content::CrowPuzzleScene, 0.6f);
    EXPECT_FALSE(hero->IsHeld(LucyPuzzleController::ChangeKey));
    EXPECT_FALSE(hero->controlsStopped);
    ASSERT_NE(hero->Movement(), nullptr);
    EXPECT_TRUE(hero->Movement()->Enabled());
    EXPECT_EQ(Named("ZadProbe"), nullptr) << "the probe the room hung on him goes with it";
}

TEST_F(MirrorRoomsTest, MerlinsRoomOpensByItsRecord) {
    // Each case pairs a saved record with what the room must show on entry; the text in behaviour
    // labels the failures.
    struct Case {
        std::string behaviour;
        bool solved, taken;
        bool phase0, phase3, twinShown, item, coin;
    };
    const Case cases[] = {
        {"new: phase 0 with the double", false, false, true, false, true, true, false},
        {"solved, reward waiting: the reward phase without the double", true, false, false, true, false, true,
         false},
        {"solved, reward taken: phase 0 with the coin", true, true, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a new save, otherwise the record of the solved case would still be
        // there for the next one.
        SaveData::current(std::make_shared<SaveData>());
        // The record has to be in the save before the scene is entered, because the room picks its
        // phase on opening. No record at all is the new game's case.
        if (c.solved) {
            TowerQuestSaveData record;
            record.ID = content::MerlinPuzzleRoomIndex;
            record.QuestName = "MerlinPuzzle";
            record.IsItDone = 1;
            record.ItemColected = c.taken ? 1 : 0;
            SaveData::current().Dungeonquest.push_back(record);
        }
        EnterScene(content::MerlinPuzzleScene, 0.6f);
        auto shown = [&](const char* name) {
            engine::Object* object = Named(name);
            // An object that does not exist counts as not shown, so an expected false holds both
            // for a hidden object and for one the room never made.
            return object && object->ActiveSelf();
        };
        EXPECT_EQ(shown("MerlinPhase0"), c.phase0) << c.behaviour;
        EXPECT_EQ(shown("MerlinPhase3"), c.phase3) << c.behaviour;
        EXPECT_EQ(shown("DarkZad"), c.twinShown) << c.behaviour;
        EXPECT_EQ(shown("RewardItem"), c.item) << c.behaviour;
        EXPECT_EQ(shown("RewardCoin"), c.coin) << c.behaviour;
    }
}

TEST_F(MirrorRoomsTest, AMerlinGateLoadsItsPhaseAtItsStartsAndAGateToAPhaseTheRoomLacksDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::MerlinPuzzleScene));
    MerlinPuzzleController* room = world.runtime.FindObjectOfType<MerlinPuzzleController>();
    ASSERT_NE(room, nullptr);
    // The starts of phase 2 are overwritten with points of the test's own, so that arriving there
    // proves the load used index 2 of both arrays.
    room->zadStartPos[2] = {2.0f, -1.0f, 0.0f};
    room->darkZadStartPos[2] = {-2.0f, 1.0f, 0.0f};
    room->OpenPhase(2);
    // 1.6 seconds cover a whole phase load; the test that leaves during a load waits only 0.5.
    world.StepSeconds(1.6f);
    EXPECT_NEAR(HeroAt().x, 2.0f, 0.1f);
    EXPECT_NEAR(HeroAt().y, -1.0f, 0.1f);
    EXPECT_NEAR(TwinAt().x, -2.0f, 0.1f);
    EXPECT_TRUE(Named("MerlinPhase2")->ActiveSelf());
    const engine::Vector3 before = HeroAt();
    // An index the room has no phase for must be ignored outright: no move, no change of phase and
    // no hold left on the hero's controls.
    room->OpenPhase(9);
    world.StepSeconds(1.6f);
    EXPECT_NEAR(HeroAt().x, before.x, 0.1f) << "no phase 9: nothing moves";
    EXPECT_TRUE(Named("MerlinPhase2")->ActiveSelf());
    EXPECT_FALSE(hero->controlsStopped);
}

TEST_F(MirrorRoomsTest, TheRewardPhaseOfMerlinsRoomIsSavedOnceWithoutTheDouble) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::MerlinPuzzleScene));
    MerlinPuzzleController* room = world.runtime.FindObjectOfType<MerlinPuzzleController>();
    ASSERT_NE(room, nullptr);
    // The reward phase is loaded twice on purpose: the second load must find the existing record
    // and not add another.
    for (int load = 0; load < 2; ++load) {
        room->OpenPhase(3);
        world.StepSeconds(1.6f);
    }
    int records = 0;
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        if (record.ID == content::MerlinPuzzleRoomIndex) {
            ++records;
            EXPECT_EQ(record.IsItDone, 1);
        }
    EXPECT_EQ(records, 1);
    // The double is switched off, not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(twin->GetObject().ActiveSelf());
    EXPECT_TRUE(Named("MerlinPhase3")->ActiveSelf());
}

TEST_F(MirrorRoomsTest, AResetPutsBothBackAtTheirStartsAndTheCrateTheHeroHeldBackInItsPlace) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::LucyPuzzleScene));
    LucyPuzzleController* room = world.runtime.FindObjectOfType<LucyPuzzleController>();
    ASSERT_NE(room, nullptr);
    // The second phase's crate, grabbed and pulled a step west.
    room->phases.currentIndexPuzzle = 1;
    for (std::size_t i = 0; i < room->phasesPuzzles.size(); ++i)
        room->phasesPuzzles[i]->SetActive(i == 1);
    engine::Object* crate = Named("Crate");
    ASSERT_NE(crate, nullptr);
    const engine::Vector3 crateStart = crate->transform.Position();
    // The short walk east brings the hero up to the crate, Space makes him grab it, and walking
    // west then drags it along.
    Walk(engine::Key::D, 0.2f);
    inject.PressKey(engine::Key::Space);
    world.StepSeconds(0.5f);
    inject.ReleaseKey(engine::Key::Space);
    world.StepSeconds(0.1f);
    ASSERT_TRUE(hero->pushSkill->isPulling());
    Walk(engine::Key::A, 0.4f);
    // The crate must really have moved by more than 0.3, or finding it back at its start after the
    // reset would prove nothing.
    ASSERT_LT(crate->transform.Position().x, crateStart.x - 0.3f) << "pulled";
    room->ResetPlayerPos();
    world.StepFrames(2);
    EXPECT_NEAR(crate->transform.Position().x, crateStart.x, 0.05f);
    // The grab has to end with the reset; a hero still pulling would drag the crate away from its
    // place again.
    EXPECT_FALSE(hero->pushSkill->isPulling());
    EXPECT_NEAR(HeroAt().x, room->playerStartPos.x, 0.05f);
    EXPECT_NEAR(HeroAt().y, room->playerStartPos.y, 0.05f);
    EXPECT_NEAR(TwinAt().x, room->darkZadStartPos.x, 0.05f);
    EXPECT_NEAR(TwinAt().y, room->darkZadStartPos.y, 0.05f);
    ASSERT_NE(hero->Movement(), nullptr);
    EXPECT_TRUE(hero->Movement()->Enabled());
}

TEST_F(MirrorRoomsTest, LeavingMerlinsRoomDuringAPhaseLoadGivesTheHeroHisMovementBack) {
    ASSERT_NO_FATAL_FAILURE(Enter(content::MerlinPuzzleScene));
    MerlinPuzzleController* room = world.runtime.FindObjectOfType<MerlinPuzzleController>();
    ASSERT_NE(room, nullptr);
    room->OpenPhase(1);
    world.StepSeconds(0.5f); // under the fog, his movement off
    // Confirms that the load is still running when the scene changes, so the release checked below
    // comes from leaving and not from the load's own end.
    ASSERT_TRUE(hero->controlsStopped);
    EnterScene(content::CatLaserPuzzleScene, 0.6f);
    EXPECT_FALSE(hero->controlsStopped);
    ASSERT_NE(hero->Movement(), nullptr);
    EXPECT_TRUE(hero->Movement()->Enabled());
    EXPECT_FALSE(hero->IsHeld(MerlinPuzzleController::HeroKey));
}

TEST_F(MirrorRoomsTest, FinishingLucysRoomKeepsTheFloorItWasEnteredFromCurrent) {
    // Set before entering, as though the hero had come from the crow's floor; after the finish the
    // index must still have this value.
    hub->RoomSaveIndex = content::CrowPuzzleRoomIndex;
    ASSERT_NO_FATAL_FAILURE(Enter(content::LucyPuzzleScene));
    LucyPuzzleController* room = world.runtime.FindObjectOfType<LucyPuzzleController>();
    ASSERT_NE(room, nullptr);
    room->FinishPuzzle();
    // The finish runs over time, so its record and reward are read only after 3.5 seconds.
    world.StepSeconds(3.5f);
    EXPECT_EQ(hub->RoomSaveIndex, content::CrowPuzzleRoomIndex);
    int records = 0;
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest) {
        if (record.ID == content::LucyPuzzleRoomIndex) {
            ++records;
            EXPECT_EQ(record.IsItDone, 1) << "the annex's own record holds the solve";
        }
        // The crow room may have no record at all, and then this check is simply not reached; if
        // there is one, it must not be marked done.
        if (record.ID == content::CrowPuzzleRoomIndex) {
            EXPECT_EQ(record.IsItDone, 0) << "the floor's is untouched";
        }
    }
    // The count matters as well: it fails both when the solve was not saved and when it was saved
    // twice.
    EXPECT_EQ(records, 1);
    engine::Object* reward = Named("RewardItem");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->ActiveInHierarchy());
    EXPECT_FALSE(twin->GetObject().ActiveSelf());
}
