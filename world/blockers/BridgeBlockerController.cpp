/*
 * Swaps a broken bridge for a finished one, either directly from the save or through a timed
 * scene. Activation subscribes to the hub's bridge event, and start-up sets the unbuilt look
 * before the saved flag may replace it. The event starts a routine that holds the hero and covers
 * the screen. Deactivation ends the subscription, the routine and whatever the scene still holds.
 */
#include "world/blockers/BridgeBlockerController.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

void BridgeBlockerController::OnActivate() {
    if (HubStory* hub = HubStory::Current())
        bridgeCrafted = hub->GetBuildForestBridge().Subscribe([this] { BuildBridge(); });
}

void BridgeBlockerController::OnStart() {
    SetShown(bridgeGraphicObject, false);
    SetShown(colliderObject, true);
    if (SaveData::current().BeaverForestBridgeBuilt) AlreadyBuilt();
}

void BridgeBlockerController::OnDeactivate() {
    bridgeCrafted.Release();
    // Stopped before the release below, so the routine cannot take anything again after it has
    // been given back.
    building.Stop();
    scene.ReleaseAll();
}

void BridgeBlockerController::AlreadyBuilt() {
    SetShown(bridgeGraphicObject, true);
    SetShown(brokenBridgeObject, false);
    SetShown(colliderObject, false);
    SetShown(craftUtility, false);
}

void BridgeBlockerController::BuildBridge() {
    // The crafting raises the event before it marks the bridge built, so a set flag means built before.
    if (SaveData::current().BeaverForestBridgeBuilt || building.IsRunning()) return;
    building = StartRoutine(BuildBridgeRoutine());
}

engine::Routine BridgeBlockerController::BuildBridgeRoutine() {
    scene.HoldHero();
    scene.Cover();
    co_await engine::WaitForSeconds{1.5f};
    // The swap happens 1.5 seconds in, under the cover, and the screen stays covered for one more
    // second.
    AlreadyBuilt();
    co_await engine::WaitForSeconds{0.5f};
    co_await engine::WaitForSeconds{0.5f};
    scene.Uncover();
    co_await engine::WaitForSeconds{1.0f};
    SetShown(craftSpaceObject, false);
    if (NPCMainController* beaver = beaverController.Get())
        if (NPC_Behaviours* schedule = beaver->behaviours.Get()) schedule->ChangeBehaviourSet(1, false);
    SetShown(npcInteractionSourece, true);
    scene.ReleaseHero();
}
