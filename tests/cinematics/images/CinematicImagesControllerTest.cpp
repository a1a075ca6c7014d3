/*
 * Tests one cinematic controller in its two modes: plain objects shown in turn by time, and pages
 * from data that wait for a key. The base fixture builds the hub and counts the end event; the
 * derived one adds a page builder and key taps. Both modes hold the hero and hide parts of the
 * hub's screen, so one helper checks that these came back.
 */
#include "cinematics/images/CinematicImagesController.h"
#include "cinematics/images/CinematicImagesData.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"
#include "player/PlayerController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class CinematicImagesControllerTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    // The callback gives the hub a clock and hearts of its own; the checks that they are hidden
    // and restored follow these pointers.
    HubRig rig{world, HubRig::Parts{.menus = true}, [](HubRig& rig) {
                   rig.hub->clockUI = &rig.CreateObject("Clock");
                   rig.hub->heartsUI = &rig.CreateObject("Hearts");
               }};
    engine::Object* first = nullptr;
    engine::Object* second = nullptr;
    int ends = 0;
    engine::Subscription ended;

    CinematicImagesController& Pictures() {
        first = &world.CreateObject("First");
        second = &world.CreateObject("Second");
        CinematicImagesController& pictures = world.Spawn<CinematicImagesController>();
        pictures.pictures = {first, second};
        pictures.secondsPerPicture = 1.0f;
        ended = pictures.eventWhenCinematicEnds.Subscribe([this] { ++ends; });
        world.StepFrames(1);
        return pictures;
    }
    void ExpectGivenBack() {
        EXPECT_TRUE(rig.hero->allowOpenUI());
        EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
        EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf());
        EXPECT_TRUE(rig.hub->clockUI->ActiveSelf());
        EXPECT_TRUE(rig.hub->heartsUI->ActiveSelf());
    }
};

TEST_F(CinematicImagesControllerTest, PicturesShowInTurnWithTheHeroHeldAndTheEndIsRaisedOnce) {
    CinematicImagesController& pictures = Pictures();
    EXPECT_FALSE(first->ActiveSelf()) << "hidden until the cinematic starts";
    pictures.StartCinematic();
    pictures.StartCinematic(); // ignored while it plays
    world.StepFrames(1);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(CinematicImagesController::HeroKey));
    EXPECT_FALSE(rig.hub->clockUI->ActiveSelf());
    EXPECT_FALSE(rig.hub->BackpackButon->ActiveSelf());
    // One frame has passed already, so this reaches 1.05 s, just into the second picture; the 1.2
    // s after the checks brings it to 2.25 s, past the 2 s that two pictures take.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    world.StepSeconds(1.2f);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(ends, 1);
    ExpectGivenBack();
}

TEST_F(CinematicImagesControllerTest, SwitchedOffMidWayItGivesEverythingBack) {
    CinematicImagesController& pictures = Pictures();
    pictures.StartCinematic();
    // Half-way through the second picture, which runs from 1 s to 2 s. Switching off must hide it
    // and return the screen without raising the end event, hence the count of 0.
    world.StepSeconds(1.5f);
    pictures.GetObject().SetActive(false);
    EXPECT_FALSE(second->ActiveSelf());
    ExpectGivenBack();
    EXPECT_EQ(ends, 0);
}

