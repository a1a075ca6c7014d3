/*
 * Lets a hero find, grab, push and pull a crate, and checks that both of them return to normal
 * when he lets go. The skill looks for a crate in front of him, the hold input switches the grab
 * on and off, and the movement input then moves hero and crate together. Tests read the result
 * from positions, animator values, the movement component and the crate's body. The last test
 * covers the crate's own change of layer for the editor.
 */
#include "player/tools/PushSkill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "player/tools/PushableObject.h"
#include "tests/support/ToolRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int CrateLayer = 8;

// Members are public because the table of ways to lose the crate uses plain functions that reach
// them through a PushSkillTest reference.
class PushSkillTest : public ::testing::Test {
public:
    TestWorld world{1.0f / 50.0f};
    ToolRig rig{world};
    PushSkill* push = nullptr;
    engine::Object* crate = nullptr;
    engine::Rigidbody2D* crateBody = nullptr;
    PushableObject* pushable = nullptr;
    engine::Object* zoom = nullptr;

    void SetUp() override {
        // The hero is inactive while the skill gets its data, layer mask and sprites, so all of it
        // is there when he is switched on. The crate below is built the same way.
        rig.object->SetActive(false);
        push = &rig.object->AddComponent<PushSkill>();
        push->gameData = rig.gameData;
        push->raycastDistance = 1.0f;
        // A bit mask, not a layer number: 1 << 8 is 256 and selects layer 8 alone. The crate must
        // be on that layer to be found.
        push->pushableObjects = 1 << CrateLayer;
        push->interactionButtonSprite = std::make_shared<engine::Sprite>();
        rig.hero->pushSkill = engine::Ref<PushSkill>(push);
        rig.hero->movementButtonSprite = std::make_shared<engine::Sprite>();
        rig.object->SetActive(true);

        crate = &world.CreateObject("Crate");
        crate->SetActive(false);
        crate->layer = CrateLayer;
        // With a width of 0.5 the crate's near side is at x = 0.75, within the reach of 1 of a
        // hero at x = 0.
        crate->transform.SetPosition({1.0f, 0.0f, 0.0f});
        crateBody = &crate->AddComponent<engine::Rigidbody2D>();
        crateBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
        crate->AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
        pushable = &crate->AddComponent<PushableObject>();
        zoom = &world.CreateObject("Zoom");
        zoom->SetActive(false);
        pushable->zoomCamera = engine::Ref<engine::Object>(zoom);
        crate->SetActive(true);
        world.StepFrames(2);
    }

    // Sends the input once, and each call flips the grab: the first takes the crate, the next lets
    // it go.
    void Hold() {
        rig.input->ActionHolded.Invoke();
        world.StepFrames(1);
    }
    // The direction stays set after the call returns. A test that needs the hero to stand still
    // must pass an empty direction afterwards.
    void Walk(engine::Vector2 direction, float seconds) {
        rig.hero->MovementDirection(direction);
        world.StepSeconds(seconds);
    }
    float PushState() { return rig.animator->GetFloat("pushState"); }
};

TEST_F(PushSkillTest, TheObjectInFrontShowsTheGrabHintAndHoldingInteractTogglesTheGrab) {
    EXPECT_EQ(push->objectToPush.Get(), pushable);
    // isPushing is already true when a crate is in front of the hero; isPulling tells whether it
    // has been grabbed.
    EXPECT_TRUE(push->isPushing());
    EXPECT_TRUE(rig.hint->ActiveSelf());
    EXPECT_TRUE(rig.animator->GetBool("TryToPush"));
    Hold();
    EXPECT_TRUE(push->isPulling());
    EXPECT_TRUE(rig.movement->freezeFacing);
    EXPECT_TRUE(zoom->ActiveSelf());
    EXPECT_TRUE(world.log.Contains("Action holded Grab Obj"));
    Hold();
    EXPECT_FALSE(push->isPulling());
    EXPECT_FALSE(push->isLockedMoving);
    EXPECT_FALSE(rig.movement->freezeFacing);
    EXPECT_FALSE(zoom->ActiveSelf());
    EXPECT_TRUE(world.log.Contains("ActionReleased Released Obj"));
}

