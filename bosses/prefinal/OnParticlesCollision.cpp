/*
 * Logs the name of whatever a particle strikes and fires the event that matches its tag; other
 * tags are only logged.
 */
#include "bosses/prefinal/OnParticlesCollision.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void OnParticlesCollision::OnParticleCollision(engine::Object& other) {
    engine::Log::Info(other.name, &GetObject());
    if (other.CompareTag("Token")) eventWhenParticleCollisionZadDad.Invoke();
    if (other.CompareTag("Player")) eventWhenParticleCollisionZad.Invoke();
    if (other.CompareTag("Finish")) eventWhenHitZadDadFinalPhase.Invoke();
}
