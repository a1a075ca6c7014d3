/*
 * Holds the state of a slide and tells the caller what to do, moving nothing itself. Stay captures
 * a movement and starts the slide; every way of stopping goes through Stop, which clears the sound
 * flag too unless a stay zone asked.
 */
#include "puzzles/rooms/ice/IceSlide.h"

IceSlide::Start IceSlide::Stay(engine::Vector2 movement) {
    Start start;
    if (sliding || movement.SqrMagnitude() < 1e-10f) return start;
    direction = movement;
    sliding = true;
    start.started = true;
    // After a stay zone's stop the sound flag is still set, so the next slide does not ask for the
    // loop again.
    start.startSound = !soundPlaying;
    soundPlaying = true;
    return start;
}

engine::Vector2 IceSlide::StopSliding(Enums::Direction facing, float distance) {
    Stop(true);
    switch (facing) {
    case Enums::Direction::Up:
        return {0.0f, -distance};
    case Enums::Direction::Down:
        return {0.0f, distance};
    case Enums::Direction::Left:
        return {distance, 0.0f};
    case Enums::Direction::Right:
        return {-distance, 0.0f};
    case Enums::Direction::None:
        break;
    }
    return {};
}

bool IceSlide::StopOnStay(float frameSeconds) {
    // Stays add up across visits, since only passing the limit clears the timer: 1.5 s and later
    // 0.6 s make 2.1 and stop him.
    timer += frameSeconds;
    if (timer <= StaySeconds) return false;
    timer = 0.0f;
    Stop(false);
    return true;
}

std::optional<engine::Vector3> IceSlide::CurrentPhasePoint(engine::Vector3 phase1, engine::Vector3 phase2,
                                                           engine::Vector3 phase3) const {
    switch (currentPhase) {
    case 0:
        return phase1;
    case 1:
        return phase2;
    case 2:
        return phase3;
    default:
        return std::nullopt;
    }
}

void IceSlide::Stop(bool withSound) {
    sliding = false;
    if (withSound) soundPlaying = false;
}
