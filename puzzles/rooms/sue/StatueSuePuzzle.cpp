/*
 * Turns trigger contacts into a count of beams by colour, and from that count derives the public
 * flags, isActive and the orb's colour. Listeners of eventToInvoke read isActive, so Test has to
 * run before the event.
 */
#include "puzzles/rooms/sue/StatueSuePuzzle.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/sue/LightsSuePuzzle.h"

namespace {

// Gives the light that owns a touching collider, or null when the tag is not a beam's or no light
// is found. The collider may sit on a child, hence the search through the parents.
const LightsSuePuzzle* BeamOf(const engine::Collider2D& other) {
    const engine::Object& object = other.GetObject();
    if (!object.CompareTag(LightsSuePuzzle::BeamTag)) return nullptr;
    return object.GetComponentInParent<LightsSuePuzzle>();
}

} // namespace

void StatueSuePuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (const LightsSuePuzzle* light = BeamOf(other)) {
        beams.Enter(light->colorLight);
        ReadFlags();
        Test();
        eventToInvoke.Invoke();
    }
    UpdateOrb();
}

void StatueSuePuzzle::OnTriggerExit2D(engine::Collider2D& other) {
    if (const LightsSuePuzzle* light = BeamOf(other)) {
        beams.Exit(light->colorLight);
        ReadFlags();
    }
    UpdateOrb();
    // Runs for any collider that leaves, beam or not. One that is no beam leaves the counts as
    // they were, so the report then repeats the same state.
    Test();
    eventToInvoke.Invoke();
}

// The flags only mirror the counts for outside readers; Test and UpdateOrb ask the counts
// directly, so writing a flag changes nothing here.
void StatueSuePuzzle::ReadFlags() {
    const SueBeams::Touching now = beams.Now();
    isTouchingRed = now.red;
    isTouchingBlue = now.blue;
    isTouchingYellow = now.yellow;
    istouchingRed2 = now.red2;
    istouchingBlue2 = now.blue2;
}

void StatueSuePuzzle::Test() {
    isActive = SueBeams::Satisfied(lightsToActivate, beams.Now());
}

void StatueSuePuzzle::UpdateOrb() {
    engine::SpriteRenderer* orb = rend.Get();
    if (!orb) return;
    const SueBeams::Rgba c = SueBeams::OrbColour(beams.Now());
    orb->color = engine::Color(c.r, c.g, c.b, c.a);
}
