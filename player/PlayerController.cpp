/*
 * Covers the hero's start-up, the keys that freeze him and the path of the interact button.
 * OnActivate fills unset refs, binds input and starts startDelay, which after a short wait sets
 * his speed, tools, bag size and mirror. A new key freezes him and the removal of the last one
 * frees him, with currentPlayerActionsCalls as the shared record. ActionTry passes the button to
 * the InputController that Hub finds.
 */
#include "player/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaMirrorController.h"
#include <algorithm>

const int PlayerController::Walking = engine::Animator::StringToHash("walking");
const int PlayerController::WalkSpeed = engine::Animator::StringToHash("walkSpeed");
const int PlayerController::ThrowItemsBag = engine::Animator::StringToHash("ThrowItemsBag");
const int PlayerController::Roll1 = engine::Animator::StringToHash("roll");

void PlayerController::OnCreate() {
    // This override replaces the base version, so the singleton's own creation step has to be
    // called here.
    SceneSingleton<PlayerController>::OnCreate();
    RegisterHandler("PlayStepsCement", [this] { PlaySound("LV_00_NPC_FS_CONCRETE_01"); });
}

void PlayerController::OnActivate() {
    if (foreGroundGroup) foreGroundGroup->SetEnabled(false);
    // A ref that is already set is kept; the lookup on the hero's object is only for an unset one,
    // here and in the next two cases.
    if (!movement) movement = engine::Ref<::Movement>(GetComponent<::Movement>());
    if (!playerInteraction)
        playerInteraction = engine::Ref<PlayerInteraction>(GetComponent<PlayerInteraction>());
    if (!playerInput) playerInput = engine::Ref<engine::PlayerInput>(GetComponent<engine::PlayerInput>());
    if (groundShadow) groundShadow->SetActive(true);
    if (bodyShadow) bodyShadow->SetActive(false);
    BindInputHandlers();
    startup = StartRoutine(startDelay());
    if (CollisionListener* listener = EditorListener.Get()) {
        editorDetected = listener->TriggerEnter.Subscribe(
            [this](engine::Collider2D& other) { ObjectEditorDetected(other); });
        editorDeselected = listener->TriggerExit.Subscribe(
            [this](engine::Collider2D& other) { ObjectEditorDeSelected(other); });
        // The subscriptions above listen for trigger events, so the detector's collider is made a
        // trigger. Its object is then switched off until something else activates it.
        if (engine::Collider2D* detector = listener->GetComponent<engine::Collider2D>())
            detector->isTrigger = true;
        listener->GetObject().SetActive(false);
    }
}

void PlayerController::OnDeactivate() {
    // Dropping the subscriptions keeps grid and input events from reaching an inactive hero;
    // OnActivate sets up the grid and input ones again.
    editorDetected.Release();
    editorDeselected.Release();
    inputHandlers.clear();
    controlsChanged.Release();
    movementTutorial.Release();
    ReleaseSequenceKeys();
}

void PlayerController::OnStart() {
    if (gameData)
        gameData->SetPlayer(engine::Ref<PlayerController>(this));
    else
        engine::Log::Warning("PlayerController has no GameData set; others will not find the hero there.",
                             &GetObject());
    initialMovementvelocity = iniSpeed;
}

engine::Routine PlayerController::startDelay() {
    co_await engine::WaitForSeconds{startDelaySeconds};
    normalSpeed = iniSpeed;
    // The pickaxe and the instruments stay as they are.
    DisableFishing();
    DisableTreeCutting();
    DisableShovel();
    DisableWatering();
    if (inventory) {
        // Phase 0 gives a size of 8, and phases 1 and 2 both give 15. With any other value the bag
        // keeps the size it had.
        const int phase = SaveData::current().BagUpgradePhase;
        if (phase == 0)
            inventory->inventorySize = 8;
        else if (phase == 1 || phase == 2)
            inventory->inventorySize = 15;
    }
    GameController* hub = GameController::Instance();
    if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
        sceneLoaded = scenes->NeSceneLoaded.Subscribe([this] { ResetNpcNameToInteract(); });
    GiveCoronyaMirror();
}

void PlayerController::GiveCoronyaMirror() {
    if (SaveData::current().isMirrorOnBag) return;
    StartRoutine(GiveMirrorLater());
}

engine::Routine PlayerController::GiveMirrorLater() {
    // By default this wait of 0.3 seconds follows the 0.5 of startDelay, so the mirror comes about
    // 0.8 seconds after activation.
    co_await engine::WaitForSeconds{mirrorDelaySeconds};
    // Checked again: the flag may have been set while we waited (a slot loaded meanwhile).
    if (SaveData::current().isMirrorOnBag) co_return;
    if (!inventory || !coronyaMirror) {
        engine::Log::Warning("PlayerController has no bag or no mirror item set; the mirror was not given.",
                             &GetObject());
        co_return;
    }
    inventory->AddItem(coronyaMirror, 1, false, true);
}

void PlayerController::OpenCoronyaMirror() {
    // The mirror is a key item: it never has a bag entry, so the save flag says whether he has it.
    if (!SaveData::current().isMirrorOnBag) return;
    GameController* hub = GameController::Instance();
    // Each link may be missing; a null anywhere in the chain ends in the one warning below.
    CoronyaEventController* events = hub ? hub->coronyaEventController.Get() : nullptr;
    CoronyaMirrorController* mirror = events ? events->mirrorController.Get() : nullptr;
    if (!mirror) {
        engine::Log::Warning("There is no guide mirror to open.", &GetObject());
        return;
    }
    mirror->OpenMirror(SaveData::current().CoronyaMirrorEvent);
}

