#pragma once

namespace engine {
class Scene;
}

// The elephant Dorothy after her rescue: at the stage her track hands Zad the ukulele and the song
// tutorial teaches Rain; in the village she and Zad walk to each other and she talks. Each is
// switched on by its gate while her cinematic is possible and not yet played.
namespace content {

inline constexpr const char* DorothyId = "NPC_ELEPHANT_01";
inline constexpr const char* DorothyLook = "Elephant";

void AddDorothyPresentation(engine::Scene& village);
void AddDorothyInstrumentCutscene(engine::Scene& stage);

} // namespace content
