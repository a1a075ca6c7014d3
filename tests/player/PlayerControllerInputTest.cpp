/*
 * Feeds PlayerController with input callbacks and direct calls, then reads the outcome from his
 * movement, from counted events and from the work his tools request. The base fixture adds a hub
 * and an event counter; one derived fixture adds tool skills that record each request by name,
 * another a decoration grid with a door blocker and a mode button. Callbacks are built with a
 * chosen phase, apart from one test that sends real keys through bindings. A stick value reaches
 * the movement on a frame step, so tests step after Move before reading the direction.
 */
#include "activities/decoration/Grid.h"
#include "activities/decoration/GridSpace.h"
#include "activities/decoration/GridsController.h"
#include "activities/fishing/FishingRod.h"
#include "activities/fishing/FishingSkill.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/PhotoCameraSkill.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using Context = engine::InputAction::CallbackContext;

// Stands for the moment a button goes down. Handlers that act on presses respond to this phase and
// ignore the one from Release.
Context Press() {
    Context context;
    context.phase = engine::InputActionPhase::Started;
    return context;
}

Context Release() {
    Context context;
    context.phase = engine::InputActionPhase::Canceled;
    return context;
}

// A released stick is sent as a Performed value of (0, 0), not as a cancelled action.
Context Stick(engine::Vector2 value) {
    Context context;
    context.phase = engine::InputActionPhase::Performed;
    context.value = value;
    return context;
}

class HeroInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.runtime.BeginBuild(&world.TestScene());
        game = &world.CreateObject("Hub").AddComponent<GameController>();
        world.runtime.EndBuild();
        // The walking speed is set here for both the hero and his movement, so a finished roll has
        // a known speed to return to, 4 in the roll tests.
        hero.normalSpeed = hero.iniSpeed;
        rig.movement->velocity = hero.normalSpeed;
    }

    void Count(engine::Event<>& event) {
        // Counts are kept by the event's address, so one map serves events of the hub, the input
        // controller and the hero alike. An event has to pass through here first; otherwise Raised
        // answers 0 however often it fires.
        subscriptions.push_back(event.Subscribe([this, &event] { ++raised[&event]; }));
    }
    int Raised(engine::Event<>& event) { return raised[&event]; }

    TestWorld world{0.02f};
    HeroRig rig{world};
    PlayerController& hero = *rig.hero;
    InputController& input = *rig.input;
    GameController* game = nullptr;
    std::map<engine::Event<>*, int> raised;
    std::vector<engine::Subscription> subscriptions;
};

struct DeadZoneCase {
    engine::Vector2 stick;
    engine::Vector2 moved;
};

TEST_F(HeroInputTest, TheStickHasAPerAxisDeadZone) {
    // Each axis is judged alone and zeroed below 0.4 in size. The other axis is not rescaled:
    // (0.3, 0.9) becomes (0, 0.9), not a full-length vector.
    const DeadZoneCase cases[] = {
        {{0.3f, 0.9f}, {0.0f, 0.9f}},   // a slight sideways lean is dropped
        {{0.4f, 0.9f}, {0.4f, 0.9f}},   // exactly 0.4 passes
        {{-0.39f, 0.8f}, {0.0f, 0.8f}}, // both signs
        {{1.0f, 0.0f}, {1.0f, 0.0f}},
    };
    for (const DeadZoneCase& c : cases) {
        const engine::Vector2 out = PlayerController::ApplyDeadZone(c.stick);
        EXPECT_FLOAT_EQ(out.x, c.moved.x) << c.stick.x << "," << c.stick.y;
        EXPECT_FLOAT_EQ(out.y, c.moved.y) << c.stick.x << "," << c.stick.y;
    }
    // The same rule again, this time along the whole path from the callback through the frame step
    // to the movement.
    hero.Move(Stick({0.3f, 0.9f}));
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.x, 0.0f);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.y, 0.9f);
}

TEST_F(HeroInputTest, ASmallDiagonalKeepsTheOldDirectionUntilTheStickIsReleased) {
    hero.Move(Stick({-1.0f, 0.0f}));
    world.StepFrames(1);
    EXPECT_TRUE(hero.GoingLeft);
    // Both axes are under 0.4, so nothing would be left after the dead zone, yet he keeps walking
    // left. Only a stick at exactly zero stops him.
    hero.Move(Stick({0.39f, -0.39f}));
    world.StepFrames(3);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.x, -1.0f);
    hero.Move(Stick({0.0f, 0.0f}));
    world.StepFrames(1);
    EXPECT_FALSE(rig.movement->IsMoving());
}

