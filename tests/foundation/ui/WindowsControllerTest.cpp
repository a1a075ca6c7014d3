/*
 * Exercises a stack of three listed windows: which one has the focus, which input map is active,
 * and what the delayed steps do. Tests open and close the windows themselves; the windows report
 * to the stack as their controller, and results are read from the event system's selection, the
 * stack's current window and the recorded map switches. Several effects come after a delay, such
 * as the map's return and the focus of a waiting window, so the tests step the world to times on
 * both sides of it.
 */
#include "foundation/ui/WindowsController.h"
#include "foundation/ui/WindowManager.h"
#include "tests/foundation/ui/WindowRig.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

class WindowsControllerTest : public ::testing::Test {
protected:
    WindowRig rig;
    WindowManager& p = rig.MakeWindow("P");
    WindowManager& q = rig.MakeWindow("Q");
    WindowManager& r = rig.MakeWindow("R");
    // The focus expectations rest on this list order of P, Q, R. The stack must be declared after
    // the windows whose addresses it takes.
    WindowsController& stack = rig.MakeStack({&p, &q, &r});

    // The stack makes itself the windows' controller in its start, so a frame has to pass before a
    // test opens one.
    void SetUp() override { rig.world.StepFrames(1); }

    // Any letter but P and Q yields R, so a mistyped name in the table would silently act on R.
    WindowManager& ByName(char name) { return name == 'P' ? p : name == 'Q' ? q : r; }
    // Counts switches instead of reading the current map, because a second switch to Player leaves
    // the map name unchanged and would go unseen.
    int PlayerSwitches() const {
        return static_cast<int>(
            std::count(rig.links.mapSwitches.begin(), rig.links.mapSwitches.end(), "Player"));
    }
};

TEST_F(WindowsControllerTest, StartMakesItselfTheControllerOfEveryListedWindow) {
    EXPECT_EQ(p.Controller(), &stack);
    EXPECT_EQ(r.Controller(), &stack);
    EXPECT_FALSE(WindowRig::PanelShown(q));
}

TEST_F(WindowsControllerTest, FocusReturnsToTheOpenWindowLatestInListOrderNotTheLastOpened) {
    q.OpenWindow();
    p.OpenWindow();
    r.OpenWindow();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(r));
    EXPECT_EQ(rig.links.map, "UI");

    // With R gone, P is the most recently opened window, but Q stands later in the list and gets
    // the focus.
    r.CloseWindow();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(q)) << "Q is later in the list than P";
    EXPECT_EQ(stack.currentOpenWindow.Get(), &q);
    q.CloseWindow();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(p));
    EXPECT_EQ(stack.currentOpenWindow.Get(), &p);
    EXPECT_EQ(rig.links.map, "UI") << "the hero gets no map while a window of the stack is open";

    p.CloseWindow();
    EXPECT_EQ(rig.Selected(), nullptr);
    EXPECT_EQ(stack.currentOpenWindow.Get(), nullptr);
    EXPECT_EQ(rig.links.map, "Player");
    // The last close has already switched to Player once, so the baseline is read after it. The
    // delayed switch is an extra one: none at 0.1 s, one by 0.25 s.
    const int atClose = PlayerSwitches();
    rig.world.StepSeconds(0.1f);
    EXPECT_EQ(PlayerSwitches(), atClose);
    rig.world.StepSeconds(0.15f);
    EXPECT_EQ(PlayerSwitches(), atClose + 1) << "the stack hands the map back 0.2 s after the last close";
}

// One row of the focus table. Windows are named by the letters ByName understands, and closed must
// be among those in opened.
struct FocusCase {
    const char* opened; // in opening order
    char closed;
    char focused; // 0: none left
};

// GoogleTest finds this overload by argument type and uses it to print the parameter, for example
// "open QPR, close R, focus Q"; a zero focus prints as a dash.
void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << "open " << c.opened << ", close " << c.closed << ", focus " << (c.focused ? c.focused : '-');
}

