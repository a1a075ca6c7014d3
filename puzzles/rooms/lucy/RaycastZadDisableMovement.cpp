/*
 * Supplies the real physics query behind MirrorRules and applies its verdict to the hero's
 * Movement at each physics step.
 */
#include "puzzles/rooms/lucy/RaycastZadDisableMovement.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/faces/HeroBody.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"

std::vector<MirrorRules::Hit> RaycastZadDisableMovement::Cast(const MirrorRules::Ray& ray) {
    std::vector<MirrorRules::Hit> hits;
    for (const engine::RaycastHit2D& found : engine::Physics2D::RaycastAll(
             ray.origin, ray.direction, ray.length, engine::Physics2D::DefaultRaycastLayers)) {
        // Hits without a collider are dropped; the rest keep the order of the query.
        if (!found.collider) continue;
        MirrorRules::Hit hit;
        hit.collider = true;
        hit.taggedPlayer = found.collider->GetObject().CompareTag("Player");
        hit.trigger = found.collider->isTrigger;
        hits.push_back(hit);
    }
    return hits;
}

void RaycastZadDisableMovement::OnStart() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    // References set in the scene are kept, and just the empty ones are filled from the current
    // hero. If playerMovement stays empty, the physics step does nothing.
    if (!playerMovement) playerMovement = hero->Movement();
    if (!playerPushSkill) playerPushSkill = hero->GetPushSkill();
}

void RaycastZadDisableMovement::OnPhysicsStep() {
    Movement* his = playerMovement.Get();
    if (!his) return;
    if (const PushSkill* push = playerPushSkill.Get(); push && push->isPulling()) return;
    const engine::Vector3 at = GetTransform().Position();
    // The rays start from this object's own position, so it has to travel with the hero. A hero
    // standing still has no direction, hence no counting probe and no stop.
    if (MirrorRules::Stopped({at.x, at.y}, his->currentDirection, false, Cast, probes)) his->Stop();
}
