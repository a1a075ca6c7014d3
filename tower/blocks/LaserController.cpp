/*
 * Redraws the beam every frame and passes its contacts on to the objects it touches. DrawLaser
 * traces the path with physics raycasts, hands it to the line renderer, then walks the hits in
 * order to set off detectors and to open or close two kinds of eye target, each with its own
 * keeper and reference. The impact marks are rebuilt only when the stored hit points change.
 */
#include "tower/blocks/LaserController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/LaserColliderDetector.h"
#include "tower/blocks/LaserEyeTarget.h"

void LaserController::OnCreate() {
    if (!lineRenderer)
        if (engine::LineRenderer* line = GetObject().GetComponent<engine::LineRenderer>())
            lineRenderer = engine::Ref<engine::LineRenderer>(line);
    // Keeps the configured limit, at least 1, because DrawLaser overwrites maxReflections on each
    // run.
    tempMaxReflections = maxReflections < 1 ? 1 : maxReflections;
    positions.assign(static_cast<std::size_t>(tempMaxReflections), engine::Vector3{});
    // Starting equal means no marks are made until a hit point differs from its initial zero.
    savedPositions = positions;
}

void LaserController::OnFrame() {
    DrawLaser();
}

void LaserController::OnDestroy() {
    // The marks are separate objects made through the runtime, so the beam destroys them itself.
    DestroyParticules();
}

void LaserController::DrawLaser() {
    loopActive = true;
    positionLaser = GetTransform().Position();
    directionLaser = GetTransform().Up();
    const int mask = laserLayer;
    const laser::Path path = laser::Trace(
        {positionLaser.x, positionLaser.y}, {directionLaser.x, directionLaser.y}, tempMaxReflections,
        maxLength, [mask](engine::Vector2 origin, engine::Vector2 direction, float length) {
            laser::RayHit result;
            const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction, length, mask);
            if (!hit) return result;
            result.hit = true;
            result.point = hit.point;
            result.normal = hit.normal;
            // The object's address is the opaque handle that comes back in each hit.
            result.target = &hit.collider->GetObject();
            result.stopsBeam = hit.collider->GetObject().CompareTag(StopTag);
            return result;
        });
    loopActive = false;
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositions(path.line);
    // Reads 1 while the beam ends on a stopping wall. The trace uses tempMaxReflections instead,
    // so the full limit applies again next frame.
    maxReflections = !path.hits.empty() && path.hits.back().stopsBeam ? 1 : tempMaxReflections;

    for (std::size_t k = 0; k < path.hits.size() && k < positions.size(); ++k)
        positions[k] = {path.hits[k].point.x, path.hits[k].point.y, 0.0f};
    for (const laser::Hit& hit : path.hits) {
        // Undoes the conversion to a handle made in the ray above; the cast is valid only because
        // that handle was an engine::Object address.
        auto* object = const_cast<engine::Object*>(static_cast<const engine::Object*>(hit.target));
        if (!object) continue;
        if (LaserColliderDetector* detector = object->GetComponent<LaserColliderDetector>())
            detector->InvokeEvent();
        CatEyesController* eye = object->GetComponent<CatEyesController>();
        const CatEyesController* kept = catEye.Get();
        // Asked before catEye is replaced, because the keeper needs the state of the eye held so
        // far as well as that of the one just hit.
        const laser::EyeKeeper::Change change =
            catKeeper.AtHit(hit, eye != nullptr, kept && kept->eyeOn, eye && eye->eyeOn);
        // Follows the keeper, which also records an eye that is already open, so both stand for
        // the same one.
        if (eye) catEye = engine::Ref<CatEyesController>(eye);
        if (change.open && eye) eye->TurnEyeOn();
        if (change.close) {
            // The handle in change.close is only tested for null; the eye itself is reached
            // through catEye.
            if (CatEyesController* closing = catEye.Get()) closing->TurnEyeOff();
            catEye = engine::Ref<CatEyesController>();
        }
        BearEye(*object, hit);
    }

    // While particles are disabled savedPositions stays as it was, so enabling them later rebuilds
    // the marks if the points have moved since.
    if (disableParticles || positions == savedPositions) return;
    savedPositions = positions;
    DestroyParticules();
    CreateParticules();
}

void LaserController::BearEye(engine::Object& object, const laser::Hit& hit) {
    LaserEyeTarget* eye = object.GetComponent<LaserEyeTarget>();
    // The reference holds a Component, so the LaserEyeTarget side is found by dynamic_cast, which
    // gives null for a null pointer.
    const LaserEyeTarget* kept = dynamic_cast<const LaserEyeTarget*>(eyes.Get());
    const laser::EyeKeeper::Change change =
        bearKeeper.AtHit(hit, eye != nullptr, kept && kept->EyeOn(), eye && eye->EyeOn());
    if (eye) eyes = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(eye));
    if (change.open && eye) eye->TurnEyeOn();
    if (change.close) {
        if (auto* closing = dynamic_cast<LaserEyeTarget*>(eyes.Get())) closing->TurnEyeOff();
        eyes = engine::Ref<engine::Component>();
    }
}

void LaserController::DestroyParticules() {
    for (const engine::Ref<engine::Object>& mark : particules)
        if (engine::Object* object = mark.Get()) GetRuntime().Destroy(*object);
    particules.clear();
}

void LaserController::CreateParticules() {
    if (laserParticule.empty()) return;
    // Only marks that were really created are kept, for DestroyParticules to remove before the
    // next set.
    for (const engine::Vector3& at : positions)
        if (engine::Object* mark = GetRuntime().Instantiate(laserParticule, at))
            particules.emplace_back(mark);
}