TEST_F(HeroInputTest, AHeldKeyStoresTheStickAndTheReleaseMovesAtOnce) {
    Count(input.ActionMovingZad);
    hero.StopPlayerActions("dialogcontroller");
    // With a key held the stick is remembered, but no move event goes out and he stands still.
    // After the release one frame is enough to start him, without a new callback.
    hero.Move(Stick({1.0f, 0.0f}));
    world.StepFrames(2);
    EXPECT_EQ(Raised(input.ActionMovingZad), 0);
    EXPECT_FALSE(rig.movement->IsMoving());
    hero.ResumePlayerActions("dialogcontroller");
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.x, 1.0f);
    // The event comes from the callback, not from the stored stick, so the count reaches 1 only
    // with this call.
    hero.Move(Stick({1.0f, 0.0f}));
    EXPECT_EQ(Raised(input.ActionMovingZad), 1);
}

TEST_F(HeroInputTest, ARollLastsHalfASecondAtSpeedEight) {
    hero.Roll(Press()); // standing still: nothing
    EXPECT_FALSE(hero.isRolling);
    hero.Move(Stick({1.0f, 0.0f}));
    world.StepFrames(1);
    hero.Roll(Press());
    ASSERT_TRUE(hero.isRolling);
    EXPECT_FLOAT_EQ(rig.movement->velocity, 8.0f);
    world.StepFrames(24); // 0.48 s
    EXPECT_TRUE(hero.isRolling);
    // Two more frames make 0.52 s, past the half second, and the elapsed time must be back at 0
    // for the next roll.
    world.StepFrames(2);
    EXPECT_FALSE(hero.isRolling);
    EXPECT_FLOAT_EQ(rig.movement->velocity, 4.0f);
    EXPECT_FLOAT_EQ(hero.rollingCurTime, 0.0f);
}

TEST_F(HeroInputTest, AStoppedRollLetsTheNextOneRunItsFullTime) {
    hero.Move(Stick({0.0f, -1.0f}));
    world.StepFrames(1);
    hero.Roll(Press());
    world.StepFrames(12);
    // Stopped at 0.24 s. If that time were kept, the next roll would end after another 0.26 s,
    // about 13 frames; still rolling after 24 frames proves it began from zero.
    hero.stopRoll();
    EXPECT_FLOAT_EQ(rig.movement->velocity, 4.0f);
    hero.Roll(Press());
    world.StepFrames(24);
    EXPECT_TRUE(hero.isRolling);
    world.StepFrames(2);
    EXPECT_FALSE(hero.isRolling);
}

TEST_F(HeroInputTest, RollsAreRefusedUnderABlockerWhilePausedAndWhileInteracting) {
    hero.Move(Stick({1.0f, 0.0f}));
    world.StepFrames(1);
    hero.StopPlayerActions("npccontrol_dialogue");
    hero.Roll(Press());
    EXPECT_FALSE(hero.isRolling);
    hero.ResumePlayerActions("npccontrol_dialogue");
    world.StepFrames(1);
    // Each obstacle is lifted before the next is set, so every refusal has a single cause. The
    // last press shows that none of them leaves anything behind.
    hero.PauseRoll();
    hero.Roll(Press());
    EXPECT_FALSE(hero.isRolling);
    hero.ResumeRoll();
    rig.interaction->interacting = true;
    hero.Roll(Press());
    EXPECT_FALSE(hero.isRolling);
    rig.interaction->interacting = false;
    hero.Roll(Release()); // only the press rolls
    EXPECT_FALSE(hero.isRolling);
    hero.Roll(Press());
    EXPECT_TRUE(hero.isRolling);
}

// One row: the action map in force, whether the hero is held under a key, and whether the menus
// should open.
struct MenuCase {
    const char* map;
    bool keyHeld;
    bool opens;
};

