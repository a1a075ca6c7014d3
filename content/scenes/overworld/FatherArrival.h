#pragma once

namespace engine {
class Scene;
}

// The village at midnight after the tangram floor: Zad's father walks in while the wolf Ezra watches
// from the fountain, the fog rolls in, and the game goes on to the tower's hub. Its gate plays it
// while the hub's flag is up.
namespace content {

void AddFatherArrival(engine::Scene& village);

} // namespace content
