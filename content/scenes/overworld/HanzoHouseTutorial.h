#pragma once

namespace engine {
class Scene;
}
class CheckIfHanzoDead;
class NPCMainController;

namespace content {

// The first visit of Hanzo's house that an older villager's reward sends the hero on: Hanzo (a
// stand-in walked along the house's paths) comes in at the door, puts book 3 back and speaks,
// the hero walks to the pedestal and the reading window opens while Hanzo walks to his place,
// where the house's own Hanzo takes over. Nothing of it shows on other visits.
void AddHanzoHouseTutorial(engine::Scene& scene, NPCMainController& hanzo, CheckIfHanzoDead& fate);

} // namespace content
