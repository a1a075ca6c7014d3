#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <functional>
#include <vector>

namespace engine {
class Collider2D;
struct Collision2D;
} // namespace engine

// Relays the contacts of its object's 2D colliders as events, for components that live elsewhere.
// Only contacts with the hero ("Player") are relayed unless getAllCollisions is set; staying
// contacts are never relayed.
class CollisionListener final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider2D>> colliders; // gathered on creation
    bool getAllCollisions = false;

    engine::Event<const engine::Collision2D&> CollisionEnter;
    engine::Event<const engine::Collision2D&> CollisionExit;
    engine::Event<engine::Collider2D&> TriggerEnter;
    engine::Event<engine::Collider2D&> TriggerExit;

    // Sets the trigger flag of every gathered collider, gathering them again when none are left.
    void SetAsTrigger(bool isTrigger);
    // Watches `area` as a trigger for `watcher`: entries and exits go to the handlers while the two
    // tokens are held. Without an area, says so on the watcher's object and watches nothing.
    static void WatchAsTrigger(CollisionListener* area, engine::Component& watcher, const char* kind,
                               std::function<void(engine::Collider2D&)> entered,
                               std::function<void(engine::Collider2D&)> left,
                               engine::Subscription& enterToken, engine::Subscription& exitToken);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    void OnCreate() override;

private:
    void GatherColliders();
    bool Relays(const engine::Collider2D* other) const;
};
