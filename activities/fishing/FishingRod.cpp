/*
 * Runs one cast of a fishing rig and draws its line each frame from tip to headTarget. ThrowHook
 * freezes the hook's body and tweens it to targetPoint, OnFishCatched hangs a catch on it, and
 * PullHook starts a routine that hauls the body sideways, hands it to the spring and reports the
 * outcome. The body is static while a tween moves it and dynamic while the spring does, so the
 * order of the physics switches matters. headTarget, isPulling and catchedObject carry the state
 * from these steps to the line drawing.
 */
#include "activities/fishing/FishingRod.h"
#include "activities/fishing/Hook.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include <algorithm>

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

void Stop(engine::ParticleSystem* particles) {
    if (particles) particles->Stop();
}

} // namespace

// Null when the hook body is gone, so callers test the result before they move it or parent to it.
engine::Transform* FishingRod::HookBody() const {
    engine::Rigidbody2D* body = hook.Get();
    return body ? &body->GetTransform() : nullptr;
}

void FishingRod::PlayParticles(engine::ParticleSystem* particles) {
    if (particles) particles->Play();
}

void FishingRod::OnStart() {
    if (engine::Transform* body = HookBody(); body && hookStartPosition)
        body->SetPosition(hookStartPosition->Position());
    DisablePhysicsSimulation();
    if (engine::ParticleSystem* splash = hookSplashParticles.Get()) splash->GetObject().SetActive(false);
    Stop(dragParticles.Get());
    headTarget = HookBody();
    if (engine::ParticleSystem* waves = wavesParticles.Get()) {
        // Emission is switched off as well as stopped; PullHook has to switch it back on before it
        // plays the waves.
        waves->Stop();
        waves->emissionEnabled = false;
    }
}

// x runs straight from tip to head with t, while y takes its share of the height difference from
// the curve. With tip (0, 4), head (6, 0), t 0.5, curve value 0.25 and amplitude 1 the point is
// (3, 3, 0). Both t and the curve value are clamped, so a curve that overshoots 1 cannot push the
// point beyond the head.
engine::Vector3 FishingRod::LinePoint(engine::Vector3 tipAt, engine::Vector3 headAt, float curveValue,
                                      float t, float amplitude) {
    // The factor scales the whole height, the tip's own included: the rigs are tuned to it.
    return {tipAt.x + Clamp01(t) * (headAt.x - tipAt.x),
            (tipAt.y + Clamp01(curveValue) * (headAt.y - tipAt.y)) * amplitude, 0.0f};
}

// A pull with a catch wins over the height test, so the line stays stretched even when the head is
// above the tip. Equal heights, or a missing tip or head, fall through to downCurve.
const engine::AnimationCurve& FishingRod::CurrentCurve() const {
    if (catchedObject && isPulling) return stretchedCurve;
    if (tip && headTarget && headTarget->Position().y > tip->Position().y) return upCurve;
    return downCurve;
}

void FishingRod::OnFrame() {
    engine::LineRenderer* line = fishingLine.Get();
    // The curveSegments test also keeps the division below from dividing by zero.
    if (!line || !tip || !headTarget || curveSegments <= 0) return;
    const engine::AnimationCurve& curve = CurrentCurve();
    const engine::Vector3 tipAt = tip->Position();
    const engine::Vector3 headAt = headTarget->Position();
    // The default 12 segments need 13 points: i = 0 sits on the tip's x and i = 12 on the head's.
    line->SetPositionCount(curveSegments + 1);
    for (int i = 0; i <= curveSegments; ++i) {
        const float t = (1.0f / static_cast<float>(curveSegments)) * static_cast<float>(i);
        line->SetPosition(i, LinePoint(tipAt, headAt, curve.Evaluate(t), t, amplitude));
    }
}

void FishingRod::EnableRod() {
    if (engine::Rigidbody2D* body = hook.Get()) body->GetObject().SetActive(true);
    SetActive(rod.Get(), true);
    if (engine::LineRenderer* line = fishingLine.Get()) line->GetObject().SetActive(true);
    SetActive(hookSprite.Get(), true);
    // The line ends at hookHead until a catch or a pull points headTarget elsewhere.
    headTarget = hookHead;
    if (Hook* looks = hookController.Get()) looks->Submerge(false);
    isPulling = false;
}

void FishingRod::DisableRod() {
    if (originalParent) GetTransform().SetParent(originalParent, true);
    if (engine::Rigidbody2D* body = hook.Get()) body->GetObject().SetActive(false);
    SetActive(rod.Get(), false);
    if (engine::LineRenderer* line = fishingLine.Get()) line->GetObject().SetActive(false);
    // Destroys the catch, so whoever still needs it must read it before disabling the rod.
    RemoveCatchedObject();
}

// With resetHook the body returns to its start and hangs without drag on a short spring, length
// 0.1 and frequency 1, in place of the rig's own settings. Without it the body stays where it is
// and the rig's fields apply.
void FishingRod::EnablePhisycsSimulation(bool resetHook) {
    engine::Rigidbody2D* body = hook.Get();
    engine::SpringJoint2D* spring = joint.Get();
    float bodyDrag = drag;
    float ratio = damping;
    float length = distance;
    float hertz = frequency;
    if (resetHook) {
        if (body && hookStartPosition) body->GetTransform().SetPosition(hookStartPosition->Position());
        bodyDrag = 0.0f;
        ratio = 0.0f;
        length = 0.1f;
        hertz = 1.0f;
    }
    if (body) body->SetDrag(bodyDrag);
    if (spring) {
        spring->dampingRatio = ratio;
        spring->distance = length;
        spring->frequency = hertz;
    }
    // Drag and spring values are set before this switch, so the first simulated step already uses
    // them.
    if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (spring) {
        spring->SetEnabled(true);
        spring->connectedBody = hook;
    }
}

