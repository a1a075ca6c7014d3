#pragma once

namespace engine {
class Scene;
}

namespace content {

// The wolf Ezra's first walk into the tower's hall, after the crow's floor: its track and the gate
// that plays it while his entrance is pending.
void AddHubWolfEntrance(engine::Scene& hub);

} // namespace content
