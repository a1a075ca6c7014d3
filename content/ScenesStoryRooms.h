#pragma once

namespace engine {
class Runtime;
class Scene;
struct Vector3;
} // namespace engine

namespace content {

// The golden glass room, through the doorway in the north wall of the glass room (floor 41): the
// coyote cult master speaks, the video of Hanzo's death plays, and Zad is led out and sent back to
// the forest into the endless night. Also reached by the developer jump
// (`zad --scene 055_Tower_GoldenGlass`), which brings the hub and the hero along.
inline constexpr const char* GoldenGlassScene = "055_Tower_GoldenGlass";
inline constexpr const char* GlassToGoldenGate = "GlassPuzzle_GoldenGlass";
inline constexpr const char* GoldenToGlassGate = "GoldenGlass_GlassPuzzle";

void RegisterStoryRooms(engine::Runtime& runtime);
// The glass room's doorway to the golden glass room, in its north wall at `at`.
void AddGoldenGlassDoorway(engine::Scene& glassRoom, engine::Vector3 at);

} // namespace content
