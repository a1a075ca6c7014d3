#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class CameraBrain;
class Object;
} // namespace engine

// The shake both camera shakes run: the camera jumps about its place with its driver off, then
// both are put back. One shake at a time: a new one first puts the camera back where the last
// one found it, so shakes never pile up their offsets.
class CameraShakeMotion {
public:
    engine::Routine Run(engine::Ref<engine::Object> camera, engine::Ref<engine::CameraBrain> brain,
                        float duration, float intensity);
    // Ends a shake cut short: the camera back in its place, the driver on again.
    void Restore();
    bool IsShaking() const { return shaking; }

private:
    engine::Ref<engine::Object> camera;
    engine::Ref<engine::CameraBrain> brain;
    engine::Vector3 origin;
    bool shaking = false;
};
