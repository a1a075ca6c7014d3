#pragma once
#include "engine/core/CoreFwd.h"

namespace content {

// The companion who walks after Zad: one persistent object, built with the hub and the hero, with a
// puppet for every companion of the camp.
engine::Object& BuildCompanion(engine::Scene& scene);

// The companions' camp in the forest's south-east: the figures by the fire pit, the tent where one
// is sent back, the first visit's tutorial and the zones by the tent that stop and restart the
// companion.
void AddCompanionCamp(engine::Scene& forest);

// A scene that hides (or shows again) the companion out with Zad once it has started.
void AddCompanionSceneRestriction(engine::Scene& scene, bool restricted);

} // namespace content
