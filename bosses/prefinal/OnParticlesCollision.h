#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleCollisionReceiver.h"

// On a particle effect of the pre-final battle: its hits become scene events by the tag of what was
// hit, a clone ("Token"), Zad ("Player") or the real father among the clones ("Finish").
class OnParticlesCollision final : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    engine::Event<> eventWhenParticleCollisionZadDad;
    engine::Event<> eventWhenParticleCollisionZad;
    engine::Event<> eventWhenHitZadDadFinalPhase;

    void OnParticleCollision(engine::Object& other) override;
};
