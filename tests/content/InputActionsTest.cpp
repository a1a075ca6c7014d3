/*
 * Checks the input actions and the hero's animator as built data, without running a world or
 * pressing a key. The helpers search the asset for an action and for its bindings, and the tests
 * compare what they find with tables of names. Maps, actions, states, handlers and parameters are
 * all looked up by text, so renaming one in the content means renaming it here too.
 */
#include "content/data/InputActions.h"
#include "content/kit/HeroAnimator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/InputActionAsset.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Gives null for an unknown map as well as for an unknown action. The pointer leads into the map's
// own list of actions, so the asset must outlive it; the tests hold the asset in a shared_ptr for
// that.
const engine::InputActionDefinition* FindAction(const engine::InputActionAsset& asset, const char* map,
                                                const char* action) {
    const engine::InputActionMapDefinition* found = asset.FindMap(map);
    if (!found) return nullptr;
    for (const engine::InputActionDefinition& a : found->actions)
        if (a.name == action) return &a;
    return nullptr;
}

// A binding without any group does not count for a scheme, whatever InGroup answers for it, so an
// action passes only through a binding that names its groups.
bool BoundIn(const engine::InputActionDefinition& action, const char* scheme) {
    return std::any_of(
        action.bindings.begin(), action.bindings.end(),
        [scheme](const engine::InputBinding& b) { return b.InGroup(scheme) && !b.groups.empty(); });
}

// A directional binding keeps its keys in the four side fields, so looking at path alone would
// miss them. A binding whose left is "<Keyboard>/a" counts as using that key even if its path is
// something else.
bool HasPath(const engine::InputActionDefinition& action, const std::string& path) {
    return std::any_of(action.bindings.begin(), action.bindings.end(), [&](const engine::InputBinding& b) {
        return b.path == path || b.up == path || b.down == path || b.left == path || b.right == path;
    });
}

} // namespace

// Each screen's map must carry what the screen needs, under both control schemes.
TEST(InputActionsTest, EveryMapCarriesItsActionsForKeyboardAndGamepad) {
    const std::shared_ptr<engine::InputActionAsset> asset = content::BuildInputActions();
    ASSERT_TRUE(asset->FindControlScheme("Gamepad"));
    ASSERT_TRUE(asset->FindControlScheme("Keyboard&Mouse"));
    struct Case {
        const char* map;
        const char* action;
        // These two are exact expectations, not minimums. UI/BackAction has false and true, so it
        // must have a gamepad binding and must not have a keyboard one.
        bool keyboard;
        bool gamepad;
    };
    const Case cases[] = {
        {"Player", "Move", true, true},
        {"Player", "ActionTry", true, true},
        {"Player", "Roll", true, true},
        {"Player", "UseItem", true, true},
        {"Player", "OpenInventory", true, true},
        {"Player", "OpenMap", true, true},
        {"Player", "Pause", true, true},
        {"Player", "Skip", true, true},
        {"UI", "Navigate", true, true},
        {"UI", "Submit", true, true},
        {"UI", "Cancel", true, true},
        {"UI", "CloseWindow", true, true},
        {"UI", "Skip", true, true},
        {"UI", "Pause", true, true},
        {"UI", "OpenInventory", true, true},
        {"UI", "OpenJournalFromPause", true, true},
        {"UI", "BackAction", false, true},
        {"HomeDecoration", "HomeDecorMove", true, true},
        {"HomeDecoration", "HomeDecorCloseWindow", true, true},
    };
    for (const Case& c : cases) {
        const engine::InputActionDefinition* action = FindAction(*asset, c.map, c.action);
        // Has to be an ASSERT because the next lines dereference the action; the first missing one
        // therefore ends the test.
        ASSERT_NE(action, nullptr) << c.map << "/" << c.action;
        EXPECT_EQ(BoundIn(*action, "Keyboard&Mouse"), c.keyboard) << c.map << "/" << c.action;
        EXPECT_EQ(BoundIn(*action, "Gamepad"), c.gamepad) << c.map << "/" << c.action;
    }
    // The on-screen stick feeds the virtual gamepad's left stick.
    EXPECT_TRUE(HasPath(*FindAction(*asset, "Player", "Move"), "<Gamepad>/leftStick"));
}

TEST(InputActionsTest, TheMenusLeaveLettersAndBackspaceToTheNameWindow) {
    const std::shared_ptr<engine::InputActionAsset> asset = content::BuildInputActions();
    const engine::InputActionMapDefinition* ui = asset->FindMap("UI");
    ASSERT_NE(ui, nullptr);
    // With the 26 letters added below, 28 paths are held against each action of the UI map. The
    // other maps are not looked at, so they may bind letters freely.
    std::vector<std::string> typed = {"<Keyboard>/backspace", "<Keyboard>/space"};
    for (char c = 'a'; c <= 'z'; ++c)
        typed.push_back(std::string("<Keyboard>/") + c);
    for (const engine::InputActionDefinition& action : ui->actions)
        for (const std::string& path : typed)
            EXPECT_FALSE(HasPath(action, path)) << "UI/" << action.name << " takes " << path;
}

TEST(InputActionsTest, TheHeroClipsCallTheInteractionAndStepHandlers) {
    const std::shared_ptr<engine::AnimatorController> hero = content::BuildHeroAnimator();
    // Collects the times of a state's events that call the given handler, in the order the clip
    // lists them. An unknown state gives an empty list, so the size checks below catch a missing
    // state as well as a missing event.
    auto times = [&](const char* state, const char* handler) {
        std::vector<float> at;
        if (const engine::AnimatorState* found = hero->FindState(state))
            for (const engine::AnimationEvent& e : found->events)
                if (e.handler == handler) at.push_back(e.time);
        return at;
    };
    for (const char* state : {"Action", "ShakeTree"}) {
        const std::vector<float> start = times(state, "StartInteraction");
        const std::vector<float> finish = times(state, "FinishInteraction");
        // Exactly one event of each kind is wanted, and the counts are asserted first because the
        // comparisons below read element 0.
        ASSERT_EQ(start.size(), 1u) << state;
        ASSERT_EQ(finish.size(), 1u) << state;
        EXPECT_LT(start[0], finish[0]) << state;
        // FindState cannot give null at this point: a missing state would have left the lists
        // empty and ended the test above.
        EXPECT_LT(finish[0], hero->FindState(state)->length)
            << state << ": the end frame lies inside the clip";
    }
    // The walk clip calls the step handler twice in one pass.
    EXPECT_EQ(times("Walk", "PlayStepsCement").size(), 2u);
    for (const char* parameter : {"walking", "facingUp", "walkSpeed", "actionTriggered", "Shake", "roll",
                                  "victoryTriggered", "OpenMirror", "CloseMirror", "IsOnMirror"})
        EXPECT_TRUE(hero->FindParameter(parameter)) << parameter;
}
