/*
 * Drives the hero through the stop and resume calls, the action map switch, the coin setter and
 * the timed start-up, then reads the effect from the components of the rig around him. The fixture
 * gives each test a fresh world with 0.02 s frames, and time moves only when a test steps it.
 * SaveData::current() is the state shared with the hero: tests write it before the step or call
 * that reads it. Key holds are checked at once, while bag size and the mirror gift need enough
 * stepped time for start-up to reach them.
 */
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "foundation/core/GameController.h"
#include "items/catalogue/ItemData.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class PlayerControllerTest : public ::testing::Test {
protected:
    // Declaration order matters: the rig is built from the world and the hero reference is taken
    // from the rig, so neither may move above what it uses. Destruction runs the other way, which
    // takes the rig down while its world still exists.
    TestWorld world{0.02f};
    HeroRig rig{world};
    PlayerController& hero = *rig.hero;
};

struct KeyStep {
    bool hold; // false: release
    const char* key;
};

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores. stopsRaised counts events over the whole sequence, whereas stoppedAfter describes
// only the state after the last step.
struct KeyCase {
    const char* name;
    std::vector<KeyStep> steps;
    bool stoppedAfter;
    int stopsRaised;
};

class BlockerKeySequence : public PlayerControllerTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BlockerKeySequence, HoldsTheHeroExactlyWhileAKeyIsHeld) {
    int stops = 0;
    engine::Subscription counted = hero.OnPlayerStopped.Subscribe([&] { ++stops; });
    for (const KeyStep& step : GetParam().steps)
        step.hold ? hero.StopPlayerActions(step.key) : hero.ResumePlayerActions(step.key);

    // One expected value drives six checks, so the flag, the UI permission, rolling, movement and
    // interaction must all change together. A stop that reached only some of them would fail here.
    const bool stopped = GetParam().stoppedAfter;
    EXPECT_EQ(hero.controlsStopped, stopped);
    EXPECT_EQ(hero.allowOpenUI(), !stopped);
    EXPECT_EQ(hero.canRoll, !stopped);
    EXPECT_EQ(rig.movement->Enabled(), !stopped);
    EXPECT_EQ(rig.movement->movementEnabled, !stopped);
    EXPECT_EQ(rig.interaction->Enabled(), !stopped);
    EXPECT_EQ(stops, GetParam().stopsRaised);
}

