/*
 * Looks for the hero under the mirror with three short downward rays on each physics step and
 * keeps the answer in one flag.
 */
#include "tower/blocks/MirrorBehavior.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

void MirrorBehavior::OnStart() {
    if (engine::Rigidbody2D* body = GetObject().GetComponent<engine::Rigidbody2D>())
        rb2D = engine::Ref<engine::Rigidbody2D>(body);
}

void MirrorBehavior::OnPhysicsStep() {
    const engine::Vector3 at = GetTransform().Position();
    heroBelow = false;
    for (float offset : ProbeOffsets) {
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast({at.x + offset, at.y - 1.0f}, {0.0f, -1.0f}, ProbeLength, maskLayer);
        // The first ray to hit anything decides, so a crate under one corner hides a hero under
        // the other.
        if (!hit) continue;
        heroBelow = hit.collider->GetObject().CompareTag("Player");
        return;
    }
}