TEST_F(HeroInputTest, MapJournalAndPauseRefuseOnlyInTheHeroMapWithAKeyHeld) {
    Count(game->eventOpenMapWindow);
    Count(game->eventOpenJournalFromInventory);
    Count(input.ActionPause);
    // An empty map name counts as the hero's own map: with a key held it refuses just as "Player"
    // does, while the other maps let the menus open.
    const MenuCase cases[] = {
        {"", false, true},
        {"", true, false},
        {"Player", true, false},
        {"UI", true, true},
        {"HomeDecoration", true, true},
        {"Player", false, true},
    };
    int expected = 0;
    for (const MenuCase& c : cases) {
        // Clears the key of the previous row. The event counts are not cleared, so `expected` is a
        // running total that ends at 4.
        hero.forceResumePlayerActions();
        hero.playerInputID = c.map;
        if (c.keyHeld) hero.StopPlayerActions("pausewindow");
        hero.OpenMap(Press());
        hero.OpenJournalFromPause(Press());
        hero.Pause(Press());
        hero.Pause_FromBackButton();
        expected += c.opens ? 1 : 0;
        EXPECT_EQ(Raised(game->eventOpenMapWindow), expected) << c.map << c.keyHeld;
        EXPECT_EQ(Raised(game->eventOpenJournalFromInventory), expected) << c.map << c.keyHeld;
        // Pause and Pause_FromBackButton both raise this event, so it counts twice for each row
        // that opens.
        EXPECT_EQ(Raised(input.ActionPause), 2 * expected) << c.map << c.keyHeld;
    }
}

TEST_F(HeroInputTest, CloseBackAndDeliveryHandlersIgnoreTheKeys) {
    Count(input.ActionBack);
    Count(input.ActionCloseWindow);
    Count(input.ActionSkip);
    Count(game->eventGiveItemToNPC);
    hero.StopPlayerActions("dialogcontroller");
    // Sent as a release on purpose: this handler does not look at the phase, whereas CloseWindow
    // ignores the release sent below.
    hero.BackAction(Release());
    hero.CloseWindow(Press());
    hero.Skip(Press());
    hero.DeliverItemToNPC(Press());
    hero.CloseWindow(Release()); // presses only
    EXPECT_EQ(Raised(input.ActionBack), 1);
    EXPECT_EQ(Raised(input.ActionCloseWindow), 1);
    EXPECT_EQ(Raised(input.ActionSkip), 1);
    EXPECT_EQ(Raised(game->eventGiveItemToNPC), 1);
    // With sending off, Skip goes through the switch and stays at 1, while BackAction raises its
    // event directly and reaches 2.
    input.sendInput = false; // switched events stay silent, direct ones do not
    hero.Skip(Press());
    hero.BackAction(Press());
    EXPECT_EQ(Raised(input.ActionSkip), 1);
    EXPECT_EQ(Raised(input.ActionBack), 2);
}

TEST_F(HeroInputTest, UseItemPassesOnlyWhenFreeToAct) {
    Count(hero.OnUseItemRequested);
    hero.UseItem(Press());
    EXPECT_EQ(Raised(hero.OnUseItemRequested), 1);
    hero.isRolling = true;
    hero.UseItem(Press());
    hero.isRolling = false;
    // Rolling has ended by now, so the disabled component alone must be what refuses the item.
    hero.SetEnabled(false);
    hero.UseItem(Press());
    EXPECT_EQ(Raised(hero.OnUseItemRequested), 1);
}

TEST_F(HeroInputTest, ThePhotoInputsFollowTheViewfinder) {
    PhotoCameraSkill& photo = rig.object->AddComponent<PhotoCameraSkill>();
    hero.photoSkill = engine::Ref<PhotoCameraSkill>(&photo);
    Count(input.ActionCloseCamera);
    Count(input.ActionTakePhoto);
    // With the viewfinder off the close request goes nowhere; the same press works once ItIdInOn
    // is set.
    hero.ClosePhoto(Press());
    EXPECT_EQ(Raised(input.ActionCloseCamera), 0);
    photo.ItIdInOn = true;
    hero.ClosePhoto(Press());
    EXPECT_EQ(Raised(input.ActionCloseCamera), 1);
    photo.canStartTakingPhotos = true;
    hero.TakePhoto(Press());
    EXPECT_TRUE(photo.CanTryTakePhoto);
    // In the confirmation window the same button clears the try flag instead of setting it. The
    // event is raised either way, hence two in total.
    photo.inConfirmationWindow = true;
    hero.TakePhoto(Press());
    EXPECT_FALSE(photo.CanTryTakePhoto);
    EXPECT_EQ(Raised(input.ActionTakePhoto), 2);
}