// Inherits the fixture, so each row starts in a fresh world with the three windows closed.
class WindowsControllerFocusTable : public WindowsControllerTest,
                                    public ::testing::WithParamInterface<FocusCase> {};

TEST_P(WindowsControllerFocusTable, ClosingHandsFocusByListOrder) {
    const FocusCase& c = GetParam();
    for (const char* name = c.opened; *name; ++name)
        ByName(*name).OpenWindow();
    ByName(c.closed).CloseWindow();
    if (c.focused) {
        EXPECT_EQ(rig.Selected(), WindowRig::StartOf(ByName(c.focused)));
        EXPECT_EQ(stack.currentOpenWindow.Get(), &ByName(c.focused));
    } else {
        EXPECT_EQ(rig.Selected(), nullptr);
        EXPECT_EQ(stack.currentOpenWindow.Get(), nullptr);
    }
}

// The first rows separate list order from opening order. After QPR closes R, P was opened last but
// Q is later in the list; after RQP closes P, Q was opened last but R is later. The final row
// leaves nothing open, so selection and current window must both be empty.
INSTANTIATE_TEST_SUITE_P(Orders, WindowsControllerFocusTable,
                         ::testing::Values(FocusCase{"QPR", 'R', 'Q'}, FocusCase{"RQP", 'P', 'R'},
                                           FocusCase{"PRQ", 'R', 'Q'}, FocusCase{"RP", 'R', 'P'},
                                           FocusCase{"PR", 'P', 'R'}, FocusCase{"QP", 'P', 'Q'},
                                           FocusCase{"Q", 'Q', 0}));

TEST_F(WindowsControllerTest, WindowOpenedDuringTheReturnDelayKeepsTheUIMap) {
    p.OpenWindow();
    p.CloseWindow();
    // Half of the 0.2 s return delay, so Q opens while the hand-back of the map is still pending.
    rig.world.StepSeconds(0.1f);
    q.OpenWindow();
    const int beforeDelayEnds = PlayerSwitches();
    // Brings the time since P closed to 0.4 s, well past the point where the pending return would
    // have fired.
    rig.world.StepSeconds(0.3f);
    EXPECT_EQ(PlayerSwitches(), beforeDelayEnds);
    EXPECT_EQ(rig.links.map, "UI");
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(q)) << "no input-module reset dropped the new focus";
}

TEST_F(WindowsControllerTest, ClosingOneOfTwoKeepsTheUIMapAndTheRemainingSelection) {
    p.OpenWindow();
    q.OpenWindow();
    const int before = PlayerSwitches();
    q.CloseWindow();
    rig.world.StepSeconds(0.5f);
    EXPECT_EQ(PlayerSwitches(), before);
    EXPECT_EQ(rig.links.map, "UI");
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(p));
}

TEST_F(WindowsControllerTest, FocusReturnActivatesTheRemainingWindowsButtons) {
    engine::ui::Button& button = *WindowRig::StartOf(p)->GetComponent<engine::ui::Button>();
    p.MenuButons = {p.StartButon};
    p.OpenWindow();
    // Switched off only after P has opened, so P's own opening cannot explain the button being
    // interactable at the end.
    button.interactable = false;
    q.OpenWindow();
    q.CloseWindow();
    EXPECT_TRUE(button.interactable);
}

TEST_F(WindowsControllerTest, UnlistedWindowSwitchesTheMapButGetsNoButtonActivation) {
    WindowManager& stray = rig.MakeWindow("Stray");
    rig.world.StepFrames(1);
    // Links the window to the stack by hand without adding it to the stack's list, which is the
    // difference this test is about.
    stray.Controller(&stack);
    engine::ui::Button& button = *WindowRig::StartOf(stray)->GetComponent<engine::ui::Button>();
    button.interactable = false;
    stray.MenuButons = {stray.StartButon};
    stray.OpenWindow();
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(rig.links.map, "UI");
    EXPECT_EQ(stack.currentOpenWindow.Get(), &stray);
}

