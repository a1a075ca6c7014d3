#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector3.h"

namespace content {

// Hanzo's lesson on the hidden books by the lost book spot `book` at `at` (already in the scene): his
// stand-in, the walks in and out, his bubble and the glass he glides over the spot. The lesson starts
// when the hub tells of the treasure-hunt lesson's reward, once per game.
void AddHanzoBookLesson(engine::Scene& scene, int book, engine::Vector3 at);

} // namespace content