// One row: the new control scheme, the map in force before it, the events it should raise and the
// map expected afterwards.
struct SchemeCase {
    const char* scheme;
    const char* mapBefore;
    bool gamepadEvents;
    bool refocus; // the open window's first control is focused again
    const char* mapAfter;
};

TEST_F(HeroInputTest, ControlSchemeChanges) {
    Count(input.ActionControllerDetected);
    Count(hero.OnGamepadActive);
    const SchemeCase cases[] = {
        {"Gamepad", "UI", true, true, "UI"},
        {"Keyboard&Mouse", "Player", false, false, "Player"},
        // A window holds the interface: it keeps its map and, without focus, takes its first control.
        {"Keyboard&Mouse", "UI", false, true, "UI"},
        {"", "Player", false, false, "Player"},
        {"", "UI", false, true, "UI"},
        {"Touch", "UI", false, false, "UI"}, // an unknown scheme leaves the map alone
    };
    // Running totals across the rows, ending at 1 and 3. ActionControllerDetected belongs to the
    // gamepad row alone, while OnGamepadActive also fires for the keyboard and the empty scheme
    // when the UI map is in force.
    int gamepad = 0, refocused = 0;
    for (const SchemeCase& c : cases) {
        // The map is set anew for each row, so no row depends on what the one before left behind.
        hero.SwitchCurActionMap(c.mapBefore);
        hero.ControlsChanged(c.scheme);
        gamepad += c.gamepadEvents ? 1 : 0;
        refocused += c.refocus ? 1 : 0;
        EXPECT_EQ(hero.playerInputID, c.mapAfter) << c.scheme << " from " << c.mapBefore;
        EXPECT_EQ(Raised(input.ActionControllerDetected), gamepad) << c.scheme;
        EXPECT_EQ(Raised(hero.OnGamepadActive), refocused) << c.scheme << " from " << c.mapBefore;
    }
}

TEST_F(HeroInputTest, KeyboardDrivesTheBoundHandlers) {
    auto actions = std::make_shared<engine::InputActionAsset>();
    actions->AddControlScheme("Keyboard&Mouse", {"Keyboard", "Mouse"});
    actions->AddAction("Player", "Move", engine::InputActionType::Value, "Vector2");
    // The four keys are given in the order up, down, left, right, so A stands for a negative x.
    actions->AddComposite2D("Player", "Move", "<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d",
                            "Keyboard&Mouse");
    actions->AddAction("Player", "Roll");
    actions->AddBinding("Player", "Roll", "<Keyboard>/space", "Keyboard&Mouse");
    engine::PlayerInput& player = rig.object->AddComponent<engine::PlayerInput>();
    player.actions = actions;
    // The player input was added to an object already active and got its actions afterwards;
    // switching the object off and on lets it start with them in place.
    rig.object->SetActive(false);
    rig.object->SetActive(true);
    engine::InputInjector keys(world.runtime);
    keys.PressKey(engine::Key::A);
    world.StepFrames(2);
    EXPECT_TRUE(hero.GoingLeft);
    EXPECT_LT(rig.movement->currentDirection.x, 0.0f);
    // A is still down, and it has to be, because a roll needs a direction and is refused to a hero
    // standing still.
    keys.PressKey(engine::Key::Space);
    world.StepFrames(1);
    EXPECT_TRUE(hero.isRolling);
}

class ToolDispatch : public HeroInputTest {
protected:
    void SetUp() override {
        HeroInputTest::SetUp();
        shovel = &rig.object->AddComponent<ShovelSkill>();
        can = &rig.object->AddComponent<WateringCanSkill>();
        axe = &rig.object->AddComponent<CutingTreesSkill>();
        hero.shovelSkill = engine::Ref<ShovelSkill>(shovel);
        hero.wateringcanSkill = engine::Ref<WateringCanSkill>(can);
        hero.cutingTreesSkill = engine::Ref<CutingTreesSkill>(axe);
        // The three skills write into one list, so a test sees the order of requests across tools.
        // The entry arrives as a view and is copied into a string, so the list does not depend on
        // how long the caller's text lives.
        for (PlayerSkill* skill : std::initializer_list<PlayerSkill*>{shovel, can, axe})
            listeners.push_back(skill->WorkRequested.Subscribe(
                [this](std::string_view entry) { requests.emplace_back(entry); }));
    }

