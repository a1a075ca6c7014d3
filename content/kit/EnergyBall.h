#pragma once
#include "engine/core/CoreFwd.h"

class MiniFightEnergyBall;

namespace content {

// The father's fights' energy ball: a glowing orb, hidden until a shadow fires it, its trigger circle
// on a kinematic body so it passes walls and reports whom it meets.
MiniFightEnergyBall& AddEnergyBall(engine::Scene& scene);

} // namespace content
