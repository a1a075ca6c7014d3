/*
 * Checks a rescue told in two scenes, a beach and a forest, and above all that the hero gets his
 * controls back however it ends. The fixture builds either scene with its walkers and paths, and
 * the tests call the arrival methods by hand where they need them. The two parts are linked by
 * static members of PlatypusCutscene: isForestPhase decides whether a forest scene starts its
 * part, and playerInitiaSpeed keeps the walking speed. Both outlive a scene, so the fixture resets
 * them.
 */
#include "quests/story/PlatypusCutscene.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/story/StoryMarkerRecords.h"
#include "tests/quests/story/StoryRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The members are public because the case functions further down reach them through a plain
// PlatypusCutsceneTest reference, which C++ does not allow for protected members, even from a
// derived test.
class PlatypusCutsceneTest : public ::testing::Test {
public:
    TestWorld world;
    StoryRig story{world};

    void SetUp() override {
        // Static members keep their values from one test to the next; a phase left set would make
        // the next forest scene start by itself.
        PlatypusCutscene::isForestPhase = false;
        PlatypusCutscene::playerInitiaSpeed = 0.0f;
    }
    void TearDown() override { PlatypusCutscene::isForestPhase = false; }

    // The Movement is added along with the controller because the path builders fetch it from the
    // walker with GetComponent.
    NPCController& Walker(engine::Object& root, const std::string& name, bool active) {
        engine::Object& object = root.CreateChild(name);
        object.AddComponent<Movement>();
        NPCController& npc = object.AddComponent<NPCController>();
        object.SetActive(active);
        return npc;
    }
    // Builds a path with a single waypoint at the given x. A null walker leaves the path without a
    // target, as the forest does for ZadWalk.
    WayPoint& Path(engine::Object& root, const std::string& name, Movement* walker, float x) {
        engine::Object& holder = root.CreateChild(name);
        WayPoint& path = holder.AddComponent<WayPoint>();
        engine::Object& point = holder.CreateChild(name + "Point");
        point.transform.SetPosition({x, 0.0f, 0.0f});
        path.waypoints.emplace_back(&point);
        if (walker) path.target = engine::Ref<Movement>(walker);
        return path;
    }

    // The beach as the content builds it: the platypus (with its boat) out at sea, its paths and
    // the scene's camera.
    PlatypusCutscene& Beach() {
        engine::Object& root = world.CreateObject("Beach");
        // The root is off while the references are filled in, so the scene component first wakes
        // with its wiring complete. The frame stepped after activation lets it start before a test
        // uses it.
        root.SetActive(false);
        PlatypusCutscene& scene = root.AddComponent<PlatypusCutscene>();
        NPCController& swimmer = Walker(root, "Platypus", false);
        scene.platypus = engine::Ref<NPCController>(&swimmer);
        engine::Object& boat = swimmer.GetObject().CreateChild("Boat");
        scene.boatTransform = engine::Ref<engine::Object>(&boat);
        scene.platypusPathBoat =
            engine::Ref<WayPoint>(&Path(root, "Boat", swimmer.GetComponent<Movement>(), 2.0f));
        scene.platypusPathGoUp =
            engine::Ref<WayPoint>(&Path(root, "Up", swimmer.GetComponent<Movement>(), 4.0f));
        engine::Object& camera = root.CreateChild("Camera");
        camera.SetActive(false);
        scene.vCamCutscene = engine::Ref<engine::Object>(&camera);
        root.SetActive(true);
        world.StepFrames(1);
        return scene;
    }

    // Set isForestPhase before calling this: the scene acts on it while it starts, inside this
    // method. Passing false leaves out the platypus and both of its paths.
    PlatypusCutscene& Forest(bool withPlatypus) {
        engine::Object& root = world.CreateObject("Forest");
        root.SetActive(false);
        PlatypusCutscene& scene = root.AddComponent<PlatypusCutscene>();
        if (withPlatypus) {
            NPCController& walker = Walker(root, "PlatypusForest", false);
            scene.platypusForest = engine::Ref<NPCController>(&walker);
            scene.platypusPathForest =
                engine::Ref<WayPoint>(&Path(root, "PlatypusWalk", walker.GetComponent<Movement>(), 3.0f));
            scene.platypusEnterHousePath =
                engine::Ref<WayPoint>(&Path(root, "House", walker.GetComponent<Movement>(), 3.0f));
        }
        scene.zadPathForest = engine::Ref<WayPoint>(&Path(root, "ZadWalk", nullptr, 2.0f));
        root.SetActive(true);
        world.StepFrames(1);
        return scene;
    }

