/*
 * Checks four pieces of a room's interface: the lookup of puzzle names, the banner that shows
 * them, the meter of dark steps and the reveal of hidden sprites. Except for the plain lookup,
 * each has a fixture that wires the component by hand to a simulated world and, for banner and
 * meter, to the rig's hub. The tests then call the component or the hub, step the clock, and read
 * alpha, fill, active state or held hero. Timing matters throughout, since the steps are chosen to
 * land before, inside or after an animation.
 */
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/localization/TextTranslate.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/DarkLevelController.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include "tower/blocks/PuzzleNamesScriptable.h"
#include "tower/blocks/RevealObjWithGlass.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

TEST(PuzzleNamesTest, TheLastEntryForAnIndexNamesIt) {
    PuzzleNamesScriptable names;
    // Index 14 stands on both sides of 15, so a lookup that stopped at its first match would
    // return Room_Lever and fail the second case.
    names.puzzleNames = {{14, "Room_Lever"}, {15, "Room_Blocks"}, {14, "Room_LeverAgain"}};
    const struct {
        const char* name;
        int index;
        const char* previous;
        const char* shown;
    } cases[] = {
        {"one entry", 15, "", "Room_Blocks"},
        {"two entries: the last wins", 14, "", "Room_LeverAgain"},
        {"no entry: the previous name stays", 30, "Room_Blocks", "Room_Blocks"},
        {"no entry at first: the empty key", 30, "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(names.NameFor(test.index, test.previous), test.shown);
    }
}

class RoomBannerTest : public ::testing::Test {
protected:
    // The banner sits on an active object while its panel starts inactive and transparent, so a
    // panel seen active later was switched on by the banner.
    RoomBannerTest() {
        engine::Object& hud = world.CreateObject("Banner");
        banner = &hud.AddComponent<PuzzleNameDisplayController>();
        auto names = std::make_shared<PuzzleNamesScriptable>();
        names->puzzleNames = {{14, "Room_Lever"}, {68, "Room_Blocks"}};
        banner->puzzleNames = names;
        engine::Object& panel = hud.CreateChild("Panel");
        group = &panel.AddComponent<engine::ui::CanvasGroup>();
        group->SetAlpha(0.0f);
        panel.SetActive(false);
        banner->canvasGroup = engine::Ref<engine::ui::CanvasGroup>(group);
        text = &panel.AddComponent<TextTranslate>();
        // The tests read the shown name from entry 0, so the list needs one blank entry for the
        // banner to write its key into.
        text->translatableObjects.push_back({});
        banner->textToChange = {engine::Ref<TextTranslate>(text)};
        rig.hub->puzzleNameDisplayController = engine::Ref<PuzzleNameDisplayController>(banner);
        // Floor 14 is the name the banner falls back to when no override is set.
        rig.hub->RoomSaveIndex = 14;
    }
    // Plays the entry into a room: the trigger gets its values on an inactive object, activation
    // sets it off, and 0.15 seconds let its call reach the banner. Each call adds another room to
    // the same world, so two calls stand for two rooms entered in turn.
    void Trigger(bool overwrite, int index) {
        engine::Object& room = world.CreateObject("Room");
        room.SetActive(false);
        PuzzleNameDisplayTrigger& trigger = room.AddComponent<PuzzleNameDisplayTrigger>();
        trigger.overWritteRoomIndex = overwrite;
        trigger.newIndex = index;
        room.SetActive(true);
        world.StepSeconds(0.15f);
    }

    TestWorld world;
    // The rig takes the world in its initialiser, and members are built in the order they are
    // declared, so world must stay above it.
    TowerRig rig{world};
    PuzzleNameDisplayController* banner = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    TextTranslate* text = nullptr;
};

TEST_F(RoomBannerTest, ARoomsOverrideNamesItOnceAndTheNextRoomShowsTheFloorAgain) {
    Trigger(true, 68);
    EXPECT_EQ(banner->currentPuzzleIndex, 68);
    EXPECT_EQ(text->translatableObjects[0].dbkey, "Room_Blocks");
    // Showing the name uses the override up. Without this reset the second room, which brings
    // none, would still show 68 instead of the hub's 14.
    EXPECT_EQ(banner->hardCodeIndex, PuzzleNameDisplayController::NoHardCodeIndex);
    Trigger(false, 0);
    EXPECT_EQ(banner->currentPuzzleIndex, 14);
    EXPECT_EQ(text->translatableObjects[0].dbkey, "Room_Lever");
}

TEST_F(RoomBannerTest, AnEmptyNamesTableShowsNothingAndKeepsTheOverride) {
    // The controller shares this table with the fixture's pointer, so clearing it here empties
    // what the banner reads. 68 had an entry before, which leaves the empty table as the reason
    // nothing is shown.
    banner->puzzleNames->puzzleNames.clear();
    banner->SetHardCodeIndex(68);
    banner->ShowName();
    world.StepSeconds(0.6f);
    EXPECT_FALSE(group->GetObject().ActiveSelf());
    EXPECT_EQ(banner->hardCodeIndex, 68);
}

TEST_F(RoomBannerTest, TheBannerWaitsFadesInHoldsAndFadesOut) {
    banner->ShowName();
    EXPECT_TRUE(group->GetObject().ActiveSelf());
    // Times count from the call to ShowName: still transparent at 0.45 seconds though the panel is
    // on, opaque at 0.8 and 1.2, gone at 1.6.
    const struct {
        float at;
        float alpha;
        bool shown;
    } marks[] = {{0.45f, 0.0f, true}, {0.8f, 1.0f, true}, {1.2f, 1.0f, true}, {1.6f, 0.0f, false}};
    float now = 0.0f;
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.at);
        // The marks are absolute but the clock takes a difference, so the steps are 0.45, 0.35,
        // 0.4 and 0.4 seconds.
        world.StepSeconds(mark.at - now);
        now = mark.at;
        EXPECT_NEAR(group->Alpha(), mark.alpha, 0.01f);
        EXPECT_EQ(group->GetObject().ActiveSelf(), mark.shown);
    }
    banner->ShowName();
    // 0.7 seconds lies between the transparent mark at 0.45 and the opaque one at 0.8, so StopName
    // has to cut a running show short and clear the alpha at once.
    world.StepSeconds(0.7f);
    banner->StopName();
    EXPECT_FALSE(group->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->interactable);
}

