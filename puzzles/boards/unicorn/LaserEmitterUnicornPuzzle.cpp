/*
 * Casts a ray each frame from a lit emitter that is not turning and hands what it hits to
 * UnicornLaserRules::Frame, whose result says whether to draw the beam, clear it or notify the
 * goal. Emitters refer to each other through raw LaserLink pointers, so each must unhook itself
 * when destroyed. Interact and Turn bracket a rotation with BeginTurn and EndTurn. Sprites follow
 * link.enabled through ShowLook.
 */
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "foundation/audio/AudioManagerController.h"
#include "puzzles/boards/unicorn/GoalLaserUnicornPuzzle.h"
#include <cmath>

namespace {

// std::fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270;
// 450 gives 90.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

} // namespace

void LaserEmitterUnicornPuzzle::OnStart() {
    UnicornLaserRules::Start(link);
    originalRot = GetTransform().Rotation();
    ShowLook();
}

void LaserEmitterUnicornPuzzle::OnActivate() {
    if (!renderer) renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    if (!lineRenderer) lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (engine::LineRenderer* beam = lineRenderer.Get()) {
        // Local points make the beam turn with the emitter. Both start at BeamStart, so nothing of
        // an old beam shows before a frame draws one.
        beam->useWorldSpace = false;
        if (beam->PositionCount() < 2) beam->SetPositionCount(2);
        beam->SetPosition(0, {BeamStart, 0.0f, 0.0f});
        beam->SetPosition(1, {BeamStart, 0.0f, 0.0f});
    }
    ShowLook();
}

void LaserEmitterUnicornPuzzle::ShowLook() {
    if (isCustomColor) return;
    if (engine::SpriteRenderer* look = renderer.Get())
        if (const auto& sprite = link.enabled ? onSprite : offSprite) look->sprite = sprite;
}

void LaserEmitterUnicornPuzzle::SetBeamEnd(engine::Vector3 local) {
    if (engine::LineRenderer* beam = lineRenderer.Get()) {
        if (beam->PositionCount() < 2) beam->SetPositionCount(2);
        beam->SetPosition(1, local);
    }
}

void LaserEmitterUnicornPuzzle::OnFrame() {
    LaserHit hit;
    engine::RaycastHit2D ray;
    if (link.enabled && !link.isInteracting) {
        const engine::Transform& t = GetTransform();
        const engine::Vector3 right = t.Right();
        const engine::Vector3 from = t.Position() + right * BeamStart;
        ray = engine::Physics2D::Raycast({from.x, from.y}, {right.x, right.y}, BeamLength, layerToCollide);
        if (ray) {
            engine::Object& thing = ray.collider->GetObject();
            if (thing.CompareTag("Finish"))
                hit.kind = LaserHit::Kind::Goal;
            else if (auto* emitter = thing.GetComponent<LaserEmitterUnicornPuzzle>())
                hit = {LaserHit::Kind::Emitter, &emitter->link};
            else
                hit.kind = LaserHit::Kind::Other;
        }
    }
    // Called with the default hit too, when no ray was cast or nothing was met, so the rules see a
    // lost beam as well.
    const UnicornLaserRules::FrameResult result = UnicornLaserRules::Frame(link, hit);
    // ray.collider is read unchecked, so reachedGoal must only be set for a hit of kind Goal.
    if (result.reachedGoal)
        if (auto* goal = ray.collider->GetObject().GetComponent<GoalLaserUnicornPuzzle>())
            goal->CheckPuzzleFinished();
    if (result.drawBeam) SetBeamEnd(GetTransform().InverseTransformPoint({ray.point.x, ray.point.y, 0.0f}));
    if (result.clearBeam) SetBeamEnd({BeamStart, 0.0f, 0.0f});
    ShowLook();
}

void LaserEmitterUnicornPuzzle::Interact() {
    LaserLink* putOut = nullptr;
    if (!UnicornLaserRules::BeginTurn(link, putOut)) return;
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("UI_NAVIGATION");
    const engine::Vector3 angles = GetTransform().EulerAngles();
    // The target is left unwrapped after the subtraction: from 0 it is -90, a quarter turn, where
    // a wrapped 270 would send Turn three quarters the other way.
    targetRotation = {Wrapped(angles.x), Wrapped(angles.y), Wrapped(angles.z) - TurnDegrees};
    turning = StartRoutine(Turn(Wrapped(angles.z), targetRotation.z));
}

engine::Routine LaserEmitterUnicornPuzzle::Turn(float fromZ, float toZ) {
    float elapsed = 0.0f;
    while (elapsed < TurnSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        const float t = std::min(elapsed / TurnSeconds, 1.0f);
        const float z = fromZ + (toZ - fromZ) * engine::Easing::Evaluate(engine::Ease::InOutElastic, t);
        GetTransform().SetEulerAngles({targetRotation.x, targetRotation.y, z});
    }
    // InOutElastic overshoots on the way, so the exact target is written once the time is up.
    GetTransform().SetEulerAngles(targetRotation);
    UnicornLaserRules::EndTurn(link);
}

void LaserEmitterUnicornPuzzle::ChangeLaserColor(engine::Color colour) {
    if (isCustomColor) return;
    if (engine::LineRenderer* beam = lineRenderer.Get()) {
        beam->startColor = colour;
        beam->endColor = colour;
    }
}

void LaserEmitterUnicornPuzzle::OnDeactivate() {
    // A stopped Turn never reaches EndTurn, so the link's state is left to Deactivate below.
    turning.Stop();
    GetTransform().SetRotation(originalRot);
    UnicornLaserRules::Deactivate(link);
    ShowLook();
}

void LaserEmitterUnicornPuzzle::OnDestroy() {
    // No emitter left behind may point at this one.
    if (link.laserFront && link.laserFront->laserBack == &link) link.laserFront->laserBack = nullptr;
    // Checked from both ends, since the neighbour may by now be linked to another emitter, and
    // that link must stay.
    if (link.laserBack && link.laserBack->laserFront == &link) link.laserBack->laserFront = nullptr;
    link.laserFront = nullptr;
    link.laserBack = nullptr;
}