// Pages from data: each shows at least 1.5 s, then moves on at the first press that begins.
class CinematicPagesTest : public CinematicImagesControllerTest {
protected:
    CinematicImagesController& Pages(int count) {
        auto data = std::make_shared<CinematicImagesData>();
        // Pages carry no image, just a text key numbered from 0, as CurrentPage() counts.
        for (int i = 0; i < count; ++i)
            data->dataCollection.push_back({nullptr, "Page_" + std::to_string(i)});
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& object = world.CreateObject("Pages");
        // Inactive, and inside the build bracket, while the data and screen parts are connected,
        // so that the controller starts with everything in place.
        object.SetActive(false);
        CinematicImagesController& pages = object.AddComponent<CinematicImagesController>();
        pages.cinematicData = data;
        pages.background = &world.CreateObject("Backdrop");
        pages.imageUI = &world.CreateObject("Picture").AddComponent<engine::ui::Image>();
        engine::Object& caption = world.CreateObject("Caption");
        engine::ui::Text& text = caption.AddComponent<engine::ui::Text>();
        TextTranslate& translate = caption.AddComponent<TextTranslate>();
        translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&text), {}, ""});
        pages.textImage = &translate;
        pages.arrowSkip = &world.CreateObject("Arrow");
        ended = pages.eventWhenCinematicEnds.Subscribe([this] { ++ends; });
        object.SetActive(true);
        world.runtime.EndBuild();
        world.StepFrames(1);
        return pages;
    }
    // Presses and releases, a frame each, so that each call begins a new press; the pages react to
    // that beginning and not to a key being down.
    void Tap(engine::Key key = engine::Key::Space) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(1);
    }
    engine::InputInjector inject{world.runtime};
};

TEST_F(CinematicPagesTest, AKeyHeldAcrossThePageChangeDoesNotSkipTheNextPage) {
    CinematicImagesController& pages = Pages(3);
    EXPECT_FALSE(pages.background->ActiveSelf());
    pages.StartCinematic();
    world.StepSeconds(CinematicImagesController::CoverSeconds + 0.1f);
    EXPECT_EQ(pages.CurrentPage(), 0);
    EXPECT_TRUE(pages.background->ActiveSelf());
    EXPECT_FALSE(pages.arrowSkip->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(CinematicImagesController::HeroKey));

    Tap(); // before the arrow: ignored
    EXPECT_EQ(pages.CurrentPage(), 0);
    world.StepSeconds(CinematicImagesController::PageSeconds);
    EXPECT_TRUE(pages.arrowSkip->ActiveSelf());
    // Pressed and held down: the first page goes, the second stays however long the key is held.
    inject.PressKey(engine::Key::Space);
    world.StepFrames(2);
    EXPECT_EQ(pages.CurrentPage(), 1);
    // Well past the second page's minimum time, so its wait can no longer be what keeps it on
    // screen.
    world.StepSeconds(CinematicImagesController::PageSeconds + 1.0f);
    EXPECT_EQ(pages.CurrentPage(), 1) << "the held key skipped a page";
    inject.ReleaseKey(engine::Key::Space);
    // Letting go of the key must not turn the page either.
    world.StepFrames(2);
    EXPECT_EQ(pages.CurrentPage(), 1);
    // The second page's wait ran out while the key was held, so this tap works at once.
    Tap();
    EXPECT_EQ(pages.CurrentPage(), 2);
    world.StepSeconds(CinematicImagesController::PageSeconds);
    // Of three pages, index 2 is the last, so this tap starts the closing; the end event waits
    // until the cover time has passed.
    Tap();
    EXPECT_EQ(ends, 0) << "the screen closes first";
    world.StepSeconds(CinematicImagesController::CoverSeconds + 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(pages.background->ActiveSelf());
    ExpectGivenBack();
}

TEST_F(CinematicPagesTest, OnePageWaitsForOnePressAfterItsArrow) {
    CinematicImagesController& pages = Pages(1);
    pages.StartCinematic();
    // Runs 5 s beyond the page's minimum with no key pressed, and the page stays. After Enter,
    // which works as Space does, and the closing time, CurrentPage() gives -1 for no page.
    world.StepSeconds(CinematicImagesController::CoverSeconds + CinematicImagesController::PageSeconds +
                      5.0f);
    EXPECT_EQ(pages.CurrentPage(), 0) << "no time limit on a page";
    Tap(engine::Key::Enter);
    world.StepSeconds(CinematicImagesController::CoverSeconds + 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pages.CurrentPage(), -1);
}

} // namespace
