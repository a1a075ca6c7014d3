#pragma once
#include <memory>

namespace engine {
class AnimatorController;
class ResourceStore;
} // namespace engine

namespace content {

inline constexpr const char* HeroAnimatorPath = "Animation/Zad";

// The hero's state machine: idle, walk (a step event twice per cycle), the action and tree-shake
// clips (their hit and end frames call StartInteraction and FinishInteraction), the axe and pickaxe
// swings (their strike frames call the skills' hit and sound), the shovel, the watering can, roll,
// victory and the mirror, with every parameter the hero's code sets and his frames in the three views.
std::shared_ptr<engine::AnimatorController> BuildHeroAnimator();
void RegisterHeroAnimator(engine::ResourceStore& store);

} // namespace content
