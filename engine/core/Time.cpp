/*
 * Free functions over the clock state of the current Runtime, which is fetched anew on each call.
 * DeltaTime and GameTime switch to the fixed values while inPhysicsStep is set, so the same
 * calling code suits both passes.
 */
#include "engine/core/Time.h"
#include "engine/core/Runtime.h"

namespace engine::Time {

float DeltaTime() {
    const TimeState& t = Runtime::Current().GetTime();
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float UnscaledDeltaTime() {
    return Runtime::Current().GetTime().unscaledDeltaTime;
}
float FixedDeltaTime() {
    return Runtime::Current().GetTime().fixedDeltaTime;
}
float GameTime() {
    const TimeState& t = Runtime::Current().GetTime();
    return static_cast<float>(t.inPhysicsStep ? t.fixedTime : t.time);
}
float UnscaledTime() {
    return static_cast<float>(Runtime::Current().GetTime().unscaledTime);
}
float TimeSinceLevelLoad() {
    return static_cast<float>(Runtime::Current().GetTime().timeSinceLevelLoad);
}
float TimeScale() {
    return Runtime::Current().GetTime().timeScale;
}
// A negative scale becomes 0; there is no upper limit.
void SetTimeScale(float scale) {
    Runtime::Current().GetTime().timeScale = scale < 0.0f ? 0.0f : scale;
}
long long FrameCount() {
    return Runtime::Current().GetTime().frameCount;
}
// Returns time even during a physics step, where GameTime gives fixedTime.
double GameTimePrecise() {
    return Runtime::Current().GetTime().time;
}
double UnscaledTimePrecise() {
    return Runtime::Current().GetTime().unscaledTime;
}

} // namespace engine::Time
