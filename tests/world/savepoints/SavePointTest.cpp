/*
 * Takes save points through activation, failure, resume and destruction, and reads the slot file
 * back to check the result. Activate holds the hero, shows the statue's camera, writes the slot
 * and then either lights the statue or logs an error. Resume works the other way: with the static
 * isPointActive set, a new point compares itself with the record and places the hero if scene and
 * index match. Both isPointActive and the current SaveData are global, so the fixture resets them
 * before and after a test.
 */
#include "world/savepoints/SavePoint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePointTutorial.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class SavePointTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    GameController* hub = nullptr;
    PlayerController* hero = nullptr;
    std::shared_ptr<engine::AnimatorController> lights = std::make_shared<engine::AnimatorController>();

    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        SavePoint::isPointActive = false;
        lights->AddParameter("IsActive", engine::AnimatorParameterType::Bool);
        lights->AddParameter("Activate", engine::AnimatorParameterType::Trigger);
        hub = &world.Spawn<GameController>();
        // A slot other than 0, so that a save written to a default slot would not pass for the
        // slot in play.
        hub->currentSaveFileIndex = 2;
        hero = &world.Spawn<PlayerController>();
    }
    void TearDown() override {
        SavePoint::isPointActive = false;
        SaveData::current(nullptr);
    }

    SavePoint& MakeSavePoint(int index, engine::Vector3 position) {
        engine::Object& statue = world.CreateObject("SavePoint" + std::to_string(index));
        statue.transform.SetPosition(position);
        engine::Animator& animator = statue.AddComponent<engine::Animator>();
        // One controller serves the statues, but each animator keeps its own parameter values; the
        // darkening test relies on that.
        animator.controller = lights;
        // This object is already active, so the fields below, and those a test sets on the result,
        // have to be filled before the world is next stepped.
        SavePoint& point = statue.AddComponent<SavePoint>();
        point.index = index;
        point.animator = &animator;
        point.cameraObject = &statue.CreateChild("Camera");
        point.cameraObject->SetActive(false);
        return point;
    }

    // Reads the slot back from storage instead of looking at the SaveData in memory; the result is
    // null when nothing was written.
    std::shared_ptr<SaveData> SlotFile(int slot) {
        return SerializationManager::Load(SerializationManager::GetSavePath(slot));
    }
};

TEST_F(SavePointTest, ActivationWritesTheSlotInPlayAndHoldsTheHeroForTheWholeSequence) {
    SavePoint& point = MakeSavePoint(3, {0, 0, 0});
    world.StepFrames(2);
    point.Activate();
    EXPECT_TRUE(hero->IsHeld(SavePoint::HeroKey));
    EXPECT_TRUE(point.cameraObject->ActiveSelf());
    // The steps add up to 1.4, 1.6, 3.4 and 3.7 s: before the write at 1.5 s, after it, just
    // before the end at 3.6 s, and past it.
    world.StepSeconds(1.4f);
    EXPECT_FALSE(SlotFile(2)) << "nothing is written before the camera has shown the statue";
    world.StepSeconds(0.2f);
    std::shared_ptr<SaveData> written = SlotFile(2);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->SavePointScene, "Test");
    EXPECT_EQ(written->SavePointIndex, 3);
    EXPECT_EQ(written->isOnSavePoint, 1);
    EXPECT_EQ(written->isSavePointOnHub, 0);
    EXPECT_TRUE(point.LastSaveSucceeded());
    world.StepSeconds(1.8f);
    EXPECT_TRUE(hero->IsHeld(SavePoint::HeroKey)) << "the sequence lasts 1.5 + 0.1 + 2 s";
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero->IsHeld(SavePoint::HeroKey));
    EXPECT_FALSE(point.cameraObject->ActiveSelf());
    EXPECT_TRUE(point.animator->GetBool("IsActive"));
}

TEST_F(SavePointTest, TowerSavePointStoresTheFloorAndResumeRestoresIt) {
    SavePoint& point = MakeSavePoint(0, {0, 0, 0});
    point.isOnTower = true;
    world.StepFrames(2);
    hub->RoomSaveIndex = 20;
    point.Activate();
    world.StepSeconds(4.0f);
    std::shared_ptr<SaveData> written = SlotFile(2);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->isSavePointOnHub, 1);
    EXPECT_EQ(written->SavePointHubIndex, 20);

    // The live floor is put back to its default, so the 20 seen at the end has to come from the
    // record.
    hub->RoomSaveIndex = GameController::DefaultRoomSaveIndex;
    SavePoint::isPointActive = true;
    MakeSavePoint(0, {5, 5, 0}).isOnTower = true;
    world.StepSeconds(0.1f);
    EXPECT_EQ(hub->RoomSaveIndex, 20);
}