    ItemData item;
    ShovelSkill* shovel = nullptr;
    WateringCanSkill* can = nullptr;
    CutingTreesSkill* axe = nullptr;
    std::vector<std::string> requests;
    std::vector<engine::Subscription> listeners;
};

TEST_F(ToolDispatch, TheShovelDigsWhereTheHeroStandsOrOnlyLogs) {
    hero.EnableShovel();
    // The skill is on but he stands in neither area, so the tool logs the attempt and requests no
    // work.
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(world.log.Contains("Use Shovel: False"));
    hero.inTreasureArea = true;
    hero.posTreasureArea = {2.0f, 3.0f};
    // Both areas are set at once to show which wins: the treasure hole is dug first, and the
    // garden gets its turn only when the treasure flag is off.
    hero.inGardeningArea = true;
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    EXPECT_TRUE(world.log.Contains("Use Shovel: True"));
    ASSERT_EQ(requests, std::vector<std::string>{"PlaceHoleInGround"});
    EXPECT_FLOAT_EQ(shovel->holePosition.y, 3.0f);
    hero.inTreasureArea = false;
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    EXPECT_EQ(requests.back(), "DigHoleGardening");
    hero.DisableShovel();
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    // Still two entries, so a switched-off shovel requests nothing even inside the gardening area.
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ToolDispatch, TheCanWatersInPlaceOutsideAPlotAndTheAxeNeedsItsSkill) {
    hero.UseTool(Enums::TypeOfTool::wateringcan, item); // skill off: waters in place
    hero.EnableWaterind();
    hero.UseTool(Enums::TypeOfTool::wateringcan, item);
    // Only the plot changes the request: outside it the can waters in place with its skill on or
    // off, inside it waters near the flower.
    hero.inGardeningArea = true;
    hero.UseTool(Enums::TypeOfTool::wateringcan, item);
    EXPECT_EQ(requests, (std::vector<std::string>{"StartWateringWithoutGridSpace",
                                                  "StartWateringWithoutGridSpace", "WaterNearFlower"}));
    requests.clear();
    // Switched off first so that the tool is refused; EnableTreeCutting then has to enable the
    // component as well as mark a skill as active.
    axe->SetEnabled(false);
    hero.UseTool(Enums::TypeOfTool::Axe, item);
    EXPECT_TRUE(requests.empty());
    hero.EnableTreeCutting();
    EXPECT_TRUE(hero.isSkillActive);
    hero.UseTool(Enums::TypeOfTool::Axe, item);
    EXPECT_EQ(requests, std::vector<std::string>{"StartChopping"});
    EXPECT_TRUE(world.log.Contains("cutting"));
}

TEST_F(ToolDispatch, TheRodCastsOnlyWhileTheFishingSkillIsOn) {
    FishingSkill& fishing = rig.object->AddComponent<FishingSkill>();
    hero.fishingSkill = engine::Ref<FishingSkill>(&fishing);
    // This skill is not among those SetUp listens to, so its requests are added to the same list
    // here.
    listeners.push_back(
        fishing.WorkRequested.Subscribe([this](std::string_view entry) { requests.emplace_back(entry); }));
    FishingRod& rod = rig.object->CreateChild("Rod").AddComponent<FishingRod>();
    hero.DisableFishing();
    hero.UseTool(Enums::TypeOfTool::Fishingcane, item);
    EXPECT_TRUE(requests.empty()) << "no skill, no cast";

    // Enabling the skill also hands it the rod, marks a skill as active and takes interaction
    // away; DisableFishing below has to undo all four.
    hero.EnableFishing(&rod);
    EXPECT_TRUE(fishing.Enabled());
    EXPECT_EQ(fishing.fishingRod.Get(), &rod);
    EXPECT_TRUE(hero.isSkillActive);
    EXPECT_FALSE(rig.interaction->Enabled()) << "a fishing hero does not talk or shake trees";
    hero.UseTool(Enums::TypeOfTool::Fishingcane, item);
    EXPECT_EQ(requests, std::vector<std::string>{"StartFishing"});
    fishing.FishingFinished(); // the end of the pull clip lets him go

    hero.DisableFishing();
    EXPECT_FALSE(fishing.Enabled());
    EXPECT_EQ(fishing.fishingRod.Get(), nullptr);
    EXPECT_FALSE(hero.isSkillActive);
    EXPECT_TRUE(rig.interaction->Enabled());
}

