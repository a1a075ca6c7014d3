#pragma once

namespace engine {
class Runtime;
class Scene;
} // namespace engine

// The secret fraternity of the bear and the raccoon: a crypt in the forest's clearing whose first
// visit plays their scene, and the hall under it.
namespace content {

void RegisterForestFraternity(engine::Runtime& runtime);
// The crypt and its cutscene in the forest; the forest's builder calls it.
void AddForestCrypt(engine::Scene& forest);

} // namespace content
