/*
 * Covers two groups of PlayerController behaviour: the hint bubbles over the hero, and the moves
 * that code makes him perform, such as walks, sitting and respawning. The bubble fixture wires a
 * bubble, a picture and a number to the hero; the move fixture uses the plain rig. Time passes
 * only when a test steps the world, so checks sit just before and just after the moment something
 * should change. Several moves hold the hero under a named key while they run, and the tests make
 * sure that key is given back.
 */
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class HeroHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        bubble = &world.CreateObject("Bubble");
        bubble->SetActive(false);
        picture = &world.CreateObject("Picture").AddComponent<engine::ui::Image>();
        count = &world.CreateObject("Count").AddComponent<engine::ui::Text>();
        hero.HintObject = engine::Ref<engine::Object>(bubble);
        hero.Hintsprite = engine::Ref<engine::ui::Image>(picture);
        hero.HintText = engine::Ref<engine::ui::Text>(count);
        hero.castorSprite = castor;
        hero.openBagButtonSprite = bagButton;
        // Two separate sprite objects, so comparing pointers shows whose picture the bubble
        // carries.
        apple.sprite = std::make_shared<engine::Sprite>();
        pear.sprite = std::make_shared<engine::Sprite>();
    }

    bool Shown() const { return bubble->ActiveSelf(); }

    TestWorld world{0.05f};
    HeroRig rig{world};
    PlayerController& hero = *rig.hero;
    engine::Object* bubble = nullptr;
    engine::ui::Image* picture = nullptr;
    engine::ui::Text* count = nullptr;
    std::shared_ptr<engine::Sprite> castor = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> bagButton = std::make_shared<engine::Sprite>();
    ItemData apple;
    ItemData pear;
};

TEST_F(HeroHintTest, ItemTwoFiftyOneShowsNothing) {
    ItemData hidden;
    hidden.id = 251;
    // It has a valid picture, so the id alone is the reason nothing shows.
    hidden.sprite = apple.sprite;
    hero.ShowItemOnDialog(hidden);
    EXPECT_FALSE(Shown());
}

TEST_F(HeroHintTest, ASecondItemShowsForTwoSecondsFromItsArrival) {
    hero.ShowItemOnDialog(apple);
    EXPECT_TRUE(Shown());
    world.StepSeconds(1.0f);
    // The pear arrives at 1.0 s and should last until 3.0 s. The checks fall at 2.5 s, still
    // shown, and 3.1 s, hidden with the picture back to the castor sprite.
    hero.ShowItemOnDialog(pear);
    EXPECT_EQ(picture->sprite, pear.sprite);
    world.StepSeconds(1.5f); // the first bubble's end would have been here
    EXPECT_TRUE(Shown());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(picture->sprite, castor);
}

TEST_F(HeroHintTest, AnArmedBagHintReplacesTheItemAndDisarmsAfterSixAndAHalfSeconds) {
    // Arms the hint, which then takes the place of the next item. Counted from that item, the bag
    // button is up by 1.6 s, the hint is still armed at 6.4 s, and at 6.6 s it is gone and
    // disarmed.
    hero.ShowTutorialBag();
    hero.ShowItemOnDialog(apple);
    EXPECT_FALSE(Shown());
    world.StepSeconds(1.6f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(picture->sprite, bagButton);
    world.StepSeconds(4.8f);
    EXPECT_TRUE(hero.canShowTutorialBag);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(hero.canShowTutorialBag);
}

TEST_F(HeroHintTest, QuantityBubbleShowsTheNumber) {
    hero.ShowDialogWithQuantity(apple.sprite, 12);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(count->text, "12");
    EXPECT_TRUE(count->GetObject().ActiveSelf());
    hero.ShowDialog(nullptr, true); // no picture: nothing changes
    EXPECT_TRUE(count->GetObject().ActiveSelf());
    // Hiding must switch off the number's object as well, or the next bubble without a quantity
    // would still show 12.
    hero.HideDialog();
    EXPECT_FALSE(count->GetObject().ActiveSelf());
}

TEST_F(HeroHintTest, TheCannotBubbleRunsOnceAtATime) {
    engine::Object& globe = world.CreateObject("Globe");
    globe.SetActive(false);
    hero.globeNegateSpecialObjects = engine::Ref<engine::Object>(&globe);
    hero.ShowCantOpenSpecialObject();
    world.StepSeconds(0.5f);
    // This call comes at 0.5 s, while the first bubble runs, and must be ignored. At 0.85 s the
    // first is over; a restarted one would be only 0.35 s old and still up.
    hero.ShowCantOpenSpecialObject();
    world.StepSeconds(0.35f);
    EXPECT_FALSE(globe.ActiveSelf());
    EXPECT_FALSE(hero.alreadyShowing);
}

TEST_F(HeroHintTest, DeactivatingTheHeroMidBubbleLetsTheNextBubbleShow) {
    engine::Object& globe = world.CreateObject("Globe");
    hero.globeNegateSpecialObjects = engine::Ref<engine::Object>(&globe);
    hero.ShowCantOpenSpecialObject();
    // Deactivation cuts the bubble's timed work short, so the flag has to be cleared there; left
    // set, it would turn away later bubbles.
    rig.object->SetActive(false);
    rig.object->SetActive(true);
    EXPECT_FALSE(hero.alreadyShowing);
}

TEST_F(HeroHintTest, TheMovementHintGoesAtTheFirstMove) {
    hero.movementButtonSprite = apple.sprite;
    hero.ShowMovementTutorial();
    // The hint does not come at once, so the test waits past its delay and stops here if it is
    // missing, since the rest depends on it.
    world.StepSeconds(1.1f);
    ASSERT_TRUE(Shown());
    rig.input->ActionMovingZad.Invoke();
    EXPECT_FALSE(Shown());
    // A different bubble is opened to show that a second move no longer hides anything.
    hero.ShowDialog(pear.sprite, false);
    rig.input->ActionMovingZad.Invoke(); // unsubscribed
    EXPECT_TRUE(Shown());
}

class ScriptedMoveTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    PlayerController& hero = *rig.hero;
};

