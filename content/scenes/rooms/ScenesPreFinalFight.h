#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <cstdint>
#include <vector>

namespace content::art {
struct GroundMap;
}

// The father's fight in his own room: the north hall Zad enters from the mini fight's upper door,
// with its fire rows, the lasers over the arrival, the mirror, the shadow and the clones; the far
// door in the hall's south wall opens on the won fight into the south hall, where the father waits
// for his talk.
namespace content {

inline constexpr int PreFinalFightRoomIndex = 83; // the fight's own record, on no floor of the list
// Where the mini fight's upper door sets Zad down (its doorway's spawn point) and the far door.
inline constexpr engine::Vector3 PreFinalArrivalDoorway{0.5f, 8.6f, 0.0f};
inline constexpr engine::Vector3 PreFinalHeroRestart{0.5f, 6.8f, 0.0f};
inline constexpr engine::Vector3 PreFinalFarDoor{0.5f, -2.0f, 0.0f};

// The two halls, the fight's in the north and the talk's in the south, split by the far door's wall.
art::GroundMap PreFinalRoomGround(std::uint32_t seed);
// The fight, placed in the north hall; the arrival's doorway is shut while the fight holds Zad in,
// and `talk` (the waiting father and his approach) is shown once the fight is won, now or on an
// earlier visit.
void AddPreFinalFight(engine::Scene& scene, engine::Object& arrivalDoorway,
                      std::vector<engine::Ref<engine::Object>> talk);

} // namespace content