    int Records61() const {
        int count = 0;
        for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
            if (record.ID == PlatypusCutscene::RescuedRecord) ++count;
        return count;
    }
};

TEST_F(PlatypusCutsceneTest, TheBeachPartHoldsTheHeroAndMarksTheRescueOnce) {
    PlatypusCutscene& beach = Beach();
    beach.StartCutscenePlatypusBeach();
    // The second start must change nothing. It may not add another record, and it may not save the
    // speed again, because the hero already moves at CutsceneSpeed and his real walking speed
    // would be lost.
    beach.StartCutscenePlatypusBeach();
    EXPECT_EQ(Records61(), 1);
    const TowerQuestSaveData& mark = SaveData::current().Dungeonquest.back();
    EXPECT_TRUE(mark.QuestName.empty());
    // With flags of 0 or 1, a sum of 3 means that all three are set.
    EXPECT_EQ(mark.IsItDone + mark.ShowedStatue + mark.ItemColected, 3);
    EXPECT_EQ(SaveData::current().platypusDiscovered, 1);
    EXPECT_FALSE(story.Hero().Enabled());
    EXPECT_FALSE(story.interaction->Enabled());
    EXPECT_FALSE(story.MenusShown());
    EXPECT_FLOAT_EQ(story.mover->Velocity(), PlatypusCutscene::CutsceneSpeed);
    EXPECT_FLOAT_EQ(PlatypusCutscene::playerInitiaSpeed, StoryRig::WalkSpeed);
    EXPECT_TRUE(beach.platypus->GetObject().ActiveSelf());
    EXPECT_TRUE(beach.vCamCutscene->ActiveSelf());
}

TEST_F(PlatypusCutsceneTest, AnEarlierMarkIsRewrittenNotDoubled) {
    // The record exists with its flags at 0, so the start has to update it in place: the count
    // stays 1 and the front entry becomes done.
    SaveData::current().Dungeonquest.push_back({PlatypusCutscene::RescuedRecord, "", 0, 0, 0});
    Beach().StartCutscenePlatypusBeach();
    EXPECT_EQ(Records61(), 1);
    EXPECT_EQ(SaveData::current().Dungeonquest.front().IsItDone, 1);
}

TEST_F(PlatypusCutsceneTest, WithoutAPlatypusInTheSceneNothingIsTaken) {
    engine::Object& levers = world.CreateObject("Levers");
    // The component has no references at all. The start must give up before it takes the hero,
    // hides the menus or writes to the save.
    PlatypusCutscene& scene = levers.AddComponent<PlatypusCutscene>();
    world.StepFrames(1);
    scene.StartCutscenePlatypusBeach();
    EXPECT_TRUE(story.HeroFree());
    EXPECT_TRUE(story.MenusShown());
    EXPECT_EQ(Records61(), 0);
    EXPECT_EQ(SaveData::current().platypusDiscovered, 0);
}

TEST_F(PlatypusCutsceneTest, TheBoatsLandingHandsTheRescueToTheForest) {
    PlatypusCutscene& beach = Beach();
    beach.StartCutscenePlatypusBeach();
    world.StepSeconds(2.0f);
    beach.BoatArrived();
    // Beach made the boat a child of the platypus, so it must be detached on landing or it would
    // follow the platypus up the shore.
    EXPECT_EQ(beach.boatTransform->transform.Parent(), nullptr) << "the boat stays at the shore";
    world.StepSeconds(6.0f);
    // The test world has no scene controller, so the rescue cannot cross and ends here.
    EXPECT_FALSE(PlatypusCutscene::isForestPhase);
    story.ExpectAllGivenBack("a beach with no way to the forest");
}

