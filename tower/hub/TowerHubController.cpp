#include "tower/hub/TowerHubController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/FadeRendererUtil.h"
#include "foundation/util/SpriteNumber.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/interaction/PlayerInteraction.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/PedestalTicketController.h"
#include "tower/hub/TowerHeartsDoorContoller.h"
#include "tower/hub/TowerHubRules.h"
#include "world/gates/Gate.h"
#include <algorithm>
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

template <class T> const T* At(const std::vector<T>& table, TowerData::Stages stage) {
    const auto i = static_cast<std::size_t>(stage);
    return i < table.size() ? &table[i] : nullptr;
}

void SetSprite(const engine::Ref<engine::SpriteRenderer>& renderer,
               const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::SpriteRenderer* r = renderer.Get())
        if (sprite) r->sprite = sprite;
}

template <class T>
void SetSprite(const engine::Ref<engine::SpriteRenderer>& renderer,
               const std::vector<std::shared_ptr<engine::Sprite>>& table, T stage) {
    if (const auto* sprite = At(table, stage)) SetSprite(renderer, *sprite);
}

void SetAlpha(const engine::Ref<engine::SpriteRenderer>& renderer, float alpha) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->color.a = alpha;
}

bool IsHero(const engine::Collider2D& other) {
    return other.GetObject().tag == "Player";
}

UIFader* FaderOf(const engine::Ref<UIFader>& own) {
    if (UIFader* fader = own.Get()) return fader;
    if (HubHud* hub = HubHud::Current()) return hub->GetFadeInGame();
    return nullptr;
}

void PlaySound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(std::string(id));
}

} // namespace

void TowerHubController::OnStart() {
    if (!TowerStrcuture) {
        engine::Log::Error("TowerHubController " + GetObject().name +
                               " has no TowerStrcuture: the hub shows no floor",
                           &GetObject());
        return;
    }
    if (HubHud* hub = HubHud::Current()) {
        // A room's name banner still playing as the hero comes back does not hang over the hub.
        if (PuzzleNameDisplayController* banner = HubWindows::Current()->GetPuzzleNameDisplayController())
            banner->StopName();
        hub->TurnFogOff();
    }
    if (CollisionListener* up = goUpListener.Get()) {
        goUp = up->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GoUpTriggerEnter(other); });
        up->SetAsTrigger(true);
    }
    if (CollisionListener* down = goDownListener.Get()) {
        goDown =
            down->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GoDownTriggerEnter(other); });
        down->SetAsTrigger(true);
    }
    startRoutine = StartRoutine(StartSequence());
}

void TowerHubController::OnDestroy() {
    SetFade(1.0f);
    if (FadeRendererUtil* fader = shadowFader.Get()) fader->PopIn();
    goUp.Release();
    goDown.Release();
    useItem.Release();
}

engine::Routine TowerHubController::StartSequence() {
    co_await engine::WaitForSeconds{0.1f};
    StartingSetUp();
}

void TowerHubController::StartingSetUp() {
    if (!TowerStrcuture) return;
    if (HubWorld* hub = HubWorld::Current()) HubIndex = hub->GetRoomSaveIndex();
    SetUpRoom();
    SetUPSave();
    if (TowerHeartsDoorContoller* doors = heartDoors.Get())
        IsItHeartDoor = doors->SetUpElements(HubIndex, OpenHeartDoor);
    ApplyWayUp();
    engine::Log::Info("Tower hub: floor " + std::to_string(HubIndex) + " set up (position " +
                      std::to_string(CurrentIndex) + ")");
    OnChangedHUBIndex.Invoke();
    OnFloorUpdatedEvent.Invoke();
}

void TowerHubController::ApplyWayUp() {
    const bool wayUp = TowerHubRules::HasWayUp(HubIndex);
    if (!wayUp) {
        SetActive(NextRoomGate, false);
        SetActive(FinalGate, false);
    }
    if (CollisionListener* up = goUpListener.Get()) up->GetObject().SetActive(wayUp);
}

