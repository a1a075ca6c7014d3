#pragma once
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace content {

// A newer villager's state machine over its frames from the character generator: idle, walk, the
// talking and activity poses, and the one-shot emotions, with every parameter the villager's code
// sets ("IsFacingUp", "IsWalking", "OnSpecialActivity", "ActivityIndex", the triggers "Happy",
// "Sad", "Angry", "Scared", "Thanks") and the view parameter its facing helper keeps.
std::shared_ptr<engine::AnimatorController> BuildVillagerAnimator(const std::string& who);
// The same machine kept in the resource store under "Animation/Villager.<who>", built on first use,
// so every villager of one look shares it.
std::shared_ptr<engine::AnimatorController> SharedVillagerAnimator(const std::string& who);

// An older villager's state machine over its generated frames, with every parameter its code sets.
std::shared_ptr<engine::AnimatorController> BuildOlderVillagerAnimator(const std::string& who);

} // namespace content
