/*
 * Moves walkers in and out of trigger areas and checks what the zones report, whom they remember
 * and what they give back. The two fixtures take their world, the builders for areas and walkers,
 * and the event counter from TriggerZonesTest. One keeps a DirectionalTrigger on a door, the other
 * keeps a hero and lets its tests build the zone they need. Order matters in the setup: a zone
 * gets its listener first, then an activation or a stepped frame lets it hook up, and after that
 * the walkers move.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteractionZone.h"
#include "player/movement/DirectionalTrigger.h"
#include "player/movement/Movement.h"
#include "player/movement/PlayerFollowWaypoint.h"
#include "player/movement/PlayerRemoteControlArea.h"
#include "player/movement/WayPoint.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/TriggerZonesFixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The trigger zones that watch the hero or his mover.
namespace {

using Direction = Enums::Direction;
using zones::Inside;
using zones::Outside;

// The members build on each other, so their order counts: the area must exist before the listener
// and the trigger can be added to it.
class DirectionalTriggerTest : public TriggerZonesTest {
protected:
    engine::Object& zone = Area("Door");
    CollisionListener& listener = zone.AddComponent<CollisionListener>();
    DirectionalTrigger& trigger = zone.AddComponent<DirectionalTrigger>();
    int fired = 0;

    void SetUp() override {
        // Both fields are filled in before the frame is stepped, so they are already in place when
        // the trigger starts.
        trigger.collisionListener = &listener;
        trigger.allowedDirection = Direction::Up;
        Count(trigger.ActionPerformed, fired);
        world.StepFrames(1); // start: the area becomes a trigger
    }
    // Gives the walker a Movement but no PlayerController, so these tests show the trigger working
    // from the Movement alone.
    Movement& Mover(const std::string& name) {
        engine::Object& walker = Walker(name, "Player");
        return walker.AddComponent<Movement>();
    }
};

TEST_F(DirectionalTriggerTest, StartMakesTheAreaATrigger) {
    EXPECT_TRUE(zone.GetComponent<engine::BoxCollider2D>()->isTrigger);
}

TEST_F(DirectionalTriggerTest, AMoverFacingTheWrongWayFiresEachTimeItTurnsInsideAndNeverOutside) {
    Movement& mover = Mover("Zad"); // faces right
    MoveTo(mover.GetObject(), Inside);
    // Coming in with the wrong facing fires nothing, yet the mover is remembered. That is what
    // lets a later turn count without a second entry.
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(trigger.currentMovement.Get(), &mover);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 1);
    // The turn away is needed, because turning to a facing already held raises no event. Down and
    // then Up takes the count from 1 to 2.
    mover.ExternalChangeDirection(Direction::Down);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 2);

    MoveTo(mover.GetObject(), Outside);
    EXPECT_FALSE(trigger.currentMovement);
    // The same pair of turns that fired inside must leave the count at 2 once the mover has gone.
    mover.ExternalChangeDirection(Direction::Down);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 2);
    trigger.PerformAction(); // nobody inside
    EXPECT_EQ(fired, 2);
}

TEST_F(DirectionalTriggerTest, AMoverEnteringTheRightWayFiresOnceUntilReArmed) {
    Movement& mover = Mover("Zad");
    // Turned before he walks in, so the entry itself is the hit and no turn is needed.
    mover.ExternalChangeDirection(Direction::Up);
    MoveTo(mover.GetObject(), Inside);
    EXPECT_EQ(fired, 1);
    mover.ExternalChangeDirection(Direction::Down);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 1) << "not subscribed after a direct hit";

    trigger.SubscribeToMovement();
    trigger.SubscribeToMovement(); // arming twice still fires once per turn
    mover.ExternalChangeDirection(Direction::Down);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 2);
    // With the mover still inside, a direct call fires without a turn, from 2 to 3. With an empty
    // zone the same call does nothing.
    trigger.PerformAction();
    EXPECT_EQ(fired, 3);
}

TEST_F(DirectionalTriggerTest, ASecondMoverTakesThePlaceOfTheFirst) {
    Movement& first = Mover("Zad");
    Movement& second = Mover("Clone");
    // Neither mover leaves between these two lines, so the second entry alone has to replace the
    // first.
    MoveTo(first.GetObject(), Inside);
    MoveTo(second.GetObject(), Inside);
    EXPECT_EQ(trigger.currentMovement.Get(), &second);

    first.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 0) << "the replaced mover is no longer watched";
    // An exit has to be compared with the tracked mover. If the first one's exit cleared the
    // reference, the second one's turn below would go unheard and the count would stay at 0.
    MoveTo(first.GetObject(), Outside); // not the tracked one: nothing changes
    EXPECT_EQ(trigger.currentMovement.Get(), &second);
    second.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectionalTriggerTest, ObjectsWithoutAMoverAreIgnored) {
    // Built with the same second argument as the movers, so what sets the crate apart is the
    // Movement it lacks.
    engine::Object& crate = Walker("Crate", "Player");
    MoveTo(crate, Inside);
    EXPECT_FALSE(trigger.currentMovement);
    EXPECT_EQ(fired, 0);
}

class HeroZonesTest : public TriggerZonesTest {
protected:
    engine::Object& hero = Walker("Zad", "Player");
    PlayerController& controller = hero.AddComponent<PlayerController>();
};

TEST_F(HeroZonesTest, AnOnlyOnceZoneReceivesOneEntryButReportsEveryExit) {
    struct Case {
        bool onlyOnce;
        int receivedAfterTwoVisits;
    };
    // The two rows differ in entries but not in exits: two visits give 1 or 2 received, and 2
    // finished in both.
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        engine::Object& area = Area("Zone");
        CollisionListener& listener = area.AddComponent<CollisionListener>();
        PlayerInteractionZone& zone = area.AddComponent<PlayerInteractionZone>();
        zone.collisionListener = &listener;
        zone.onlyOnce = c.onlyOnce;
        // The listener is assigned after the component was added, so the area is switched off and
        // on to run the activation again with the field set.
        area.SetActive(false);
        area.SetActive(true); // activation wires the listener
        int received = 0;
        int finished = 0;
        Count(zone.OnInteractionReceived, received);
        Count(zone.OnInteractionFinished, finished);
        for (int visit = 0; visit < 2; ++visit) {
            MoveTo(hero, Inside);
            MoveTo(hero, Outside);
        }
        EXPECT_EQ(received, c.receivedAfterTwoVisits) << c.onlyOnce;
        EXPECT_EQ(finished, 2) << c.onlyOnce;
        // The flag is still set after the last exit, so it tells that the hero has been here, not
        // that he is inside now.
        EXPECT_TRUE(zone.interactionReceived);

        area.SetActive(false); // no longer listening
        MoveTo(hero, Inside);
        EXPECT_EQ(received, c.receivedAfterTwoVisits);
        // The old area is gone and the hero is back outside before the next row begins, so both
        // rows start from the same state.
        engine::Destroy(area);
        MoveTo(hero, Outside);
    }
}

TEST_F(HeroZonesTest, AZoneIgnoresWalkersThatAreNotTheHero) {
    engine::Object& area = Area("Zone");
    CollisionListener& listener = area.AddComponent<CollisionListener>();
    // The listener is set to take all collisions, which leaves it to the zone to turn the villager
    // away.
    listener.getAllCollisions = true;
    PlayerInteractionZone& zone = area.AddComponent<PlayerInteractionZone>();
    zone.collisionListener = &listener;
    area.SetActive(false);
    area.SetActive(true);
    int received = 0;
    Count(zone.OnInteractionReceived, received);
    engine::Object& npc = Walker("Villager", "NPC");
    MoveTo(npc, Inside);
    EXPECT_EQ(received, 0);
    EXPECT_FALSE(zone.interactionReceived);
}

TEST_F(HeroZonesTest, TheRemoteControlAreaSteersTheHeroWhileInsideAndLetsGoWhenDestroyed) {
    GameController& hub = world.Spawn<GameController>();
    engine::Object& bagButton = world.CreateObject("BagButton");
    // The button is kept by reference because it shows both effects: hidden while the hero is
    // steered, back when he is let go.
    hub.BackpackButon = &bagButton;
    hub.JoystickCanvas = &world.CreateObject("Joystick");
    hub.pauseWindow = &world.Spawn<PauseWindowController>();
    engine::Object& area = Area("Remote");
    CollisionListener& listener = area.AddComponent<CollisionListener>();
    PlayerRemoteControlArea& remote = area.AddComponent<PlayerRemoteControlArea>();
    remote.area = &listener;
    world.StepFrames(1);

    MoveTo(hero, Inside);
    EXPECT_TRUE(controller.usingRemoteDirection);
    EXPECT_EQ(remote.player.Get(), &controller.GetObject());
    EXPECT_FALSE(bagButton.ActiveSelf());
    MoveTo(hero, Outside);
    EXPECT_FALSE(controller.usingRemoteDirection);
    EXPECT_TRUE(bagButton.ActiveSelf());

    MoveTo(hero, Inside);
    // The hero never walks out this time, so no exit can release him. The release has to come from
    // the area's own teardown.
    engine::Destroy(area);
    world.StepFrames(1);
    EXPECT_FALSE(controller.usingRemoteDirection) << "the scene is gone; the hero is his own again";
}

TEST_F(HeroZonesTest, TheWaypointWalkerIsGivenTheHeroOnceHeIsRegistered) {
    auto registry = std::make_shared<GameData>();
    Movement& mover = hero.AddComponent<Movement>();
    // The walker is expected to receive this Movement, and the registry is handed just the
    // controller, so the link between them must be set before SetPlayer.
    controller.movement = &mover;
    WayPoint& walker = world.Spawn<WayPoint>();
    PlayerFollowWaypoint& follow = world.Spawn<PlayerFollowWaypoint>();
    follow.wayPoint = &walker;
    follow.gameData = registry;
    // The follower starts with an empty registry and has to wait. The target is then checked
    // straight after SetPlayer with no frame between, so the registration itself must pass the
    // hero on.
    world.StepFrames(1);
    EXPECT_FALSE(walker.target) << "no hero registered yet";
    registry->SetPlayer(&controller);
    EXPECT_EQ(walker.target.Get(), &mover);
}

} // namespace