TEST_F(ScriptedMoveTest, AWalkEndsOnTheTargetFacingRight) {
    rig.object->transform.SetPosition({2.0f, 0.0f, 0.0f});
    hero.MoveCharacterToPosition({0.0f, 1.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(hero.IsHeld("movepositionplayercontroller"));
    EXPECT_FLOAT_EQ(rig.object->transform.LocalScale().x, -1.0f); // mirrored, walking left
    // Halfway through a one second walk from x = 2 to x = 0 he should be near 1. A 0.02 s frame
    // covers 0.04 units, so the 0.05 tolerance allows for one frame.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(rig.object->transform.Position().x, 1.0f, 0.05f);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(rig.object->transform.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(rig.object->transform.Position().y, 1.0f);
    EXPECT_FALSE(hero.IsHeld("movepositionplayercontroller"));
    EXPECT_EQ(rig.movement->CurrentFacingHorizontal(), Enums::Direction::Right);
    EXPECT_FLOAT_EQ(rig.object->transform.LocalScale().x, 1.0f);
}

TEST_F(ScriptedMoveTest, AWalkOfNoTimeArrivesAtOnce) {
    hero.MoveCharacterToPosition({3.0f, 0.0f, 0.0f}, 0.0f);
    // A zero duration must not divide by itself or wait: one frame brings him there and frees his
    // key.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.object->transform.Position().x, 3.0f);
    EXPECT_FALSE(hero.IsHeld("movepositionplayercontroller"));
}

TEST_F(ScriptedMoveTest, DeactivationMidWalkReleasesItsKey) {
    hero.MoveCharacterToPosition({3.0f, 0.0f, 0.0f}, 1.0f);
    // No frame is stepped before the check, so the key has to be released by the deactivation
    // itself.
    rig.object->SetActive(false);
    EXPECT_FALSE(hero.IsHeld("movepositionplayercontroller"));
}

TEST_F(ScriptedMoveTest, SittingThenStandingLeavesNoKeyAndASolidCollider) {
    hero.SitDown();
    EXPECT_TRUE(hero.IsHeld("sitplayercontroller"));
    EXPECT_FALSE(rig.collider->Enabled());
    hero.StandUp();
    // Standing up takes time, so the collider and the keys are checked only after it has finished.
    world.StepSeconds(0.35f);
    EXPECT_TRUE(hero.allowOpenUI());
    EXPECT_TRUE(rig.collider->Enabled());
}

TEST_F(ScriptedMoveTest, AHoleRespawnsTheHeroAtTheResetPointOnlyWhenThereIsOne) {
    hero.MovePlayer(); // no "RestarPosition": nothing
    EXPECT_TRUE(hero.allowOpenUI());
    engine::Object& point = world.CreateObject("Reset");
    // The reset point is found by this tag, so until an object carries it MovePlayer does nothing
    // and holds no key.
    point.tag = "RestarPosition";
    point.transform.SetPosition({5.0f, -1.0f, 0.0f});
    hero.MovePlayer();
    EXPECT_TRUE(hero.IsHeld("moveplayerplayercontroller"));
    // He is moved within the first 0.25 s but stays held for a while; by 1.25 s no key is left.
    world.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(rig.object->transform.Position().x, 5.0f);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(hero.allowOpenUI());
}

TEST_F(ScriptedMoveTest, TheDeveloperJumpPlacesTheHeroOnce) {
    hero.movingLikeADev = true;
    hero.spawnPosition = {7.0f, 2.0f, 0.0f};
    hero.MoveToPositionSpawn();
    EXPECT_FLOAT_EQ(rig.object->transform.Position().x, 7.0f);
    // The flag is cleared and the spawn position goes back to its "none" value, so the same jump
    // is not made a second time.
    EXPECT_FALSE(hero.movingLikeADev);
    EXPECT_FLOAT_EQ(hero.spawnPosition.x, PlayerController::noSpawnPosition.x);
}

} // namespace
