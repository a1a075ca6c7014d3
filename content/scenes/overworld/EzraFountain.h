#pragma once

namespace engine {
class Scene;
}
class NPCMainController;

namespace content {

// The wolf Ezra by the village fountain, from the night he breaks the star: he stands there once his
// fountain scene has played, and asks for the three fragments.
NPCMainController& AddVillageEzra(engine::Scene& village);
// The fountain scene's track, played when the endless night first falls.
void AddEzraFountainScene(engine::Scene& village, NPCMainController& ezra);

} // namespace content
