/*
 * Tests the rolling dice puzzle, first as bare colour rules and then as a die pushed about in a
 * world. A face holds the colour shown, a remembered colour for sideways rolls and a flag for
 * green, and each roll derives the next face from these three. In the room the hero's contact
 * starts a roll, the colour changes at once, and the switch under the die is judged when the die
 * has arrived. The last tests cover putting a die back through the room controller by its index.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/dice/DicePuzzleController.h"
#include "puzzles/rooms/dice/DiceRules.h"
#include "puzzles/rooms/dice/RotatingDice.h"
#include "puzzles/rooms/dice/SwitchDicePuzzle.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using C = DiceColors;

enum class Roll { Right, Left, Up, Down };

// Maps the four directions onto the two rule functions, where the flag selects right or up. The
// return after the switch covers a value outside the enum.
DiceRoll RollOnce(const DiceFace& face, Roll roll) {
    switch (roll) {
    case Roll::Right:
        return DiceRules::Sideways(face, true);
    case Roll::Left:
        return DiceRules::Sideways(face, false);
    case Roll::Up:
        return DiceRules::Vertical(face, true);
    case Roll::Down:
        return DiceRules::Vertical(face, false);
    }
    return {};
}

// Sideways, red or blue turns green when green is active and otherwise into the other of the two,
// while green returns to the remembered colour. Vertically, red or blue turns into the other when
// green is active and otherwise green, while green goes to the colour that is not remembered. The
// trigger names the old colour, the new colour and the direction.
TEST(DiceRulesTest, EachRollTipsTheDieOntoTheColourOfItsTable) {
    struct Case {
        std::string behaviour;
        DiceFace before;
        Roll roll;
        const char* trigger;
        DiceFace after;
    };
    const Case cases[] = {
        {"red, green active, sideways: green, memory red",
         {C::Red, C::Red, true},
         Roll::Right,
         "RedToGreenRIGHT",
         {C::Green, C::Red, true}},
        {"red, green not active, sideways: blue",
         {C::Red, C::Red, false},
         Roll::Left,
         "RedToBlueLEFT",
         {C::Blue, C::Blue, false}},
        {"blue, green active, sideways: green, memory blue",
         {C::Blue, C::Red, true},
         Roll::Right,
         "BlueToGreenRIGHT",
         {C::Green, C::Blue, true}},
        {"blue, green not active, sideways: red",
         {C::Blue, C::Blue, false},
         Roll::Right,
         "BlueToRedRIGHT",
         {C::Red, C::Red, false}},
        {"green, memory red, sideways: red",
         {C::Green, C::Red, true},
         Roll::Left,
         "GreenToRedLEFT",
         {C::Red, C::Red, true}},
        {"green, memory blue, sideways: blue",
         {C::Green, C::Blue, false},
         Roll::Right,
         "GreenToBlueRIGHT",
         {C::Blue, C::Blue, false}},
        {"red, green active, up: blue, memory red",
         {C::Red, C::Blue, true},
         Roll::Up,
         "RedToBlueUP",
         {C::Blue, C::Red, true}},
        {"red, green not active, down: green, memory blue",
         {C::Red, C::Red, false},
         Roll::Down,
         "RedToGreenDOWN",
         {C::Green, C::Blue, true}},
        {"blue, green active, up: red, memory blue",
         {C::Blue, C::Red, true},
         Roll::Up,
         "BlueToRedUP",
         {C::Red, C::Blue, true}},
        {"blue, green not active, up: green, memory red, green active",
         {C::Blue, C::Blue, false},
         Roll::Up,
         "BlueToGreenUP",
         {C::Green, C::Red, true}},
        {"green, memory blue, down: red, green no longer active",
         {C::Green, C::Blue, true},
         Roll::Down,
         "GreenToRedDOWN",
         {C::Red, C::Blue, false}},
        {"green, memory red, up: blue, green no longer active",
         {C::Green, C::Red, true},
         Roll::Up,
         "GreenToBlueUP",
         {C::Blue, C::Red, false}},
    };
    for (const Case& c : cases) {
        const DiceRoll roll = RollOnce(c.before, c.roll);
        EXPECT_EQ(roll.trigger, c.trigger) << c.behaviour;
        EXPECT_EQ(roll.after.color, c.after.color) << c.behaviour;
        EXPECT_EQ(roll.after.currentHorizontalDiceColor, c.after.currentHorizontalDiceColor) << c.behaviour;
        EXPECT_EQ(roll.after.isGreenActiveInHorizontal, c.after.isGreenActiveInHorizontal) << c.behaviour;
    }
}

TEST(DiceRulesTest, RollsInARowFollowTheTables) {
    struct Case {
        std::string behaviour;
        C start;
        std::vector<Roll> rolls;
        std::vector<C> shown;
    };
    const Case cases[] = {
        {"blue up, right, down: green, red, blue",
         C::Blue,
         {Roll::Up, Roll::Right, Roll::Down},
         {C::Green, C::Red, C::Blue}},
        {"red sideways twice: green, then red", C::Red, {Roll::Right, Roll::Right}, {C::Green, C::Red}},
        {"blue sideways twice: red, then blue", C::Blue, {Roll::Left, Roll::Left}, {C::Red, C::Blue}},
    };
    for (const Case& c : cases) {
        // Each roll starts from the face the last one left, so the memory matters as well as the
        // colour. Blue starts with memory blue and green inactive; up gives green with memory red,
        // right returns to that red with green still active, and down then gives blue.
        DiceFace face = DiceFace::From(c.start);
        for (std::size_t i = 0; i < c.rolls.size(); ++i) {
            face = RollOnce(face, c.rolls[i]).after;
            EXPECT_EQ(face.color, c.shown[i]) << c.behaviour << ", roll " << i;
        }
    }
    // The colour alone would not show a wrong memory until a later roll, so the hidden part of the
    // face is checked directly.
    const DiceFace blueUp = RollOnce(DiceFace::From(C::Blue), Roll::Up).after;
    EXPECT_EQ(blueUp.currentHorizontalDiceColor, C::Red);
    EXPECT_TRUE(blueUp.isGreenActiveInHorizontal);
}

// Red and blue remember themselves, and only blue starts with green inactive. Green has no
// sideways colour of its own to remember and takes blue.
TEST(DiceRulesTest, AResetTakesTheMemoryFromTheColourShown) {
    EXPECT_EQ(DiceFace::From(C::Red).currentHorizontalDiceColor, C::Red);
    EXPECT_TRUE(DiceFace::From(C::Red).isGreenActiveInHorizontal);
    EXPECT_EQ(DiceFace::From(C::Blue).currentHorizontalDiceColor, C::Blue);
    EXPECT_FALSE(DiceFace::From(C::Blue).isGreenActiveInHorizontal);
    EXPECT_EQ(DiceFace::From(C::Green).currentHorizontalDiceColor, C::Blue);
    EXPECT_TRUE(DiceFace::From(C::Green).isGreenActiveInHorizontal);
}

// One red die, a red switch one tile to its right and a wall further on; the room controller.
class DicePuzzleTest : public ::testing::Test {
protected:
    // Lays out the die at the origin, the switch at x = 1.16 where a roll to the right ends, and
    // on request a wall in between.
    void Build(bool wallRight) {
        world = std::make_unique<TestWorld>(1.0f / 50.0f);
        rig = std::make_unique<TowerRig>(*world, [&](TowerRig& r) {
            engine::Object& object = r.CreateObject("Die");
            object.AddComponent<engine::SpriteRenderer>();
            object.AddComponent<engine::Animator>();
            object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            // Its trigger keeps clear of the four probes' starting points.
            engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
            area.size = {0.9f, 0.4f};
            area.offset = {0.0f, -0.25f};
            area.isTrigger = true;
            die = &object.AddComponent<RotatingDice>();
            // Starting from blue, a sideways roll gives red, because green is inactive for a blue
            // start. Red is the colour the switch waits for.
            die->currentDiceColor = C::Blue;
            engine::Object& plate = r.CreateObject("RedSwitch");
            plate.tag = "Switch";
            plate.transform.SetPosition({1.16f, 0.0f, 0.0f});
            engine::BoxCollider2D& plateArea = plate.AddComponent<engine::BoxCollider2D>();
            plateArea.size = {0.4f, 0.4f};
            plateArea.isTrigger = true;
            plateSwitch = &plate.AddComponent<SwitchDicePuzzle>();
            plateSwitch->colorToActivate = C::Red;
            plateSwitch->eventWhenActivated.AddListener([this] { ++fired; });
            if (wallRight) {
                engine::Object& wall = r.CreateObject("Wall");
                // The wall covers x from 0.8 to 1.0, beyond the die's own area, which ends at
                // 0.45, but inside the place the die would roll into.
                wall.transform.SetPosition({0.9f, -0.25f, 0.0f});
                wall.AddComponent<engine::BoxCollider2D>().size = {0.2f, 0.2f};
            }
            engine::Object& roomObject = r.CreateObject("DiceRoom");
            room = &roomObject.AddComponent<DicePuzzleController>();
            room->dices.emplace_back(&object);
            // Parked far off, so that no push happens until a test brings the hero in.
            r.hero->GetObject().transform.SetPosition({-5.0f, -5.0f, 0.0f});
        });
        // The tests read the canRotate flags straight after Build, so the die needs these frames
        // to probe its surroundings.
        world->StepFrames(2);
    }

    // Puts the hero at a spot and lets the contact register. The collider is added on the first
    // arrival only, after the move, so it first appears at the given spot.
    void HeroArrives(engine::Vector2 at) {
        engine::Object& zad = rig->hero->GetObject();
        zad.transform.SetPosition({at.x, at.y, 0.0f});
        if (!zad.GetComponent<engine::BoxCollider2D>()) {
            engine::BoxCollider2D& body = zad.AddComponent<engine::BoxCollider2D>();
            body.size = {0.4f, 0.4f};
            body.isTrigger = true;
        }
        world->StepFrames(2);
    }
    // Ends the contact, so that a die put back at the origin does not meet the hero there.
    void HeroAway() {
        rig->hero->GetObject().transform.SetPosition({-5.0f, -5.0f, 0.0f});
        world->StepFrames(2);
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    RotatingDice* die = nullptr;
    SwitchDicePuzzle* plateSwitch = nullptr;
    DicePuzzleController* room = nullptr;
    int fired = 0;
};

TEST_F(DicePuzzleTest, APushFromTheLeftRollsTheDieOneTileOntoTheSwitchOfItsNewColour) {
    Build(false);
    EXPECT_TRUE(die->canRotateRight) << "a switch does not block";
    // The hero's body reaches to x = -0.42 and the die's area begins at -0.45, so they overlap
    // slightly, with the hero on the left at the height of the area's centre.
    HeroArrives({-0.62f, -0.25f});
    EXPECT_TRUE(die->isRolling);
    EXPECT_EQ(die->currentDiceColor, C::Red) << "the colour changes as the push is taken";
    EXPECT_TRUE(rig->hero->controlsStopped);
    world->StepSeconds(1.1f);
    EXPECT_FALSE(die->isRolling);
    EXPECT_FALSE(rig->hero->controlsStopped);
    // The die has come to rest at the switch's own position, and the switch has fired once for the
    // red it now shows.
    EXPECT_NEAR(die->GetTransform().Position().x, 1.16f, 1e-4f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(plateSwitch->isActivated);
}

TEST_F(DicePuzzleTest, AWallWithinReachOnTheFarSideRefusesTheSidewaysPush) {
    Build(true);
    EXPECT_FALSE(die->canRotateRight);
    // The way up is free, so the refusal below concerns the push to the right alone and shows that
    // the die does not choose another direction instead.
    EXPECT_TRUE(die->canRotateUp);
    HeroArrives({-0.62f, -0.25f});
    EXPECT_FALSE(die->isRolling) << "no fall back to up or down";
    EXPECT_EQ(die->currentDiceColor, C::Blue);
}

TEST_F(DicePuzzleTest, AHeroLevelWithTheDieAndCloseToItsAxisPushesNothing) {
    Build(false);
    // The bodies do overlap here, as the hero spans y from -0.2 to 0.2 and the die's area from
    // -0.45 to -0.05. What prevents the roll is the hero's position relative to the die, not a
    // lack of contact.
    HeroArrives({0.3f, 0.0f});
    EXPECT_FALSE(die->isRolling);
}

TEST_F(DicePuzzleTest, ResetDicePutsTheDieBackWithItsStartColourAndMemory) {
    Build(false);
    HeroArrives({-0.62f, -0.25f});
    world->StepSeconds(1.1f);
    // The hero still stands where the push began, right beside the die's start, and has to leave
    // before the die returns.
    HeroAway();
    room->ResetDice(0);
    EXPECT_NEAR(die->GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_EQ(die->currentDiceColor, C::Blue);
    // After the roll the memory was red, so blue here shows that the reset rebuilt the whole face
    // and not just the colour.
    EXPECT_EQ(die->currentHorizontalDiceColor, C::Blue);
    EXPECT_FALSE(die->isGreenActiveInHorizontal);
    // A second reset finds the die already at its start; neither it nor the frames after it may
    // fire the switch again.
    room->ResetDice(0);
    world->StepFrames(2);
    EXPECT_EQ(fired, 1) << "a fired switch stays fired";
}

TEST_F(DicePuzzleTest, AResetOfADieTheRoomDoesNotHaveIsRefusedWithALogLine) {
    Build(false);
    // The room has one die, so 0 is the only valid index. One past the end and one below zero are
    // both turned away, each with its own log line.
    room->ResetDice(3);
    room->ResetDice(-1);
    EXPECT_EQ(world->log.Count("ResetDice: no die"), 2);
}

} // namespace