TEST_F(PushSkillTest, HoldingInteractWithNothingInFrontGrabsNothing) {
    // Five units away is out of the ray's reach of 1, so the skill must drop the crate it found
    // during SetUp.
    crate->transform.SetPosition({5.0f, 0.0f, 0.0f});
    world.StepFrames(2);
    EXPECT_FALSE(push->objectToPush);
    Hold();
    EXPECT_FALSE(push->isPulling());
    EXPECT_FALSE(rig.movement->freezeFacing);
}

TEST_F(PushSkillTest, PushingMovesObjectAndHeroTogetherAlongTheFacingAxisAtTheFrictionSpeed) {
    pushable->friction = 0.5f;
    Hold();
    // Taken after the grab, so the check for sideways drift covers the walk alone.
    const float heroY = rig.object->transform.Position().y;
    Walk({1.0f, 0.6f}, 1.0f); // a slanted stick: only the facing axis counts
    const engine::Vector3 cratePosition = crate->transform.Position();
    EXPECT_NEAR(cratePosition.x, 1.0f + 4.0f * 0.5f, 0.15f) << "speed 4 slowed to half";
    EXPECT_NEAR(cratePosition.y, 0.0f, 1e-3f);
    // Hero and crate both travel 4 * 0.5 * 1 s = 2 units: he goes from 0 to 2 while the crate goes
    // from 1 to 3.
    EXPECT_NEAR(rig.object->transform.Position().x, 2.0f, 0.15f);
    EXPECT_NEAR(rig.object->transform.Position().y, heroY, 1e-3f) << "the hero cannot drift sideways";
    EXPECT_FLOAT_EQ(rig.movement->currentFriction, 0.5f);
    EXPECT_TRUE(rig.animator->GetBool("pushing"));
    EXPECT_FALSE(rig.hint->ActiveSelf()) << "no hint while moving";
}

TEST_F(PushSkillTest, PullingRaisesPushStateInAFifthOfASecondAndPushingLowersItAgain) {
    Hold();
    Walk({-1.0f, 0.0f}, 0.1f);
    // Half of the 0.2 s has passed, which gives 0.5. One frame is worth 0.02 / 0.2 = 0.1, so the
    // tolerance allows for one frame more or less.
    EXPECT_NEAR(PushState(), 0.5f, 0.11f);
    // The pull now totals 0.25 s, longer than the rise takes, so the value has to stop at exactly
    // 1.
    Walk({-1.0f, 0.0f}, 0.15f);
    EXPECT_FLOAT_EQ(PushState(), 1.0f);
    EXPECT_LT(crate->transform.Position().x, 1.0f) << "the object follows the pull";
    Walk({1.0f, 0.0f}, 0.25f);
    EXPECT_FLOAT_EQ(PushState(), 0.0f);
}

TEST_F(PushSkillTest, StandingStillWithTheObjectLeavesOtherFeaturesHoldingTheHero) {
    // Facing down, a feature's hold does not turn the hero, so he keeps the object while held.
    crate->transform.SetPosition({0.0f, -1.2f, 0.0f});
    // Two frames of walking are enough to turn the hero down towards the crate; the input is then
    // cleared so that he stands still for the grab.
    Walk({0.0f, -1.0f}, 0.04f);
    rig.hero->MovementDirection({});
    world.StepFrames(2);
    ASSERT_EQ(rig.movement->CurrentFacing(), Enums::Direction::Down);
    Hold();
    ASSERT_TRUE(push->isPulling());
    rig.hero->StopPlayerActions("windowmusiccontroller");
    world.StepSeconds(0.5f);
    EXPECT_TRUE(push->isPulling());
    // A still hero must not make the skill clear holds it does not own; the other feature's key
    // has to outlast the half second.
    EXPECT_TRUE(rig.hero->IsHeld("windowmusiccontroller"));
    EXPECT_TRUE(rig.hero->controlsStopped);
    EXPECT_FALSE(rig.animator->GetBool("pushing"));
    EXPECT_FLOAT_EQ(PushState(), 0.0f);
    EXPECT_TRUE(crateBody->IsKinematic()) << "a still hero leaves the object at rest";
    rig.hero->ResumePlayerActions("windowmusiccontroller");
    EXPECT_FALSE(rig.hero->controlsStopped);
}

