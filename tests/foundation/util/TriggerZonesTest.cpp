#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/ContactEvent.h"
#include "foundation/util/DirectionalTrigger.h"
#include "foundation/util/PlayerFollowWaypoint.h"
#include "foundation/util/PlayerInteractionZone.h"
#include "foundation/util/PlayerRemoteControlArea.h"
#include "foundation/util/TriggerEvent.h"
#include "foundation/util/WayPoint.h"
#include "player/Movement.h"
#include "player/PlayerController.h"
#include "screens/PauseWindowController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Direction = Enums::Direction;

constexpr engine::Vector3 Inside{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 Outside{10.0f, 0.0f, 0.0f};

// A trigger area at the origin and walkers that are moved in and out of it by hand.
class TriggerZonesTest : public ::testing::Test {
protected:
    TestWorld world{0.02f}; // one physics step per frame

    engine::Object& Area(const std::string& name) {
        engine::Object& area = world.CreateObject(name);
        area.AddComponent<engine::BoxCollider2D>().size = {2.0f, 2.0f};
        return area;
    }
    engine::Object& Walker(const std::string& name, const std::string& tag) {
        engine::Object& walker = world.CreateObject(name);
        walker.tag = tag;
        walker.transform.SetPosition(Outside);
        walker.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        walker.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
        return walker;
    }
    void MoveTo(engine::Object& walker, engine::Vector3 at) {
        walker.transform.SetPosition(at);
        world.StepFrames(2);
    }
    std::vector<engine::Subscription> tokens;
    void Count(engine::Event<>& event, int& counter) {
        tokens.push_back(event.Subscribe([&counter] { ++counter; }));
    }
};

TEST_F(TriggerZonesTest, TriggerEventFiresOnceForTheHeroOnlyAndIgnoresStaysAndExits) {
    engine::Object& area = Area("Zone");
    area.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    TriggerEvent& trigger = area.AddComponent<TriggerEvent>();
    int fired = 0;
    Count(trigger.eventToTrigger, fired);
    engine::Object& villager = Walker("Villager", "NPC");
    engine::Object& hero = Walker("Zad", "Player");

    MoveTo(villager, Inside);
    EXPECT_EQ(fired, 0);
    MoveTo(hero, Inside);
    world.StepFrames(5); // staying inside
    EXPECT_EQ(fired, 1);
    MoveTo(hero, Outside);
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerZonesTest, TheListenerRelaysTheHeroOrEveryoneButNeverStays) {
    struct Case {
        bool getAllCollisions;
        int heroContacts;     // enters plus exits
        int villagerContacts; // enters plus exits
    };
    const Case cases[] = {{false, 2, 0}, {true, 2, 2}};
    for (const Case& c : cases) {
        engine::Object& area = Area("Zone");
        CollisionListener& listener = area.AddComponent<CollisionListener>();
        listener.getAllCollisions = c.getAllCollisions;
        listener.SetAsTrigger(true);
        int hero = 0;
        int villager = 0;
        auto count = [&](engine::Collider2D& other) { ++(other.CompareTag("Player") ? hero : villager); };
        engine::Subscription in = listener.TriggerEnter.Subscribe(count);
        engine::Subscription out = listener.TriggerExit.Subscribe(count);
        engine::Object& zad = Walker("Zad", "Player");
        engine::Object& npc = Walker("Villager", "NPC");
        MoveTo(zad, Inside);
        MoveTo(npc, Inside);
        world.StepFrames(5);
        MoveTo(zad, Outside);
        MoveTo(npc, Outside);
        EXPECT_EQ(hero, c.heroContacts) << c.getAllCollisions;
        EXPECT_EQ(villager, c.villagerContacts) << c.getAllCollisions;
        for (engine::Object* o : {&area, &zad, &npc})
            engine::Destroy(*o);
        world.StepFrames(1);
    }
}

TEST_F(TriggerZonesTest, SetAsTriggerCoversEveryColliderAndRegathersWhenTheyAreGone) {
    engine::Object& area = Area("Zone");
    area.AddComponent<engine::BoxCollider2D>().offset = {3.0f, 0.0f};
    CollisionListener& listener = area.AddComponent<CollisionListener>();
    ASSERT_EQ(listener.colliders.size(), 2u);
    listener.SetAsTrigger(true);
    for (engine::Collider2D* c : area.GetComponents<engine::Collider2D>())
        EXPECT_TRUE(c->isTrigger);

    listener.colliders.clear(); // as a scene that never gathered them
    listener.SetAsTrigger(false);
    for (engine::Collider2D* c : area.GetComponents<engine::Collider2D>())
        EXPECT_FALSE(c->isTrigger);
}

TEST_F(TriggerZonesTest, SolidContactsReachTheListenerAndTheTaggedContactEvent) {
    engine::Object& wall = Area("Wall");
    CollisionListener& listener = wall.AddComponent<CollisionListener>();
    ContactEvent& contact = wall.AddComponent<ContactEvent>();
    contact.tagToCompare = "Player";
    int entered = 0;
    int stayed = 0;
    int left = 0;
    Count(contact.eventOnEnter, entered);
    Count(contact.eventOnStay, stayed);
    Count(contact.eventOnExit, left);
    int relayedIn = 0;
    int relayedOut = 0;
    engine::Subscription in =
        listener.CollisionEnter.Subscribe([&](const engine::Collision2D&) { ++relayedIn; });
    engine::Subscription out =
        listener.CollisionExit.Subscribe([&](const engine::Collision2D&) { ++relayedOut; });

    engine::Object& hero = Walker("Zad", "Player");
    hero.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    hero.transform.SetPosition({1.2f, 0.0f, 0.0f}); // touching the wall's right side
    hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    world.StepFrames(5);
    EXPECT_EQ(entered, 1);
    EXPECT_GE(stayed, 1);
    EXPECT_TRUE(contact.isActive);
    EXPECT_EQ(relayedIn, 1);

    hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    hero.transform.SetPosition(Outside);
    world.StepFrames(2);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(contact.isActive);
    EXPECT_EQ(relayedOut, 1);
}

TEST_F(TriggerZonesTest, AContactEventIgnoresOtherTags) {
    engine::Object& wall = Area("Wall");
    ContactEvent& contact = wall.AddComponent<ContactEvent>();
    contact.tagToCompare = "Player";
    int entered = 0;
    Count(contact.eventOnEnter, entered);
    engine::Object& villager = Walker("Villager", "NPC");
    villager.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    villager.transform.SetPosition({1.2f, 0.0f, 0.0f});
    villager.GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    world.StepFrames(5);
    EXPECT_EQ(entered, 0);
    EXPECT_FALSE(contact.isActive);
}

class DirectionalTriggerTest : public TriggerZonesTest {
protected:
    engine::Object& zone = Area("Door");
    CollisionListener& listener = zone.AddComponent<CollisionListener>();
    DirectionalTrigger& trigger = zone.AddComponent<DirectionalTrigger>();
    int fired = 0;

    void SetUp() override {
        trigger.collisionListener = &listener;
        trigger.allowedDirection = Direction::Up;
        Count(trigger.ActionPerformed, fired);
        world.StepFrames(1); // start: the area becomes a trigger
    }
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
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(trigger.currentMovement.Get(), &mover);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 1);
    mover.ExternalChangeDirection(Direction::Down);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 2);

    MoveTo(mover.GetObject(), Outside);
    EXPECT_FALSE(trigger.currentMovement);
    mover.ExternalChangeDirection(Direction::Down);
    mover.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 2);
    trigger.PerformAction(); // nobody inside
    EXPECT_EQ(fired, 2);
}

