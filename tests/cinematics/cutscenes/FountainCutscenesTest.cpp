/*
 * Plays two fountain cutscenes in a simulated hub, stepped at 20 frames a second, and reads the
 * outcome from save flags, object activity and the keys that hold the hero. The first fixture
 * supplies the world, the hub and key presses; the second adds a small tree of two figures and
 * three way points. Control runs through the cutscenes' own methods and one hub event, with time
 * stepped between calls. SaveData::current() is shared state, so a test sets the flags it depends
 * on before it builds its scene.
 */
#include "cinematics/cutscenes/EarlReturningToVillage.h"
#include "cinematics/cutscenes/EzraFountainScene.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Sprite.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPCMainController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class FountainCutscenesTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    engine::InputInjector inject{world.runtime};

    // One full tap of Enter: down for one frame and up for another, so it costs two frames, or 0.1
    // s. The released frame lets the following call count as a new press instead of a key still
    // held.
    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }
};

// The night falls with the scene; the stars sequence writes its save flag before it turns the
// night on again, so the night does not ask for the scene once more; the portals open and the hero
// is free at the end, with four pictures or fewer.
TEST_F(FountainCutscenesTest, TheStarsSequenceLeavesTheSceneDoneThePortalsOpenAndTheHeroFree) {
    for (const std::size_t pictures : {std::size_t{4}, std::size_t{2}}) {
        SCOPED_TRACE(std::to_string(pictures) + " star pictures");
        SaveData& save = SaveData::current();
        // The save outlives a pass of this loop: the four-picture pass ends with the stars and
        // portal flags at 1, so without this reset the two-picture pass would find its results
        // already there.
        save.ezraCinematicStarsShowed = save.activatePortals = save.isAlwaysNightModeEnabled = 0;
        rig.hub->showChapter4Scene = true;
        engine::Object& ezraObject = world.CreateObject("Ezra");
        NPCMainController& ezra = ezraObject.AddComponent<NPCMainController>();
        EzraFountainScene& play = world.Spawn<EzraFountainScene>();
        play.ezraNPC = engine::Ref<NPCMainController>(&ezra);
        for (std::size_t i = 0; i < pictures; ++i)
            play.fragmentsStars.push_back(std::make_shared<engine::Sprite>());

        play.EnterCinematic();
        EXPECT_EQ(save.isAlwaysNightModeEnabled, 1);
        EXPECT_FALSE(ezraObject.ActiveSelf()) << "Ezra of the day gives way to the track's";
        EXPECT_TRUE(rig.hero->IsHeld(EzraFountainScene::HoldKey));
        EXPECT_TRUE(rig.hub->showChapter4Scene) << "the night before the stars asks for this scene";

        play.EndCinematic();
        EXPECT_EQ(save.ezraCinematicStarsShowed, 1);
        EXPECT_FALSE(rig.hub->showChapter4Scene);
        // Meant to be long enough for either picture count; the IsRunning() check that follows
        // reports a sequence that outlasts it.
        world.StepSeconds(20.0f);
        EXPECT_FALSE(play.IsRunning());
        EXPECT_FALSE(rig.hub->showChapter4Scene) << "the night again, with the stars shown, asks nothing";
        EXPECT_EQ(save.activatePortals, 1);
        EXPECT_TRUE(ezraObject.ActiveSelf());
        EXPECT_FALSE(rig.hero->IsHeld(EzraFountainScene::HoldKey));
        engine::Destroy(play.GetObject());
        engine::Destroy(ezraObject);
        world.StepFrames(1);
    }
}

class EarlReturnTest : public FountainCutscenesTest {
protected:
    // Filled by Scene() and belonging to objects under its root, so they point at live figures
    // only until that root is destroyed; a further Scene() call replaces them.
    NPCController* earl = nullptr;
    NPCController* wolf = nullptr;
    WayPoint* arriving = nullptr;
    WayPoint* enter = nullptr;
    WayPoint* away = nullptr;

    EarlReturningToVillage& Scene() {
        engine::Object& root = world.CreateObject("EarlReturn");
        // The root stays inactive until the references, positions and paths are filled in, so the
        // scene does not start on half-set fields. The frame after switching it on lets it place
        // the figures before a test looks.
        root.SetActive(false);
        auto figure = [&](const char* name) {
            engine::Object& o = root.CreateChild(name);
            o.SetActive(false);
            NPCController& npc = o.AddComponent<NPCController>();
            npc.movement = engine::Ref<Movement>(&o.AddComponent<Movement>());
            return &npc;
        };
        earl = figure("Earl");
        wolf = figure("Ezra");
        EarlReturningToVillage& play = root.AddComponent<EarlReturningToVillage>();
        play.earlNPCController = engine::Ref<NPCController>(earl);
        play.ezraNPCController = engine::Ref<NPCController>(wolf);
        play.ezraTransformPos = {5.0f, 0.0f, 0.0f};
        play.zadTransformPos = {-3.0f, 1.0f, 0.0f};
        arriving = &root.CreateChild("Arriving").AddComponent<WayPoint>();
        enter = &root.CreateChild("Enter").AddComponent<WayPoint>();
        away = &root.CreateChild("Away").AddComponent<WayPoint>();
        play.pathEarlArriving = engine::Ref<WayPoint>(arriving);
        play.zadEnterWaypoint = engine::Ref<WayPoint>(enter);
        play.pathZadMoveAwayFountain = engine::Ref<WayPoint>(away);
        root.SetActive(true);
        world.StepFrames(1);
        return play;
    }
};

