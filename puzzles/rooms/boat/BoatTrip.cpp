/*
 * Keeps the boat trip's state as flags with no scene access, so the caller must apply the returned
 * velocity, offset and view. GetIn arms the wait, Push starts the movement, and an arrival or a
 * crash stops it.
 */
#include "puzzles/rooms/boat/BoatTrip.h"

BoatTrip::View BoatTrip::GetIn() {
    isOnBoat = true;
    waitingForPush = true;
    return boatArrived ? View::Back : View::Out;
}

bool BoatTrip::Push(float inputX) {
    if (!waitingForPush || inputX == 0.0f) return false;
    waitingForPush = false;
    isBoatMoving = true;
    return true;
}

// With speed 3, an axis of 0.8 on the way out gives x = 5 and -0.8 gives 2; on the way back x
// stays -3 whatever the axis.
engine::Vector2 BoatTrip::Velocity(float axis, float inputY, float speed) const {
    if (!isBoatMoving) return {};
    float x = speed;
    if (boatArrived)
        x = -speed;
    else if (axis > HardPush)
        x = speed + FasterBy;
    else if (axis < -HardPush)
        x = speed - SlowerBy;
    return {x, inputY * speed};
}

float BoatTrip::GetOut() {
    waitingForPush = false;
    isBoatMoving = false;
    isOnBoat = false;
    return boatFlipped ? StepOut : -StepOut;
}

void BoatTrip::ArrivedFarBank() {
    isBoatMoving = false;
    boatArrived = true;
}

void BoatTrip::ArrivedStartBank() {
    isBoatMoving = false;
    boatArrived = false;
}

bool BoatTrip::Crash() {
    isBoatMoving = false;
    return boatArrived;
}
