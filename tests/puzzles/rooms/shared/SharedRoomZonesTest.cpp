/*
 * Exercises the small zone components that rooms share, by moving tagged walkers in and out of
 * trigger areas and letting the physics step report the contacts. Each test places one component
 * on a zone or object, wires its fields, then checks the events, active flags, positions or
 * friction that follow. Walkers with the wrong tag are sent in as well, to show that a zone
 * ignores them. Effects are counted as objects spawned from the Puff template, which the fixture
 * registers before any test body runs.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/shared/ActivateSplashes.h"
#include "puzzles/rooms/shared/ActivateWithClone.h"
#include "puzzles/rooms/shared/PushableWithClone.h"
#include "puzzles/rooms/shared/RabbitMultiplier.h"
#include "puzzles/rooms/shared/RestartPlayerToPos.h"
#include "puzzles/rooms/shared/RestartPosition.h"
#include "puzzles/rooms/shared/TriggerEventClone.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tests/support/TriggerZonesFixture.h"
#include <gtest/gtest.h>

namespace {

using zones::Inside;
using zones::Outside;

// The rooms' zones with real contacts: walkers tagged as Zad ("Player") or his clone ("ZadClone").
class SharedRoomZonesTest : public TriggerZonesTest {
protected:
    SharedRoomZonesTest() {
        // The components refer to their particles by template name, so the name has to be
        // registered before one of them spawns a puff.
        world.runtime.RegisterTemplate("Puff", [](engine::Object& puff) { puff.name = "Puff"; });
    }
    engine::Object& Zone(const std::string& name) {
        engine::Object& zone = Area(name);
        // As a trigger, the area reports contacts without pushing the walkers out of it.
        zone.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        return zone;
    }
    int Puffs() const {
        int count = 0;
        // rfind with position 0 is a prefix test, so a spawned copy still counts if its name has
        // something added after "Puff".
        for (engine::Object* object : world.runtime.AllObjects())
            if (object->name.rfind("Puff", 0) == 0) ++count;
        return count;
    }
};

TEST_F(SharedRoomZonesTest, AStayZoneCountsOnlyItsTagAndRaisesItsExitEvenWhenNeverActive) {
    engine::Object& area = Zone("Switch");
    TriggerEventCollisionStay& zone = area.AddComponent<TriggerEventCollisionStay>();
    zone.tagName = "ZadClone";
    zone.secondsToActivate = 0.5f;
    int stays = 0;
    int exits = 0;
    Count(zone.triggerEvent, stays);
    Count(zone.triggerEventExit, exits);
    engine::Object& zad = Walker("Zad", "Player");
    engine::Object& clone = Walker("Clone", "ZadClone");

    MoveTo(zad, Inside);
    // Twice the half second the zone needs, so a timer still at zero means that Zad was ignored,
    // not that he left too early.
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(zone.timer, 0.0f); // not its tag
    // In and straight out again, too short to reach 0.5 s. The exit event must still come, so a
    // listener to it cannot assume that a stay event came first.
    MoveTo(clone, Inside);
    MoveTo(clone, Outside);
    EXPECT_FALSE(zone.isActive);
    EXPECT_EQ(stays, 0);
    EXPECT_EQ(exits, 1);
    MoveTo(clone, Inside);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(zone.isActive);
    // Stay events repeat while the zone is active, so their number depends on the frame rate and
    // just their presence is checked.
    EXPECT_GT(stays, 0);
    MoveTo(zad, Outside); // another tag leaving changes nothing
    EXPECT_TRUE(zone.isActive);
    MoveTo(clone, Outside);
    EXPECT_FALSE(zone.isActive);
    // One exit for each of the clone's two departures. Zad's departure in between added none.
    EXPECT_EQ(exits, 2);
}

TEST_F(SharedRoomZonesTest, AHazardSendsZadBackAndTakesTheCloneAwayEachWithAPuff) {
    engine::Object& area = Zone("Spikes");
    RestartPlayerToPos& hazard = area.AddComponent<RestartPlayerToPos>();
    hazard.posToRestart = {-20.0f, 3.0f, 0.0f};
    hazard.particlesHumoTemplate = "Puff";
    engine::Object& zad = Walker("Zad", "Player");
    engine::Object& clone = Walker("Clone", "ZadClone");
    // Carries neither of the two tags the hazard reacts to, so it must stay active and add no
    // puff.
    engine::Object& villager = Walker("Villager", "NPC");

    zad.transform.SetPosition(Inside);
    // Slightly beside Zad but still in the zone, so both are caught by the same hazard in the same
    // short run.
    clone.transform.SetPosition(Inside + engine::Vector3{0.4f, 0.0f, 0.0f});
    villager.transform.SetPosition(Inside);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(zad.transform.Position().x, -20.0f);
    EXPECT_FLOAT_EQ(zad.transform.Position().y, 3.0f);
    EXPECT_FALSE(clone.ActiveSelf()); // hidden, not destroyed
    EXPECT_FALSE(clone.IsDestroyQueued());
    EXPECT_TRUE(villager.ActiveSelf());
    // One puff for Zad and one for the clone. A third would mean that the villager set the hazard
    // off.
    EXPECT_EQ(Puffs(), 2);
}

TEST_F(SharedRoomZonesTest, ACloneZoneRaisesOneEventForZadAndAnotherForTheClone) {
    engine::Object& area = Zone("Pad");
    TriggerEventClone& pad = area.AddComponent<TriggerEventClone>();
    int forZad = 0;
    int forClone = 0;
    Count(pad.eventToInvokePlayer, forZad);
    Count(pad.eventToInvokeClone, forClone);
    engine::Object& zad = Walker("Zad", "Player");
    engine::Object& clone = Walker("Clone", "ZadClone");
    MoveTo(zad, Inside);
    MoveTo(clone, Inside);
    MoveTo(zad, Outside);
    MoveTo(clone, Outside);
    // Still one after Zad has both entered and left: the event belongs to entering, and leaving
    // raises nothing.
    EXPECT_EQ(forZad, 1);
    EXPECT_EQ(forClone, 1);
}

TEST_F(SharedRoomZonesTest, AResetPutsTheObjectBackFlatWithAPuffThatTravelsWithIt) {
    engine::Object& ball = world.CreateObject("Ball");
    // Set before the component is added, because that is the place it remembers. No frame runs
    // before the ball is moved away below, so the place must be taken as the component is added.
    // The depth of 3 is there to show that a reset flattens it to 0.
    ball.transform.SetPosition({2.0f, 5.0f, 3.0f});
    RestartPosition& reset = ball.AddComponent<RestartPosition>();
    reset.particles = "Puff";
    ball.transform.SetPosition({9.0f, -1.0f, 3.0f});
    reset.Restart();
    EXPECT_FLOAT_EQ(ball.transform.Position().x, 2.0f);
    EXPECT_FLOAT_EQ(ball.transform.Position().y, 5.0f);
    EXPECT_FLOAT_EQ(ball.transform.Position().z, 0.0f);
    // Fatal on failure, since the next line reads child 0 and there would be none.
    ASSERT_EQ(ball.transform.ChildCount(), 1);
    engine::Object& puff = ball.transform.GetChild(0)->GetObject();
    EXPECT_FLOAT_EQ(puff.transform.LocalPosition().x, 0.0f);
    // Moving just the ball and finding the puff at x = 4 proves that it is a child with no local
    // shift, not an effect left behind at the reset place.
    ball.transform.SetPosition({4.0f, 4.0f, 0.0f});
    EXPECT_FLOAT_EQ(puff.transform.Position().x, 4.0f);
}

TEST_F(SharedRoomZonesTest, SplashesShowWhileZadWadesOnly) {
    engine::Object& water = Zone("Water");
    ActivateSplashes& splashes = water.AddComponent<ActivateSplashes>();
    engine::Object& right = world.CreateObject("Right");
    engine::Object& left = world.CreateObject("Left");
    right.SetActive(false);
    left.SetActive(false);
    splashes.rightSplash = engine::Ref<engine::Object>(&right);
    splashes.leftSplash = engine::Ref<engine::Object>(&left);
    engine::Object& clone = Walker("Clone", "ZadClone");
    engine::Object& zad = Walker("Zad", "Player");
    // The clone wades first, while both splashes are hidden, so a zone that reacted to any walker
    // would be caught here.
    MoveTo(clone, Inside);
    EXPECT_FALSE(right.ActiveSelf());
    MoveTo(zad, Inside);
    EXPECT_TRUE(right.ActiveSelf());
    EXPECT_TRUE(left.ActiveSelf());
    MoveTo(zad, Outside);
    EXPECT_FALSE(right.ActiveSelf());
    EXPECT_FALSE(left.ActiveSelf());
}

TEST_F(SharedRoomZonesTest, APadCallsTheCloneToItsLinkedPadOnlyWhileTheCloneIsAway) {
    engine::Object& pad = Zone("Pad");
    engine::Object& linked = world.CreateObject("LinkedPad");
    linked.transform.SetPosition({-6.0f, 2.0f, 0.0f});
    engine::Object& clone = Walker("Clone", "ZadClone");
    // An inactive clone is what the pad takes as being away, so it has to be hidden before Zad
    // steps on.
    clone.SetActive(false);
    RabbitMultiplier& multiplier = pad.AddComponent<RabbitMultiplier>();
    multiplier.clone = engine::Ref<engine::Object>(&clone);
    multiplier.multiplierToConnect = &linked.transform;
    engine::Object& zad = Walker("Zad", "Player");
    world.StepFrames(1);
    MoveTo(zad, Inside);
    EXPECT_TRUE(clone.ActiveSelf());
    EXPECT_FLOAT_EQ(clone.transform.Position().x, -6.0f);
    // A place that is neither pad, so a second call to the linked pad would show up as x = -6.
    clone.transform.SetPosition({-9.0f, 0.0f, 0.0f});
    // Zad has to leave first, because the pad is set off by entering and he is already inside.
    MoveTo(zad, Outside);
    MoveTo(zad, Inside);
    EXPECT_FLOAT_EQ(clone.transform.Position().x, -9.0f); // out already: nothing happens
}

TEST_F(SharedRoomZonesTest, TheCloneZoneSwapsTheInteractablesAndLeavesAMissingRegularOneAlone) {
    // The second pass leaves the regular reference empty, to check that the zone copes without it
    // and still switches the special one.
    for (bool withRegular : {true, false}) {
        engine::Object& area = Zone("CloneSpot");
        ActivateWithClone& spot = area.AddComponent<ActivateWithClone>();
        engine::Object& special = world.CreateObject("Special");
        special.SetActive(false);
        spot.interactionSource = engine::Ref<engine::Object>(&special);
        // Created in both passes but linked in the first alone. Unlinked, it must stay active
        // throughout, which is why the check with the clone inside expects !withRegular.
        engine::Object& regular = world.CreateObject("Regular");
        if (withRegular) spot.interactionSourceRegular = engine::Ref<engine::Object>(&regular);
        engine::Object& zad = Walker("Zad", "Player");
        engine::Object& clone = Walker("Clone", "ZadClone");
        MoveTo(zad, Inside);
        EXPECT_FALSE(special.ActiveSelf()) << withRegular;
        MoveTo(clone, Inside);
        EXPECT_TRUE(special.ActiveSelf()) << withRegular;
        EXPECT_EQ(regular.ActiveSelf(), !withRegular) << withRegular;
        MoveTo(clone, Outside);
        EXPECT_FALSE(special.ActiveSelf()) << withRegular;
        EXPECT_TRUE(regular.ActiveSelf()) << withRegular;
        for (engine::Object* o : {&area, &special, &regular, &zad, &clone})
            engine::Destroy(*o);
        // Destruction is queued, so a frame has to pass before the next pass puts a new zone and
        // new walkers in the same places.
        world.StepFrames(1);
    }
}

TEST_F(SharedRoomZonesTest, AHeavyBlockGivesWayOnlyWhileTheCloneIsBesideIt) {
    engine::Object& block = Zone("HeavyBlock");
    PushableObject& pushable = block.AddComponent<PushableObject>();
    block.AddComponent<PushableWithClone>();
    engine::Object& clone = Walker("Clone", "ZadClone");
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(pushable.friction, PushableWithClone::Alone);
    // The field and the method differ: the field holds the value the component sets, while
    // Friction() gives the factor that results from it, 0 with Zad alone and 0.2 with the clone.
    EXPECT_FLOAT_EQ(pushable.Friction(), 0.0f); // Zad alone: neither he nor the block moves
    MoveTo(clone, Inside);
    EXPECT_FLOAT_EQ(pushable.friction, PushableWithClone::WithClone);
    EXPECT_NEAR(pushable.Friction(), 0.2f, 1e-6f);
    pushable.friction = 1.0f; // set back by something else: the clone's stay wins every frame
    // A single frame is enough, because the value is written again on every frame of the clone's
    // stay, not just when it arrives.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(pushable.friction, PushableWithClone::WithClone);
    MoveTo(clone, Outside);
    EXPECT_FLOAT_EQ(pushable.friction, PushableWithClone::Alone);
}

} // namespace
