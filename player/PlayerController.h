#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputAction.h"
#include "foundation/core/Enums.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/util/SceneSingleton.h"
#include "player/HeroHold.h"
#include "player/interaction/ICollector.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioListener;
class Collider2D;
class ParticleSystem;
class PlayerInput;
class SortingGroup;
class Sprite;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class ButtonImageData;
class CollisionListener;
class CutingTreesSkill;
class FishingRod;
class FishingSkill;
class FlashMaterial;
class Grid;
class GridSpace;
class GridsController;
class ZadClothing;
class InstrumentSkill;
class PhotoCameraSkill;
class PickaxeSkill;
class PushSkill;
class ShovelSkill;
class TweenUtilities;
class WateringCanSkill;
class GameData;
class InputController;
class InventoryItem;
class ItemData;
class ItemsInventory;
class Movement;
class PlayerInteraction;
class PlayerRewardController;
class QuestRewardSceneContoller;
class StatusEffects;

// The hero: one persistent instance, reached through Instance(). Any feature freezes him with
// StopPlayerActions under its own key and frees him with ResumePlayerActions and the same key; the
// current action map decides which of his input handlers act.
class PlayerController final : public SceneSingleton<PlayerController>,
                               public ICollector,
                               public HeroControl,
                               public HeroHint,
                               public HeroBody {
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
    engine::Ref<engine::AudioListener> AudioListenerZad;
    engine::Ref<engine::PlayerInput> playerInput; // looked up on the hero's object when unset
    std::shared_ptr<ItemData> coronyaMirror;
    engine::Ref<::FishingSkill> fishingSkill;
    engine::Ref<::CutingTreesSkill> cutingTreesSkill;
    engine::Ref<::PickaxeSkill> pickaxeSkill;
    engine::Ref<::ShovelSkill> shovelSkill;
    engine::Ref<::WateringCanSkill> wateringcanSkill;
    engine::Ref<PhotoCameraSkill> photoSkill;
    engine::Ref<InstrumentSkill> istrumentSkill;
    engine::Ref<ZadClothing> clothingSystem;
    engine::Ref<::PushSkill> pushSkill;
    std::shared_ptr<engine::AudioClip> rollClip;
    std::shared_ptr<engine::AudioClip> rollClip2;
    engine::Ref<engine::Collider2D> collider;
    engine::Transform* body = nullptr;
    engine::Transform* rightHand = nullptr; // children of the hero; his own place when unset
    engine::Transform* leftHand = nullptr;
    engine::Ref<engine::Object> groundShadow;
    engine::Ref<engine::Object> bodyShadow;
    engine::Ref<engine::Object> cameraInstrumnet;
    engine::Ref<CollisionListener> EditorListener; // the grid detector of the decoration editor
    engine::Ref<FlashMaterial> flashMaterial;
    engine::Ref<engine::Object> resetPosition; // the respawn point, found by tag
    std::string PuffParticule;                 // effect templates
    std::string PuffParticuleTrash;
    engine::Ref<engine::Object> FarmingBubbles; // over the hero; the decoration scene's garden hides them
    engine::Ref<engine::Object> GateringBubbles;

    // The head hint bubble.
    engine::Ref<engine::Object> globeNegateSpecialObjects; // the "cannot" bubble
    engine::Ref<engine::Object> HintObject;
    engine::Ref<engine::ui::Image> Hintsprite;
    engine::Ref<engine::ui::Text> HintText;
    engine::Ref<TweenUtilities> tweenHint;
    std::shared_ptr<::ButtonImageData> buttonImageData; // the platform's button prompts
    std::shared_ptr<engine::Sprite> castorSprite;
    std::shared_ptr<engine::Sprite> bagSprite;
    std::shared_ptr<engine::Sprite> shovelSprite;
    std::shared_ptr<engine::Sprite> sadDialog;
    std::shared_ptr<engine::Sprite> ezraStar;
    // The platform's button prompts; none (as on the touch build) shows no prompt.
    std::shared_ptr<engine::Sprite> useItemButtonSprite;
    std::shared_ptr<engine::Sprite> openBagButtonSprite;
    std::shared_ptr<engine::Sprite> movementButtonSprite;
    engine::Ref<engine::Object> interactionCamera;
    engine::Ref<TweenUtilities> puzzleItemTween;
    engine::Ref<engine::SpriteRenderer> itemSprite;

    engine::Event<> OnPlayerStopped; // raised each time a new key stops the hero
    bool CanOpenSpecialObjects = true;
    bool controlsStopped = false;
    bool EditorMode = false;
    bool EditorModeWall = false;
    bool inEditorArea = false;
    bool inTrashCanArea = false;
    bool inTreasureArea = false;
    bool inGardeningArea = false;
    engine::Vector2 posTreasureArea;
    // The decoration editor's grids: the floor's, the wall's and the one in use.
    engine::Ref<Grid> currentGrid;
    engine::Ref<Grid> gameGrid;
    engine::Ref<Grid> gameGridWall;
    engine::Ref<GridSpace> CurrentSpaceInGrid;             // the cell under the hero in editor mode
    std::vector<engine::Ref<GridSpace>> TochingGrids;      // cells the grid detector touches
    std::vector<engine::Ref<GridSpace>> selectedGridsinXL; // the cells of a large item
    engine::Ref<GridsController> roomController;           // the room's door blocker
    bool GoingLeft = false;
    bool canShowTutorialBag = false;
    bool movingLikeADev = false;
    // Filled by a duplicate hero met in a loaded scene; the developer scene jump reads it.
    engine::Vector3 spawnPosition = noSpawnPosition;  // the marker until a duplicate hero hands one over
    engine::Ref<PlayerRewardController> playerReward; // the reward pop-up above him
    engine::Ref<QuestRewardSceneContoller> questSceneController; // the quest-reward camera scene
    std::shared_ptr<InventoryItem> currentSelectedItem;
    engine::Event<> ChangedItemSelected;
    std::string npcNameToInteract;
    std::vector<engine::Vector3> posToDropItems; // offsets around the hero for items dropped from the bag
    int indexDroppedItems = 0;                   // the next offset; the bag resets it when it closes
    bool isSkillActive = false;
    float initialMovementvelocity = 0.0f;
    bool isInteractingWithNPC = false;
    bool usingRemoteDirection = false;
    bool canRoll = true;
    bool isRolling = false;
    float rollCooldown = 0.5f; // how long a roll lasts
    float rollingCurTime = 0.0f;
    float normalSpeed = 0.0f;
    float speedToAddRoll = 4.0f;
    engine::Ref<engine::ParticleSystem> dustRollParticles;
    float xRollInput = 0.0f;
    float yRollInput = 0.0f;
    bool isInteracting = false;
    float iniSpeed = 4.0f;
    // The animator's parameter ids of "walking", "walkSpeed", "ThrowItemsBag" and "roll".
    static const int Walking;
    static const int WalkSpeed;
    static const int ThrowItemsBag;
    static const int Roll1;
    engine::Event<const engine::InputAction::CallbackContext&> OnHomeDecorMove;
    engine::Event<const engine::InputAction::CallbackContext&> OnHomeDecorInstantiateNewItem;
    engine::Event<const engine::InputAction::CallbackContext&> OnHomeDecorEnableGrid;
    engine::Event<const engine::InputAction::CallbackContext&> OnHomeDecorMoveItemToChest;
    engine::Event<> OnHomeDecorCloseWindow;
    // The use-item input, for the bag window's UseItem (the bag window wires it).
    engine::Event<> OnUseItemRequested;
    std::string playerInputID;                          // the current action map; "" before the first switch
    std::vector<std::string> currentPlayerActionsCalls; // held blocker keys, each at most once
    bool alreadyShowing = false;                        // the "cannot" bubble is showing

    float startDelaySeconds = 0.5f;
    float mirrorDelaySeconds = 0.3f;

    engine::Transform& Center() const override { return center ? *center : GetTransform(); }
    engine::Transform& Body() const override { return body ? *body : GetTransform(); }
    ::Movement* Movement() const override { return movement.Get(); }
    PlayerInteraction* Interaction() const override { return playerInteraction.Get(); }
    ::StatusEffects* StatusEffects() const override { return statusEffects.Get(); }
    engine::Transform& RightHand() const override { return rightHand ? *rightHand : GetTransform(); }
    engine::Transform& LeftHand() const { return leftHand ? *leftHand : GetTransform(); }
    ::CutingTreesSkill* CutingTreesSkill() const override { return cutingTreesSkill.Get(); }
    ::PickaxeSkill* PickaxeSkill() const override { return pickaxeSkill.Get(); }
    ::ShovelSkill* ShovelSkill() const override { return shovelSkill.Get(); }
    ::WateringCanSkill* WateringCanSkill() const override { return wateringcanSkill.Get(); }
    ::PhotoCameraSkill* PhotoSkill() const override { return photoSkill.Get(); }
    ::InstrumentSkill* IstrumentSkill() const override { return istrumentSkill.Get(); }
    ::FishingSkill* FishingSkill() const override { return fishingSkill.Get(); }
    engine::Object* GroundShadow() const override { return groundShadow.Get(); }
    engine::Object* CameraInstrumnet() const override { return cameraInstrumnet.Get(); }
    ItemsInventory* GetInventory() override { return inventory.get(); }
    std::shared_ptr<ItemsInventory> SharedInventory() const override { return inventory; }

    int coins() const override { return _coins; }
    // Carried coins never exceed 999; there is no lower bound.
    void coins(int value) override { _coins = value < maxCoins ? value : maxCoins; }
    engine::Vector2 MovementDirection() const override { return movementDirection; }
    void MovementDirection(engine::Vector2 value) override { movementDirection = value; }

    // Keyed blockers: a key is held at most once, releasing a key not held does nothing, and the
    // hero is free again when the last key goes.
    void StopPlayerActions(std::string_view id) override;
    void ResumePlayerActions(std::string_view id) override;
    void StopPlayerActions();
    void ResumePlayerActions();
    void forceStopPlayerActions() { StopPlayerActions(); }
    void forceResumePlayerActions() override;
    bool allowOpenUI() const override { return currentPlayerActionsCalls.empty(); }
    bool IsHeld(std::string_view id) const override;

    void SwitchCurActionMap(std::string_view id) override;
    // "Player" or "" (before the first switch): the hero walks and acts.
    std::string GetPlayerInputID() const override { return playerInputID; }
    bool InHeroMap() const override { return playerInputID.empty() || playerInputID == "Player"; }
    // The bag, map, journal and pause inputs: refused in the hero map while a key is held.
    bool MenuInputsPass() const override { return !InHeroMap() || allowOpenUI(); }

    void ResetNpcNameToInteract() override { npcNameToInteract.clear(); }
    void UseRemoteDirection(bool useRemote) override { usingRemoteDirection = useRemote; }
    void GiveCoronyaMirror();
    // Opens the guide's mirror on the save's mirror event when the hero carries the mirror.
    void OpenCoronyaMirror() override;

    // The hero's collider: a trigger while scripted moves walk him through obstacles.
    void DeactivateCollider() override;
    void ActivateCollider() override;

    // Input handlers, bound to the action set by these names. Each acts on the phase its action
    // needs: a press (started), every callback for values, or the release.
    using Callback = engine::InputAction::CallbackContext;
    void Move(const Callback& context);
    // The interact button's handler: arms and sends the press, then arms the release.
    void ActionTry(const Callback& context);
    void ActionTry(bool pressed);
    void Interact(const Callback&) {}
    void Roll(const Callback& context);
    void UseItem(const Callback& context);
    void OpenInventory(const Callback& context);
    void OpenMap(const Callback& context);
    void OpenJournalFromPause(const Callback& context);
    void OpenAlbum(const Callback& context);
    void Pause(const Callback& context);
    void Pause_FromBackButton() override;
    void BackAction(const Callback& context);
    void TakePhoto(const Callback& context);
    void ClosePhoto(const Callback& context);
    void CloseWindow(const Callback& context);
    void ClosePuzzle(const Callback& context);
    void CloseLupa(const Callback& context);
    void Skip(const Callback& context);
    void DevWindow(const Callback& context);
    void DeliverItemToNPC(const Callback& context);
    void ChangeCustomArea(const Callback& context);
    void EnterEditorMode(const Callback& context);
    void HomeDecorMove(const Callback& context) { OnHomeDecorMove.Invoke(context); }
    void HomeDecorInstantiateNewItem(const Callback& context) {
        OnHomeDecorInstantiateNewItem.Invoke(context);
    }
    void HomeDecorEnableGrid(const Callback& context) { OnHomeDecorEnableGrid.Invoke(context); }
    void HomeDecorMoveItemToChest(const Callback& context) { OnHomeDecorMoveItemToChest.Invoke(context); }
    void HomeDecorCloseWindow(const Callback&) { OnHomeDecorCloseWindow.Invoke(); }
    // The player-input component's controls-changed notification, by scheme name.
    void ControlsChanged(std::string_view scheme);
    // Binds every handler above to the player-input component's actions of the same names.
    void BindInputHandlers();

    // Roll from the stored roll direction; refused while canRoll is false.
    void Roll();
    void stopRoll() override;
    void PauseRoll() { canRoll = false; }
    void ResumeRoll() { canRoll = true; }
    // The per-axis dead zone: a component strictly between 0 and deadZone in size counts as 0.
    static engine::Vector2 ApplyDeadZone(engine::Vector2 direction);
    static constexpr float deadZone = 0.4f;

    void UseTool(Enums::TypeOfTool type, const ItemData& item) override;

    // Direct switches: they bypass the blocker keys.
    void DisablePlayerInteraction() override;
    void EnablePlayerInteraction() override;
    void StopInteracting() override;
    void DisablePlayerMovement() override;
    void EnablePlayerMovement() override;
    void DisableAudioListener() override;
    void EnableAudioListener() override;

    void EnableTreeCutting() override;
    void DisableTreeCutting() override;
    void EnablePickaxeSkill() override { EnablePickaxe(1); }
    void EnablePickaxeStrongSkill() override { EnablePickaxe(2); }
    void DisablePickaxeSkill() override;
    void EnableShovel() override;
    void DisableShovel() override;
    void EnableWaterind() override;
    void DisableWatering() override;
    void EnableInstruments() override;
    void DisableInstruments() override;
    void EnableFishing(FishingRod* rod) override;
    void DisableFishing() override;

    // The hero's side of the decoration editor.
    void EnterEditorMode();
    void ActivateEditorMode() override;
    void DeActivateEditorMode() override;
    // Switches between the floor and the wall grid.
    void ChangeEditorPosition();
    // Snaps the hero to the nearest point of the grid in use (the grid's origin when he is off it).
    void SetPlayerGridPosition();
    // The editor's walk: the touched cell nearest to the hero becomes the cell in use.
    void EditorModeMovement();
    void SetCurrentGrid(GridSpace& square);
    void PreviwItem();
    void GetGridAroundObject();
    void CheckAvalibleSpaces();
    bool CheckSpacesXL() const;
    engine::Vector3 GetChildenScale() const;
    // The grid detector met or left a cell.
    void ObjectEditorDetected(engine::Collider2D& other);
    void ObjectEditorDeSelected(engine::Collider2D& other);

    // The head hint bubble.
    void ShowDialog(std::shared_ptr<engine::Sprite> item, bool showTween) override;
    void ShowDialogWithQuantity(std::shared_ptr<engine::Sprite> item, int quantity) override;
    void HideDialog() override;
    void ShowDialogShovel() override { ShowDialog(shovelSprite, true); }
    void ShowDialogUseItem() override { ShowDialog(useItemButtonSprite, true); }
    void ShowItemOnDialog(const ItemData& item) override;
    void ShowTutorialBag() override { canShowTutorialBag = true; }
    void ShowMovementTutorial();
    void HideMovementTutorial();
    void ShakeFullBagDialog() override;
    void ShakeFullBagDialog(std::shared_ptr<engine::Sprite> sprite) override;
    void ShakeDialogMissingItem(std::shared_ptr<engine::Sprite> sprite) override {
        ShakeFullBagDialog(std::move(sprite));
    }
    void ShowCantOpenSpecialObject() override;
    void StartSadAnimation() override;
    void StopSadAnimation();

    // Scripted moves and one-shot animations.
    void SitDown() override;
    void StandUp() override;
    void MoveCharacterToPosition(engine::Vector3 target, float timeToMove) override;
    void MovePlayer();
    void SurpriseAfterSong() override;
    void ShowItemPuzzle(std::shared_ptr<engine::Sprite> sprite) override;
    void GiveEzraStar() override;
    void HideItemPuzzle() override;
    void Celebrate() override { Trigger("victoryTriggered"); }
    void DamageAnimation() override { Trigger("damage"); }
    void Suprise() override { Trigger("surpriseTriggered"); }
    void ActionAnimation() override { Trigger("actionTriggered"); }
    void ThrowItemBagAnimation() override { Trigger("ThrowItemsBag"); }
    void OpenMirrorAnimation() override;
    void CloseMirrorAnimation() override;
    void ResetAnimations() override;
    void ShowPuffParticule() override;
    void StartHomeDecorationTutorial() override;
    void MoveToPositionSpawn() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The faces' reads and writes of the fields above, and the component's own object and place.
    bool GetIsInteracting() const override { return isInteracting; }
    void SetIsInteracting(bool value) override { isInteracting = value; }
    bool GetIsInteractingWithNPC() const override { return isInteractingWithNPC; }
    void SetIsInteractingWithNPC(bool value) override { isInteractingWithNPC = value; }
    bool GetControlsStopped() const override { return controlsStopped; }
    void SetControlsStopped(bool value) override { controlsStopped = value; }
    bool GetCanOpenSpecialObjects() const override { return CanOpenSpecialObjects; }
    void SetCanOpenSpecialObjects(bool value) override { CanOpenSpecialObjects = value; }
    bool GetIsRolling() const override { return isRolling; }
    void SetIsRolling(bool value) override { isRolling = value; }
    float GetNormalSpeed() const override { return normalSpeed; }
    void SetNormalSpeed(float value) override { normalSpeed = value; }
    float GetIniSpeed() const override { return iniSpeed; }
    void SetIniSpeed(float value) override { iniSpeed = value; }
    engine::Event<>& GetOnPlayerStopped() override { return OnPlayerStopped; }
    bool GetUsingRemoteDirection() const override { return usingRemoteDirection; }
    void SetUsingRemoteDirection(bool value) override { usingRemoteDirection = value; }
    engine::PlayerInput* GetPlayerInput() const override { return playerInput.Get(); }
    engine::Object* GetHintObject() const override { return HintObject.Get(); }
    engine::Animator* GetAnimator() const override { return animator.Get(); }
    PlayerRewardController* GetPlayerReward() const override { return playerReward.Get(); }
    QuestRewardSceneContoller* GetQuestSceneController() const override { return questSceneController.Get(); }
    ZadClothing* GetClothingSystem() const override { return clothingSystem.Get(); }
    ::PushSkill* GetPushSkill() const override { return pushSkill.Get(); }
    std::shared_ptr<InventoryItem> GetCurrentSelectedItem() const override { return currentSelectedItem; }
    void SetCurrentSelectedItem(std::shared_ptr<InventoryItem> value) override {
        currentSelectedItem = std::move(value);
    }
    engine::Event<>& GetChangedItemSelected() override { return ChangedItemSelected; }
    std::string& GetNpcNameToInteract() override { return npcNameToInteract; }
    std::shared_ptr<GameData> SharedGameData() const override { return gameData; }
    bool GetInTreasureArea() const override { return inTreasureArea; }
    void SetInTreasureArea(bool value) override { inTreasureArea = value; }
    bool GetInGardeningArea() const override { return inGardeningArea; }
    void SetInGardeningArea(bool value) override { inGardeningArea = value; }
    bool GetInTrashCanArea() const override { return inTrashCanArea; }
    void SetInTrashCanArea(bool value) override { inTrashCanArea = value; }
    engine::Vector2 GetPosTreasureArea() const override { return posTreasureArea; }
    void SetPosTreasureArea(engine::Vector2 value) override { posTreasureArea = value; }
    engine::Vector3 GetSpawnPosition() const override { return spawnPosition; }
    void SetSpawnPosition(engine::Vector3 value) override { spawnPosition = value; }
    engine::Object* GetInteractionCamera() const override { return interactionCamera.Get(); }
    CollisionListener* GetEditorListener() const override { return EditorListener.Get(); }
    engine::Event<>& GetOnUseItemRequested() override { return OnUseItemRequested; }
    engine::Object& GetObject() const override { return engine::Component::GetObject(); }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    void SetEnabled(bool value) override { engine::Component::SetEnabled(value); }

    const std::vector<std::string>& GetCurrentPlayerActionsCalls() const override {
        return currentPlayerActionsCalls;
    }
    ICollector& GetCollector() override { return *this; }
    std::shared_ptr<engine::Sprite> GetMovementButtonSprite() const override { return movementButtonSprite; }
    engine::Event<>& GetOnHomeDecorCloseWindow() override { return OnHomeDecorCloseWindow; }
    engine::Event<const Callback&>& GetOnHomeDecorMove() override { return OnHomeDecorMove; }
    engine::Event<const Callback&>& GetOnHomeDecorInstantiateNewItem() override {
        return OnHomeDecorInstantiateNewItem;
    }
    engine::Event<const Callback&>& GetOnHomeDecorEnableGrid() override { return OnHomeDecorEnableGrid; }
    engine::Event<const Callback&>& GetOnHomeDecorMoveItemToChest() override {
        return OnHomeDecorMoveItemToChest;
    }
    void SetMovement(::Movement* value) override;
    bool GetMovingLikeADev() const override { return movingLikeADev; }
    void SetMovingLikeADev(bool value) override { movingLikeADev = value; }
    bool GetInEditorArea() const override { return inEditorArea; }
    void SetInEditorArea(bool value) override { inEditorArea = value; }
    Grid* GetCurrentGrid() const override;
    void SetCurrentGrid(Grid* grid) override;
    Grid* GetGameGrid() const override;
    void SetGameGrid(Grid* grid) override;
    Grid* GetGameGridWall() const override;
    void SetGameGridWall(Grid* grid) override;
    void SetRoomController(GridsController* room) override;
    void HideFarmingBubbles() override;
    FlashMaterial* GetFlashMaterial() const override { return flashMaterial.Get(); }

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
    // A duplicate hero tells us where it stood (the developer scene jump reads it).
    void OnDuplicateMet(const engine::Object& duplicate) override {
        spawnPosition = duplicate.transform.Position();
    }
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine startDelay();
    engine::Routine GiveMirrorLater();
    InputController* Hub() const;
    void RaiseCloseGlass() const;
    void RaiseSwitched(engine::Event<> InputController::*event) const;
    void MoveHero();
    void EnablePickaxe(int level);
    void Trigger(std::string_view name);
    void PlaySound(std::string_view id) const;
    void SpawnPuff(const std::string& templateName, engine::Vector3 position) const;
    void ReleaseSequenceKeys();

    engine::Routine ItemOnDialog(std::shared_ptr<engine::Sprite> sprite);
    engine::Routine BagTutorial();
    engine::Routine MovementTutorial();
    engine::Routine FullBagHint(std::shared_ptr<engine::Sprite> sprite);
    engine::Routine CantOpenSpecialObject();
    engine::Routine StandUpRoutine();
    engine::Routine MoveToPosition(engine::Vector3 target, float timeToMove);
    engine::Routine MovePlayerRoutine();
    engine::Routine SurpriseRoutine();
    engine::Routine ShowItemRoutine(std::shared_ptr<engine::Sprite> sprite, bool cutInteraction,
                                    float showSeconds);

    static constexpr int maxCoins = 999;
    int _coins = 0;
    engine::Vector2 movementDirection;
    engine::Subscription sceneLoaded; // empties npcNameToInteract after every scene load
    engine::RoutineSlot startup;
    engine::RoutineSlot itemOnDialogRoutine; // the item bubble now showing
    engine::Subscription movementTutorial;   // ActionMovingZad while the movement hint shows
    std::vector<engine::Subscription> inputHandlers;
    engine::Subscription controlsChanged;
    engine::Subscription editorDetected;   // the grid detector's trigger enter
    engine::Subscription editorDeselected; // and exit
    // The hero's own sequences hold him under their keys; those that stop with his object give
    // theirs back in ReleaseSequenceKeys. Sitting ends only by standing up.
    HeroHold sitting{"sitplayercontroller"};
    HeroHold walkingToPosition{"movepositionplayercontroller"};
    HeroHold respawning{"moveplayerplayercontroller"};
    HeroHold surprised{"surprise_playercontroller"};
    HeroHold decorationTutorialHold{"homedecorationtutorial"};
};
