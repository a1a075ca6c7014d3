#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "player/interaction/IInteractor.h"
#include <memory>

namespace engine {
class Animator;
class Transform;
} // namespace engine
class GameData;
class HeroBody;
class HeroControl;

// The hero's interaction: an accepted interact press plays the action animation, whose hit frame
// calls StartInteraction to tell everything in a small circle in front of him.
class PlayerInteraction final : public engine::Component, public IInteractor {
public:
    bool isNearTree = false; // set and cleared by a shakeable tree's trigger
    engine::Event<> InteractionPerformed;
    bool interacting = false;
    static constexpr const char* InteractionState = "actionTriggered";
    engine::Ref<engine::Object> player; // the hero's object; the hero on this object when unset
    engine::Ref<engine::Animator> animator;
    int interactionMask = ~0;
    engine::Transform* interactionOrigin = nullptr; // a child in front of the hero; his own place when unset
    float interactionSize = 0.5f;
    std::shared_ptr<GameData> gameData;

    static const int FacingUp;
    static const int Shake;

    void Interact();
    void StartInteraction();
    void FinishInteraction();
    // Clears the interacting state; the hero gets back the steps the interaction took from him
    // unless something else holds him.
    void Stop();
    engine::Object& GetObject() const override { return Component::GetObject(); }
    void InputReady();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    HeroBody* Hero() const;
    HeroControl* Control() const;

    int interactionStateHash = 0;
    bool tookMovement = false;          // this interaction cleared the mover's movementEnabled
    engine::Subscription inputListener; // the registry's call once the input hub registers
    engine::Subscription performed;     // ActionPerformed of the input hub
};