TEST_F(ToolDispatch, SwitchingASkillOffGivesInteractionBackOnlyToAFreeHero) {
    // While this key holds him, ending the skill must leave interaction off, or he could talk in
    // the middle of whatever holds him.
    hero.StopPlayerActions("chopSkill");
    hero.DisableTreeCutting();
    EXPECT_FALSE(rig.interaction->Enabled());
    hero.ResumePlayerActions("chopSkill");
    // Interaction is switched off explicitly, so finding it on afterwards can only be the work of
    // DisableTreeCutting.
    hero.DisablePlayerInteraction();
    hero.DisableTreeCutting();
    EXPECT_TRUE(rig.interaction->Enabled());
}

TEST_F(HeroInputTest, EditorModeIsRefusedOutsideTheHouseAndWithoutAGrid) {
    Count(input.ActionEditor);
    Grid& grid = world.CreateObject("Grid").AddComponent<Grid>();
    hero.gameGrid = engine::Ref<Grid>(&grid);
    hero.EnterEditorMode(Press()); // the test scene is not the house
    EXPECT_FALSE(hero.EditorMode);
    // The direct call does not ask which scene this is, so it succeeds where the button handler
    // above was refused, and it raises the editor event once.
    hero.ActivateEditorMode();
    EXPECT_TRUE(hero.EditorMode);
    EXPECT_EQ(Raised(input.ActionEditor), 1);
    hero.DeActivateEditorMode();
    EXPECT_FALSE(hero.EditorMode);
}

// The hero's side of the decoration editor: the grid drawn and erased, the mode button and the
// door blocker outside the decoration area, the snap to the grid and the cell the detector touches.
class EditorGridTest : public HeroInputTest {
protected:
    void SetUp() override {
        HeroInputTest::SetUp();
        floor = &world.CreateObject("FloorGrid").AddComponent<Grid>();
        floor->colums = 4;
        floor->rows = 3;
        floor->GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
        hero.gameGrid = engine::Ref<Grid>(floor);
        // Both references point to the same grid, so drawing, erasing and snapping are all seen on
        // `floor`.
        hero.currentGrid = hero.gameGrid;
        room = &world.CreateObject("Room").AddComponent<GridsController>();
        room->DoorBLock = &world.CreateObject("DoorBlock");
        // The blocker and the mode button start off, so a test can tell that the editor switched
        // them on.
        room->DoorBLock->SetActive(false);
        hero.roomController = engine::Ref<GridsController>(room);
        button = &world.CreateObject("ModeButton").AddComponent<TweenUtilities>();
        button->GetObject().SetActive(false);
        game->ChngeEditorModeButon = engine::Ref<TweenUtilities>(button);
    }
    // Makes a single cell that belongs to no grid. Its place is written both to the transform and
    // to PositionOfThePoint, and it has a collider because the detector passes colliders, not
    // cells.
    GridSpace& Cell(const char* name, engine::Vector3 at) {
        engine::Object& object = world.CreateObject(name);
        object.transform.SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>();
        GridSpace& space = object.AddComponent<GridSpace>();
        space.PositionOfThePoint = at;
        return space;
    }

    Grid* floor = nullptr;
    GridsController* room = nullptr;
    TweenUtilities* button = nullptr;
};