TEST_F(DirectionalTriggerTest, AMoverEnteringTheRightWayFiresOnceUntilReArmed) {
    Movement& mover = Mover("Zad");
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
    trigger.PerformAction();
    EXPECT_EQ(fired, 3);
}

TEST_F(DirectionalTriggerTest, ASecondMoverTakesThePlaceOfTheFirst) {
    Movement& first = Mover("Zad");
    Movement& second = Mover("Clone");
    MoveTo(first.GetObject(), Inside);
    MoveTo(second.GetObject(), Inside);
    EXPECT_EQ(trigger.currentMovement.Get(), &second);

    first.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 0) << "the replaced mover is no longer watched";
    MoveTo(first.GetObject(), Outside); // not the tracked one: nothing changes
    EXPECT_EQ(trigger.currentMovement.Get(), &second);
    second.ExternalChangeDirection(Direction::Up);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectionalTriggerTest, ObjectsWithoutAMoverAreIgnored) {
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
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        engine::Object& area = Area("Zone");
        CollisionListener& listener = area.AddComponent<CollisionListener>();
        PlayerInteractionZone& zone = area.AddComponent<PlayerInteractionZone>();
        zone.collisionListener = &listener;
        zone.onlyOnce = c.onlyOnce;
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
        EXPECT_TRUE(zone.interactionReceived);

        area.SetActive(false); // no longer listening
        MoveTo(hero, Inside);
        EXPECT_EQ(received, c.receivedAfterTwoVisits);
        engine::Destroy(area);
        MoveTo(hero, Outside);
    }
}

TEST_F(HeroZonesTest, AZoneIgnoresWalkersThatAreNotTheHero) {
    engine::Object& area = Area("Zone");
    CollisionListener& listener = area.AddComponent<CollisionListener>();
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
    EXPECT_EQ(remote.player.Get(), &controller);
    EXPECT_FALSE(bagButton.ActiveSelf());
    MoveTo(hero, Outside);
    EXPECT_FALSE(controller.usingRemoteDirection);
    EXPECT_TRUE(bagButton.ActiveSelf());

    MoveTo(hero, Inside);
    engine::Destroy(area);
    world.StepFrames(1);
    EXPECT_FALSE(controller.usingRemoteDirection) << "the scene is gone; the hero is his own again";
}

TEST_F(HeroZonesTest, TheWaypointWalkerIsGivenTheHeroOnceHeIsRegistered) {
    auto registry = std::make_shared<GameData>();
    Movement& mover = hero.AddComponent<Movement>();
    controller.movement = &mover;
    WayPoint& walker = world.Spawn<WayPoint>();
    PlayerFollowWaypoint& follow = world.Spawn<PlayerFollowWaypoint>();
    follow.wayPoint = &walker;
    follow.gameData = registry;
    world.StepFrames(1);
    EXPECT_FALSE(walker.target) << "no hero registered yet";
    registry->SetPlayer(&controller);
    EXPECT_EQ(walker.target.Get(), &mover);
}

} // namespace
