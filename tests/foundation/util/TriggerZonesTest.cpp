/*
 * Moves tagged walkers in and out of an area and counts which contacts reach the trigger event,
 * the collision listener and the contact event. The fixture supplies the area, the walkers and the
 * counting of events; each test sets the component's filter, moves the bodies and compares the
 * counters. Trigger tests go through MoveTo, while the solid contact tests push a dynamic body
 * against a wall with a velocity.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/ContactEvent.h"
#include "foundation/util/TriggerEvent.h"
#include "tests/support/TriggerZonesFixture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zones::Inside;
using zones::Outside;

TEST_F(TriggerZonesTest, TriggerEventFiresOnceForTheHeroOnlyAndIgnoresStaysAndExits) {
    engine::Object& area = Area("Zone");
    area.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    TriggerEvent& trigger = area.AddComponent<TriggerEvent>();
    int fired = 0;
    Count(trigger.eventToTrigger, fired);
    engine::Object& villager = Walker("Villager", "NPC");
    engine::Object& hero = Walker("Zad", "Player");

    // The villager goes in first, so a trigger that ignored the tag, or that used up its one
    // firing on the wrong visitor, would show here.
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
    // One visit is one enter and one exit, so a relayed walker scores 2. With getAllCollisions off
    // the villager scores 0, because only the Player tag gets through.
    const Case cases[] = {{false, 2, 0}, {true, 2, 2}};
    for (const Case& c : cases) {
        engine::Object& area = Area("Zone");
        CollisionListener& listener = area.AddComponent<CollisionListener>();
        listener.getAllCollisions = c.getAllCollisions;
        listener.SetAsTrigger(true);
        int hero = 0;
        int villager = 0;
        // The same counter serves both enter and exit and picks its total by tag. A relayed stay
        // would not show here, as only those two events are subscribed.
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
        // The next case builds objects with the same names at the same spots, so the old ones must
        // go first; the extra frame lets the destruction take effect.
        for (engine::Object* o : {&area, &zad, &npc})
            engine::Destroy(*o);
        world.StepFrames(1);
    }
}

TEST_F(TriggerZonesTest, SetAsTriggerCoversEveryColliderAndRegathersWhenTheyAreGone) {
    engine::Object& area = Area("Zone");
    // The area comes with one collider already. The second is added before the listener because
    // the listener gathers its colliders when it is added, as the size of 2 shows with no frame
    // stepped.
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
    // The body starts on the right side of the wall and moves left into it, which keeps the
    // contact alive over several frames and produces stays as well as the enter.
    hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    world.StepFrames(5);
    EXPECT_EQ(entered, 1);
    // The number of stays depends on how many physics steps fall into five frames, so only a lower
    // bound is checked.
    EXPECT_GE(stayed, 1);
    EXPECT_TRUE(contact.isActive);
    EXPECT_EQ(relayedIn, 1);

    // The velocity is cleared before the jump so that the body does not keep moving after it is
    // placed outside.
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
    // The set-up repeats the hero's push from the solid contact test, so the tag is what makes the
    // difference. Neither the event nor isActive may react to it.
    engine::Object& villager = Walker("Villager", "NPC");
    villager.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    villager.transform.SetPosition({1.2f, 0.0f, 0.0f});
    villager.GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    world.StepFrames(5);
    EXPECT_EQ(entered, 0);
    EXPECT_FALSE(contact.isActive);
}
} // namespace
