/*
 * Moves the hero away and back, remembering his position in between.
 */
#include "cinematics/kit/HeroParking.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"

namespace {

engine::Transform* HeroTransform() {
    HeroBody* body = HeroBody::Current();
    return body ? &body->GetObject().transform : nullptr;
}

} // namespace

void HeroParking::Park(engine::Vector3 at) {
    engine::Transform* hero = HeroTransform();
    if (!hero) return;
    // Parking again keeps the first position: parked from x 5 to 200 and then to 1000, he still
    // returns to 5.
    if (!parked) from = hero->Position();
    parked = true;
    hero->SetPosition(at);
}

void HeroParking::Return() {
    ReturnTo(from);
}

void HeroParking::ReturnTo(engine::Vector3 at) {
    if (!parked) return;
    parked = false;
    if (engine::Transform* hero = HeroTransform()) hero->SetPosition(at);
}
