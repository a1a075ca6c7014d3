/*
 * Makes the target mover face left once; the target is fetched again after the wait, so one gone
 * by then is skipped.
 */
#include "npc/helpers/FlipMovement.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "player/movement/Movement.h"

void FlipMovement::OnStart() {
    if (!targetMovement) {
        engine::Log::Error("FlipMovement: set targetMovement", &GetObject());
        return;
    }
    StartRoutine(Flip());
}

engine::Routine FlipMovement::Flip() {
    co_await engine::WaitForSeconds{Delay};
    if (Movement* mover = targetMovement.Get()) mover->ExternalChangeDirection(Enums::Direction::Left);
}
