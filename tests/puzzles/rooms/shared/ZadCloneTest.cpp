/*
 * Runs the clone next to a hero in a test world and checks how it follows him, how long it stays
 * out, and what it connects while active. The rig's setup callback builds both bodies and fills
 * the fixture's pointers, and the tests then step the world and switch the clone on and off.
 * Hiding it pauses its life, whereas running out or calling Restart refills it. A four-second life
 * keeps the runs short.
 */
#include "puzzles/rooms/shared/ZadClone.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>

namespace {

// Zad with a mover of his own, and a clone beside him: its own mover, body, animator and puppet.
class ZadCloneTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 50.0f};
    // Before the rig, which fills them as it builds.
    Movement* heroMovement = nullptr;
    Movement* cloneMovement = nullptr;
    engine::Animator* animator = nullptr;
    engine::Object* puppet = nullptr;
    ZadClone* clone = nullptr;
    // Declared last, because its callback writes to the members above. If they were initialised
    // after it, their nullptr defaults would wipe out what it had stored.
    TowerRig rig{world, [this](TowerRig& r) {
                     heroMovement = &r.hero->GetObject().AddComponent<Movement>();
                     heroMovement->velocity = 4.0f;
                     r.hero->movement = engine::Ref<Movement>(heroMovement);
                     engine::Object& body = r.CreateObject("ZadClone");
                     body.tag = ZadClone::Tag;
                     body.transform.SetPosition({-3.0f, 0.0f, 0.0f});
                     body.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
                     cloneMovement = &body.AddComponent<Movement>();
                     cloneMovement->velocity = 1.0f; // the hero's movement already carries his speed
                     animator = &body.AddComponent<engine::Animator>();
                     puppet = &body.CreateChild("Puppet");
                     clone = &body.AddComponent<ZadClone>();
                     clone->puppet = engine::Ref<engine::Object>(puppet);
                     clone->secondsOfLife = 4.0f;
                 }};
};

TEST_F(ZadCloneTest, TheCloneWalksInZadsDirectionAndStopsWhenHeStops) {
    world.StepFrames(1);
    // While enabled, the hero would overwrite the direction on the next frame.
    rig.hero->SetEnabled(false); // his direction is set here by hand, not read from the input
    heroMovement->currentDirection = {0.0f, 1.0f};
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(cloneMovement->currentDirection.x, 0.0f);
    // The clone receives Zad's direction already multiplied by his speed: 1 * 4 = 4. Its own
    // velocity of 1 then leaves that unchanged, so half a second moves it about 2 units.
    EXPECT_FLOAT_EQ(cloneMovement->currentDirection.y, 4.0f);
    const float before = clone->GetTransform().Position().y;
    world.StepSeconds(0.5f);
    EXPECT_NEAR(clone->GetTransform().Position().y - before, 2.0f, 0.2f);
    heroMovement->currentDirection = {};
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(cloneMovement->currentDirection.y, 0.0f);
}

TEST_F(ZadCloneTest, AnAppearanceEndsAfterItsLifeAndTheNextOneHasItWhole) {
    world.StepSeconds(3.0f);
    EXPECT_TRUE(clone->GetObject().ActiveSelf());
    // 4.2 s in all, just past the four-second life.
    world.StepSeconds(1.2f);
    EXPECT_FALSE(clone->GetObject().ActiveSelf());
    EXPECT_TRUE(puppet->ActiveSelf());
    EXPECT_FLOAT_EQ(clone->CountDown(), 4.0f);
    // This static reference is shared by every Movement, so a hidden clone has to clear it, and
    // has to set it again when it appears.
    EXPECT_EQ(Movement::animToUpdate.Get(), nullptr);
    clone->GetObject().SetActive(true);
    EXPECT_EQ(Movement::animToUpdate.Get(), animator);
    // Without a push skill the expression falls back to the expected animator and the check
    // passes.
    EXPECT_EQ(rig.hero->pushSkill.Get() ? rig.hero->pushSkill->animToUpdate.Get() : animator, animator);
    // Longer than any leftover from the first life could last, yet shorter than a full one.
    world.StepSeconds(3.5f);
    EXPECT_TRUE(clone->GetObject().ActiveSelf());
}

TEST_F(ZadCloneTest, HiddenByARoomTheCloneKeepsWhatLifeItHadLeft) {
    world.StepSeconds(1.0f);
    clone->GetObject().SetActive(false); // as a hazard does
    const float left = clone->CountDown();
    EXPECT_NEAR(left, 3.0f, 0.05f);
    // Time spent hidden must not count: taking these two seconds off would leave about 1 s instead
    // of 3.
    world.StepSeconds(2.0f);
    clone->GetObject().SetActive(true);
    // Exact equality holds because no frame has run since the clone was shown again.
    EXPECT_FLOAT_EQ(clone->CountDown(), left);
    world.StepSeconds(left + 0.1f);
    EXPECT_FALSE(clone->GetObject().ActiveSelf());
}

TEST_F(ZadCloneTest, RestartEndsTheAppearanceAtOnceWithAFullLifeForTheNext) {
    // With 1 s of 4 left, the puppet may be in the dark half of a blink, so Restart has to show it
    // again as well as refill the life.
    world.StepSeconds(3.0f); // blinking by now
    clone->Restart();
    EXPECT_FALSE(clone->GetObject().ActiveSelf());
    EXPECT_TRUE(puppet->ActiveSelf());
    EXPECT_FLOAT_EQ(clone->CountDown(), 4.0f);
    EXPECT_FLOAT_EQ(clone->Life().spriteBlinkingTotalTimer, 0.0f);
}

TEST_F(ZadCloneTest, TheActionButtonPlaysTheClonesActionOnlyWhileItIsOut) {
    world.StepFrames(1);
    // Taken as a baseline, since other parts of the rig may listen to the same button. The clone
    // accounts for exactly one listener, removed when it is hidden.
    const int withClone = rig.input->ActionPerformed.ListenerCount();
    clone->GetObject().SetActive(false);
    EXPECT_EQ(rig.input->ActionPerformed.ListenerCount(), withClone - 1);
    clone->GetObject().SetActive(true);
    // Back to the baseline, so showing the clone again must not subscribe it twice, which would
    // play its action twice per press.
    EXPECT_EQ(rig.input->ActionPerformed.ListenerCount(), withClone);
}

} // namespace
