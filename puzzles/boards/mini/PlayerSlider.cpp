/*
 * Moves the token one step, then asks the sensor on its first child whether a side is blocked.
 * Movement does not read move or dir, so the caller decides when to step.
 */
#include "puzzles/boards/mini/PlayerSlider.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "puzzles/boards/mini/SensorSlider.h"
#include <cmath>

void PlayerSlider::OnStart() {
    dir = 0;
    move = false;
    engine::Transform* first = GetTransform().ChildCount() > 0 ? GetTransform().GetChild(0) : nullptr;
    sensor = engine::Ref<SensorSlider>(first ? first->GetObject().GetComponent<SensorSlider>() : nullptr);
}

void PlayerSlider::Movement() {
    const float step = Speed * engine::Time::DeltaTime();
    GetTransform().SetPosition(GetTransform().Position() +
                               engine::Vector3{directionX * step, directionY * step, 0.0f});
    const SensorSlider* sides = sensor.Get();
    // Without a sensor the token keeps moving and nothing stops it.
    if (!sides) return;
    for (int side = 1; side <= 4; ++side) {
        const bool busy = side == 1   ? sides->busyRight
                          : side == 2 ? sides->busyDown
                          : side == 3 ? sides->busyLeft
                                      : sides->busyUp;
        if (!busy) continue;
        dir = 0;
        move = false;
        const engine::Vector3 at = GetTransform().Position();
        // Tenths, halves to even, as the stop has always snapped.
        const auto tenth = [](float v) { return static_cast<float>(std::nearbyint(v * 10.0f) / 10.0); };
        // The step comes before the test, so the token may rest slightly off; 1.26 becomes 1.3,
        // and z returns to 0.
        GetTransform().SetPosition({tenth(at.x), tenth(at.y), 0.0f});
        StopAllRoutines();
    }
}
