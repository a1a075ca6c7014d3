/*
 * Exercises a scripted walk to a point, a delayed turn to the left and the see-through hiding game
 * by stepping a TestWorld and reading back positions, animator flags, material values and the
 * save. The base fixture puts a fresh SaveData in place before a test body runs and clears it
 * afterwards, so a game flag written through SaveData::current() stays within one test. Objects
 * are built inactive, wired, and then switched on, so the components start with their references
 * set; a new test here should keep that order.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "npc/helpers/FlipMovement.h"
#include "npc/helpers/MicryTransparentController.h"
#include "npc/helpers/MoveNPCToPos.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "player/movement/Movement.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class NPCSceneHelpersTest : public ::testing::Test {
protected:
    TestWorld world;

    // The save is in place before a test body creates its first component. The destructor body
    // clears it while the member `world` still exists, since members are destroyed after the body
    // has run.
    NPCSceneHelpersTest() { SaveData::current(std::make_shared<SaveData>()); }
    ~NPCSceneHelpersTest() override { SaveData::current(nullptr); }

    // Borrowed pointers to the parts of one walker. They own nothing, so a Mover is of use only
    // while the world keeps its objects.
    struct Mover {
        engine::Object* object = nullptr;
        MoveNPCToPos* move = nullptr;
        Movement* movement = nullptr;
        engine::Animator* animator = nullptr;
        engine::Object* point = nullptr;
    };
    Mover MakeMover(engine::Vector3 target) {
        Mover parts;
        parts.object = &world.CreateObject("Walker");
        parts.object->SetActive(false);
        parts.movement = &parts.object->AddComponent<Movement>();
        parts.animator = &parts.object->AddComponent<engine::Animator>();
        auto states = std::make_shared<engine::AnimatorController>();
        // The tests read the walk through this flag, so the controller needs it as a Bool under
        // exactly this name.
        states->AddParameter("walking", engine::AnimatorParameterType::Bool);
        states->AddState("Idle");
        parts.animator->controller = states;
        parts.move = &parts.object->AddComponent<MoveNPCToPos>();
        parts.move->anim = engine::Ref<engine::Animator>(parts.animator);
        parts.point = &world.CreateObject("Target");
        parts.point->transform.SetPosition(target);
        parts.move->transformToMove = engine::Ref<engine::Object>(parts.point);
        // Walks start from (1, 1). A target x of -2 therefore lies 3 units to the left, 4 lies 3
        // units to the right, and 1 makes a purely vertical move.
        parts.object->transform.SetPosition({1.0f, 1.0f, 0.0f});
        parts.object->SetActive(true);
        // One frame lets the components start up before a test calls Move.
        world.StepFrames(1);
        return parts;
    }
};

TEST_F(NPCSceneHelpersTest, AMoveFacesTheWayItGoesAndStopsExactlyThere) {
    struct Case {
        const char* name;
        engine::Vector3 target;
        float yaw;
    };
    // Only a smaller x turns the walker round. With equal x, as in the two vertical cases, it
    // keeps a yaw of 0.
    const Case cases[] = {
        {"left", {-2.0f, 1.0f, 0.0f}, 180.0f},
        {"right", {4.0f, 0.5f, 0.0f}, 0.0f},
        {"straight up", {1.0f, 5.0f, 0.0f}, 0.0f},
        {"straight down", {1.0f, -3.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mover m = MakeMover(c.target);
        m.move->Move();
        EXPECT_FALSE(m.movement->Enabled()) << "the mover steers nothing meanwhile";
        EXPECT_TRUE(m.animator->GetBool("walking"));
        // The absolute value accepts -180 as well as 180, which are the same facing.
        EXPECT_NEAR(std::abs(m.object->transform.EulerAngles().y), c.yaw, 0.01f);
        // The two steps add up to 1.1 s. All four walks, between 3 and 4 units long, are under way
        // at 0.5 s and over at 1.1 s.
        world.StepSeconds(0.5f);
        EXPECT_TRUE(m.animator->GetBool("walking")) << "still on its way";
        world.StepSeconds(0.6f);
        const engine::Vector3 at = m.object->transform.Position();
        EXPECT_FLOAT_EQ(at.x, c.target.x);
        EXPECT_FLOAT_EQ(at.y, c.target.y);
        EXPECT_FALSE(m.animator->GetBool("walking"));
        EXPECT_TRUE(m.movement->Enabled());
    }
}

TEST_F(NPCSceneHelpersTest, AMoveCutOffGivesTheMoverBack) {
    Mover m = MakeMover({5.0f, 1.0f, 0.0f});
    m.move->Move();
    world.StepSeconds(0.3f);
    // At 0.3 s the walk is still running, so switching the object off interrupts it. Movement has
    // to be enabled again on that path too, or the walker could not be steered once it came back.
    m.object->SetActive(false);
    EXPECT_TRUE(m.movement->Enabled());
    EXPECT_FALSE(m.animator->GetBool("walking"));
}

TEST_F(NPCSceneHelpersTest, AMoveWithoutItsTargetMovesNothing) {
    Mover m = MakeMover({5.0f, 1.0f, 0.0f});
    // With an empty reference, Move must leave Movement enabled. The 1.2 s below outlast a normal
    // walk, so a move that did take place would show in the x position.
    m.move->transformToMove = {};
    m.move->Move();
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(m.object->transform.Position().x, 1.0f);
    EXPECT_TRUE(m.movement->Enabled());
}

TEST_F(NPCSceneHelpersTest, FlipTurnsLeftAfterAFifthOfASecond) {
    engine::Object& object = world.CreateObject("Flipped");
    // Inactive until both references are set. After activation the turn comes by itself as time
    // passes; the test makes no call to start it.
    object.SetActive(false);
    Movement& movement = object.AddComponent<Movement>();
    engine::Object& visual = object.CreateChild("Visual");
    movement.visualContainer = engine::Ref<engine::Object>(&visual);
    object.AddComponent<FlipMovement>().targetMovement = engine::Ref<Movement>(&movement);
    object.SetActive(true);
    world.StepSeconds(0.1f);
    // The checks bracket the delay: not yet left at 0.1 s, left at 0.1 + 0.2 = 0.3 s.
    EXPECT_NE(movement.CurrentFacingHorizontal(), Enums::Direction::Left);
    world.StepSeconds(0.2f);
    EXPECT_EQ(movement.CurrentFacingHorizontal(), Enums::Direction::Left);
}

// The villager's body and an unrelated neighbour share one material, so a change made to the
// material itself rather than for the one renderer would show on both.
class MicryTest : public NPCSceneHelpersTest {
protected:
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* neighbour = nullptr;
    engine::Object* icon = nullptr;

    // Set the flag in the save before calling this, because the controller takes it up as it
    // starts. A further call builds a new set of objects and points `body`, `neighbour` and `icon`
    // at them.
    MicryTransparentController& Load() {
        engine::Object& villager = world.CreateObject("Micry");
        villager.SetActive(false);
        body = &villager.CreateChild("Body").AddComponent<engine::SpriteRenderer>();
        body->SetSharedMaterial(shared);
        NPC_Animation& animation = villager.AddComponent<NPC_Animation>();
        animation.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(body)};
        NPCMainController& root = villager.AddComponent<NPCMainController>();
        root.anim = engine::Ref<NPC_Animation>(&animation);
        neighbour = &world.CreateObject("Neighbour").AddComponent<engine::SpriteRenderer>();
        neighbour->SetSharedMaterial(shared);
        icon = &world.CreateObject("Icon");
        engine::Object& holder = world.CreateObject("Hide");
        holder.SetActive(false);
        MicryTransparentController& micry = holder.AddComponent<MicryTransparentController>();
        micry.micryController = engine::Ref<NPCMainController>(&root);
        micry.iconObject = engine::Ref<engine::Object>(icon);
        // The villager goes first, so it is already active when the controller that refers to it
        // starts.
        villager.SetActive(true);
        holder.SetActive(true);
        world.StepFrames(1);
        return micry;
    }
};

TEST_F(MicryTest, ALoadDuringTheGameShowsTheHiderSeeThroughFromItsFirstFrame) {
    for (int running : {0, 1}) {
        SCOPED_TRACE(running);
        SaveData::current().isOnMicryGame = running;
        // Load steps a single frame, so the value checked next must be reached at once, without a
        // fade.
        Load();
        EXPECT_FLOAT_EQ(body->EffectiveFloat(MicryTransparentController::MasterValue),
                        running ? MicryTransparentController::SeeThrough : 0.0f);
        EXPECT_EQ(icon->ActiveSelf(), running == 1);
        EXPECT_FLOAT_EQ(neighbour->EffectiveFloat(MicryTransparentController::MasterValue), 0.0f)
            << "a villager sharing the material stays solid";
    }
}

TEST_F(MicryTest, TheGameStateIsKeptInTheSave) {
    MicryTransparentController& micry = Load();
    micry.InitializeGame();
    EXPECT_EQ(SaveData::current().isOnMicryGame, 1);
    // Both calls come with no frame between them, and the later one must win: solid body, hidden
    // icon.
    micry.TurnMicryInvisible();
    micry.TurnMicryVisible();
    EXPECT_FLOAT_EQ(body->EffectiveFloat(MicryTransparentController::MasterValue), 0.0f);
    EXPECT_FALSE(icon->ActiveSelf());
    micry.EndGame();
    EXPECT_EQ(SaveData::current().isOnMicryGame, 0);
}

} // namespace
