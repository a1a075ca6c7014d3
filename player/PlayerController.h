#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputAction.h"
#include "foundation/util/SceneSingleton.h"
#include "player/ICollector.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class PlayerInput;
class SortingGroup;
} // namespace engine
class FlashMaterial;
class GameData;
class InputController;
class InventoryItem;
class ItemData;
class ItemsInventory;
class Movement;
class PlayerInteraction;
class StatusEffects;

// The hero: one persistent instance, reached through Instance(). Any feature freezes him with
// StopPlayerActions under its own key and frees him with ResumePlayerActions and the same key; the
// current action map decides which of his input handlers act.
class PlayerController final : public SceneSingleton<PlayerController>, public ICollector {
public:
    engine::Event<> OnGamepadActive;
    engine::Ref<::StatusEffects> statusEffects;
    engine::Ref<::Movement> movement;    // looked up on the hero's object at activation when unset
    engine::Transform* center = nullptr; // a child of the hero; the hero's own place when unset
    engine::Ref<PlayerInteraction> playerInteraction;
    std::shared_ptr<ItemsInventory> inventory;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SortingGroup> foreGroundGroup;
    engine::Ref<engine::PlayerInput> playerInput; // looked up on the hero's object when unset
    std::shared_ptr<ItemData> coronyaMirror;
    engine::Ref<engine::Collider2D> collider;
    engine::Transform* body = nullptr;
    engine::Ref<engine::Object> groundShadow;
    engine::Ref<engine::Object> bodyShadow;
    engine::Ref<FlashMaterial> flashMaterial;

    engine::Event<> OnPlayerStopped; // raised each time a new key stops the hero
    bool CanOpenSpecialObjects = true;
    bool controlsStopped = false;
    bool movingLikeADev = false;
    // Filled by a duplicate hero met in a loaded scene; the developer scene jump reads it.
    engine::Vector3 spawnPosition;
    std::shared_ptr<InventoryItem> currentSelectedItem;
    engine::Event<> ChangedItemSelected;
    std::string npcNameToInteract;
    bool isSkillActive = false;
    float initialMovementvelocity = 0.0f;
    bool isInteractingWithNPC = false;
    bool usingRemoteDirection = false;
    bool canRoll = true;
    bool isRolling = false;
    float normalSpeed = 0.0f;
    bool isInteracting = false;
    float iniSpeed = 4.0f;
    std::string playerInputID;                          // the current action map; "" before the first switch
    std::vector<std::string> currentPlayerActionsCalls; // held blocker keys, each at most once

    float startDelaySeconds = 0.5f;
    float mirrorDelaySeconds = 0.3f;

    engine::Transform& Center() const { return center ? *center : GetTransform(); }
    engine::Transform& Body() const { return body ? *body : GetTransform(); }
    ::Movement* Movement() const { return movement.Get(); }
    PlayerInteraction* Interaction() const { return playerInteraction.Get(); }
    ::StatusEffects* StatusEffects() const { return statusEffects.Get(); }
    ItemsInventory* GetInventory() override { return inventory.get(); }

    int coins() const { return _coins; }
    // Carried coins never exceed 999; there is no lower bound.
    void coins(int value) { _coins = value < maxCoins ? value : maxCoins; }
    engine::Vector2 MovementDirection() const { return movementDirection; }
    void MovementDirection(engine::Vector2 value) { movementDirection = value; }

    // Keyed blockers: a key is held at most once, releasing a key not held does nothing, and the
    // hero is free again when the last key goes.
    void StopPlayerActions(std::string_view id);
    void ResumePlayerActions(std::string_view id);
    void StopPlayerActions();
    void ResumePlayerActions();
    void forceStopPlayerActions() { StopPlayerActions(); }
    void forceResumePlayerActions();
    bool allowOpenUI() const { return currentPlayerActionsCalls.empty(); }
    bool IsHeld(std::string_view id) const;

    void SwitchCurActionMap(std::string_view id);
    // "Player" or "" (before the first switch): the hero walks and acts.
    bool InHeroMap() const { return playerInputID.empty() || playerInputID == "Player"; }
    // The bag, map, journal and pause inputs: refused in the hero map while a key is held.
    bool MenuInputsPass() const { return !InHeroMap() || allowOpenUI(); }

    void ResetNpcNameToInteract() { npcNameToInteract.clear(); }
    void UseRemoteDirection(bool useRemote) { usingRemoteDirection = useRemote; }
    void GiveCoronyaMirror();
    // Opens the guide's mirror on the save's mirror event when the hero carries the mirror.
    void OpenCoronyaMirror();

    // The hero's collider: a trigger while scripted moves walk him through obstacles.
    void DeactivateCollider();
    void ActivateCollider();

    // The interact button's handler: arms and sends the press, then arms the release.
    void ActionTry(const engine::InputAction::CallbackContext& context);
    void ActionTry(bool pressed);

    // Bag feedback over the hero's head.
    void ShakeFullBagDialog();
    void ShowItemOnDialog(const ItemData& item);

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
    void OnActivate() override;
    void OnStart() override;

private:
    engine::Routine startDelay();
    engine::Routine GiveMirrorLater();
    InputController* Hub() const;
    void RaiseCloseGlass() const;

    static constexpr int maxCoins = 999;
    int _coins = 0;
    engine::Vector2 movementDirection;
    engine::Subscription sceneLoaded; // empties npcNameToInteract after every scene load
    engine::RoutineHandle startup;
};
