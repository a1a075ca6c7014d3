#include "activities/decoration/Grid.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PlayerInput.h"
#include "foundation/core/GameController.h"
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
        hero.normalSpeed = hero.iniSpeed;
        rig.movement->velocity = hero.normalSpeed;
    }

    void Count(engine::Event<>& event) {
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
    hero.Move(Stick({0.3f, 0.9f}));
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.x, 0.0f);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.y, 0.9f);
}

TEST_F(HeroInputTest, ASmallDiagonalKeepsTheOldDirectionUntilTheStickIsReleased) {
    hero.Move(Stick({-1.0f, 0.0f}));
    world.StepFrames(1);
    EXPECT_TRUE(hero.GoingLeft);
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
    hero.Move(Stick({1.0f, 0.0f}));
    world.StepFrames(2);
    EXPECT_EQ(Raised(input.ActionMovingZad), 0);
    EXPECT_FALSE(rig.movement->IsMoving());
    hero.ResumePlayerActions("dialogcontroller");
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.movement->currentDirection.x, 1.0f);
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

struct MenuCase {
    const char* map;
    bool keyHeld;
    bool opens;
};

TEST_F(HeroInputTest, MapJournalAndPauseRefuseOnlyInTheHeroMapWithAKeyHeld) {
    Count(game->eventOpenMapWindow);
    Count(game->eventOpenJournalFromInventory);
    Count(input.ActionPause);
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
        EXPECT_EQ(Raised(input.ActionPause), 2 * expected) << c.map << c.keyHeld;
    }
}

TEST_F(HeroInputTest, CloseBackAndDeliveryHandlersIgnoreTheKeys) {
    Count(input.ActionBack);
    Count(input.ActionCloseWindow);
    Count(input.ActionSkip);
    Count(game->eventGiveItemToNPC);
    hero.StopPlayerActions("dialogcontroller");
    hero.BackAction(Release());
    hero.CloseWindow(Press());
    hero.Skip(Press());
    hero.DeliverItemToNPC(Press());
    hero.CloseWindow(Release()); // presses only
    EXPECT_EQ(Raised(input.ActionBack), 1);
    EXPECT_EQ(Raised(input.ActionCloseWindow), 1);
    EXPECT_EQ(Raised(input.ActionSkip), 1);
    EXPECT_EQ(Raised(game->eventGiveItemToNPC), 1);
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
    hero.SetEnabled(false);
    hero.UseItem(Press());
    EXPECT_EQ(Raised(hero.OnUseItemRequested), 1);
}

TEST_F(HeroInputTest, ThePhotoInputsFollowTheViewfinder) {
    PhotoCameraSkill& photo = rig.object->AddComponent<PhotoCameraSkill>();
    hero.photoSkill = engine::Ref<PhotoCameraSkill>(&photo);
    Count(input.ActionCloseCamera);
    Count(input.ActionTakePhoto);
    hero.ClosePhoto(Press());
    EXPECT_EQ(Raised(input.ActionCloseCamera), 0);
    photo.ItIdInOn = true;
    hero.ClosePhoto(Press());
    EXPECT_EQ(Raised(input.ActionCloseCamera), 1);
    photo.canStartTakingPhotos = true;
    hero.TakePhoto(Press());
    EXPECT_TRUE(photo.CanTryTakePhoto);
    photo.inConfirmationWindow = true;
    hero.TakePhoto(Press());
    EXPECT_FALSE(photo.CanTryTakePhoto);
    EXPECT_EQ(Raised(input.ActionTakePhoto), 2);
}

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
    int gamepad = 0, refocused = 0;
    for (const SchemeCase& c : cases) {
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
    actions->AddComposite2D("Player", "Move", "<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d",
                            "Keyboard&Mouse");
    actions->AddAction("Player", "Roll");
    actions->AddBinding("Player", "Roll", "<Keyboard>/space", "Keyboard&Mouse");
    engine::PlayerInput& player = rig.object->AddComponent<engine::PlayerInput>();
    player.actions = actions;
    rig.object->SetActive(false);
    rig.object->SetActive(true);
    engine::InputInjector keys(world.runtime);
    keys.PressKey(engine::Key::A);
    world.StepFrames(2);
    EXPECT_TRUE(hero.GoingLeft);
    EXPECT_LT(rig.movement->currentDirection.x, 0.0f);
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
    hero.UseTool(Enums::TypeOfTool::Shovel, item);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(world.log.Contains("Use Shovel: False"));
    hero.inTreasureArea = true;
    hero.posTreasureArea = {2.0f, 3.0f};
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
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ToolDispatch, TheCanWatersInPlaceOutsideAPlotAndTheAxeNeedsItsSkill) {
    hero.UseTool(Enums::TypeOfTool::wateringcan, item); // skill off: waters in place
    hero.EnableWaterind();
    hero.UseTool(Enums::TypeOfTool::wateringcan, item);
    hero.inGardeningArea = true;
    hero.UseTool(Enums::TypeOfTool::wateringcan, item);
    EXPECT_EQ(requests, (std::vector<std::string>{"StartWateringWithoutGridSpace",
                                                  "StartWateringWithoutGridSpace", "WaterNearFlower"}));
    requests.clear();
    axe->SetEnabled(false);
    hero.UseTool(Enums::TypeOfTool::Axe, item);
    EXPECT_TRUE(requests.empty());
    hero.EnableTreeCutting();
    EXPECT_TRUE(hero.isSkillActive);
    hero.UseTool(Enums::TypeOfTool::Axe, item);
    EXPECT_EQ(requests, std::vector<std::string>{"StartChopping"});
    EXPECT_TRUE(world.log.Contains("cutting"));
}

TEST_F(ToolDispatch, SwitchingASkillOffGivesInteractionBackOnlyToAFreeHero) {
    hero.StopPlayerActions("chopSkill");
    hero.DisableTreeCutting();
    EXPECT_FALSE(rig.interaction->Enabled());
    hero.ResumePlayerActions("chopSkill");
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
    hero.ActivateEditorMode();
    EXPECT_TRUE(hero.EditorMode);
    EXPECT_EQ(Raised(input.ActionEditor), 1);
    hero.DeActivateEditorMode();
    EXPECT_FALSE(hero.EditorMode);
}

} // namespace
