/*
 * Opens two framed pictures in the village, one after the other, and checks by world rectangles
 * where their shared close button lies. The window comes from the hub that the PackRoadTest
 * fixture provides. RectOf reads an object's rectangle and ExpectInside compares two of them edge
 * by edge. Seconds are stepped between showing, hiding and measuring, so the window has time to
 * settle first.
 */
#include "content/art/ArtLibrary.h"
#include "content/art/SelfieArt.h"
#include "content/art/VillageDayArt.h"
#include "content/names/WorldScenes.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

class SideStoryFramesTest : public PackRoadTest {
protected:
    static engine::Rect RectOf(const engine::Object& object) {
        return object.GetComponent<engine::ui::RectTransform>()->WorldRect();
    }
    // Touching edges pass, and the checks are not fatal, so a button that sticks out on two sides
    // reports both.
    static void ExpectInside(const engine::Object& inner, const engine::Object& outer, const char* what) {
        const engine::Rect in = RectOf(inner), out = RectOf(outer);
        EXPECT_GE(in.XMin(), out.XMin()) << what;
        EXPECT_LE(in.XMax(), out.XMax()) << what;
        EXPECT_GE(in.YMin(), out.YMin()) << what;
        EXPECT_LE(in.YMax(), out.YMax()) << what;
    }
};

// A framed picture, the selfie or the drawing, is closed by a button inside its frame, not one
// floating in the dark below it.
TEST_F(SideStoryFramesTest, TheSelfieAndTheDrawingAreClosedFromInsideTheirFrames) {
    hub->currentSaveFileIndex = 1;
    EnterScene(content::VillageScene, 1.0f);
    SideStoriesWindowController* window = hub->sideStoriesWindowController.Get();
    ASSERT_NE(window, nullptr);
    window->ShowSelfie(content::art::Art(content::art::DogSelfie));
    world.StepSeconds(5.0f); // past the cover that fades over the screen first
    ASSERT_TRUE(window->exitButtonFrame && window->exitButtonFrame->ActiveInHierarchy());
    ExpectInside(*window->exitButtonFrame, *window->frameSelfies, "the selfie's Close");
    // World y grows upward, so a button top at or under the picture's bottom edge means the two
    // share no height.
    EXPECT_LE(RectOf(*window->exitButtonFrame).YMax(), RectOf(window->selfiePicture->GetObject()).YMin())
        << "the Close covers the selfie";
    // Both pictures use the one exitButtonFrame, so the selfie is put away before the drawing's
    // button is measured.
    window->HideSideStory();
    world.StepSeconds(3.0f);
    window->ShowSideStoryIllustrationFrame(content::art::Art(content::art::DogDrawingArt));
    world.StepSeconds(3.0f);
    ASSERT_TRUE(window->exitButtonFrame->ActiveInHierarchy());
    ExpectInside(*window->exitButtonFrame, *window->frame, "the drawing's Close");
    EXPECT_LE(RectOf(*window->exitButtonFrame).YMax(),
              RectOf(window->illustrationImageFrame->GetObject()).YMin())
        << "the Close covers the drawing";
}

} // namespace