TEST_F(EditorGridTest, OutsideTheAreaTheEditorSnapsTheHeroDrawsTheGridAndShutsTheDoor) {
    // The grid's points lie on whole units here, so 11.7 goes to 12 and 21.2 to 21, each axis to
    // its nearest.
    hero.GetTransform().SetPosition({11.7f, 21.2f, 0.0f});
    hero.ActivateEditorMode();
    EXPECT_TRUE(floor->IsDrawn());
    EXPECT_TRUE(room->DoorBLock->ActiveSelf());
    EXPECT_TRUE(button->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, 12.0f) << "snapped to the nearest point";
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().y, 21.0f);
    hero.DeActivateEditorMode();
    EXPECT_FALSE(floor->IsDrawn());
    EXPECT_FALSE(room->DoorBLock->ActiveSelf());
    EXPECT_FALSE(button->GetObject().ActiveSelf());

    hero.GetTransform().SetPosition({3.0f, 3.0f, 0.0f}); // off the grid: its fallback, the origin
    hero.ActivateEditorMode();
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, 0.0f);
    hero.DeActivateEditorMode();

    hero.inEditorArea = true; // the decoration area has its own door and button
    hero.GetTransform().SetPosition({11.7f, 21.2f, 0.0f});
    hero.ActivateEditorMode();
    EXPECT_FALSE(room->DoorBLock->ActiveSelf());
    EXPECT_FALSE(button->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, 11.7f) << "no snap inside the area";
    EXPECT_TRUE(floor->IsDrawn());
}

TEST_F(EditorGridTest, TheCellInUseIsTheTouchedOneNearestTheHeroAndGoesWhenLeft) {
    GridSpace& near = Cell("Near", {1.0f, 0.0f, 0.0f});
    GridSpace& far = Cell("Far", {3.0f, 0.0f, 0.0f});
    engine::Collider2D& nearCollider = *near.GetComponent<engine::Collider2D>();
    engine::Collider2D& farCollider = *far.GetComponent<engine::Collider2D>();
    hero.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // The far cell is touched first and is in use for lack of another; the near one then takes
    // over at 1 unit against 3.
    hero.ObjectEditorDetected(farCollider);
    EXPECT_EQ(hero.CurrentSpaceInGrid.Get(), &far);
    hero.ObjectEditorDetected(nearCollider);
    hero.ObjectEditorDetected(nearCollider); // touched once, however often it is met
    EXPECT_EQ(hero.TochingGrids.size(), 2u);
    EXPECT_EQ(hero.CurrentSpaceInGrid.Get(), &near);
    // From 3.5 the far cell is 0.5 away and the near one 2.5, so the choice should turn round once
    // he moves.
    hero.GetTransform().SetPosition({3.5f, 0.0f, 0.0f});
    // The flag is set directly because ActivateEditorMode would also snap him to the grid and
    // spoil the distances.
    hero.EditorMode = true;
    hero.Move(Stick({1.0f, 0.0f}));
    EXPECT_EQ(hero.CurrentSpaceInGrid.Get(), &far) << "walking in the editor moves the cell in use";
    // Leaving the cell in use empties the choice at once, although the near cell is still touched;
    // the next EditorModeMovement picks that one.
    hero.ObjectEditorDeSelected(farCollider);
    EXPECT_EQ(hero.CurrentSpaceInGrid.Get(), nullptr);
    EXPECT_EQ(hero.TochingGrids.size(), 1u);
    hero.EditorModeMovement();
    EXPECT_EQ(hero.CurrentSpaceInGrid.Get(), &near);
    // A collider that is no cell changes nothing.
    engine::Object& wall = world.CreateObject("Wall");
    hero.ObjectEditorDetected(wall.AddComponent<engine::BoxCollider2D>());
    EXPECT_EQ(hero.TochingGrids.size(), 1u);
}

