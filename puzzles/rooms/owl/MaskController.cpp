/*
 * Attaches its object to the hero a short while after start, and sets the outer radius of the
 * light it carries. The fairies' holder leaves its light's radius alone at the start.
 */
#include "puzzles/rooms/owl/MaskController.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "foundation/faces/HeroBody.h"

void MaskController::OnStart() {
    if (!isItfairies) SetRadius(0.0f);
    follow = StartRoutine(FollowHero());
}

engine::Routine MaskController::FollowHero() {
    co_await engine::WaitForSeconds{FollowDelay};
    HeroBody* hero = HeroBody::Current();
    if (!hero) co_return;
    GetTransform().SetParent(&hero->GetTransform());
    GetTransform().SetPosition(hero->GetTransform().Position() + engine::Vector3{0.0f, 0.5f, 0.0f});
}

void MaskController::resertMask() {
    // Stopped before detaching, or a follow still waiting out its delay would attach the parked
    // object to the hero again.
    follow.Stop();
    GetTransform().SetParent(nullptr);
    GetTransform().SetPosition(ParkedAt);
}

void MaskController::SetRadius(float radius) const {
    if (engine::Light2D* light = LigthPlayer.Get()) light->pointLightOuterRadius = radius;
}

float MaskController::Radius() const {
    const engine::Light2D* light = LigthPlayer.Get();
    return light ? light->pointLightOuterRadius : 0.0f;
}
