/*
 * Checks that a window session gives back what it took and nothing more: the hero hold, the UI
 * map, the shown panel and the close-input listener. The tests drive sessions, mostly against one
 * real window built by the rig, and read the outcome from the recording links, where stops and
 * resumes hold session keys and map holds the current map name. Returns are tried through Close,
 * through the end of the session's life and one at a time, because the paths may overlap and must
 * not return a thing twice.
 */
#include "foundation/ui/WindowSession.h"
#include "foundation/ui/WindowManager.h"
#include "tests/foundation/ui/WindowRig.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

class WindowSessionTest : public ::testing::Test {
protected:
    WindowRig rig;
    // Built through the rig, so it must stay declared after it: members are initialized in
    // declaration order.
    WindowManager& panel = rig.MakeWindow("Shop");
    engine::Event<> closeInput;
    int closeRequests = 0;

    void SetUp() override { rig.world.StepFrames(1); }

    void OpenFully(WindowSession& session) {
        session.Open(&panel);
        session.ListenToClose(&closeInput, [this] { ++closeRequests; });
    }
};

TEST_F(WindowSessionTest, ClosingGivesBackEverythingOpeningTook) {
    WindowSession session("shopcontroller");
    OpenFully(session);
    EXPECT_EQ(rig.links.stops, Keys{"shopcontroller"});
    EXPECT_EQ(rig.links.map, "UI");
    EXPECT_TRUE(panel.isItOpen);

    session.Close();
    EXPECT_EQ(rig.links.resumes, Keys{"shopcontroller"});
    EXPECT_EQ(rig.links.map, "Player");
    EXPECT_FALSE(panel.isItOpen);
    closeInput.Invoke();
    EXPECT_EQ(closeRequests, 0) << "no longer listening";

    session.Close();
    EXPECT_EQ(rig.links.resumes, Keys{"shopcontroller"}) << "a second close gives nothing back twice";
}

TEST_F(WindowSessionTest, TheSessionsEndGivesBackWhatIsStillTaken) {
    {
        // The inner block ends the session without a Close, so the checks below it see only what
        // its destructor did.
        WindowSession session("bankcontroller");
        OpenFully(session);
    }
    EXPECT_EQ(rig.links.resumes, Keys{"bankcontroller"});
    EXPECT_EQ(rig.links.map, "Player");
    EXPECT_FALSE(panel.isItOpen);
    closeInput.Invoke();
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(WindowSessionTest, OnlyWhatWasTakenComesBack) {
    WindowSession session("hanzobookswindow");
    session.HoldHero();
    session.ShowPanel(&panel);
    // Switches recorded while the panel was shown are dropped, so the count below covers the
    // closing and the release alone.
    rig.links.mapSwitches.clear();

    session.CloseKeepingHero();
    EXPECT_FALSE(panel.isItOpen);
    EXPECT_TRUE(rig.links.resumes.empty()) << "the hold outlives the panel";
    EXPECT_TRUE(session.IsHeroHeld());
    session.ReleaseHero();
    EXPECT_EQ(rig.links.resumes, Keys{"hanzobookswindow"});
    EXPECT_EQ(std::count(rig.links.mapSwitches.begin(), rig.links.mapSwitches.end(), "Player"), 1)
        << "only the panel's own close hands the map back; the session never took it";
}

TEST_F(WindowSessionTest, AHandedOverMapStaysWithTheNextWindow) {
    WindowSession session("inventorywindowcontroller");
    // A null panel still takes the hero and the map, so here no window's own close can hand the
    // map back.
    session.Open(nullptr);
    session.HandOverMap();
    session.Close();
    EXPECT_EQ(rig.links.map, "UI");
    EXPECT_EQ(rig.links.resumes, Keys{"inventorywindowcontroller"});
}

TEST_F(WindowSessionTest, TheMapGivenBackAfterAnotherWindowIsNotGivenBackAgain) {
    // Never taken by this session: a window closed from the hero map still hands it back.
    WindowSession untaken("pausewindowcontroller");
    rig.links.map = "UI";
    untaken.GiveBackMap();
    EXPECT_EQ(rig.links.map, "Player");

    WindowSession taken("teleportwindowcontroller");
    taken.Open(nullptr);
    // With the opening's switches dropped, the single Player entry expected below must come from
    // GiveBackMap; a second one would come from Close.
    rig.links.mapSwitches.clear();
    taken.GiveBackMap();
    EXPECT_FALSE(taken.HasInterfaceMap());
    rig.links.map = "UI"; // the next window's
    taken.Close();
    EXPECT_EQ(rig.links.map, "UI") << "the close leaves the map the session already gave back";
    EXPECT_EQ(rig.links.mapSwitches, Keys{"Player"});
    EXPECT_EQ(rig.links.resumes, Keys{"teleportwindowcontroller"});
}

TEST_F(WindowSessionTest, APanelClosedByOthersIsNotClosedAgain) {

    WindowSession session("craftwindowcontroller");
    session.Open(&panel);
    panel.CloseWindow();
    // Read after the panel's own close, so a higher count later can only come from the session
    // closing it a second time.
    const int shown = rig.links.hudShown;
    session.Close();
    EXPECT_EQ(rig.links.hudShown, shown) << "closing it again would show the HUD under another window";
}

} // namespace