void TowerHubController::SetUpRoom() {
    const int position = TowerStrcuture->PositionOf(HubIndex);
    if (position >= 0) {
        const TowerData::RoomData& room = *TowerStrcuture->RoomAt(position);
        CurrentIndex = position;
        if (SpriteNumber* number = roomTextPedestal.Get()) number->SetNumber(position + 1);
        const TowerData::Stages s = room.stage;
        SetSprite(carpet, carpetArray, s);
        SetSprite(pedestal, pedestalArray, s);
        SetSprite(ticketPedestal, ticketPedestalArray, s);
        SetSprite(rock1, rock1Array, s);
        if (const auto* c = At(colorWallsTiles, s))
            if (engine::Tilemap* walls = wallsTiles.Get()) walls->color = *c;
        if (const auto* c = At(colorCornersTiles, s))
            if (engine::Tilemap* corners = cornersTiles.Get()) corners->color = *c;
        if (const auto* c = At(colorCloseDoors, s))
            for (const auto& door : objsCloseDoor)
                if (engine::SpriteRenderer* r = door.Get()) r->color = *c;
        if (engine::Tilemap* ground = floorTiles.Get()) ground->color = room.floorColor;
        for (const auto& door : Door_HeartDoor)
            if (engine::SpriteRenderer* r = door.Get()) r->color = room.heartDoorColor;
        for (const auto& door : Door_BlockerDoor)
            if (engine::SpriteRenderer* r = door.Get()) r->color = room.blockerRoomDoorColor;
        SetSprite(Statue_A, room.Statue_A);
        SetSprite(Statue_B, room.Statue_B);
        SetSprite(Statue_C, room.Statue_C);
        SetSprite(Statue_D, room.Statue_D);
        SetSprite(Statue_D_Complete, room.Statue_C);
        SetSprite(Door_Complete, room.Door_Complete);
        SetSprite(Door_Top, room.Door_Top);
        SetSprite(Door_Left, room.Door_Left);
        SetSprite(Door_Rigth, room.Door_Rigth);
        if (Gate* gate = PuzzleGate.Get()) gate->connectedGate = room.Gate;
        if (room.CompletionItem) {
            SetSprite(activeSprite, room.CompletionItem->sprite);
            SetSprite(inactiveSprite, room.CompletionItem->sprite);
        }
        sceneName = room.SceneName;
    }
    const bool first = CurrentIndex == 0;
    if (CollisionListener* down = goDownListener.Get()) down->GetObject().SetActive(!first);
    if (Gate* back = BackGate.Get()) back->connectedGate = first ? GlassRoom : HubBackRoom;
    if (CollisionListener* up = goUpListener.Get()) up->GetObject().SetActive(true);

    for (const auto& extra : NpcObjects)
        if (engine::Object* o = extra.Get()) engine::Destroy(*o);
    NpcObjects.clear();
    // A floor missing from the list keeps the villager of the last position shown.
    if (const TowerData::RoomData* villagers = TowerStrcuture->RoomAt(CurrentIndex))
        SpawnTrappedVillager(villagers->NPC);
}

void TowerHubController::SpawnTrappedVillager(const std::string& templateName) {
    if (engine::Object* old = NpcObject.Get()) engine::Destroy(*old);
    NpcObject = {};
    engine::Object* spawn = NPCSpanPos.Get();
    if (templateName.empty() || !spawn) return;
    engine::Object* villager = engine::InstantiateAsChild(templateName, spawn->transform);
    if (!villager) {
        engine::Log::Warning("Tower hub: no villager template \"" + templateName + "\" for floor " +
                                 std::to_string(HubIndex),
                             &GetObject());
        return;
    }
    villager->SetActive(false);
    NpcObject = engine::Ref<engine::Object>(villager);
}

