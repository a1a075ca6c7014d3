/*
 * Passes contacts reported by the engine on to subscribers after one shared filter, Relays.
 * WatchAsTrigger is the ready-made way to subscribe: it turns the area's colliders into triggers,
 * then ties both handlers to tokens that the caller owns. The collider list is used only for
 * setting the trigger flag, not for filtering contacts.
 */
#include "foundation/util/CollisionListener.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include <algorithm>
#include <string>
#include <utility>

void CollisionListener::OnCreate() {
    GatherColliders();
}

void CollisionListener::GatherColliders() {
    colliders.clear();
    for (engine::Collider2D* collider : GetObject().GetComponents<engine::Collider2D>())
        colliders.emplace_back(collider);
}

void CollisionListener::WatchAsTrigger(CollisionListener* area, engine::Component& watcher, const char* kind,
                                       std::function<void(engine::Collider2D&)> entered,
                                       std::function<void(engine::Collider2D&)> left,
                                       engine::Subscription& enterToken, engine::Subscription& exitToken) {
    // Returning here leaves both tokens as they were, so a subscription already held in them
    // stays.
    if (!area) {
        engine::Log::Warning(std::string(kind) + " on " + watcher.GetObject().name +
                                 " has no collision listener; give it the area it watches.",
                             &watcher.GetObject());
        return;
    }
    // The flag belongs to the area's colliders, not to this watcher, so it affects everyone else
    // who uses the same area and is not undone when the tokens are released.
    area->SetAsTrigger(true);
    enterToken = area->TriggerEnter.Subscribe(std::move(entered));
    exitToken = area->TriggerExit.Subscribe(std::move(left));
}

void CollisionListener::SetAsTrigger(bool isTrigger) {
    // References whose collider is gone count as empty. One live collider is enough to keep the
    // list, so a collider added to the object later is not picked up while an older one remains.
    const bool anyLeft = std::any_of(colliders.begin(), colliders.end(),
                                     [](const engine::Ref<engine::Collider2D>& c) { return bool(c); });
    if (!anyLeft) GatherColliders();
    for (const engine::Ref<engine::Collider2D>& collider : colliders)
        if (engine::Collider2D* c = collider.Get()) c->isTrigger = isTrigger;
}

bool CollisionListener::Relays(const engine::Collider2D* other) const {
    // A null collider is refused even when getAllCollisions is set.
    return other && (getAllCollisions || other->CompareTag("Player"));
}

void CollisionListener::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Relays(&other)) TriggerEnter.Invoke(other);
}

void CollisionListener::OnTriggerExit2D(engine::Collider2D& other) {
    if (Relays(&other)) TriggerExit.Invoke(other);
}

void CollisionListener::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Relays(collision.collider)) CollisionEnter.Invoke(collision);
}

void CollisionListener::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (Relays(collision.collider)) CollisionExit.Invoke(collision);
}
