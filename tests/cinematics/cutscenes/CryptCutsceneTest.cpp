/*
 * Plays the crypt's discovery scene and checks the save records, the crypt's look and the hero's
 * state around it. A helper builds a complete crypt while its root is inactive, then activates it,
 * so whatever it reads on activation must already be in the save. Two tests reuse one world for
 * several crypts and destroy each before building the next. The last test goes through the
 * dialogue and the walk into another scene, which needs the objects it still reads to survive the
 * change.
 */
#include "cinematics/cutscenes/BearMapacheCutscene.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include "tower/floors/TowerQuestRecords.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int Record = BearMapacheCutscene::FraternityRecordId;

class CryptCutsceneTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    engine::Object* shut = nullptr;
    engine::Object* open = nullptr;
    engine::Object* source = nullptr;
    NPCController* bear = nullptr;

    void SetUp() override {
        // Both speeds are set to 4, different from the cutscene's walking speed, so the final
        // checks can tell a restored speed from one left over.
        rig.hero->iniSpeed = 4.0f;
        rig.hero->movement->velocity = 4.0f;
    }

    // Each call builds a new crypt and points shut, open, source and bear at its children, so
    // these fields refer to the latest crypt and are stale once it is destroyed.
    BearMapacheCutscene& Crypt() {
        engine::Object& root = world.CreateObject("Crypt");
        // Kept inactive until every reference is assigned; activating it earlier would let the
        // component start with empty references.
        root.SetActive(false);
        shut = &root.CreateChild("Shut");
        open = &root.CreateChild("Open");
        open->SetActive(false);
        source = &root.CreateChild("Interaction");
        engine::Object& bearObject = root.CreateChild("Bear");
        // Hidden at first, so the later check that the bear is active shows that the cutscene
        // brought him out.
        bearObject.SetActive(false);
        bear = &bearObject.AddComponent<NPCController>();
        BearMapacheCutscene& crypt = root.AddComponent<BearMapacheCutscene>();
        crypt.objsToDisable = {engine::Ref<engine::Object>(shut)};
        crypt.objsToEnable = {engine::Ref<engine::Object>(open)};
        crypt.interactionSource = engine::Ref<engine::Object>(source);
        crypt.npcBearCinematic = engine::Ref<NPCController>(bear);
        // The path has no points, so the end of the walk is reported by the test calling
        // ZadArrived.
        crypt.pathZad = engine::Ref<WayPoint>(&root.CreateChild("ZadWalk").AddComponent<WayPoint>());
        root.SetActive(true);
        return crypt;
    }

    // Returns copies of the matching records, so an unwanted second copy shows up as a size of 2,
    // while records with other IDs are left out of the count.
    std::vector<TowerQuestSaveData> RecordsOf63() const {
        std::vector<TowerQuestSaveData> found;
        for (const TowerQuestSaveData& r : SaveData::current().Dungeonquest)
            if (r.ID == Record) found.push_back(r);
        return found;
    }
};

