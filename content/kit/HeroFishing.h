#pragma once
#include <memory>

namespace engine {
class AnimatorController;
class Object;
} // namespace engine
class GameData;
class PlayerController;

namespace content {

// The hero's fishing clips: the cast (it throws the hook), the wait, the bite and the pull (its end
// finishes the fishing).
void AddFishingStates(engine::AnimatorController& controller);
// The hero's fishing component, off until a fishing area hands him a rig, and the hand that holds it.
void AddHeroFishing(engine::Object& heroObject, PlayerController& hero,
                    const std::shared_ptr<GameData>& gameData);

} // namespace content
