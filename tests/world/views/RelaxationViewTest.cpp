/*
 * Checks the three relaxation views, tower, mountains and beach, together with the clock rules
 * they share. The first case tests those rules as plain functions of the hour; the others open a
 * view with ShowASMR, let its opening sequence run, and close it through the input controller.
 * Music keys, the sky material, the stars, the cover and the hold on the hero are read back in
 * between. Opening and closing change state at once but finish over seconds, so the amount of time
 * stepped before a close or a check matters.
 */
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/audio/MusicController.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "tests/support/HeroRig.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/views/ASMRMountainsController.h"
#include "world/views/ASMRTowerController.h"
#include "world/views/ASRMBeachController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

TEST(RelaxationViewTest, SkyTintStarsAndMusicNightByTheClock) {
    struct Row {
        float t;
        float nightTime;
        bool stars;
    };
    // Night time falls evenly from 1 at midnight to 0 at noon and climbs back: 6:00 and 18:00 both
    // give 0.5, and 20:00 gives (20 - 12) / 12. Stars are out before 4 and after 20, with both
    // limits themselves starless, hence the rows at 3.99 and 20.02.
    const Row rows[] = {{0.0f, 1.0f, true},           {3.99f, 1.0f - 3.99f / 12.0f, true},
                        {4.0f, 2.0f / 3.0f, false},   {6.0f, 0.5f, false},
                        {12.0f, 0.0f, false},         {18.0f, 0.5f, false},
                        {20.0f, 8.0f / 12.0f, false}, {20.02f, 8.02f / 12.0f, true},
                        {23.5f, 11.5f / 12.0f, true}};
    for (const Row& row : rows) {
        EXPECT_NEAR(RelaxationView::NightTimeAt(row.t), row.nightTime, 1e-4f) << row.t;
        EXPECT_EQ(RelaxationView::StarsOutAt(row.t), row.stars) << row.t;
    }
    // Music night: below 6, or 20 and above.
    EXPECT_TRUE(RelaxationView::MusicNightAt(4));
    // Music and stars change at different hours: at 5:00 the night music would still play with the
    // stars already gone.
    EXPECT_FALSE(RelaxationView::MusicNightAt(6));
    EXPECT_FALSE(RelaxationView::MusicNightAt(19));
    EXPECT_TRUE(RelaxationView::MusicNightAt(20));
}

