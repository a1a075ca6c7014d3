#pragma once

namespace engine {
class Runtime;
}

// The tower room where Zad faces his father before the end: the burning floor plates, the mirror
// and its sweeping lasers, the shadow that fires at Zad and the wheel of shadows. Zad sends a ball
// back at his father, or the mirror's light, with the interact key. Reached by the developer jump
// (`zad --scene 047_Tower_MiniFight`) and from the last floor's alcove, whose doorway leads here.
namespace content {

inline constexpr const char* MiniFightScene = "047_Tower_MiniFight";
inline constexpr int MiniFightRoomIndex = 78; // the room's own record, on no floor of the list
// The last floor's alcove leads in; the upper door, once open, leads on to the father's room.
inline constexpr const char* MiniFightFromStageGate = "MiniFight_FinalStage";
inline constexpr const char* MiniFightToFatherGate = "MiniFight_PreFinalBattle";

void RegisterMiniFight(engine::Runtime& runtime);

} // namespace content