class DarkMeterTest : public ::testing::Test {
protected:
    // The meter is activated while the test's own scene is the active one. A test that needs it
    // visible calls EnterTowerScene first.
    DarkMeterTest() {
        engine::Object& hud = world.CreateObject("DarkMeter");
        hud.SetActive(false);
        meter = &hud.AddComponent<DarkLevelController>();
        meter->onSprite =
            engine::Ref<engine::ui::Image>(&hud.CreateChild("On").AddComponent<engine::ui::Image>());
        meter->offSprite =
            engine::Ref<engine::ui::Image>(&hud.CreateChild("Off").AddComponent<engine::ui::Image>());
        rig.hub->darkCounter = engine::Ref<DarkLevelController>(meter);
        hud.SetActive(true);
        world.StepSeconds(0.2f);
    }
    // Makes an empty scene with a tower name the active one and has the meter set itself up again.
    // The additive load keeps the test scene, where the meter and rig live. The frame between
    // loading and lookup gives the load time to finish, and if the scene is still not found the
    // active scene stays as it was.
    void EnterTowerScene() {
        world.runtime.Scenes().RegisterScene("010_Tower_DarkPuzzle", [](engine::Scene&) {});
        world.runtime.Scenes().LoadScene("010_Tower_DarkPuzzle", engine::LoadSceneMode::Additive);
        world.StepFrames(1);
        if (engine::Scene* tower = world.runtime.Scenes().GetSceneByName("010_Tower_DarkPuzzle"))
            world.runtime.Scenes().SetActiveScene(*tower);
        meter->setUpDrakCounter();
        world.StepSeconds(0.2f);
    }
    // True only with both images on, so a false result means at least one is hidden, not
    // necessarily both.
    bool Shown() const {
        return meter->onSprite->GetObject().ActiveSelf() && meter->offSprite->GetObject().ActiveSelf();
    }

    TestWorld world;
    TowerRig rig{world};
    DarkLevelController* meter = nullptr;
};