// A large item's footprint around the square in use: its columns towards the way the hero faces,
// its rows centred on the square (an even height reaching one row further up), and blocked when an
// edge cuts it off.
TEST_F(EditorGridTest, ALargeItemsFootprintFollowsHisFacingAndIsBlockedWhenCutOffByAnEdge) {
    floor->rows = 5;
    // Drawn after the row count changes, so SpaceAt can find squares in rows 0 to 4 and columns 0
    // to 3.
    floor->DrawGrid();
    auto item = std::make_shared<ItemData>();
    item->droppable = true;
    item->isItXL = true;
    hero.currentSelectedItem = std::make_shared<InventoryItem>(item, 1);
    struct Case {
        int rowQnt, colQnt, row, column;
        bool left;
        // Compared as a list, so the order counts too: within each column the square's own row
        // comes last.
        std::vector<std::pair<int, int>> squares; // (row, column)
        bool blocked;
    };
    // A height of 3 at row 2 takes rows 1 to 3, and a height of 4 takes rows 1 to 4. At row 4 a
    // height of 3 would need row 5, which does not exist, so two squares remain and the place is
    // blocked. Likewise a width of 2 at column 3 would need column 4 and keeps one square.
    const Case cases[] = {
        {3, 2, 2, 1, false, {{1, 1}, {3, 1}, {2, 1}, {1, 2}, {3, 2}, {2, 2}}, false},
        {3, 2, 2, 0, true, {{1, 0}, {3, 0}, {2, 0}, {1, 1}, {3, 1}, {2, 1}}, false},
        {2, 1, 2, 1, false, {{3, 1}, {2, 1}}, false},
        {4, 1, 2, 1, false, {{1, 1}, {3, 1}, {4, 1}, {2, 1}}, false},
        {3, 1, 4, 3, false, {{3, 3}, {4, 3}}, true},
        {1, 2, 0, 3, false, {{0, 3}}, true},
    };
    engine::SpriteRenderer& preview = world.CreateObject("Preview").AddComponent<engine::SpriteRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowQnt) + " high, " + std::to_string(c.colQnt) + " wide");
        item->customization.rowQnt = c.rowQnt;
        item->customization.colQnt = c.colQnt;
        hero.GoingLeft = c.left;
        GridSpace* square = floor->SpaceAt(c.row, c.column);
        ASSERT_TRUE(square);
        // One preview renderer serves all the rows; it is moved to the square in use, and its
        // colour is read after the check.
        square->PreviewSprite = engine::Ref<engine::SpriteRenderer>(&preview);
        hero.CurrentSpaceInGrid = engine::Ref<GridSpace>(square);
        // The rows share one hero, so the list of squares has to be built anew on each call;
        // leftovers from the last row would fail the comparison.
        hero.GetGridAroundObject();
        std::vector<std::pair<int, int>> taken;
        for (const engine::Ref<GridSpace>& space : hero.selectedGridsinXL)
            taken.emplace_back(space->RowIndex, space->ColumIndex);
        EXPECT_EQ(taken, c.squares);
        hero.CheckAvalibleSpaces();
        // The red part of the colour is enough to tell the occupied tint from the free one.
        EXPECT_FLOAT_EQ(preview.color.r, c.blocked ? square->OcupiedColor.r : square->FreeColor.r);
    }
}

TEST_F(EditorGridTest, TheSquareRightUnderTheHeroIsNeverTheOneInUse) {
    GridSpace& under = Cell("Under", {2.0f, 2.0f, 0.0f});
    GridSpace& beside = Cell("Beside", {3.0f, 2.0f, 0.0f});
    // He stands exactly on the first cell. At distance 0 it would win as the nearest, but it is
    // passed over for the one 1 unit away.
    hero.GetTransform().SetPosition({2.0f, 2.0f, 0.0f});
    hero.ObjectEditorDetected(*under.GetComponent<engine::Collider2D>());
    hero.ObjectEditorDetected(*beside.GetComponent<engine::Collider2D>());
    EXPECT_EQ(hero.CurrentSpaceInGrid.Get(), &beside);
    hero.ObjectEditorDetected(*beside.GetComponent<engine::Collider2D>());
    EXPECT_EQ(hero.TochingGrids.size(), 2u) << "a second enter without an exit lists it once";
}

TEST_F(EditorGridTest, TheShovelDigsTheCellInUseInsideTheArea) {
    ShovelSkill& shovel = rig.object->AddComponent<ShovelSkill>();
    hero.shovelSkill = engine::Ref<ShovelSkill>(&shovel);
    hero.EnableShovel();
    std::vector<std::string> requests;
    engine::Subscription listener =
        shovel.WorkRequested.Subscribe([&](std::string_view entry) { requests.emplace_back(entry); });
    // Both flags are set directly, which leaves the hero unsnapped and no cell in use for the
    // first dig.
    hero.EditorMode = true;
    hero.inEditorArea = true;
    ItemData item;
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    EXPECT_EQ(requests, std::vector<std::string>{"StartDiggin"}) << "no cell: the editor's own dig";
    GridSpace& cell = Cell("Cell", {0.0f, 0.0f, 0.0f});
    hero.ObjectEditorDetected(*cell.GetComponent<engine::Collider2D>());
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    // With a cell in use the shovel is set to work on it, so its working state is checked here
    // instead of the list of requests.
    EXPECT_TRUE(shovel.IsWorking()) << "the cell in use is dug";
}

} // namespace