TEST_F(PlatypusCutsceneTest, EveryWayOutGivesTheHeroBack) {
    struct Case {
        const char* name;
        // A plain function pointer holds these endings, so the lambdas cannot capture and get the
        // fixture and the beach as arguments.
        void (*end)(PlatypusCutsceneTest&, PlatypusCutscene&);
    };
    const Case cases[] = {
        {"beach cut off before the boat lands",
         [](PlatypusCutsceneTest& t, PlatypusCutscene& beach) {
             beach.StartCutscenePlatypusBeach();
             t.world.StepSeconds(1.0f);
             engine::Destroy(beach.GetObject());
             t.world.StepFrames(1);
         }},
        {"beach cut off while the platypus hops off",
         [](PlatypusCutsceneTest& t, PlatypusCutscene& beach) {
             beach.StartCutscenePlatypusBeach();
             beach.BoatArrived();
             t.world.StepSeconds(1.0f);
             // The beach is switched off here and not destroyed as in the row above; both ways of
             // cutting it short must release the hero.
             beach.GetObject().SetActive(false);
             t.world.StepFrames(1);
         }},
        {"forest walk ends at the house",
         [](PlatypusCutsceneTest& t, PlatypusCutscene&) {
             // The flag is set first, as the beach would leave it, so building the forest is
             // enough to start the walk and take the hero.
             PlatypusCutscene::isForestPhase = true;
             PlatypusCutscene& forest = t.Forest(true);
             EXPECT_FALSE(t.story.Hero().Enabled());
             EXPECT_TRUE(forest.platypusForest->GetObject().ActiveSelf());
             t.world.StepSeconds(1.0f);
             forest.PlatypusEnteredHouse();
             EXPECT_FALSE(forest.platypusForest->GetObject().ActiveSelf());
         }},
        {"forest cut off during the talk",
         [](PlatypusCutsceneTest& t, PlatypusCutscene&) {
             PlatypusCutscene::isForestPhase = true;
             PlatypusCutscene& forest = t.Forest(true);
             forest.PlatypusArrivedToHouse();
             t.world.StepSeconds(1.0f);
             EXPECT_FALSE(t.story.HeroFree());
             engine::Destroy(forest.GetObject());
             t.world.StepFrames(1);
         }},
        {"forest without its platypus",
         [](PlatypusCutsceneTest& t, PlatypusCutscene&) {
             // With no platypus to walk, no arrival will ever end the scene, so it has to clear
             // the phase and free the hero on its own.
             PlatypusCutscene::isForestPhase = true;
             t.Forest(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The forest rows skip the beach start, which is what stores the walking speed, so it is
        // put in place here for them to give back.
        PlatypusCutscene::playerInitiaSpeed = StoryRig::WalkSpeed;
        PlatypusCutscene& beach = Beach();
        const engine::Ref<PlatypusCutscene> beachLeft(&beach); // some endings destroy it
        c.end(*this, beach);
        world.StepFrames(2);
        story.ExpectAllGivenBack(c.name);
        EXPECT_FALSE(PlatypusCutscene::isForestPhase);
        // The Ref is asked instead of the plain reference, which would dangle after an ending that
        // destroyed the beach. A beach that survived is removed so that the next row starts with
        // its own.
        if (PlatypusCutscene* left = beachLeft.Get()) engine::Destroy(left->GetObject());
        world.StepFrames(1);
    }
}

TEST_F(PlatypusCutsceneTest, AForestVisitWithoutTheRescueStartsNothing) {
    // SetUp left isForestPhase false, so this forest is fully wired and still must not show its
    // platypus, hold the hero or touch his speed.
    PlatypusCutscene& forest = Forest(true);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(forest.platypusForest->GetObject().ActiveSelf());
    EXPECT_FALSE(forest.HoldsHero());
    EXPECT_TRUE(story.HeroFree());
    EXPECT_FLOAT_EQ(story.mover->Velocity(), StoryRig::WalkSpeed);
}

} // namespace