void TowerHubController::ShowClosedLook() {
    if (portalMat) portalMat->SetColor("_Color", normalColor);
    SetActive(glowDoorGround, false);
    OpenHeartDoor = false;
    SetAlpha(activeSprite, 0.0f);
    SetActive(StatueAnimated, true);
    SetActive(StaticStatue, false);
    SetActive(masckedStatue, true);
    if (Door* door = roomDoor.Get()) door->CloseImmediately();
    SetActive(NextRoomDoor, true);
}

void TowerHubController::SetUPSave() {
    auto& records = SaveData::current().Dungeonquest;
    if (!TowerQuestRecords::Exists(records, HubIndex)) {
        TowerQuestSaveData record;
        record.ID = HubIndex;
        record.QuestName = "TowerHub";
        records.push_back(record);
    }
    const TowerQuestRecords::HubFloorState state = TowerQuestRecords::HubStateOf(records, HubIndex);
    QuestCompleted = state != TowerQuestRecords::HubFloorState::TicketPedestal;
    StatueExploted = state == TowerQuestRecords::HubFloorState::Completed;
    switch (state) {
    case TowerQuestRecords::HubFloorState::Completed:
        OpenHeartDoor = true;
        if (portalMat) portalMat->SetColor("_Color", completedColor);
        SetActive(glowDoorGround, true);
        SetAlpha(activeSprite, 1.0f);
        SetActive(StatueAnimated, false);
        SetActive(StaticStatue, true);
        SetActive(masckedStatue, false);
        if (TowerHubRules::IsLastRoom(CurrentIndex)) {
            if (Door* door = roomDoor.Get()) door->CloseImmediately();
            SetActive(NextRoomDoor, false);
        } else {
            SetActive(NextRoomDoor, true);
            if (Door* door = roomDoor.Get()) door->OpenImmediately();
        }
        SetActive(FinalGate, false);
        if (PedestalTicketController* ticket = pedestalTicket.Get()) ticket->DeactivatePedestal();
        break;
    case TowerQuestRecords::HubFloorState::StatueWaits:
        ShowClosedLook();
        if (PedestalTicketController* ticket = pedestalTicket.Get()) ticket->DeactivatePedestal();
        break;
    case TowerQuestRecords::HubFloorState::TicketPedestal:
        ShowClosedLook();
        SetActive(FinalGate, false);
        if (PedestalTicketController* ticket = pedestalTicket.Get()) ticket->ActivatePedestal();
        break;
    }
}

void TowerHubController::ClearAllNPCsOnScene() {
    if (engine::Object* villager = NpcObject.Get()) engine::Destroy(*villager);
    NpcObject = {};
    for (const auto& extra : NpcObjects)
        if (engine::Object* o = extra.Get()) engine::Destroy(*o);
    NpcObjects.clear();
}

void TowerHubController::GoUpTriggerEnter(engine::Collider2D& other) {
    FloorChange(other, true);
}

void TowerHubController::GoDownTriggerEnter(engine::Collider2D& other) {
    FloorChange(other, false);
}

void TowerHubController::FloorChange(engine::Collider2D& other, bool up) {
    if (!TowerStrcuture) return;
    if (IsHero(other)) {
        const int next = up ? TowerHubRules::FloorAbove(*TowerStrcuture, CurrentIndex)
                            : TowerHubRules::FloorBelow(*TowerStrcuture, CurrentIndex);
        if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(next);
        HubIndex = next;
    }
    changeRoomRoutine = StartRoutine(ChangeRoomSequence(up));
}