// A view with its hub, clock, music player, close input, sky material, cover and three stars.
template <class View> struct ViewRig {
    // Declared before hours, because members are built in order of declaration and HourRig is
    // given this world.
    TestWorld world{Frame};
    HourRig hours;
    View* view = nullptr;
    MusicController* music = nullptr;
    InputController* input = nullptr;
    std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>();
    engine::ui::CanvasGroup* cover = nullptr;
    std::vector<engine::Object*> starObjects;

    // The comma expression in the initialiser installs a new SaveData first and then yields world,
    // so HourRig is already built against a save that belongs to this rig.
    ViewRig(int hour, bool finished, float minutesPerSecond = 0.0f)
        : hours((SaveData::current(std::make_shared<SaveData>()), world), hour, minutesPerSecond) {
        // Set before the view is created, since the tower refuses to open while this is 0.
        SaveData::current().gameFinished = finished ? 1 : 0;
        music = &world.Spawn<MusicController>();
        hours.hub->musicController = music;
        input = &world.Spawn<InputController>();
        hours.hub->inputController = input;
        engine::Object& viewObject = world.CreateObject("View");
        engine::Object& picture = world.CreateObject("Picture");
        picture.transform.SetParent(&viewObject.transform);
        picture.SetActive(false);
        engine::Object& coverObject = world.CreateObject("Cover");
        coverObject.transform.SetParent(&viewObject.transform);
        cover = &engine::ui::CanvasGroup::GetOrAddCanvasGroup(coverObject);
        // Picture and cover both begin hidden; that a closed view hides its cover again is checked
        // in the tower case.
        coverObject.SetActive(false);
        engine::Object& starsObject = world.CreateObject("Stars");
        for (int i = 0; i < 3; ++i) {
            engine::Object& star = world.CreateObject("Star");
            star.AddComponent<engine::ui::Image>();
            star.transform.SetParent(&starsObject.transform);
            starObjects.push_back(&star);
        }
        view = &viewObject.AddComponent<View>();
        // The view object is already active here, so these fields have to be filled before the
        // first frame is stepped below.
        view->matNightCycle = sky;
        view->stars = &starsObject;
        view->canvasLoadingScreen = cover;
        world.StepFrames(1);
        world.StepSeconds(0.6f); // the clock is taken after half a second
    }
    // Counts each star by its own active flag, which does not depend on whether the parent object
    // is shown.
    int StarsOut() const {
        int count = 0;
        for (engine::Object* star : starObjects)
            count += star->ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST(RelaxationViewTest, TowerStaysShutInAnUnfinishedGame) {
    ViewRig<ASMRTowerController> rig{12, false};
    // Noon rules out the hour as the reason for the refusal; the unfinished game alone causes it.
    rig.view->ShowASMR();
    EXPECT_FALSE(rig.view->openScene);
    EXPECT_FALSE(rig.view->activeASMR);
}

TEST(RelaxationViewTest, TowerPlaysTheKeyOfThePresentTimeAndPrefinalOnLeaving) {
    struct Row {
        int hour;
        const char* key;
    };
    const Row rows[] = {{10, "ASMR_TowerDay"}, {4, "ASMR_TowerNight"}, {22, "ASMR_TowerNight"}};
    for (const Row& row : rows) {
        // A new rig for each row, as the view takes its hour from the clock after start-up and the
        // previous row has already opened and closed its view.
        ViewRig<ASMRTowerController> rig{row.hour, true};
        // Checked before the view is opened: the sky follows the clock without waiting for a
        // visitor.
        EXPECT_NEAR(rig.sky->GetFloat("_NightTime"),
                    RelaxationView::NightTimeAt(static_cast<float>(row.hour)), 1e-3f);
        rig.view->ShowASMR();
        EXPECT_TRUE(rig.view->openScene);
        // The open flag is set inside ShowASMR, but the music key is read one frame later.
        rig.world.StepFrames(1);
        EXPECT_EQ(rig.music->currentKey, row.key) << row.hour;
        rig.world.StepSeconds(3.0f); // cover, uncover and the half second before the close input
        rig.input->CloseWindow();
        // No frame passes between the close input and these checks, so the flag and the leaving
        // music must change inside the call.
        EXPECT_FALSE(rig.view->openScene);
        EXPECT_EQ(rig.music->currentKey, "prefinal");
        rig.world.StepSeconds(3.0f);
        EXPECT_FALSE(rig.cover->GetObject().ActiveSelf());
    }
}

TEST(RelaxationViewTest, ACloseInputDuringTheOpeningIsNotHeard) {
    ViewRig<ASMRTowerController> rig{12, true};
    rig.view->ShowASMR();
    // Half of the 3 s that other cases wait before closing: the view is open but does not listen
    // for the close input yet.
    rig.world.StepSeconds(1.5f);
    rig.input->CloseWindow();
    EXPECT_TRUE(rig.view->openScene);
}

TEST(RelaxationViewTest, MountainMusicTurnsToNightAtTwentyAndStarsComeOutOneByOne) {
    // One game hour per real minute: 19:59 turns 20:00 after a second, 20:01 one minute later.
    ViewRig<ASMRMountainsController> rig{19, false, 60.0f};
    rig.hours.clock->SetTime(19);
    rig.world.StepFrames(1);
    rig.view->ShowASMR();
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.music->currentKey, "ASMR_MountainDay");
    rig.world.StepSeconds(0.8f);
    EXPECT_EQ(rig.StarsOut(), 0); // the day sweep has hidden them
    rig.hours.AdvanceToHour(20);
    rig.world.StepFrames(2);
    EXPECT_EQ(rig.music->currentKey, "ASMR_MountainNight");
    // Two frames are 0.1 s, enough for the first star but not for the next, which follows 0.2 s
    // later.
    EXPECT_GE(rig.StarsOut(), 1); // one by one, 0.2 s apart
    EXPECT_LT(rig.StarsOut(), 3);
    // 0.7 s since the hour changed; the third star needs no more than 0.4 s after the first.
    rig.world.StepSeconds(0.6f);
    EXPECT_EQ(rig.StarsOut(), 3);
    rig.world.StepSeconds(3.0f);
    rig.input->CloseWindow();
    // Each view has its own leaving key; this one returns to the wind even though night music was
    // playing.
    EXPECT_EQ(rig.music->currentKey, "wind");
}

TEST(RelaxationViewTest, BeachBoatResumesWithTheTimeStillNeeded) {
    struct Row {
        float current, pausedX, initialX, expected;
    };
    const float d = 40.0f;
    // The boat crosses from initialX to -initialX, and the part already covered is taken off the
    // time. Paused at 200 on a run from 400 to -400 it has done 200 / 800, a quarter, so 40 leaves
    // 30; at -400 nothing is left. A current time of -1 counts as zero, giving -10. An initialX of
    // 0 has no length to divide by, and the full duration is returned.
    const Row rows[] = {{d, 200.0f, 400.0f, 0.75f * d},
                        {d, 0.0f, 400.0f, 0.5f * d},
                        {d, -400.0f, 400.0f, 0.0f},
                        {-1.0f, 200.0f, 400.0f, -0.25f * d},
                        {d, 100.0f, 0.0f, d}};
    for (const Row& row : rows)
        EXPECT_NEAR(ASRMBeachController::ResumedDuration(d, row.current, row.pausedX, row.initialX),
                    row.expected, 1e-4f)
            << row.pausedX << " " << row.initialX;
}

TEST(RelaxationViewTest, BeachPlaysItsKeysAndLeavesByDayToTheBeach) {
    ViewRig<ASRMBeachController> rig{9, false};
    rig.view->ShowASMR();
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.music->currentKey, "ASMR_BeachDay");
    // The boat moves while the view is open and is paused as soon as it is left, which is what
    // later needs a resumed duration.
    EXPECT_FALSE(rig.view->isBoatPaused);
    rig.view->ShowASMR(); // already open: refused
    rig.world.StepSeconds(3.0f);
    rig.input->CloseWindow();
    EXPECT_TRUE(rig.view->isBoatPaused);
    EXPECT_EQ(rig.music->currentKey, "beach");
}

