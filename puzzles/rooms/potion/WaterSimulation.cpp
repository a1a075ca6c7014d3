/*
 * Releases a board's drops on a timer through one routine slot. Starting stops the running release
 * first, so two releases never move the same drops, and stopping also switches the drops off and
 * returns them to the spout.
 */
#include "puzzles/rooms/potion/WaterSimulation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

void WaterSimulation::PlaceAtStart(engine::Transform& drop) const {
    drop.SetLocalPosition({initialPosition.x, initialPosition.y, 0.0f});
    // A drop let go again starts still, not with the speed it had when it was stopped.
    if (engine::Rigidbody2D* body = drop.GetObject().GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void WaterSimulation::StartSimulation() {
    release.Stop();
    if (!GetObject().ActiveInHierarchy()) {
        engine::Log::Warning("WaterSimulation: " + GetObject().name + " is switched off and lets no water go",
                             &GetObject());
        return;
    }
    release = StartRoutine(Release());
}

engine::Routine WaterSimulation::Release() {
    // All drops go to the spout before the first wait, so none left over from an earlier run stays
    // down the pipes until its turn.
    for (const engine::Ref<engine::Object>& drop : particles)
        if (engine::Object* d = drop.Get()) PlaceAtStart(d->transform);
    for (const engine::Ref<engine::Object>& drop : particles) {
        if (engine::Object* d = drop.Get()) {
            // Switching off first makes a drop that is still active go through a fresh activation.
            d->SetActive(false);
            PlaceAtStart(d->transform);
            d->SetActive(true);
        }
        // An empty reference still costs its interval: the third entry goes 0.2 seconds after the
        // first either way.
        co_await engine::WaitForSeconds{DropInterval};
    }
}

void WaterSimulation::StopSimulation() {
    release.Stop();
    for (const engine::Ref<engine::Object>& drop : particles)
        if (engine::Object* d = drop.Get()) {
            d->SetActive(false);
            PlaceAtStart(d->transform);
        }
}
