/*
 * Rolls for lifetime seconds, then hands over to Pause(), which waits, resets the place and timer
 * and sets isActive to let OnFrame() move it again.
 */
#include "world/scenery/DesiertoBall.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void DesiertoBall::OnStart() {
    startPos = GetTransform().Position();
    // Both signs flip together, so the spin still matches the direction of travel.
    if (direction == Enums::Direction::Left) {
        speed = -speed;
        rotationSpeed = -rotationSpeed;
    }
}

void DesiertoBall::OnFrame() {
    if (!isActive) return;
    const float dt = engine::Time::DeltaTime();
    if (engine::Object* ball = grassBall.Get())
        ball->transform.RotateAround(GetTransform().Position(), {0.0f, 0.0f, 1.0f}, rotationSpeed * dt);
    GetTransform().Translate({speed * dt, 0.0f, 0.0f});
    timer += dt;
    if (timer > lifetime) {
        // Cleared before the routine starts, or the next frame would start a second pause.
        isActive = false;
        StartRoutine(Pause());
    }
}

engine::Routine DesiertoBall::Pause() {
    const int seconds = engine::Random::RangeInclusive(MinPauseSeconds, MaxPauseSeconds);
    co_await engine::WaitForSeconds{static_cast<float>(seconds)};
    GetTransform().SetPosition(startPos);
    timer = 0.0f;
    isActive = true;
}
