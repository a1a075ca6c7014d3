/*
 * Gives game code an abstract view of the hero, so callers reach his parts, bag, tools and
 * animations without including PlayerController. A caller gets the face from the slot's Current(),
 * from Of() for a hero it holds, or from On() for an object, and has to check the result for null.
 * Apart from the destructor and the statics, the methods are pure virtual, so a new one must be
 * defined in the hero and in each concrete test face.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "foundation/faces/FaceSlot.h"
#include <memory>
#include <string>

namespace engine {
class Animator;
class Object;
class Sprite;
class Transform;
} // namespace engine
// Names are enough here because these types appear only as pointers, references or shared_ptr; a
// source that calls into one includes its header itself.
class CollisionListener;
class ICollector;
class InstrumentSkill;
class CutingTreesSkill;
class FishingRod;
class FishingSkill;
class GameData;
class PhotoCameraSkill;
class InventoryItem;
class ItemData;
class ItemsInventory;
class Movement;
class PickaxeSkill;
class PlayerInteraction;
class PlayerRewardController;
class PushSkill;
class QuestRewardSceneContoller;
class ShovelSkill;
class StatusEffects;
class WateringCanSkill;
class ZadClothing;
class Grid;
class GridsController;
class PlayerController;
class FlashMaterial;

// The hero's body as the game code reaches it: his object and parts, his bag and coins, his tools
// and his one-shot animations.
// The hero (PlayerController) is the game's own; tests install their own through the slot.
class HeroBody : public FaceSlot<HeroBody, PlayerController> {
public:
    // Destroying a face does not clear the slot, so a test calls Install(nullptr) before its own
    // face goes away.
    virtual ~HeroBody() = default;

    // The face of the hero on `object`; null when he is not on it.
    static HeroBody* On(engine::Object& object);

    // The spawn mark a hero carries while no scene has placed him.
    static constexpr engine::Vector3 noSpawnPosition{1000000.0f, 100000.0f, 100000.0f};

    // A reference cannot say "none", so an implementation must have a real object to return;
    // GroundShadow and the other pointer getters can return null.
    virtual engine::Object& GetObject() const = 0;
    virtual engine::Transform& GetTransform() const = 0;
    virtual engine::Transform& Center() const = 0;
    virtual engine::Transform& Body() const = 0;
    virtual engine::Transform& RightHand() const = 0;
    virtual engine::Object* GroundShadow() const = 0;
    // The leading :: is needed: inside the class, Movement names this method and hides the type.
    // The same holds for StatusEffects and the skills whose getter shares the type's name.
    virtual ::Movement* Movement() const = 0;
    virtual ::StatusEffects* StatusEffects() const = 0;
    virtual PlayerInteraction* Interaction() const = 0;
    // The raw pointer does not keep the bag alive. Code that must hold on to it takes
    // SharedInventory, whose shared_ptr does.
    virtual ItemsInventory* GetInventory() = 0;
    virtual int coins() const = 0;
    // There is no add or spend call, so a change is a read and then a write: to take 20 from 50
    // coins, pass 30. Check the balance first, as the int type allows negative values.
    virtual void coins(int value) = 0;
    virtual ::CutingTreesSkill* CutingTreesSkill() const = 0;
    virtual ::PickaxeSkill* PickaxeSkill() const = 0;
    virtual ::ShovelSkill* ShovelSkill() const = 0;
    virtual ::WateringCanSkill* WateringCanSkill() const = 0;
    virtual void EnableTreeCutting() = 0;
    virtual void DisableTreeCutting() = 0;
    virtual void EnablePickaxeSkill() = 0;
    virtual void EnablePickaxeStrongSkill() = 0;
    // The single way out for both EnablePickaxeSkill and EnablePickaxeStrongSkill.
    virtual void DisablePickaxeSkill() = 0;
    virtual void EnableShovel() = 0;
    virtual void DisableShovel() = 0;
    virtual void EnableWaterind() = 0;
    virtual void DisableWatering() = 0;
    virtual void SitDown() = 0;
    virtual void StandUp() = 0;
    // Returns void and not a Routine, so the caller gets nothing to wait on for the arrival.
    virtual void MoveCharacterToPosition(engine::Vector3 target, float timeToMove) = 0;
    virtual void Celebrate() = 0;
    virtual void Suprise() = 0;
    virtual void ActionAnimation() = 0;
    virtual void ThrowItemBagAnimation() = 0;
    virtual void OpenMirrorAnimation() = 0;
    virtual void CloseMirrorAnimation() = 0;
    virtual void StartSadAnimation() = 0;
    virtual void ResetAnimations() = 0;
    virtual void ShowPuffParticule() = 0;
    virtual std::shared_ptr<ItemsInventory> SharedInventory() const = 0;
    virtual engine::Animator* GetAnimator() const = 0;
    virtual PlayerRewardController* GetPlayerReward() const = 0;
    virtual QuestRewardSceneContoller* GetQuestSceneController() const = 0;
    virtual ZadClothing* GetClothingSystem() const = 0;
    virtual ::PushSkill* GetPushSkill() const = 0;
    virtual std::shared_ptr<InventoryItem> GetCurrentSelectedItem() const = 0;
    virtual void SetCurrentSelectedItem(std::shared_ptr<InventoryItem> value) = 0;
    // The event carries no item, so a listener reads GetCurrentSelectedItem itself and handles an
    // empty pointer.
    virtual engine::Event<>& GetChangedItemSelected() = 0;
    virtual ::PhotoCameraSkill* PhotoSkill() const = 0;
    virtual void ShowItemPuzzle(std::shared_ptr<engine::Sprite> sprite) = 0;
    virtual void GiveEzraStar() = 0;
    virtual void HideItemPuzzle() = 0;
    virtual void StartHomeDecorationTutorial() = 0;
    virtual void ResetNpcNameToInteract() = 0;
    // A mutable reference from a const method: writing through it changes the hero's own string.
    // Copy the text if it must outlast ResetNpcNameToInteract.
    virtual std::string& GetNpcNameToInteract() = 0;
    virtual std::shared_ptr<GameData> SharedGameData() const = 0;
    virtual bool GetInTreasureArea() const = 0;
    virtual void SetInTreasureArea(bool value) = 0;
    virtual bool GetInGardeningArea() const = 0;
    virtual void SetInGardeningArea(bool value) = 0;
    virtual bool GetInTrashCanArea() const = 0;
    virtual void SetInTrashCanArea(bool value) = 0;
    // A Vector2 has no empty value, so the position cannot tell whether he is in the area; ask
    // GetInTreasureArea for that.
    virtual engine::Vector2 GetPosTreasureArea() const = 0;
    virtual void SetPosTreasureArea(engine::Vector2 value) = 0;
    // Compare with noSpawnPosition before using this as a place: that value is a mark for "not
    // placed", not a spot in a scene.
    virtual engine::Vector3 GetSpawnPosition() const = 0;
    virtual void SetSpawnPosition(engine::Vector3 value) = 0;
    virtual engine::Object* GetInteractionCamera() const = 0;
    virtual CollisionListener* GetEditorListener() const = 0;
    virtual engine::Event<>& GetOnUseItemRequested() = 0;
    virtual ::FishingSkill* FishingSkill() const = 0;
    virtual void OpenCoronyaMirror() = 0;
    virtual void UseTool(Enums::TypeOfTool type, const ItemData& item) = 0;
    virtual ICollector& GetCollector() = 0;
    virtual void SetMovement(::Movement* value) = 0;
    virtual void MoveToPositionSpawn() = 0;
    virtual bool GetMovingLikeADev() const = 0;
    virtual void SetMovingLikeADev(bool value) = 0;
    // The instrument a played song puts in his hands, and the camera that frames him playing.
    virtual ::InstrumentSkill* IstrumentSkill() const = 0;
    virtual engine::Object* CameraInstrumnet() const = 0;
    virtual void EnableInstruments() = 0;
    virtual void DisableInstruments() = 0;
    virtual void SurpriseAfterSong() = 0;
    virtual void EnableFishing(::FishingRod* rod) = 0;
    virtual void DisableFishing() = 0;
    // The older square grids of the room he stands in, and his editor mode on them.
    virtual bool GetInEditorArea() const = 0;
    virtual void SetInEditorArea(bool value) = 0;
    virtual Grid* GetCurrentGrid() const = 0;
    // The grid setters take plain pointers that keep nothing alive, so a grid destroyed with its
    // room must not stay set here.
    virtual void SetCurrentGrid(Grid* grid) = 0;
    virtual Grid* GetGameGrid() const = 0;
    virtual void SetGameGrid(Grid* grid) = 0;
    virtual Grid* GetGameGridWall() const = 0;
    virtual void SetGameGridWall(Grid* grid) = 0;
    virtual void SetRoomController(GridsController* room) = 0;
    virtual void ActivateEditorMode() = 0;
    virtual void DeActivateEditorMode() = 0;
    virtual void HideFarmingBubbles() = 0;
    // The hurt pose and the hit flash of the boss fights.
    virtual void DamageAnimation() = 0;
    virtual FlashMaterial* GetFlashMaterial() const = 0;
};

// Stops callers from instantiating Current() and Of() here, where PlayerController is incomplete
// and neither Instance() nor the conversion to HeroBody would compile. One of the hero's sources
// must hold the matching explicit instantiation, or the calls fail to link.
extern template class FaceSlot<HeroBody, PlayerController>;