TEST_F(WindowsControllerTest, WaitingWindowIsFocusedAgainAfterItsDelayOnlyWhileStillOpen) {
    q.waitForWindow = true;
    q.OpenWindow();
    // Opening has already selected Q's button. Clearing that makes the delayed focus visible:
    // still absent after 0.06 s, there after 0.12 s.
    rig.eventSystem->ClearSelection();
    rig.world.StepSeconds(0.06f);
    EXPECT_EQ(rig.Selected(), nullptr);
    rig.world.StepSeconds(0.06f);
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(q));

    // Ends with Q closed soon after an opening that began a new wait. The 0.2 s step outlasts that
    // wait, so a late focus would show.
    q.CloseWindow();
    q.OpenWindow();
    q.CloseWindow();
    rig.world.StepSeconds(0.2f);
    EXPECT_EQ(rig.Selected(), nullptr) << "a closed window's hidden control never takes the focus";
}

TEST_F(WindowsControllerTest, ControllerDetectionIsHeardOnlyAfterTheStartDelay) {
    q.OpenWindow();
    rig.eventSystem->ClearSelection();
    // Raised too early on purpose: Q is open and could take the focus, so an unchanged selection
    // means the stack is not listening yet.
    rig.links.controllerDetected.Invoke();
    EXPECT_EQ(rig.Selected(), nullptr);
    rig.world.StepSeconds(0.12f);
    rig.links.controllerDetected.Invoke();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(q));
}

TEST_F(WindowsControllerTest, ControllerOnTheTitleFocusesTheFirstWindowAndSelectsThePlayerMap) {
    rig.world.StepSeconds(0.12f);
    rig.links.titleMenu = true;
    // R is the open window, yet the expected focus is P's button: on the title the first listed
    // window wins even though it was never opened.
    r.OpenWindow();
    stack.UsingController();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(p));
    EXPECT_EQ(rig.links.map, "Player");
}

TEST_F(WindowsControllerTest, ControllerWithNothingOpenDoesNothing) {
    // A selection set by hand serves as a marker; a call that cleared or moved the focus would
    // disturb it.
    rig.eventSystem->SetSelectedGameObject(WindowRig::StartOf(r));
    stack.UsingController();
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(r));
    EXPECT_TRUE(rig.links.mapSwitches.empty());
}

TEST_F(WindowsControllerTest, WaitingWindowRefocusedByControllerOnlyUnderTheUIMap) {
    q.waitForWindow = true;
    q.OpenWindow();
    // Lets the delayed focus from the opening run out, so it cannot be mistaken for one caused by
    // UsingController.
    rig.world.StepSeconds(0.2f);

    rig.eventSystem->ClearSelection();
    stack.UsingController();
    EXPECT_EQ(rig.links.map, "UI");
    // The map changes while the refocus is waiting. The map is checked when the wait ends, not
    // just when it begins, so no focus arrives.
    rig.links.map = "HomeDecoration";
    rig.world.StepSeconds(0.15f);
    EXPECT_EQ(rig.Selected(), nullptr);

    // Nothing in the test sets the map back to UI, so the focus that follows depends on this call
    // switching it.
    stack.UsingController();
    rig.world.StepSeconds(0.15f);
    EXPECT_EQ(rig.Selected(), WindowRig::StartOf(q));
}

TEST_F(WindowsControllerTest, DestroyedStackDropsItsPendingReturn) {
    p.OpenWindow();
    p.CloseWindow();
    const int atClose = PlayerSwitches();
    engine::Destroy(stack.GetObject());
    rig.world.StepSeconds(0.5f);
    EXPECT_EQ(PlayerSwitches(), atClose);
    // Has no expectation of its own: the event must simply not reach the destroyed stack.
    rig.links.controllerDetected.Invoke();
}

} // namespace
