#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include "player/tools/PlayerSkill.h"
#include <memory>
#include <string>

namespace engine {
class Animator;
class Rigidbody2D;
class Sprite;
class Transform;
} // namespace engine
class GameData;
class InputController;
class Movement;
class HeroBody;
class HeroControl;
class HeroHint;
class PushableObject;

// The hero grabs the pushable object he faces (holding interact toggles the grab) and moves it along
// his facing axis, forwards or backwards. Always on: every frame it looks ahead for an object.
class PushSkill final : public PlayerSkill {
public:
    // A mirror clone of the hero; the pushing values are repeated on it while set.
    engine::Ref<engine::Animator> animToUpdate;
    std::string Pushing = "pushing";
    std::string PushState = "pushState";
    int pushingHash = 0;
    int pushStateHash = 0;
    engine::Ref<engine::Animator> animator;
    engine::Transform* raycastOrigin = nullptr; // the skill's own place when unset
    float raycastDistance = 0.6f;
    int pushableObjects = ~0; // layer mask of the look-ahead ray
    engine::Ref<::Movement> movement;
    engine::Ref<PushableObject> objectToPush;
    engine::Ref<engine::Rigidbody2D> rigidbody;
    std::shared_ptr<GameData> gameData;
    // The interaction button's prompt, shown while an object is in front; none shows no prompt.
    std::shared_ptr<engine::Sprite> interactionButtonSprite;
    float pushDirection = 0.0f; // 0 pushing .. 1 pulling backwards
    bool isLockedMoving = false;
    bool isPlayingSoundFX = false;

    bool isPulling() const { return pulling; }
    void isPulling(bool value);
    bool isPushing() const { return pushing; }
    void isPushing(bool value);

    void GrabObject();
    void ReleaseObject() {}
    void StopPushing();
    void OnDirectionChanged(Enums::Direction facing);
    void InputControllerReady();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    HeroBody* Hero() const;
    HeroControl* Control() const;
    HeroHint* Hint() const;
    void SetPushingValues(bool isPushingNow, float state);
    void SetTryToPush(bool value);

    engine::Subscription directionChanged;
    engine::Subscription inputReady;
    engine::Subscription holded;
    engine::Subscription released;
    bool pulling = false;
    bool pushing = false;
};