engine::Routine TowerHubController::ChangeRoomSequence(bool up) {
    HeroBody* hero = HeroBody::Current();
    if (UIFader* fader = FaderOf(LoadingScreen)) fader->FadeIn(0.5f);
    co_await engine::WaitForSeconds{0.5f};
    OnFloorUpdatedEvent.Invoke();
    changeHold.Hold();
    ClearAllNPCsOnScene();
    SetActive(NextRoomGate, false);
    if (Gate* back = BackGate.Get()) back->GetObject().SetActive(false);
    if (hero)
        hero->GetObject().transform.SetPosition(up ? engine::Vector3{-42.91f, 51.3f, 0.0f}
                                                   : engine::Vector3{-27.8f, 54.88f, 0.0f});
    StartingSetUp();
    if (UIFader* fader = FaderOf(LoadingScreen)) fader->FadeOut(0.5f);
    SetActive(NextRoomGate, true);
    if (Gate* back = BackGate.Get()) back->GetObject().SetActive(true);
    ApplyWayUp();
    changeHold.Release();
    OnChangedHUBIndex.Invoke();
}

void TowerHubController::GoToPuzzle() {
    if (portalRoutine.IsRunning()) return;
    if (!PuzzleGate || !PuzzleGate->connectedGate) {
        engine::Log::Info("Tower hub: the portal of floor " + std::to_string(HubIndex) + " is shut");
        return;
    }
    portalRoutine = StartRoutine(PortalSequence());
}

void TowerHubController::SetFade(float fade) {
    if (!zadMat) return;
    zadMat->SetFloat("_Fade", fade);
    // The renderer draws the material's colour, so the fade shows as its alpha.
    engine::Color tint = zadMat->HasProperty("_Color") ? zadMat->GetColor("_Color") : engine::Color::White();
    tint.a = fade;
    zadMat->SetColor("_Color", tint);
}

engine::Routine TowerHubController::PortalSequence() {
    if (isPortalTriggerBlocked) co_await engine::NextFrame{};
    HeroBody* hero = HeroBody::Current();
    engine::Log::Info("Tower hub: portal to " + sceneName);
    if (FadeRendererUtil* fader = shadowFader.Get())
        if (hero)
            if (engine::Object* shadow = hero->GroundShadow())
                fader->SetTarget(shadow->GetComponent<engine::SpriteRenderer>());
    portalHold.Hold();
    co_await engine::WaitForSeconds{0.3f};
    if (hero) {
        if (engine::ParticleSystem* swirl = particlesZadPortal.Get())
            swirl->GetObject().transform.SetPosition(hero->GetObject().transform.Position() +
                                                     engine::Vector3{0.0f, 1.0f, 0.0f});
        SetActive(hero->GetInteractionCamera(), true);
    }
    co_await engine::WaitForSeconds{0.5f};
    PlaySound("LV_00_TOWER_ENTER_PORTAL_MAGIC");
    if (FadeRendererUtil* fader = shadowFader.Get()) fader->FadeOut(3.0f);
    float t = 0.0f;
    bool swirling = false;
    while (t < PortalSeconds) {
        if (t > 1.0f && !swirling)
            if (engine::ParticleSystem* swirl = particlesZadPortal.Get()) {
                swirl->GetObject().SetActive(true);
                swirl->Play();
                swirling = true;
            }
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        SetFade(1.0f - std::clamp(t / PortalSeconds, 0.0f, 1.0f));
    }
    if (HubHud* hub = HubHud::Current())
        if (UIFader* fader = hub->GetFadeInGame()) fader->FadeIn();
    co_await engine::WaitForSeconds{1.0f};
    if (engine::ParticleSystem* swirl = particlesZadPortal.Get()) swirl->Stop();
    if (hero) {
        SetActive(hero->GetInteractionCamera(), false);
        // The press that entered the portal never sees its action animation end: its hold cut it.
        if (PlayerInteraction* interaction = hero->GetObject().GetComponent<PlayerInteraction>())
            interaction->Stop();
    }
    portalHold.Release();
    // The hero is visible again wherever he arrives; the room's scene takes the hub's place.
    SetFade(1.0f);
    if (FadeRendererUtil* fader = shadowFader.Get()) fader->PopIn();
    if (HubHud* hub = HubHud::Current())
        if (UIFader* fader = hub->GetFadeInGame()) fader->FadeOut();
    if (Gate* gate = PuzzleGate.Get()) gate->ActivateGate();
}

