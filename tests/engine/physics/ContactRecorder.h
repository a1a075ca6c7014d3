/*
 * Turns the contact callbacks a component receives into text lines that a test can compare as a
 * whole list, in arrival order. The overrides all pass through one private method, which logs the
 * line, copies the collision if there is one and then runs an optional hook.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include <functional>
#include <string>
#include <vector>

// Writes every contact call it gets as "<kind> <other object's name>".
class ContactRecorder final : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<engine::Collision2D> collisions; // copies, pointers valid only during the test step
    std::function<void(const std::string&)> onCall;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Record("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Record("CollisionEnter", *c.collider, &c);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        Record("CollisionStay", *c.collider, &c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        Record("CollisionExit", *c.collider, &c);
    }

    // Matches the whole line, so "TriggerEnter Zone" does not count a call about an object named
    // "Zone2".
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }

private:
    void Record(const char* kind, engine::Collider2D& other, const engine::Collision2D* collision = nullptr) {
        std::string call = std::string(kind) + " " + other.GetObject().name;
        calls.push_back(call);
        if (collision) collisions.push_back(*collision);
        // Runs last, so the hook already finds this call in the log, and any calls it provokes are
        // logged after it.
        if (onCall) onCall(call);
    }
};