// The held keys behave as a set. Holding a and b raises two stops, and releasing a still leaves b,
// so the hero stays stopped. Holding a twice raises one stop and needs one release. Keys match
// exactly: "boat" does not free "Boat".
INSTANTIATE_TEST_SUITE_P(
    Keys, BlockerKeySequence,
    ::testing::Values(
        KeyCase{"OneKeyHeld", {{true, "a"}}, true, 1},
        KeyCase{"OneKeyReleased", {{true, "a"}, {false, "a"}}, false, 1},
        KeyCase{"NestedOuterReleasedFirst", {{true, "a"}, {true, "b"}, {false, "a"}}, true, 2},
        KeyCase{"NestedBothReleased", {{true, "a"}, {true, "b"}, {false, "a"}, {false, "b"}}, false, 2},
        KeyCase{"ReleaseAgainChangesNothing",
                {{true, "a"}, {true, "b"}, {false, "a"}, {false, "b"}, {false, "a"}},
                false,
                2},
        KeyCase{"ReleaseOfAKeyNotHeld", {{false, "a"}}, false, 0},
        KeyCase{"ReleaseOfAnotherKeyKeepsTheHold", {{true, "a"}, {false, "b"}}, true, 1},
        KeyCase{"SameKeyTwiceNeedsOneRelease", {{true, "a"}, {true, "a"}, {false, "a"}}, false, 1},
        KeyCase{"KeysCompareCase", {{true, "Boat"}, {false, "boat"}}, true, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerControllerTest, ForceResumeDropsEveryKey) {
    hero.StopPlayerActions("a");
    hero.StopPlayerActions("b");
    hero.StopPlayerActions("c");
    // Three keys are held, so a single ordinary release would leave two; the forced resume must
    // empty the whole list for allowOpenUI to turn true.
    hero.forceResumePlayerActions();
    EXPECT_TRUE(hero.allowOpenUI());
    EXPECT_FALSE(hero.controlsStopped);
    EXPECT_TRUE(rig.movement->Enabled());
    hero.ResumePlayerActions("a"); // already gone: nothing to undo
    EXPECT_FALSE(hero.controlsStopped);
}

TEST_F(PlayerControllerTest, ForceStopLeavesTheKeyListAlone) {
    hero.forceStopPlayerActions();
    EXPECT_TRUE(hero.controlsStopped);
    // allowOpenUI follows the held keys, not controlsStopped, so a forced stop leaves the UI
    // available. Releasing a key that was never held must not lift the forced stop either; here
    // the forced resume does that.
    EXPECT_TRUE(hero.allowOpenUI());
    hero.ResumePlayerActions("a");
    EXPECT_TRUE(hero.controlsStopped);
    hero.forceResumePlayerActions();
    EXPECT_FALSE(hero.controlsStopped);
}

TEST_F(PlayerControllerTest, EveryStopAndResumeClosesTheGlassWhateverTheInputSwitch) {
    int closes = 0;
    engine::Subscription glass = rig.input->ActionCloseGlass.Subscribe([&] { ++closes; });
    // Input is switched off first to show that closing the glass does not depend on it. The two
    // stops and two resumes together give three closes, not four.
    rig.input->SendInput(false);
    hero.StopPlayerActions("a");
    hero.StopPlayerActions("b");
    hero.ResumePlayerActions("a");
    hero.ResumePlayerActions("b");
    EXPECT_EQ(closes, 3);
}

TEST_F(PlayerControllerTest, StopTurnsAHeroFacingUpToFaceDownAndHaltsHim) {
    rig.movement->Move({0.0f, 1.0f}, false);
    world.StepFrames(2);
    // Facing up is a precondition: without this assertion the later check for Down could pass on a
    // hero who had never turned.
    ASSERT_EQ(rig.movement->CurrentFacingVertical(), Enums::Direction::Up);
    hero.StopPlayerActions("cutscene");
    EXPECT_EQ(rig.movement->CurrentFacingVertical(), Enums::Direction::Down);
    EXPECT_FALSE(rig.movement->IsMoving());
    // The extra frames give any leftover movement the chance to set the body's velocity again
    // before it is read.
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(rig.body->Velocity().y, 0.0f);
}

TEST_F(PlayerControllerTest, MenuInputsAreGatedOnlyInTheHeroMap) {
    EXPECT_TRUE(hero.MenuInputsPass());
    // This hold lasts to the end of the test, so from here the answer depends on the map name
    // alone: the empty name and "Player" are blocked, "UI" and "HomeDecoration" pass.
    hero.StopPlayerActions("dialogcontroller");
    EXPECT_FALSE(hero.MenuInputsPass()); // "" counts as the hero map
    hero.SwitchCurActionMap("Player");
    EXPECT_FALSE(hero.MenuInputsPass());
    hero.SwitchCurActionMap("UI");
    EXPECT_TRUE(hero.MenuInputsPass());
    hero.SwitchCurActionMap("HomeDecoration");
    EXPECT_TRUE(hero.MenuInputsPass());
}

TEST_F(PlayerControllerTest, SwitchingTheMapSwitchesThePlayerInput) {
    engine::PlayerInput& input = rig.object->AddComponent<engine::PlayerInput>();
    input.actions = engine::InputActionAsset::CreateDefault();
    // The component was added to a live object before it had its actions. Turning the object off
    // and on enables it again with the asset in place, ahead of the map switch.
    rig.object->SetActive(false);
    rig.object->SetActive(true);
    hero.SwitchCurActionMap("UI");
    ASSERT_NE(input.CurrentActionMap(), nullptr);
    EXPECT_EQ(input.CurrentActionMap()->Name(), "UI");
    EXPECT_EQ(hero.playerInputID, "UI");
}

TEST_F(PlayerControllerTest, CoinsAreCappedAboveOnly) {
    // The upper limit turns 1200 into 999. There is no lower limit, so -5 is stored as given.
    hero.coins(1200);
    EXPECT_EQ(hero.coins(), 999);
    hero.coins(-5);
    EXPECT_EQ(hero.coins(), -5);
}

TEST_F(PlayerControllerTest, HeroRegistersInTheRegistry) {
    EXPECT_EQ(rig.gameData->Player(), &hero);
    EXPECT_FLOAT_EQ(hero.initialMovementvelocity, hero.iniSpeed);
}

struct BagPhaseCase {
    int phase;
    int size;
};

// Uses no shared fixture: each case builds its own world and rig in the body, so the save's phase
// is written before any start-up time passes.
class BagSizeByPhase : public ::testing::TestWithParam<BagPhaseCase> {};

TEST_P(BagSizeByPhase, StartUpSetsTheBagSize) {
    TestWorld world{0.02f};
    HeroRig rig{world};
    // 3 differs from both sizes that start-up assigns, so it marks an untouched bag. Phase 0 gives
    // 8, phases 1 and 2 give 15, and phase 7 has no size of its own and leaves the 3.
    rig.bag->inventorySize = 3;
    SaveData::current().BagUpgradePhase = GetParam().phase;
    world.StepSeconds(0.6f);
    EXPECT_EQ(rig.bag->inventorySize, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Phases, BagSizeByPhase,
                         ::testing::Values(BagPhaseCase{0, 8}, BagPhaseCase{1, 15}, BagPhaseCase{2, 15},
                                           BagPhaseCase{7, 3}));

class MirrorGift : public PlayerControllerTest {
protected:
    // The lambda runs at once, giving each test its own item. Its id must equal
    // ItemsInventory::mirrorId for it to stand for the mirror.
    std::shared_ptr<ItemData> mirror = [] {
        auto item = std::make_shared<ItemData>();
        item->id = ItemsInventory::mirrorId;
        return item;
    }();
};

TEST_F(MirrorGift, ANewGameGetsTheMirrorAfterTheStartUpWaits) {
    SaveData::current().isMirrorOnBag = 0;
    hero.coronyaMirror = mirror;
    // The flag and the item are set before the hero is switched off and on, so the waits that
    // follow find both. The gift must arrive after 0.7 s and by 0.9 s of stepped time.
    rig.object->SetActive(false);
    rig.object->SetActive(true);
    world.StepSeconds(0.7f);
    EXPECT_EQ(SaveData::current().isMirrorOnBag, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(SaveData::current().isMirrorOnBag, 1);
    EXPECT_TRUE(rig.bag->Items().empty()); // a key item takes no slot
}

TEST_F(MirrorGift, ASaveWithTheMirrorGetsNoSecondOne) {
    hero.coronyaMirror = mirror;
    int added = 0;
    engine::Subscription counted = rig.bag->InventoryChanged.Subscribe([&](ItemsInventory&) { ++added; });
    // One second goes past the 0.9 s by which a new game has its mirror, so a count of zero means
    // no gift rather than one still to come.
    world.StepSeconds(1.0f);
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(SaveData::current().Inventoryitems.empty());
}

TEST_F(PlayerControllerTest, TheMirrorOpensOnTheSavedEventOnlyWhenCarried) {
    GameController& hub = world.Spawn<GameController>();
    engine::Object& guide = world.CreateObject("Coronya");
    CoronyaEventController& events = guide.AddComponent<CoronyaEventController>();
    CoronyaMirrorController& mirror = guide.AddComponent<CoronyaMirrorController>();
    // The hero reaches the mirror through a chain: hub, event controller, mirror controller. Each
    // link has to be set before OpenCoronyaMirror is called.
    events.mirrorController = engine::Ref<CoronyaMirrorController>(&mirror);
    hub.coronyaEventController = engine::Ref<CoronyaEventController>(&events);
    auto chain = std::make_shared<CoronyaEventsData>();
    CoronyaEventsData::Event message;
    message.eventIndex = "08";
    message.eventType = CoronyaEventsData::MessageEventType::Mirror;
    message.MirrorDialogs.push_back({nullptr, nullptr, "Coronya", "Coronya_08"});
    chain->Events.push_back(message);
    mirror.coronyaEventsData = chain;
    // The saved index must equal the eventIndex in the chain, since it selects the message that
    // opens.
    SaveData::current().CoronyaMirrorEvent = "08";

    // The refusal is tried first, while the mirror is still closed; in the other order an already
    // open mirror would hide the result.
    SaveData::current().isMirrorOnBag = 0;
    hero.OpenCoronyaMirror();
    EXPECT_FALSE(mirror.IsOpen());
    SaveData::current().isMirrorOnBag = 1;
    hero.OpenCoronyaMirror();
    EXPECT_TRUE(mirror.IsOpen());
    EXPECT_EQ(mirror.OpenedEventIndex(), "08");
}

} // namespace
