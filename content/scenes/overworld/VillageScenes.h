#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

// The overworld's short story scenes: the platypus come ashore on the beach and walked home in the
// forest, the mouse freed on the beach with its wood and bench, the village fountain's reward, the
// moles' discovery and where the owl's scene leaves Zad in his house.
namespace content {

inline constexpr const char* PlatypusSpeaker = "NPC_PLATYPUS_01";
// The well's levers pay out under this record; paid, they have called the platypus ashore.
inline constexpr const char* LeversRecordId = "000_Desert_LeversOrder";
// The mouse's two records in the save's tower list (not tower floors: the current floor stays).
inline constexpr int MouseCageRecord = 63;
inline constexpr int MouseBenchRecord = 64;
inline constexpr int MouseWoodItemId = 111;

// The platypus out at sea, its boat and paths, started by the hero on the shore once the levers
// are paid. `shore` is where the boat lands, `start` where the hero's walk onto the beach sets it off.
void AddPlatypusRescueBeach(engine::Scene& scene, engine::Vector3 shore, engine::Vector3 start);
// Its house at the forest's east edge and the walk there at the end of the rescue.
void AddPlatypusHomeForest(engine::Scene& scene);
// The caged mouse at `cageAt`, its house at `houseAt` and five wood pieces along the beach.
void AddMouseStory(engine::Scene& scene, engine::Vector3 cageAt, engine::Vector3 houseAt,
                   const engine::Vector3 (&woodAt)[5]);
void AddVillageFountain(engine::Scene& scene, engine::Vector3 at);
void AddMolesDiscovery(engine::Scene& scene, engine::Vector3 at);
void AddZadHouseOwlScene(engine::Scene& scene, engine::Vector3 finalPosition);

} // namespace content