// The discovery is written at the cutscene's first step, once: a record 63 an older save holds gets
// its flags rather than a second copy.
TEST_F(CryptCutsceneTest, TheDiscoveryIsWrittenAtOnceAndRecord63IsFoundOrAppended) {
    const struct {
        const char* name;
        std::vector<TowerQuestSaveData> before;
    } cases[] = {
        {"no record", {}},
        {"record 63 with nothing set", {{Record, "", 0, 0, 0}}},
        {"record 63 already done, beside another", {{12, "Floor", 1, 0, 0}, {Record, "", 1, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass shares the world and the save with the one before, which left this at 1, so it
        // is put back before the new crypt is built.
        SaveData::current().fraternityDiscovered = 0;
        SaveData::current().Dungeonquest = c.before;
        BearMapacheCutscene& crypt = Crypt();
        crypt.StartCutscene();
        // No frame has been stepped since StartCutscene, so the save must be written within that
        // call. A cutscene cut off right afterwards therefore still counts as discovered.
        EXPECT_EQ(SaveData::current().fraternityDiscovered, 1);
        const std::vector<TowerQuestSaveData> records = RecordsOf63();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].IsItDone, 1);
        EXPECT_EQ(records[0].ShowedStatue, 1);
        EXPECT_EQ(records[0].ItemColected, 1);
        EXPECT_FALSE(rig.hero->Enabled()) << "the cutscene holds the hero by his controller";
        crypt.GetObject().SetActive(false); // cut off: the hero gets his controls back
        EXPECT_TRUE(rig.hero->Enabled());
        // The old crypt is destroyed and given a frame to go before the next pass builds another
        // in the same world.
        engine::Destroy(crypt.GetObject());
        world.StepFrames(1);
    }
}

// Once found, the crypt shows its discovered look and offers nothing to interact with.
TEST_F(CryptCutsceneTest, ADiscoveredCryptShowsItsOpenLookAndCannotBeUsed) {
    for (const int discovered : {0, 1}) {
        SCOPED_TRACE(discovered ? "discovered" : "not yet");
        // Set before the crypt is built, because its look is decided on activation. With 0 the
        // shut object and the interaction are active; with 1 just the open object is.
        SaveData::current().fraternityDiscovered = discovered;
        BearMapacheCutscene& crypt = Crypt();
        EXPECT_EQ(shut->ActiveSelf(), discovered == 0);
        EXPECT_EQ(open->ActiveSelf(), discovered == 1);
        EXPECT_EQ(source->ActiveSelf(), discovered == 0);
        // Holds in both passes: building a crypt, discovered or not, must not take the hero's
        // controls.
        EXPECT_TRUE(rig.hero->Enabled());
        engine::Destroy(crypt.GetObject());
        world.StepFrames(1);
    }
}

// The whole scene: three lines of the bear, Zad walking at 2.5 into the crypt, and at the walk's end
// the fraternity's scene at its spot with the hero's own speed and controls back.
TEST_F(CryptCutsceneTest, TheBearSpeaksZadWalksInAndArrivesInTheFraternityWithHisSpeed) {
    SaveData::current().fraternityDiscovered = 0;
    SceneController& scenes = world.Spawn<SceneController>();
    rig.hub->sceneController = engine::Ref<SceneController>(&scenes);
    // The scene controller, the hub and the hero are read again after the scene change, so they
    // must not go with the old scene.
    for (engine::Object* kept : {&scenes.GetObject(), &rig.hub->GetObject(), &rig.hero->GetObject()})
        engine::MakePersistent(*kept);
    // The fraternity's scene is registered with an empty builder, enough for the controller to
    // load it by name.
    world.runtime.Scenes().RegisterScene(BearMapacheCutscene::FraternityScene, [](engine::Scene&) {});
    engine::InputInjector inject{world.runtime};
    RecordingDialogue box{1};
    BearMapacheCutscene& crypt = Crypt();
    engine::MakePersistent(crypt.GetObject());
    // A checked reference instead of a plain pointer, so the test can ask whether the crypt still
    // exists before calling into it.
    const engine::Ref<BearMapacheCutscene> cryptRef(&crypt);
    crypt.StartCutscene();
    world.StepSeconds(5.6f);
    EXPECT_TRUE(bear->GetObject().ActiveSelf()) << "the bear comes out";
    // One pass lasts 0.3 + 0.05 + 0.5 = 0.85 s, and its single press has to bring one line to its
    // close.
    for (int line = 0; line < 3; ++line) {
        world.StepSeconds(0.3f);
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepSeconds(0.5f);
    }
    EXPECT_EQ(box.trace, "open:BearDom_Dialogue_01 arrow close open:BearDom_Dialogue_02 arrow close "
                         "open:BearDom_Dialogue_03 arrow close");
    world.StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, BearMapacheCutscene::WalkSpeed);
    EXPECT_FALSE(rig.hero->Enabled());
    ASSERT_TRUE(cryptRef);
    cryptRef->ZadArrived();
    world.StepSeconds(3.0f);
    EXPECT_EQ(scenes.GetCurrentSceneName(), BearMapacheCutscene::FraternityScene);
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().x, BearMapacheCutscene::ArrivalX);
    // Both the current velocity and normalSpeed must be back at the 4 set in SetUp, or the hero
    // would go on at the cutscene's pace.
    EXPECT_FLOAT_EQ(rig.hero->movement->velocity, 4.0f);
    EXPECT_FLOAT_EQ(rig.hero->normalSpeed, 4.0f);
    EXPECT_TRUE(rig.hero->Enabled());
}

} // namespace
