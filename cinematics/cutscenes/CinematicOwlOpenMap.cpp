/*
 * Runs the owl's map lesson in stages. StartCinematic takes the menus and the hero's interaction
 * and sends both walkers off; ZadArrived and OwlArrived are the later entry points, and the second
 * starts the long Explanation routine that speaks, opens the map and cleans up. What the scene has
 * taken is tracked by two flags, two hero holds, heldMap and rememberedSelection, so OnDeactivate
 * can give back what is still out when the object goes inactive partway. After its waits the
 * routine looks its objects up again, because a hub, map or character may be gone by then.
 */
#include "cinematics/cutscenes/CinematicOwlOpenMap.h"
#include "cinematics/records/CinematicRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "screens/map/MapWindowController.h"

namespace {

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    SetShown(object.Get(), shown);
}

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

UIFader* Fader() {
    HubHud* hud = HubHud::Current();
    return hud ? hud->GetFadeInGame() : nullptr;
}

void SetRescuedIndex(int index) {
    if (HubWorld* hub = HubWorld::Current()) hub->SetLastNPCRescuedSaveIndex(index);
}

// The tower marker and Zad's marker of the map.
void MapMarkers(MapWindowController& map, bool shown) {
    if (HubWindows* windows = HubWindows::Current()) SetShown(windows->GetTweenTowerIndicatorMap(), shown);
    if (engine::ui::RectTransform* zad = map.zadPos.Get()) zad->GetObject().SetActive(shown);
}

} // namespace

void CinematicOwlOpenMap::OnStart() {
    if (!CinematicRecords::ShowsAtStart(SaveData::current().CinematicsSavedData, cinematicID))
        GetObject().SetActive(false);
}

void CinematicOwlOpenMap::StartCinematic() {
    if (IsRunning()) return;
    Menus(false);
    // Remembers that the menus are owed back; the end of Explanation or OnDeactivate pays this
    // once and clears it.
    menusTaken = true;
    SetShown(focusCamera, true);
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetEnabled(false);
        hero->DisablePlayerInteraction();
        interactionTaken = true;
    }
    if (WayPoint* path = zadPath.Get()) {
        // The path gets the hero's mover as its target before it is followed, so that it is Zad
        // who walks it.
        if (HeroBody* body = HeroBody::Current())
            if (Movement* mover = body->Movement()) path->SetTarget(*mover);
        path->FollowPath();
    }
    engine::Log::Info("Owl map: Earl comes to explain the map", &GetObject());
    earlMove = StartRoutine(EarlSetsOff());
}

engine::Routine CinematicOwlOpenMap::EarlSetsOff() {
    // Earl has to be active before he can walk; the path starts 0.1 s later, and the trigger
    // object goes off last.
    if (NPCMainController* earl = earlNpcController.Get()) earl->GetObject().SetActive(true);
    co_await engine::WaitForSeconds{0.1f};
    if (NavigationWaypoint* way = earlWaypoint.Get()) way->FollowPath();
    SetShown(triggerObject, false);
}

void CinematicOwlOpenMap::ZadArrived() {
    // The hold is in place before the control component is enabled again, so control does not come
    // back unheld between the walk and the talk. Interaction stays disabled until Explanation
    // ends.
    walkHold.Hold();
    if (HeroBody* body = HeroBody::Current())
        if (Movement* mover = body->Movement()) mover->ExternalChangeDirection(Enums::Direction::Left);
    if (HeroControl* hero = HeroControl::Current()) {
        hero->SetEnabled(true);
        hero->DisablePlayerInteraction();
    }
}

void CinematicOwlOpenMap::OwlArrived() {
    // A second arrival during the explanation is ignored, so the lines and the map run once.
    if (sequence.IsRunning()) return;
    sequence = StartRoutine(Explanation());
}

engine::Routine CinematicOwlOpenMap::EarlSays(std::string_view key) {
    // The key is copied into a line that lives in the routine's frame, so it outlasts the wait for
    // the player's press.
    const ScriptLine line{earlHeadSprite, SpeakerId, std::string(key)};
    co_await lines.Polled(line, LineBefore);
    lines.Close();
    co_await engine::WaitForSeconds{CinematicLines::AfterConfirmedSeconds};
}

