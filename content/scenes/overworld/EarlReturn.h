#pragma once

namespace engine {
class Scene;
}
class NPCMainController;

namespace content {

// The owl Earl's return to the village fountain when chapter 5 begins, with the wolf Ezra there;
// from then on both stand by the fountain and each has a last word for Zad.
void AddEarlReturn(engine::Scene& village, NPCMainController& ezra);

} // namespace content