TEST_F(SavePointTest, DeveloperRecordIsRefusedWithAnErrorAndNoSaveFeedback) {
    SaveData::current().isDebugData = true;
    SavePoint& point = MakeSavePoint(1, {0, 0, 0});
    int changes = 0;
    engine::Subscription changed = SavePoint::OnSavePointChanged.Subscribe([&](int) { ++changes; });
    world.StepFrames(2);
    point.Activate();
    world.StepSeconds(4.0f);
    EXPECT_FALSE(SlotFile(2));
    EXPECT_FALSE(point.LastSaveSucceeded());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "could not be written"));
    EXPECT_FALSE(point.animator->GetBool("IsActive"));
    EXPECT_FALSE(point.animator->IsTriggerSet("Activate"));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(hero->IsHeld(SavePoint::HeroKey)) << "the hero is released on the failure path too";
}

TEST_F(SavePointTest, FailedWriteIsReportedAndTheHeroReleased) {
    // A plain file under the saves folder's name stands in the way of that folder, so the write
    // fails in storage rather than by refusal.
    world.dataFolder.Plant(SerializationManager::savesFolderName, "not a folder");
    SavePoint& point = MakeSavePoint(1, {0, 0, 0});
    world.StepFrames(2);
    point.Activate();
    world.StepSeconds(4.0f);
    EXPECT_FALSE(point.LastSaveSucceeded());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "could not be written"));
    EXPECT_FALSE(point.animator->GetBool("IsActive"));
    EXPECT_FALSE(hero->IsHeld(SavePoint::HeroKey));
}

TEST_F(SavePointTest, SecondSavePointDarkensTheFirst) {
    SavePoint& first = MakeSavePoint(0, {0, 0, 0});
    SavePoint& second = MakeSavePoint(1, {10, 0, 0});
    world.StepFrames(2);
    first.Activate();
    world.StepSeconds(4.0f);
    EXPECT_TRUE(first.animator->GetBool("IsActive"));
    second.Activate();
    world.StepSeconds(4.0f);
    EXPECT_TRUE(second.animator->GetBool("IsActive"));
    EXPECT_FALSE(first.animator->GetBool("IsActive"));
}

TEST_F(SavePointTest, ResumePutsTheHeroOnlyAtTheSavedPoint) {
    struct Case {
        const char* name;
        bool pending;
        int onSavePoint;
        const char* scene;
        int savedIndex;
        bool placed;
    };
    // The hero is placed when a resume is pending, the record says it was saved at a save point,
    // and both scene and index match; the last four rows each break one of these.
    const Case cases[] = {
        {"pending resume here", true, 1, "Test", 4, true},
        {"no resume pending", false, 1, "Test", 4, false},
        {"never saved", true, 0, "Test", 4, false},
        {"saved in another scene", true, 1, "000_Village", 4, false},
        {"another save point of this scene", true, 1, "Test", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->GetObject().transform.SetPosition({0, 0, 0});
        SaveData& record = SaveData::current();
        record.isOnSavePoint = c.onSavePoint;
        record.SavePointScene = c.scene;
        record.SavePointIndex = c.savedIndex;
        SavePoint::isPointActive = c.pending;
        SavePoint& point = MakeSavePoint(4, {3, 4, 0});
        // Offset from the statue: (3, 4) plus (0, -1) gives (3, 3), the position checked below.
        point.spawnPosition = {0, -1, 0};
        world.StepSeconds(0.02f);
        EXPECT_EQ(hero->GetObject().transform.Position().y, 0.0f) << "the placement waits 0.05 s";
        world.StepSeconds(0.1f);
        const engine::Vector3 at = hero->GetObject().transform.Position();
        EXPECT_EQ(at.x == 3.0f && at.y == 3.0f, c.placed);
        // Placing the hero uses the pending flag up; a point that does not match leaves it set.
        // First row: true and not true gives false. Fourth row: true and not false gives true.
        EXPECT_EQ(SavePoint::isPointActive, c.pending && !c.placed);
        EXPECT_EQ(point.animator->GetBool("IsActive"), c.placed);
        world.runtime.Destroy(point.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(SavePointTest, DestroyedMidSequenceReleasesTheHero) {
    SavePoint& point = MakeSavePoint(0, {0, 0, 0});
    world.StepFrames(2);
    point.Activate();
    // 0.5 s is before the write at 1.5 s, so the sequence is cut with the hero held, and no file
    // may appear later.
    world.StepSeconds(0.5f);
    world.runtime.Destroy(point.GetObject());
    world.StepSeconds(4.0f);
    EXPECT_FALSE(hero->IsHeld(SavePoint::HeroKey));
    EXPECT_FALSE(SlotFile(2));
}

TEST_F(SavePointTest, TutorialObjectIsGoneOnceCompleted) {
    SaveData::current().isSavePointTutorialCompleted = 1;
    engine::Object& lesson = world.CreateObject("Tutorial");
    lesson.AddComponent<SavePointTutorial>();
    world.StepFrames(2);
    // The finished lesson is switched off, not destroyed, so the reference can still be read.
    EXPECT_FALSE(lesson.ActiveSelf());
}

} // namespace
