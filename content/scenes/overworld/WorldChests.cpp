/*
 * Builds the overworld's one-time finds: a chest that hands over its item when used, and a pouch
 * of coins picked up from the ground. The caller's id names the scene object and is also given to
 * the component that records the find, so it must differ from find to find. The chest is assembled
 * while inactive and switched on last, whereas the pouch is paired with a second object that holds
 * its record. Listeners keep handles and test them before each call, so a target that is gone is
 * passed over.
 */
#include "content/scenes/overworld/WorldChests.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ChestArt.h"
#include "content/data/Items.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "items/chests/ChestGiveItem.h"
#include "items/chests/CollectibleOnMap.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include <memory>
#include <string>

namespace content {

namespace {

// Closed until either trigger: "OpenChest" as it opens, "alreadyOpenChest" on a visit after.
std::shared_ptr<engine::AnimatorController> ChestLooks() {
    auto looks = std::make_shared<engine::AnimatorController>();
    looks->name = "RewardChest";
    looks->AddParameter(std::string(ChestGiveItem::OpenChestAnim), engine::AnimatorParameterType::Trigger);
    looks->AddParameter(std::string(ChestGiveItem::alreadyOpenedChest),
                        engine::AnimatorParameterType::Trigger);
    looks->AddState("Closed", 1.0f, true).sprites = {
        engine::SpriteTrack::Evenly({art::Art(art::RewardChestClosedArt)})};
    looks->AddState("Open", 1.0f, true).sprites = {
        engine::SpriteTrack::Evenly({art::Art(art::RewardChestOpenArt)})};
    // Both triggers lead from any state to the same open picture, so a chest opened now and one
    // opened on an earlier visit end up looking alike.
    for (std::string_view trigger : {ChestGiveItem::OpenChestAnim, ChestGiveItem::alreadyOpenedChest})
        looks->AddAnyStateTransition("Open").conditions.push_back(
            {std::string(trigger), engine::AnimatorConditionMode::If, 0.0f});
    looks->defaultState = "Closed";
    return looks;
}

} // namespace

void AddRewardChest(engine::Scene& scene, const char* id, engine::Vector3 at, int rewardItemId,
                    int quantity) {
    engine::Object& root = scene.CreateObject(id);
    root.transform.SetPosition(at);
    root.SetActive(false); // the fields are set before its start reads the save
    AddLook(root, art::RewardChestClosedArt, 0.1f);
    engine::Animator& animator = root.AddComponent<engine::Animator>();
    animator.controller = ChestLooks();
    engine::BoxCollider2D& foot = root.AddComponent<engine::BoxCollider2D>();
    // With the offset the solid box covers only the chest's base, from 0.1 below its position to
    // 0.4 above, and the hero can pass close behind the lid.
    foot.size = {1.5f, 0.5f};
    foot.offset = {0.0f, 0.15f};
    ChestGiveItem& chest = root.AddComponent<ChestGiveItem>();
    chest.ID = id;
    chest.rewardItem = FindItem(rewardItemId);
    chest.rewardItemQuantity = quantity;
    chest.anim = engine::Ref<engine::Animator>(&animator);
    // The area that takes the interaction is a child of its own, larger than the solid foot (1.8
    // by 1.0 against 1.5 by 0.5), so it can be reached from outside the foot.
    engine::Object& point = root.CreateChild("InteractionPoint");
    const engine::Ref<ChestGiveItem> chestRef(&chest);
    AddInteractable(point, {1.8f, 1.0f}).InteractionReceived.AddListener([chestRef] {
        if (ChestGiveItem* shown = chestRef.Get()) shown->OpenChest();
    });
    chest.interactionSourceObject = engine::Ref<engine::Object>(&point);
    root.SetActive(true);
}

void AddCoinPouch(engine::Scene& scene, const char* id, engine::Vector3 at, int coins) {
    ItemSource& pouch = AddWorldPickup(scene, id, ItemSource::CoinsId, coins, at);
    pouch.isItQuestItem = true; // found once, never a dropped item that expires
    AddLook(pouch.GetObject(), art::CoinPouchArt, 0.1f);
    // The record sits on a separate object, "ForestCoinPouchRecord" for the forest pouch, so
    // switching the pouch off does not switch the record off with it.
    engine::Object& holder = scene.CreateObject(std::string(id) + "Record");
    CollectibleOnMap& collectible = holder.AddComponent<CollectibleOnMap>();
    collectible.id = id;
    collectible.itemToCollect = engine::Ref<engine::Object>(&pouch.GetObject());
    const engine::Ref<CollectibleOnMap> collectibleRef(&collectible);
    pouch.ItemCollected.AddListener([collectibleRef] {
        if (CollectibleOnMap* shown = collectibleRef.Get()) shown->ItemCollected();
    });
}

void AddForestChests(engine::Scene& scene) {
    // The last two arguments are the item id and the quantity, so this chest holds two of item 4.
    AddRewardChest(scene, ForestChestId, {-4.6f, -26.9f, 0.0f}, 4, 2);
    AddCoinPouch(scene, ForestPouchId, {-5.8f, -28.6f, 0.0f}, 25);
}

} // namespace content