bool PlayerController::IsHeld(std::string_view id) const {
    return std::find(currentPlayerActionsCalls.begin(), currentPlayerActionsCalls.end(), id) !=
           currentPlayerActionsCalls.end();
}

void PlayerController::StopPlayerActions(std::string_view id) {
    if (IsHeld(id)) return;
    // Recorded before the hero is stopped, so listeners of OnPlayerStopped already see the key as
    // held.
    currentPlayerActionsCalls.emplace_back(id);
    StopPlayerActions();
}

// With keys "a" and "b" held, releasing "a" leaves him frozen and releasing "b" then empties the
// list and frees him.
void PlayerController::ResumePlayerActions(std::string_view id) {
    auto it = std::find(currentPlayerActionsCalls.begin(), currentPlayerActionsCalls.end(), id);
    // Without this return, an unknown key given while the list is empty would free a hero who was
    // stopped without a key.
    if (it == currentPlayerActionsCalls.end()) return;
    currentPlayerActionsCalls.erase(it);
    if (currentPlayerActionsCalls.empty()) ResumePlayerActions();
}

// Drops the keys of all holders at once. A holder that later releases its own key finds nothing to
// erase, and the call has no effect.
void PlayerController::forceResumePlayerActions() {
    currentPlayerActionsCalls.clear();
    ResumePlayerActions();
}

InputController* PlayerController::Hub() const {
    if (gameData)
        if (InputController* hub = gameData->InputController()) return hub;
    GameController* game = GameController::Instance();
    return game ? game->GetInputController() : nullptr;
}

void PlayerController::RaiseCloseGlass() const {
    // Invoked directly and not through CloseGlass(), so it is raised even while sendInput is off.
    if (InputController* hub = Hub()) hub->ActionCloseGlass.Invoke();
}

// Freezes the hero without recording a key, so allowOpenUI does not change. The keyed version
// calls this after adding its key.
void PlayerController::StopPlayerActions() {
    OnPlayerStopped.Invoke();
    if (::Movement* mover = movement.Get()) {
        // The turn to face down comes first, while Movement has not yet been disabled by the steps
        // below.
        mover->ExternalChangeDirection(Enums::Direction::Down);
        mover->Stop();
    }
    RaiseCloseGlass();
    if (PlayerInteraction* interaction = playerInteraction.Get()) {
        interaction->SetEnabled(false);
        interaction->Stop();
    }
    // Fetched again because listeners of ActionCloseGlass ran in between and may have replaced or
    // removed the component.
    if (::Movement* mover = movement.Get()) {
        mover->SetEnabled(false);
        mover->EnableMovement(false);
        mover->Stop();
    }
    controlsStopped = true;
    canRoll = false;
}

// Does not look at the key list: called directly, it lets the hero move while keys are still
// recorded and allowOpenUI stays false.
void PlayerController::ResumePlayerActions() {
    RaiseCloseGlass();
    controlsStopped = false;
    if (PlayerInteraction* interaction = playerInteraction.Get()) interaction->SetEnabled(true);
    if (::Movement* mover = movement.Get()) {
        mover->SetEnabled(true);
        mover->EnableMovement(true);
    }
    // Also ends an earlier PauseRoll, since both use this one flag.
    canRoll = true;
}

void PlayerController::SetMovement(::Movement* value) {
    movement = engine::Ref<::Movement>(value);
}

void PlayerController::SwitchCurActionMap(std::string_view id) {
    // Stored even when no player-input component is found, so InHeroMap follows the requested map
    // in either case.
    playerInputID = std::string(id);
    if (!playerInput) playerInput = engine::Ref<engine::PlayerInput>(GetComponent<engine::PlayerInput>());
    if (engine::PlayerInput* input = playerInput.Get()) input->SwitchCurrentActionMap(id);
}

void PlayerController::DeactivateCollider() {
    if (engine::Collider2D* body2D = collider.Get()) body2D->isTrigger = true;
}

void PlayerController::ActivateCollider() {
    if (engine::Collider2D* body2D = collider.Get()) body2D->isTrigger = false;
}

// Only the started and canceled phases count. Any other phase is dropped, so one press is not sent
// twice.
void PlayerController::ActionTry(const engine::InputAction::CallbackContext& context) {
    if (context.started())
        ActionTry(true);
    else if (context.canceled())
        ActionTry(false);
}

void PlayerController::ActionTry(bool pressed) {
    InputController* hub = Hub();
    if (!hub) return;
    if (pressed) {
        // Arming comes first, because inputInteractButtonDown ignores an unarmed press. It may
        // still refuse this one, for instance during a roll.
        hub->InteractionAction();
        hub->inputInteractButtonDown();
        return;
    }
    // A release uses the arming left by the one before it and then arms the next. The flag starts
    // false, so unless InteractionStop was called elsewhere the first release raises nothing and
    // the second raises ActionReleased.
    if (hub->interactionControllerStoped) {
        hub->interactionControllerStoped = false;
        hub->VerifyAction();
    }
    hub->InteractionStop();
}