// Only in chapter 5 do the two already stand in their places; in any chapter the badge's end
// starts the scene.
TEST_F(EarlReturnTest, InChapterFiveBothStandThereAndTheBadgesEndStartsTheSceneInAnyChapter) {
    for (const int chapter : {4, 5}) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        // Has to be saved before Scene(), because the figures are checked right after the frame
        // stepped in there, with no later chance to choose their places.
        SaveData::current().currentChapter = chapter;
        EarlReturningToVillage& play = Scene();
        EXPECT_EQ(earl->GetObject().ActiveSelf(), chapter == 5);
        EXPECT_EQ(wolf->GetObject().ActiveSelf(), chapter == 5);
        if (chapter == 5) {
            // Earl's place comes from zadTransformPos, whose x is -3; a mix-up with
            // ezraTransformPos would give 5.
            EXPECT_FLOAT_EQ(earl->GetTransform().Position().x, -3.0f);
        }
        // No frame is stepped before the checks, so the event's handler must show both figures and
        // take the controls at once.
        rig.hub->playEarlArrivingToVillage.Invoke();
        EXPECT_TRUE(earl->GetObject().ActiveSelf());
        EXPECT_TRUE(wolf->GetObject().ActiveSelf());
        EXPECT_FALSE(rig.hero->Enabled()) << "Zad walks in on the path, not by his controls";
        engine::Destroy(play.GetObject());
        world.StepFrames(1);
        EXPECT_TRUE(rig.hero->Enabled()) << "a scene gone mid-way gives the controls back";
    }
}

// The two blocks of Earl's and the two of Ezra's, then the walks; at the end the hero's interaction
// stays off while another key still holds him, and the last lines hold and release on their own.
TEST_F(EarlReturnTest, TheLinesRunInBlocksAndTheEndLeavesInteractionToTheOtherKeys) {
    RecordingDialogue box{1};
    SaveData::current().currentChapter = 5;
    EarlReturningToVillage& play = Scene();
    rig.hub->playEarlArrivingToVillage.Invoke();
    play.OnZadArrived();
    EXPECT_TRUE(rig.hero->IsHeld(EarlReturningToVillage::HoldKey));
    play.EarlArrived();
    world.StepSeconds(2.8f);
    // Nine lines, one press each. A pass takes 0.3 s, the two frames of Press() and 1.2 s: the
    // first wait lets the line's arrow appear, the last leaves room for the next line to open.
    for (int line = 0; line < 9; ++line) {
        world.StepSeconds(0.3f);
        Press();
        world.StepSeconds(1.2f);
    }
    EXPECT_FALSE(play.IsTalking());
    EXPECT_EQ(box.trace.find("close"), box.trace.find("open:Owl_EarlFountainAnimation_02") +
                                           std::string("open:Owl_EarlFountainAnimation_02 arrow ").size())
        << box.trace;
    EXPECT_NE(box.trace.find("open:Wolf_EzraFountainAnimation_12 arrow close"), std::string::npos)
        << box.trace;
    EXPECT_FALSE(rig.hero->IsHeld(EarlReturningToVillage::HoldKey));

    // A hold under a different key, taken after the scene let go of its own, shows that
    // ZadArrived() gives back the controls but not the interaction while that hold remains.
    rig.hero->StopPlayerActions("anotherkey");
    play.ZadArrived();
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_FALSE(rig.hero->playerInteraction->Enabled()) << "another key still holds him";
    rig.hero->ResumePlayerActions("anotherkey");

    box.trace.clear();
    play.ShowLastDialogEzra();
    EXPECT_TRUE(rig.hero->IsHeld(EarlReturningToVillage::HoldKey));
    world.StepSeconds(0.2f);
    Press();
    world.StepSeconds(0.7f);
    EXPECT_EQ(box.trace, "open:Wolf_EzraFountainAnimation_13 arrow close");
    EXPECT_FALSE(rig.hero->IsHeld(EarlReturningToVillage::HoldKey));
}

} // namespace
