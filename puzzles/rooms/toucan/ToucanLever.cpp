/*
 * Decides when a hold becomes a grab, and how far a grabbed lever moves the mask in a frame.
 */
#include "puzzles/rooms/toucan/ToucanLever.h"

bool ToucanLever::Holded() {
    if (!playerOnRange || !buttonDown) return false;
    grabbing = true;
    return true;
}

float ToucanLever::WidthChange(float inputX, float speedToReveal, float frameSeconds) const {
    if (!grabbing || inputX == 0.0f) return 0.0f;
    // Only the sign of the input counts: 0.2 and 1.0 move the mask equally fast. Scaling by the
    // frame's time keeps the speed the same at any frame rate.
    return (inputX > 0.0f ? 1.0f : -1.0f) * speedToReveal * frameSeconds;
}