void TowerHubController::CheckIfPlayerEnterItemBase() {
    if (HubStory* hub = HubStory::Current())
        useItem = hub->GetEventOnUseItem().Subscribe([this] { CheckItemEquipped(); });
}

void TowerHubController::CheckIfPlayerExitItemBase() {
    useItem.Release();
}

void TowerHubController::CheckItemEquipped() {
    const TowerData::RoomData* room = TowerStrcuture ? TowerStrcuture->FindBySaveIndex(HubIndex) : nullptr;
    HeroBody* hero = HeroBody::Current();
    if (!room || !room->CompletionItem || !hero || !hero->GetCurrentSelectedItem()) return;
    if (hero->GetCurrentSelectedItem()->Item() != room->CompletionItem.get()) return;
    ChechStatue();
}

void TowerHubController::ChechStatue() {
    const TowerData::RoomData* room = TowerStrcuture ? TowerStrcuture->FindBySaveIndex(HubIndex) : nullptr;
    HeroBody* hero = HeroBody::Current();
    if (!room || !room->CompletionItem || !hero || !hero->GetInventory()) return;
    const ItemsInventory::Entry held = hero->GetInventory()->GetItemByItemData(room->CompletionItem.get());
    const int count = held ? held->Quantity() : 0;
    if (!TowerHubRules::CanFeedStatue(QuestCompleted, StatueExploted, count, room->CompletionItemQuantity))
        return;
    PlaySound("LV_00_TOWER_PUT_ITEM");
    SetAlpha(activeSprite, 1.0f);
    // The save's bag follows, or a resume would hand the statue's item back.
    hero->GetInventory()->ConsumeItem(room->CompletionItem, room->CompletionItemQuantity, false);
    if (hero->GetCurrentSelectedItem() &&
        hero->GetCurrentSelectedItem()->Item() == room->CompletionItem.get() &&
        !hero->GetInventory()->ContainsItemData(room->CompletionItem.get()))
        hero->SetCurrentSelectedItem(nullptr);
    StatueExploted = true;
    explosionRoutine = StartRoutine(ExplosionSequence());
}