TEST_F(PushSkillTest, AGridObjectShowsTheHintsButNeverMoves) {
    // Set after the crate is active and already found, so the skill has to look at the flag when
    // it moves the crate.
    pushable->IsItGridObject = true;
    Hold();
    Walk({1.0f, 0.0f}, 0.5f);
    EXPECT_NEAR(crate->transform.Position().x, 1.0f, 1e-4f);
    EXPECT_TRUE(crateBody->IsKinematic());
}

TEST_F(PushSkillTest, ARestrictedObjectStopsAtTheEdgeOfItsRange) {
    pushable->canRestrictMovement = true;
    // The crate starts at x = 1 and has half a unit to go. The lower check at 1.4 shows that it
    // really reaches the edge and does not stop early.
    pushable->minMaxXPosition = {0.5f, 1.5f};
    pushable->minMaxYPosition = {-1.0f, 1.0f};
    Hold();
    Walk({1.0f, 0.0f}, 1.0f);
    EXPECT_LE(crate->transform.Position().x, 1.5f + 1e-3f);
    EXPECT_GE(crate->transform.Position().x, 1.4f);
}

TEST_F(PushSkillTest, LosingTheObjectOrTurningLetsGoAndRestoresTheHero) {
    struct Case {
        const char* what;
        void (*leave)(PushSkillTest&);
    };
    const Case cases[] = {
        {"the object taken away",
         [](PushSkillTest& t) {
             t.crate->transform.SetPosition({6.0f, 6.0f, 0.0f});
         }},
        {"the hero turned",
         [](PushSkillTest& t) { t.rig.movement->ExternalChangeDirection(Enums::Direction::Up); }},
        {"the skill switched off", [](PushSkillTest& t) { t.push->SetEnabled(false); }},
    };
    // One world serves all cases, so each one first enables the skill, turns the hero right and
    // puts the crate back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        push->SetEnabled(true);
        rig.movement->ExternalChangeDirection(Enums::Direction::Right);
        crate->transform.SetPosition({1.0f, 0.0f, 0.0f});
        world.StepFrames(2);
        Hold();
        Walk({1.0f, 0.0f}, 0.1f);
        ASSERT_TRUE(push->isPulling());
        // Clears the walking input first, so that the loss of the crate is the only thing
        // happening when the case runs.
        rig.hero->MovementDirection({});
        c.leave(*this);
        world.StepFrames(2);
        EXPECT_FALSE(push->isPulling());
        EXPECT_FALSE(rig.movement->freezeFacing);
        EXPECT_FLOAT_EQ(rig.movement->currentFriction, 1.0f);
        // Only the rotation lock may remain. A position lock left over from the grab would keep
        // the hero from walking freely.
        EXPECT_EQ(rig.body->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
        EXPECT_FALSE(zoom->ActiveSelf());
        EXPECT_FALSE(rig.animator->GetBool("pushing"));
    }
}

TEST_F(PushSkillTest, AnObjectEntersTheEditorLayerHalfASecondAfterTheEditorStartsAndLeavesItAtOnce) {
    world.StepSeconds(0.6f); // its editor bindings are made half a second after activation
    ASSERT_TRUE(pushable->eventSuscribed);
    rig.input->EnterEditorModeAction();
    // At 0.3 s the layer must be unchanged, and at 0.6 s the delay of half a second is over.
    world.StepSeconds(0.3f);
    EXPECT_EQ(crate->layer, CrateLayer);
    world.StepSeconds(0.3f);
    EXPECT_EQ(crate->layer, PushableObject::EditorLayer);
    rig.input->ExitEditorModeAction();
    // Leaving the editor puts the crate on layer 0, not back on the layer 8 it started on.
    EXPECT_EQ(crate->layer, 0);
    rig.input->EnterEditorModeAction();
    rig.input->ExitEditorModeAction();
    world.StepSeconds(0.6f);
    EXPECT_EQ(crate->layer, 0) << "a switch still pending when the editor closed does not land";
    // Switching the crate off must also end its editor subscription.
    crate->SetActive(false);
    EXPECT_FALSE(pushable->eventSuscribed);
}

} // namespace