engine::Routine CinematicOwlOpenMap::Explanation() {
    // Kept as a reference because the event system is switched off while the map opens, and the
    // same one must be switched on again later.
    rememberedSelection = engine::Ref<engine::ui::EventSystem>(engine::ui::EventSystem::Current());
    if (NPCMainController* earl = earlNpcController.Get())
        if (NPC_Animation* anim = earl->Anim()) {
            anim->ChangeFacingDirection(engine::Vector2::Down());
            anim->ChangeFacingDirection(engine::Vector2::Right());
        }
    co_await engine::WaitForSeconds{0.6f};

    // The new hold is taken before the old one is dropped, so the hero is held without a gap. From
    // here IsRunning rests on the sequence alone.
    speakHold.Hold();
    walkHold.Release();
    if (NPCMainController* earl = earlNpcController.Get())
        if (NPC_Animation* anim = earl->Anim()) anim->StartActivity(0);
    for (const char* key : {"Earl_MapExplanation_01", "Earl_MapExplanation_02", "Earl_MapExplanation_03",
                            "Earl_MapExplanation_04", "Earl_MapExplanation_05"})
        co_await EarlSays(key);

    if (NPCMainController* earl = earlNpcController.Get())
        if (NPC_Animation* anim = earl->Anim()) anim->StopActivity();
    // Set before the map opens and put back to 0 once the markers have been shown.
    SetRescuedIndex(FreedFloorIndex);
    HubWindows* windows = HubWindows::Current();
    MapWindowController* map = windows ? windows->GetMapController() : nullptr;
    if (map) {
        // Marks the map as taken: GiveMapBack and OnDeactivate reach it only through this
        // reference. With no map, the steps on it are skipped and the scene still runs to its end.
        heldMap = engine::Ref<MapWindowController>(map);
        SetShown(map->buttonExit, false);
        SetShown(map->buttonExitFullMap, false);
        // The menus are hidden meanwhile; the map opens for a sequence all the same.
        map->isInCinematic = true;
        map->OpenWindow();
        map->canCloseWindow = false;
        MapMarkers(*map, false);
        if (engine::ui::EventSystem* system = rememberedSelection.Get()) {
            // The village button is selected while the system is still on; the system then stays
            // off for the first quarter of mapRoutineDuration.
            system->SetSelectedGameObject(map->buttonVillageSelect.Get());
            system->SetEnabled(false);
        }
    }
    engine::Log::Info("Owl map: the map opens", &GetObject());
    // With the default duration of 8 this waits 2 s, and each matching villager below adds 2 s
    // before its marker and 4 s after it. Three freed villagers therefore take 2 + 18 = 20 s.
    co_await engine::WaitForSeconds{mapRoutineDuration * 0.25f};

    if (engine::ui::EventSystem* system = rememberedSelection.Get()) {
        system->SetEnabled(true);
        engine::ui::EventSystem::SetCurrent(system);
    }
    // The map is looked up again after the wait. Every village marker is hidden first, so that the
    // loop can bring back the freed ones one at a time.
    if ((map = heldMap.Get())) {
        map->ShowVillage();
        for (const NPCMapSettings& villager : map->npcVillage)
            SetShown(villager.mapImage, false);
    }
    // The count is fixed here, but the loop waits inside, so the map and the list's size are
    // checked again before each access.
    const std::size_t count = map ? map->npcVillage.size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        map = heldMap.Get();
        if (!map || index >= map->npcVillage.size()) break;
        // Villagers of other floors are passed over without a wait, and their markers stay hidden
        // for the rest of the loop.
        if (map->npcVillage[index].towerIndexQuest != FreedFloorIndex) continue;
        co_await engine::WaitForSeconds{mapRoutineDuration * 0.25f};
        if ((map = heldMap.Get()) && index < map->npcVillage.size()) {
            SetShown(map->npcVillage[index].mapImage, true);
            engine::Log::Info("Owl map: a freed villager's marker shows", &GetObject());
        }
        co_await engine::WaitForSeconds{mapRoutineDuration * 0.5f};
    }

    SetRescuedIndex(0);
    // heldMap is cleared only after the map has been given back and closed; once it is empty,
    // OnDeactivate does not repeat that work.
    GiveMapBack();
    if (MapWindowController* shown = heldMap.Get()) shown->CloseWindow();
    heldMap = {};
    SetShown(focusCamera, false);
    if (UIFader* fader = Fader()) fader->FadeIn();
    // The second gives the fade time to cover the screen, so Earl does not vanish in plain view.
    co_await engine::WaitForSeconds{1.0f};

    if (NPCMainController* earl = earlNpcController.Get()) earl->GetObject().SetActive(false);
    if (UIFader* fader = Fader()) fader->FadeOut();
    co_await engine::WaitForSeconds{1.0f};

    speakHold.Release();
    // The routine marks the record only here, so a scene cut short earlier is not marked by it and
    // can show again.
    UpdateCinematicSeenSaveData();
    if (HeroControl* hero = HeroControl::Current()) hero->EnablePlayerInteraction();
    interactionTaken = false;
    if (menusTaken) Menus(true);
    menusTaken = false;
    engine::Log::Info("Owl map: Earl is gone", &GetObject());
}

// Shared by the normal end and OnDeactivate. It leaves heldMap set, since both callers still need
// it to close the window, but clears rememberedSelection, so a second call leaves the event system
// alone. The selection comes back even when the map is gone.
void CinematicOwlOpenMap::GiveMapBack() {
    if (MapWindowController* map = heldMap.Get()) {
        map->canCloseWindow = true;
        map->ReturnToFullMap();
        MapMarkers(*map, true);
        SetShown(map->buttonExitFullMap, true);
        SetShown(map->buttonExit, true);
        map->isInCinematic = false;
    }
    if (engine::ui::EventSystem* system = rememberedSelection.Get()) system->SetEnabled(true);
    rememberedSelection = {};
}

void CinematicOwlOpenMap::UpdateCinematicSeenSaveData() {
    CinematicRecords::MarkFirstDone(SaveData::current().CinematicsSavedData, cinematicID);
}

void CinematicOwlOpenMap::OnDeactivate() {
    // Left before the end (a scene change): the map, the hero and the menus must not stay taken.
    const bool cutShort = sequence.IsRunning() || walkHold.IsHeld();
    // The cutShort value has to be read before these stops and the releases below, which end the
    // very states it tests.
    sequence.Stop();
    earlMove.Stop();
    lines.Abandon();
    if (heldMap.Get()) {
        GiveMapBack();
        if (MapWindowController* shown = heldMap.Get()) shown->CloseWindow();
        heldMap = {};
        SetRescuedIndex(0);
    }
    walkHold.Release();
    speakHold.Release();
    // The interactionTaken flag covers the walk, when no hold is taken and no sequence runs yet.
    // If the object goes inactive while Zad is still walking, cutShort is false, yet the hero's
    // control was disabled and must come back.
    if (cutShort || interactionTaken)
        if (HeroControl* hero = HeroControl::Current()) {
            hero->SetEnabled(true);
            hero->EnablePlayerInteraction();
        }
    interactionTaken = false;
    if (menusTaken) Menus(true);
    menusTaken = false;
}
