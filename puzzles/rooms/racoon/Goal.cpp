/*
 * Reacts only to colliders that belong to a Ball, then celebrates and reports the solve to the
 * room after a wait.
 */
#include "puzzles/rooms/racoon/Goal.h"
#include "engine/core/Object.h"
#include "puzzles/rooms/racoon/Ball.h"
#include "puzzles/rooms/racoon/RacoonPuzzleController.h"

void Goal::OnTriggerEnter2D(engine::Collider2D& other) {
    Ball* ball = Ball::Of(other);
    if (!ball) return;
    // A second arrival while one is celebrated would leave the puzzle twice.
    if (!reached.IsRunning()) reached = StartRoutine(Reached());
    // The routine was started on the goal, not on the ball, so switching the ball off leaves it
    // running.
    ball->GetObject().SetActive(false);
}

engine::Routine Goal::Reached() {
    if (engine::Object* sparkles = particleGO.Get()) sparkles->SetActive(true);
    co_await engine::WaitForSeconds{CelebrateSeconds};
    if (RacoonPuzzleController* room = racoonPuzzle.Get()) room->ExitPuzzleDone();
}
