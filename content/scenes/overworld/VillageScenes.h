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

} // namespace content
