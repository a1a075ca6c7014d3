/*
 * Lets a test carry tagged walkers into and out of box areas and count the events this raises.
 * Areas and walkers are built through the world, MoveTo places a walker and runs the frames in
 * which physics notices, and Count ties an event to a test's counter.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zones {
constexpr engine::Vector3 Inside{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 Outside{10.0f, 0.0f, 0.0f};
} // namespace zones

// A trigger area at the origin and walkers that are moved in and out of it by hand.
class TriggerZonesTest : public ::testing::Test {
protected:
    TestWorld world{0.02f}; // one physics step per frame

    engine::Object& Area(const std::string& name) {
        engine::Object& area = world.CreateObject(name);
        // The box reaches 1 unit each way from the origin, so a walker at Inside lies wholly
        // within it and one at Outside, 10 units away, is well clear.
        area.AddComponent<engine::BoxCollider2D>().size = {2.0f, 2.0f};
        return area;
    }
    engine::Object& Walker(const std::string& name, const std::string& tag) {
        engine::Object& walker = world.CreateObject(name);
        walker.tag = tag;
        // Placed outside before the collider is added, so that a new walker does not begin by
        // overlapping the area.
        walker.transform.SetPosition(zones::Outside);
        // A kinematic body ignores gravity and contact forces, so it stays where the test puts it.
        walker.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        walker.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
        return walker;
    }
    void MoveTo(engine::Object& walker, engine::Vector3 at) {
        walker.transform.SetPosition(at);
        world.StepFrames(2);
    }
    std::vector<engine::Subscription> tokens;
    // The counter is captured by reference and must outlive any raising of the event; the token is
    // stored so that the subscription lasts beyond this call.
    void Count(engine::Event<>& event, int& counter) {
        tokens.push_back(event.Subscribe([&counter] { ++counter; }));
    }
};
