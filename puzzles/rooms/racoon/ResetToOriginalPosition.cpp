/*
 * Resets a ball that enters; colliders without one are ignored.
 */
#include "puzzles/rooms/racoon/ResetToOriginalPosition.h"
#include "puzzles/rooms/racoon/Ball.h"

void ResetToOriginalPosition::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Ball* ball = Ball::Of(other)) ball->Reset();
}