TEST(RelaxationViewTest, TheHeroIsHeldWhileOpenAndFreeAboutASecondAfterLeaving) {
    TestWorld world{Frame};
    HeroRig hero{world};
    // Sharing the hero's game data is what lets the view reach this hero; the ViewRig cases run
    // without one.
    HourRig hours{world, 10, 0.0f, hero.gameData};
    hours.hub->inputController = hero.input;
    engine::Object& viewObject = world.CreateObject("Beach");
    world.CreateObject("Picture").transform.SetParent(&viewObject.transform);
    world.CreateObject("Cover").transform.SetParent(&viewObject.transform);
    ASRMBeachController& beach = viewObject.AddComponent<ASRMBeachController>();
    world.StepFrames(1);
    beach.ShowASMR();
    // The hold is identified by the view's own key, so it can be released without disturbing a
    // hold placed by something else.
    EXPECT_TRUE(hero.hero->IsHeld(ASRMBeachController::Key));
    EXPECT_EQ(hero.hero->playerInputID, "UI");
    world.StepSeconds(3.0f);
    EXPECT_TRUE(hero.hero->IsHeld(ASRMBeachController::Key));
    hero.input->CloseWindow();
    world.StepSeconds(0.7f);
    // The action map is handed back first, 0.7 s after the close; the hold itself is checked as
    // gone at 2.2 s.
    EXPECT_EQ(hero.hero->playerInputID, "Player");
    world.StepSeconds(1.5f);
    EXPECT_FALSE(hero.hero->IsHeld(ASRMBeachController::Key));
    // With the hero's map on "UI" (another window open) the view refuses to open.
    hero.hero->SwitchCurActionMap("UI");
    // He is no longer held by now, so the refusal comes from the action map.
    beach.ShowASMR();
    EXPECT_FALSE(beach.openScene);
}

TEST(RelaxationViewTest, AViewDestroyedWhileOpenLetsTheHeroGo) {
    TestWorld world{Frame};
    HeroRig hero{world};
    HourRig hours{world, 10, 0.0f, hero.gameData};
    SaveData::current().gameFinished = 1;
    // Spawned bare, with no picture, cover or stars, and it still opens and takes hold of the
    // hero.
    ASMRTowerController& tower = world.Spawn<ASMRTowerController>();
    world.StepFrames(1);
    tower.ShowASMR();
    EXPECT_TRUE(hero.hero->IsHeld(ASMRTowerController::Key));
    // No close input is sent. The view has to drop its hold as it goes, because afterwards nothing
    // that knows the key would be there to release him.
    world.runtime.Destroy(tower.GetObject());
    world.StepFrames(1);
    EXPECT_FALSE(hero.hero->IsHeld(ASMRTowerController::Key));
}

} // namespace