void FishingRod::DisablePhysicsSimulation() {
    if (engine::SpringJoint2D* spring = joint.Get()) spring->SetEnabled(false);
    // A static body is not moved by forces or the spring, which leaves its position to the tweens.
    if (engine::Rigidbody2D* body = hook.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
}

void FishingRod::ThrowHook() {
    if (engine::ParticleSystem* splash = hookSplashParticles.Get()) splash->GetObject().SetActive(false);
    // The area picks the landing point while this event runs.
    HookThrowed.Invoke();
    DisablePhysicsSimulation();
    engine::Transform* body = HookBody();
    if (!body) return;
    // The flight may outlast the rig, so the callback holds a Ref and looks the rig up again when
    // the tween ends.
    const engine::Ref<FishingRod> self(this);
    engine::Tweens::Move(*body, targetPoint, throwDuration).SetEase(throwCurve).OnComplete([self] {
        FishingRod* rig = self.Get();
        if (!rig) return;
        if (engine::ParticleSystem* splash = rig->hookSplashParticles.Get()) {
            splash->GetObject().SetActive(true);
            splash->Play();
        }
        if (Hook* looks = rig->hookController.Get()) looks->FirstContact();
        // Raised last, so listeners find the splash and the hook's looks already set.
        rig->HookReady.Invoke();
    });
}

void FishingRod::OnFishCatched(engine::Object* caught) {
    isPulling = true;
    PlayParticles(hookSplashParticles.Get());
    PlayParticles(dragParticles.Get());
    // A bite without a catch changes just the particles and isPulling; FishCatched is not raised
    // for it.
    if (!caught) return;
    catchedObject = engine::Ref<engine::Object>(caught);
    if (engine::Transform* body = HookBody()) {
        caught->transform.SetParent(body, false);
        caught->transform.SetLocalPosition({});
    }
    FishCatched.Invoke();
    // Listeners of FishCatched still see the catch active on the hook; from here it is hidden
    // until PullHookRoutine shows it.
    caught->SetActive(false);
    if (Hook* looks = hookController.Get()) {
        looks->HideShadow();
        looks->Hide();
    }
    if (engine::Object* picture = hookSprite.Get()) headTarget = &picture->transform;
}

void FishingRod::PullHook() {
    if (engine::ParticleSystem* waves = wavesParticles.Get()) {
        waves->emissionEnabled = true;
        waves->Play();
    }
    PlayParticles(hookSplashParticles.Get());
    PlayParticles(dragParticles.Get());
    // Lasts for the haul: EnablePhisycsSimulation(false) in the routine puts the rig's own drag
    // back.
    if (engine::Rigidbody2D* body = hook.Get()) body->SetDrag(5.0f);
    StartRoutine(PullHookRoutine());
    // The area stops a bite still pending on this.
    PullStarted.Invoke();
}

engine::Routine FishingRod::PullHookRoutine() {
    isPulling = true;
    if (Hook* looks = hookController.Get()) looks->HideShadow();
    if (engine::Transform* body = HookBody()) {
        const float toX = hookTarget ? hookTarget->Position().x : body->Position().x;
        engine::Tweens::Move(*body, {toX, body->Position().y, 0.0f}, 0.4f);
    }
    // Same length as the haul tween, so the body has had its time to arrive before the spring
    // takes over.
    co_await engine::WaitForSeconds{0.4f};
    // Read after the wait, so a catch removed during the haul counts as no fish.
    if (engine::Object* caught = catchedObject.Get()) {
        caught->SetActive(true);
        HookPulledFish.Invoke();
    } else {
        if (Hook* looks = hookController.Get()) looks->Submerge(false);
        HookPulledNoFish.Invoke();
    }
    EnablePhisycsSimulation(false);
    const engine::Ref<engine::Rigidbody2D> body = hook;
    // With the default fields, drag climbs from 0 to 1 while the spring frequency falls from 5 to
    // 0. Both tweens hold Refs because the body or joint may be gone before they end.
    engine::Tweens::To([body] { return body ? body->Drag() : 0.0f; },
                       [body](float value) {
                           if (body) body->SetDrag(value);
                       },
                       1.0f, 1.0f);
    const engine::Ref<engine::SpringJoint2D> spring = joint;
    engine::Tweens::To([spring] { return spring ? spring->frequency : 0.0f; },
                       [spring](float value) {
                           if (spring) spring->frequency = value;
                       },
                       0.0f, 1.0f);
    headTarget = HookBody();
    if (Hook* looks = hookController.Get()) looks->Pulled();
    if (engine::ParticleSystem* waves = wavesParticles.Get()) {
        waves->Stop();
        waves->emissionEnabled = false;
    }
    Stop(dragParticles.Get());
    // Comes after the fish or no-fish event and before isPulling clears, so listeners still see a
    // pull under way.
    HookPulled.Invoke();
    isPulling = false;
    co_await engine::WaitForSeconds{1.0f};
    if (engine::ParticleSystem* splash = hookSplashParticles.Get()) splash->GetObject().SetActive(false);
}

// Clearing the Ref makes a second call do nothing, as when an animation event removes the catch
// and DisableRod follows.
void FishingRod::RemoveCatchedObject() {
    if (engine::Object* caught = catchedObject.Get()) engine::Destroy(*caught);
    catchedObject = {};
}