TEST_F(DarkMeterTest, FiveStepsFillTheMeterAndASixthDoesNothing) {
    EnterTowerScene();
    ASSERT_TRUE(Shown());
    // Each step adds a fifth. The last two values are both 1.0 because the sixth step finds the
    // meter full.
    const float fills[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (float fill : fills) {
        SCOPED_TRACE(fill);
        rig.hub->IngreaseDarkCounter();
        // Waiting 0.7 seconds lets one step's animation end before the next begins. Steps that
        // follow faster behave differently, as the next test shows.
        world.StepSeconds(0.7f);
        EXPECT_NEAR(meter->Fill(), fill, 1e-4f);
    }
    EXPECT_TRUE(meter->IsFull());
}

TEST_F(DarkMeterTest, TwoQuickStepsRaiseTheBoundsTwiceWhileThePictureShowsOne) {
    EnterTowerScene();
    meter->UpdateDarkController();
    meter->UpdateDarkController();
    world.StepSeconds(0.7f);
    EXPECT_NEAR(meter->Fill(), 0.2f, 1e-4f);
    // startValue moves with each call, 0 to 0.2 to 0.4, while the picture has filled to 0.2 only.
    // Code that needs the number of steps taken can't read it from Fill here.
    EXPECT_NEAR(meter->startValue, 0.4f, 1e-4f);
}

TEST_F(DarkMeterTest, OutsideTheTowerTheMeterEmptiesAndHides) {
    EnterTowerScene();
    meter->UpdateDarkController();
    world.StepSeconds(0.7f);
    // The meter must hold something first, or the zeros checked at the end would prove nothing.
    ASSERT_NEAR(meter->Fill(), 0.2f, 1e-4f);
    world.runtime.Scenes().SetActiveScene(world.TestScene()); // "Test" is no tower scene
    meter->setUpDrakCounter();
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(meter->Fill(), 0.0f);
    EXPECT_FLOAT_EQ(meter->startValue, 0.0f);
}

class GlassRevealTest : public ::testing::Test {
protected:
    // Three transparent sprites, a visible glass copy and a camera that is off are all in place
    // before the object is activated, so both events have their listeners by the time it starts.
    GlassRevealTest() {
        engine::Object& hidden = world.CreateObject("Hidden");
        hidden.SetActive(false);
        reveal = &hidden.AddComponent<RevealObjWithGlass>();
        for (int i = 0; i < 3; ++i) {
            engine::SpriteRenderer& look = hidden.CreateChild("Look").AddComponent<engine::SpriteRenderer>();
            look.color.a = 0.0f;
            reveal->renderers.emplace_back(&look);
        }
        copy = &world.CreateObject("GlassCopy");
        reveal->copyGlassObj = {copy};
        camera = &world.CreateObject("HighlightCamera");
        camera->SetActive(false);
        reveal->vCamHighlight = camera;
        reveal->eventOnStart.AddListener([this] { ++started; });
        reveal->eventOnReveal.AddListener([this] {
            ++revealed;
            // Storing the sound count inside the listener records the order: 1 means the sound was
            // already played when the event reached the room.
            fanfaresAtReveal = rig.Played(RevealObjWithGlass::RevealSound);
        });
        hidden.SetActive(true);
        world.StepFrames(1);
    }
    float Alpha(int i) const { return reveal->renderers[static_cast<std::size_t>(i)]->color.a; }

    TestWorld world;
    TowerRig rig{world};
    RevealObjWithGlass* reveal = nullptr;
    engine::Object* copy = nullptr;
    engine::Object* camera = nullptr;
    int started = 0;
    int revealed = 0;
    // -1 can't be a real count, so it shows that the reveal event never ran.
    int fanfaresAtReveal = -1;
};

TEST_F(GlassRevealTest, TheRoomHearsAtOnceWhileTheSpritesFadeInTogetherUnderAHeldHero) {
    EXPECT_EQ(started, 1);
    reveal->RevealObj();
    // No time has passed since RevealObj, so the event, the sound, the hidden copy, the hold and
    // the camera are all checked as effects of the call itself.
    EXPECT_EQ(revealed, 1);
    EXPECT_EQ(fanfaresAtReveal, 1);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(rig.Holds(RevealObjWithGlass::HeroKey));
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->transform.Position().z, RevealObjWithGlass::CameraDepth);
    world.StepSeconds(0.5f);
    // Half a second gives about half the alpha, so the fade lasts about one second. The tolerance
    // of 0.05 leaves room for frame steps.
    EXPECT_NEAR(Alpha(0), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Alpha(1), Alpha(0));
    EXPECT_FLOAT_EQ(Alpha(2), Alpha(0));
    EXPECT_TRUE(rig.Holds(RevealObjWithGlass::HeroKey));
    // 0.5 and 0.6 seconds make 1.1, just past the fade, when the hero and the camera must be
    // released.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(rig.Holds(RevealObjWithGlass::HeroKey));
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_GT(Alpha(0), 0.95f);
}

TEST_F(GlassRevealTest, WithoutSpritesThereIsNoHighlightAndNoHold) {
    // The list is emptied after start-up, so only RevealObj sees it without sprites. It still
    // raises the event but takes no hold, as there is no fade whose end would release it.
    reveal->renderers.clear();
    reveal->RevealObj();
    EXPECT_EQ(revealed, 1);
    EXPECT_FALSE(rig.Holds(RevealObjWithGlass::HeroKey));
    EXPECT_FALSE(camera->ActiveSelf());
}

} // namespace
