/*
 * Plays the walk to the blocker door and gives control back at its end. The hub's StatueExploded
 * event starts RunCutScene, which takes control from the hero, sends him along the path and starts
 * OpenDoorRoutine beside the walk. The path's finish event then leads to ZadArrivedToPos, which
 * frees him and activates the gate. isOnRoutine ties these together: it marks a walk as begun, and
 * OnDestroy uses it to decide whether menus and control must be given back.
 */
#include "tower/blockers/HubToBlockerRoomCutscene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blockers/BlockerDoorRules.h"
#include "tower/blocks/Door.h"
#include "tower/hub/TowerHubController.h"
#include "world/gates/Gate.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

void SetHeroFree(bool free) {
    HeroControl* hero = HeroControl::Current();
    if (!hero) return;
    hero->SetEnabled(free);
    if (PlayerInteraction* interaction = HeroBody::Current()->Interaction()) interaction->SetEnabled(free);
}

} // namespace

void HubToBlockerRoomCutscene::OnStart() {
    if (WayPoint* path = zadPath.Get())
        arrived = path->WayPointFinished.Subscribe([this] { ZadArrivedToPos(); });
}

void HubToBlockerRoomCutscene::OnDestroy() {
    exploded.Release();
    arrived.Release();
    if (isOnRoutine) {
        // Left mid-walk (or through the gate at its end): the menus come back, and so does the hero.
        GiveBackMenus();
        SetHeroFree(true);
    }
}

void HubToBlockerRoomCutscene::SuscribeToTriggerEvent() {
    TowerHubController* hub = towerController.Get();
    // Without a hub the method leaves early, so the flag is set only along with a subscription.
    if (!hub) return;
    exploded = hub->StatueExploded.Subscribe([this] { RunCutScene(); });
    isCutsceneSuscribed = true;
}

void HubToBlockerRoomCutscene::Unsuscribe() {
    exploded.Release();
    isCutsceneSuscribed = false;
}

void HubToBlockerRoomCutscene::RunCutScene() {
    for (const auto& object : objectstoDisableWhileCutscene)
        SetActive(object, false);
    // A door wait left from an earlier run must not go off during this one.
    doorRoutine.Stop();
    HeroBody* hero = HeroBody::Current();
    WayPoint* path = zadPath.Get();
    if (!hero || !path || !hero->Movement()) {
        engine::Log::Warning("HubToBlockerRoomCutscene: no hero or no path for the walk", &GetObject());
        // No walk will start, so the objects hidden above are shown again; the hero's control has
        // not been taken yet.
        for (const auto& object : objectstoDisableWhileCutscene)
            SetActive(object, true);
        return;
    }
    if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(false);
    path->SetTarget(*hero->Movement());
    HeroControl::Current()->SetEnabled(false);
    // Set before FollowPath, since ZadArrivedToPos ignores an arrival while this is false.
    isOnRoutine = true;
    if (HubHud* game = HubHud::Current()) {
        game->DeactivatePauseWindowAndBag();
        game->DeactivateJournal();
    }
    engine::Log::Info("Blocker door: the walk to it starts");
    path->ResetPath();
    path->FollowPath();
    SetActive(focusCamera, true);
    doorRoutine = StartRoutine(OpenDoorRoutine());
}

engine::Routine HubToBlockerRoomCutscene::OpenDoorRoutine() {
    // The wait runs during the walk, not after it: the door is opened and saved half a second in,
    // so leaving later but before the arrival still keeps it open in the record.
    co_await engine::WaitForSeconds{DoorOpensAfter};
    if (Door* door = doorData.Get()) door->Open();
    SetActive(upGateToBlock, false);
    SaveBlockerRoomStatus();
}

void HubToBlockerRoomCutscene::SaveBlockerRoomStatus() {
    HubWorld* game = HubWorld::Current();
    if (!game) return;
    if (BlockerDoorRules::MarkOpen(SaveData::current().blockerHubDoorsSaveData, game->GetRoomSaveIndex()))
        engine::Log::Info("Blocker door of floor " + std::to_string(game->GetRoomSaveIndex()) + " open");
}

void HubToBlockerRoomCutscene::ZadArrivedToPos() {
    if (!isOnRoutine) return; // the path also walks for nobody else, but only this walk ends here
    // isOnRoutine is not cleared here, so OnDestroy still gives back the menus, which this method
    // leaves off.
    SetHeroFree(true);
    for (const auto& object : objectstoDisableWhileCutscene)
        SetActive(object, true);
    SetActive(focusCamera, false);
    engine::Log::Info("Blocker door: the hero reached it");
    // The gate comes last, when the hero is free and the hidden objects are back.
    if (Gate* gate = gateToActivate.Get()) gate->ActivateGate();
}

void HubToBlockerRoomCutscene::GiveBackMenus() {
    if (HubHud* game = HubHud::Current()) {
        game->ActivatePauseWindowAndBag();
        game->ActivateJournal();
    }
}
