/*
 * On each physics step, asks for the angle that fits the slider's current value, or its absence,
 * and turns the body there.
 */
#include "puzzles/rooms/racoon/GearsControl.h"
#include "engine/physics/Rigidbody2D.h"
#include "puzzles/rooms/racoon/DetermineXMouse.h"

void GearsControl::OnPhysicsStep() {
    if (engine::Rigidbody2D* body = rigidBody2d.Get())
        body->MoveRotation(
            RacoonRoom::GearAngle(minRotation, maxRotation, DetermineXMouse::Value(), rotatesBackwards));
}
