#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputAction.h"
#include "foundation/core/HoldableHero.h"
#include "foundation/faces/FaceSlot.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class PlayerInput;
} // namespace engine
class PlayerController;

// The hero's control as the game code holds and steers him: keyed holds (a key is held at most
// once; he is free when the last goes), the direct switches that bypass the keys, the action map
// and the movement direction.
// The hero (PlayerController) is the game's own; tests install their own through the slot.
class HeroControl : public HoldableHero, public FaceSlot<HeroControl, PlayerController> {
public:
    virtual ~HeroControl() = default;

    // The face of the hero on `object`; null when he is not on it.
    static HeroControl* On(engine::Object& object);

    // The keyed holds, StopPlayerActions, ResumePlayerActions and IsHeld, are the HoldableHero's.
    virtual void SetEnabled(bool value) = 0;
    virtual bool allowOpenUI() const = 0;
    virtual void SwitchCurActionMap(std::string_view id) = 0;
    virtual bool InHeroMap() const = 0;
    virtual std::string GetPlayerInputID() const = 0;
    virtual bool MenuInputsPass() const = 0;
    virtual void DisablePlayerInteraction() = 0;
    virtual void EnablePlayerInteraction() = 0;
    virtual void StopInteracting() = 0;
    virtual void DisablePlayerMovement() = 0;
    virtual void EnablePlayerMovement() = 0;
    virtual void DisableAudioListener() = 0;
    virtual void EnableAudioListener() = 0;
    virtual void DeactivateCollider() = 0;
    virtual void ActivateCollider() = 0;
    virtual void stopRoll() = 0;
    virtual engine::Vector2 MovementDirection() const = 0;
    virtual void MovementDirection(engine::Vector2 value) = 0;
    virtual bool GetIsInteracting() const = 0;
    virtual void SetIsInteracting(bool value) = 0;
    virtual bool GetIsInteractingWithNPC() const = 0;
    virtual void SetIsInteractingWithNPC(bool value) = 0;
    virtual bool GetControlsStopped() const = 0;
    virtual void SetControlsStopped(bool value) = 0;
    virtual bool GetCanOpenSpecialObjects() const = 0;
    virtual void SetCanOpenSpecialObjects(bool value) = 0;
    virtual bool GetIsRolling() const = 0;
    virtual void SetIsRolling(bool value) = 0;
    virtual float GetNormalSpeed() const = 0;
    virtual void SetNormalSpeed(float value) = 0;
    virtual float GetIniSpeed() const = 0;
    virtual void SetIniSpeed(float value) = 0;
    virtual engine::Event<>& GetOnPlayerStopped() = 0;
    virtual void UseRemoteDirection(bool useRemote) = 0;
    virtual bool GetUsingRemoteDirection() const = 0;
    virtual void SetUsingRemoteDirection(bool value) = 0;
    virtual engine::PlayerInput* GetPlayerInput() const = 0;
    virtual const std::vector<std::string>& GetCurrentPlayerActionsCalls() const = 0;
    virtual void Pause_FromBackButton() = 0;
    virtual engine::Event<>& GetOnHomeDecorCloseWindow() = 0;
    virtual engine::Event<const engine::InputAction::CallbackContext&>& GetOnHomeDecorMove() = 0;
    virtual engine::Event<const engine::InputAction::CallbackContext&>&
    GetOnHomeDecorInstantiateNewItem() = 0;
    virtual engine::Event<const engine::InputAction::CallbackContext&>& GetOnHomeDecorEnableGrid() = 0;
    virtual engine::Event<const engine::InputAction::CallbackContext&>& GetOnHomeDecorMoveItemToChest() = 0;
    // Drops every keyed hold at once, for a room that starts afresh.
    virtual void forceResumePlayerActions() = 0;
};

extern template class FaceSlot<HeroControl, PlayerController>;
