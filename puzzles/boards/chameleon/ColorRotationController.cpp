/*
 * Keeps a ring's transform and solved flag in step with its angle model. Creation seeds the model
 * from the scene's rotation; activations and turns change the model first, then publish it through
 * Show.
 */
#include "puzzles/boards/chameleon/ColorRotationController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void ColorRotationController::OnCreate() {
    currentEulerAngles = GetTransform().LocalEulerAngles();
    ring = ColorRing(degresToRotate);
    ring.SetAngle(currentEulerAngles.z);
}

void ColorRotationController::Show() {
    currentEulerAngles.z = ring.Angle();
    corretPosition = ring.Right();
    GetTransform().SetLocalEulerAngles(currentEulerAngles);
}

void ColorRotationController::RotatePiece() {
    ring.Turn();
    Show();
}

void ColorRotationController::OnActivate() {
    // A changed step needs a new model; the angle is carried over so the ring does not jump.
    if (ring.Step() != degresToRotate) {
        const float angle = ring.Angle();
        ring = ColorRing(degresToRotate);
        ring.SetAngle(angle);
    }
    rantIndex = ChameleonRules::ScrambleSteps(engine::Random::Range(0, 3));
    // A draw of 2 means four steps, 180 degrees at a step of 45.
    ring.Scramble(rantIndex);
    Show();
}