engine::Routine TowerHubController::ExplosionSequence() {
    HubHud* hud = HubHud::Current();
    HubWorld* hub = HubWorld::Current();
    HubStory* hubStory = HubStory::Current();
    if (hud) hud->DeactivatePauseWindowAndBag();
    TowerQuestRecords::MarkStatueShown(SaveData::current().Dungeonquest, HubIndex);
    PlaySound("LV_00_TOWER_STATUE_DESTROY_CINEMATIC");
    explodeHold.Hold();
    engine::Log::Info("Tower hub: statue of floor " + std::to_string(HubIndex) + " explodes");
    co_await engine::WaitForSeconds{2.0f};
    SetActive(masckedStatue, false);
    co_await engine::WaitForSeconds{1.0f};
    if (portalMat) portalMat->SetColor("_Color", completedColor);
    SetActive(glowDoorGround, true);
    SetActive(StatueAnimated, false);
    SetActive(StaticStatue, true);
    co_await engine::WaitForSeconds{1.1f};
    if (engine::Object* villager = NpcObject.Get()) {
        if (!smokeParticles.empty()) engine::Instantiate(smokeParticles, villager->transform.Position());
        PlaySound("LV_00_NPC_SPOOF_01");
        villager->SetActive(true);
    }
    co_await engine::WaitForSeconds{1.75f + 4.0f};
    const bool lastRoom = TowerHubRules::IsLastRoom(CurrentIndex);
    if (lastRoom) {
        if (Door* door = roomDoor.Get()) door->Close();
        SetActive(NextRoomDoor, false);
        SetActive(FinalGate, false);
        if (CollisionListener* up = goUpListener.Get()) up->GetObject().SetActive(false);
    } else if (!IsItHeartDoor) {
        if (Door* door = roomDoor.Get()) door->Open();
    }
    engine::Log::Info("Hub index: " + std::to_string(HubIndex));
    if (hub) {
        hub->SetLastNPCRescuedSaveIndex(HubIndex);
        if (const TowerData::RoomData* room =
                TowerStrcuture ? TowerStrcuture->FindBySaveIndex(HubIndex) : nullptr)
            hub->SetLastNPCRescuedZone(static_cast<int>(room->stage));
    }
    if (HubIndex == 15) TowerHubRules::OfferTowerEntranceCinematic(SaveData::current().CinematicsSavedData);
    if (TowerHubRules::UnlocksFriendsAchievement(HubIndex)) Achievements::Unlock(Achievement::lv_friends);
    if (TowerHubRules::EndOfRescue(HubIndex) == TowerHubRules::RescueEnd::WolfCutscene) {
        // The wolf's cutscene takes the floor from here; with none in the hub the screens come back.
        co_await engine::WaitForSeconds{1.0f};
        engine::Log::Info("Tower hub: the wolf's cutscene takes over floor " + std::to_string(HubIndex));
        if (hud) hud->ActivatePauseWindowAndBag();
        explodeHold.Release();
        co_return;
    }
    if (TowerHeartsDoorContoller* doors = heartDoors.Get())
        IsItHeartDoor = doors->SetUpElements(HubIndex, true);
    const TowerHubRules::StoryAfterRescue story = TowerHubRules::StoryAfter(sceneName);
    if (story.dorothyCinematic)
        TowerHubRules::OfferCinematic(SaveData::current().CinematicsSavedData,
                                      TowerHubRules::InstrumentCinematicId);
    if (hubStory) {
        hubStory->SetShowInstrumnetCutscene(hubStory->GetShowInstrumnetCutscene() ||
                                            story.showInstrumentCutscene);
        hubStory->SetShowOwlCutscene(hubStory->GetShowOwlCutscene() || story.showOwlCutscene);
        hubStory->SetShowCraftyCutsene(hubStory->GetShowCraftyCutsene() || story.showCraftyCutscene);
        hubStory->SetShowEzraEnteringScene(hubStory->GetShowEzraEnteringScene() ||
                                           story.showEzraEnteringScene);
        hubStory->SetShowZadDadEnterVillageScene(hubStory->GetShowZadDadEnterVillageScene() ||
                                                 story.showZadDadEnterVillageScene);
        hud->ActivatePauseWindowAndBag();
    }
    explodeHold.Release();
    StatueExploded.Invoke();
    if (story.leaveForVillage && hub)
        if (SceneController* scenes = hub->GetSceneController()) scenes->ChangeScene("001_Village");
}

void TowerHubController::ActivateHeartsUIAnimation() {
    const TowerHeartsDoorContoller* doors = heartDoors.Get();
    if (SaveData::current().HeartsCollected >= (doors ? doors->currentHeartsDoor : 0)) return;
    animationHeartUIRoutine.Stop();
    animationHeartUIRoutine = StartRoutine(HeartsRumble());
}

engine::Routine TowerHubController::HeartsRumble() {
    HubHud* hub = HubHud::Current();
    TweenUtilities* rumble = hub ? hub->GetTweenHeartUI() : nullptr;
    if (!rumble) co_return;
    rumble->TweenAll();
    co_await engine::WaitForSeconds{rumble->tweens.empty() ? 0.0f : rumble->tweens.front().tweenDuration};
}

void TowerHubController::DeactivateHeartsUIAnimation() {
    if (HubHud* hub = HubHud::Current())
        if (TweenUtilities* rumble = hub->GetTweenHeartUI()) {
            rumble->KillAll();
            rumble->TweenImmediatelyReversed(); // the counter back where it rests, not mid-shake
        }
}

void TowerHubController::StopPlayerActionsInt() {
    hubHold.Hold();
}
