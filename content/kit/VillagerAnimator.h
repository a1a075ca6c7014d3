#pragma once
#include <memory>
#include <string>

namespace engine {
class Animator;
class AnimatorController;
class Object;
class Rigidbody2D;
} // namespace engine
class Movement;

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
// The older machine kept under "Animation/Older.<who>", built on first use.
std::shared_ptr<engine::AnimatorController> SharedOlderVillagerAnimator(const std::string& who);

// An older villager's walking body on its root over the root's body: the picture child "Graphics",
// animated and sorted by its feet, the mover driving the body and the picture, and its facing.
struct OlderVillagerWalker {
    engine::Object& graphics;
    engine::Animator& animator;
    Movement& mover;
};
OlderVillagerWalker AddOlderVillagerWalker(engine::Object& root, engine::Rigidbody2D& body,
                                           const std::string& who);

} // namespace content
