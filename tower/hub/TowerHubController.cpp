/*
 * Runs the tower hub, one hall redressed for whichever floor the saved room index names.
 * StartingSetUp is the core: it reads HubIndex from HubWorld, SetUpRoom turns that into
 * CurrentIndex and dresses the hall, SetUPSave picks the statue and door look from the save, and
 * the heart door follows. The up and down triggers run that set-up again behind a fade. Feeding
 * the statue starts ExplosionSequence, which frees the villagers and ends in the owl tutorial, the
 * wolf's cutscene or the exit walks; GoToPuzzle leaves through the portal.
 */
#include "tower/hub/TowerHubController.h"
#include "cinematics/cutscenes/EzraSuspitiousCutscenesController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/FadeRendererUtil.h"
#include "foundation/util/LineRendererDrawer.h"
#include "foundation/util/SpriteNumber.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/PedestalTicketController.h"
#include "tower/hub/TowerHeartsDoorContoller.h"
#include "tower/hub/TowerHubRules.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include <algorithm>
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Guards the tables indexed by stage: a stage past the end, or a negative one, which the cast
// turns into a huge number, gives null. With four colours in a table, stage 3 finds the last and
// stage 4 finds nothing, and the callers then leave the old look in place.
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
    // Returns before the triggers are subscribed and before StartSequence, so a hub without the
    // structure does not react to them. StartingSetUp tests it again on behalf of SetUpRoom, which
    // dereferences it without a test of its own.
    if (!TowerStrcuture) {
        engine::Log::Error("TowerHubController " + GetObject().name +
                               " has no TowerStrcuture: the hub shows no floor",
                           &GetObject());
        return;
    }
    if (HubHud* hub = HubHud::Current()) {
        // A room's name banner still playing as the hero comes back does not hang over the hub.
        if (HubWindows* windows = HubWindows::Current())
            if (PuzzleNameDisplayController* banner = windows->GetPuzzleNameDisplayController())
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

// Puts back what a routine cut off midway may have left changed. The portal can stop with the hero
// half faded and his shadow out, and the owl tutorial can stop with his controller disabled;
// heroControllerOff limits that last repair to a controller this component disabled itself.
void TowerHubController::OnDestroy() {
    SetFade(1.0f);
    videoStops.Release();
    if (heroControllerOff)
        if (HeroControl* control = HeroControl::Current()) control->SetEnabled(true);
    if (FadeRendererUtil* fader = shadowFader.Get()) fader->PopIn();
    goUp.Release();
    goDown.Release();
    useItem.Release();
}

engine::Routine TowerHubController::StartSequence() {
    co_await engine::WaitForSeconds{0.1f};
    StartingSetUp();
    rightRoomRoutine = StartRoutine(RightRoomCheck());
    // A hub without a keeper of the first-visit record has no first visit to play.
    SavePuzzleController* firstVisit = cutsceneSaveController.Get();
    if (!firstVisit || firstVisit->CheckPuzzleStatus()) co_return;
    co_await FirstVisit();
}

engine::Routine TowerHubController::RightRoomCheck() {
    co_await engine::WaitForSeconds{0.2f};
    // Turns the right-hand camera on when the hero starts in that half of the hall and otherwise
    // leaves it alone. The spot reached by going down, x = -27.8, lies past the limit of -37.73;
    // the one reached by going up, x = -42.91, does not.
    if (HeroBody* hero = HeroBody::Current())
        if (hero->GetObject().transform.Position().x > -37.73f) SetActive(rightRoomCamera, true);
}

// videoStops doubles as the sign that the video is still running: EndCinematic releases it, so the
// test after the one-second wait moves the hero away only if the end has yet to come. Without a
// HubStory nothing is subscribed and he stays, since no event would bring him back.
engine::Routine TowerHubController::FirstVisit() {
    engine::Log::Info("entercutscene");
    HeroBody* hero = HeroBody::Current();
    if (hero) tmpZadPos = hero->GetObject().transform.Position();
    // Listening before the video starts: a video that cannot play reports its end at once.
    if (HubStory* hub = HubStory::Current())
        videoStops = hub->GetEventWhenVideoStops().Subscribe([this] { EndCinematic(); });
    if (HubStory* story = HubStory::Current()) story->PlayVideo(EnterHubVideo, false, 0.0f);
    co_await engine::WaitForSeconds{1.0f};
    // Off screen while the video plays; a video already over has put him in the hall.
    if (videoStops.IsConnected())
        if (HeroBody* still = HeroBody::Current())
            still->GetObject().transform.SetPosition({200.0f, 200.0f, 200.0f});
}

void TowerHubController::EndCinematic() {
    videoStops.Release();
    engine::Log::Info("Tower hub: the first visit's video is over");
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(TowerData::FirstFloorIndex);
    if (HeroBody* hero = HeroBody::Current())
        hero->GetObject().transform.SetPosition({-42.63f, 51.32f, 0.0f});
    if (SavePuzzleController* firstVisit = cutsceneSaveController.Get()) firstVisit->savePuzzleCompleted();
}

// The order matters. Walks stop before their villagers are replaced, HubIndex is read before a
// floor is looked up by it, and SetUpRoom fixes CurrentIndex, which SetUPSave needs for its
// last-room test. FloorChange stores the new index in HubWorld beforehand, so this read picks it
// up.
void TowerHubController::StartingSetUp() {
    if (!TowerStrcuture) return;
    StopWalkers();
    if (HubWorld* hub = HubWorld::Current()) HubIndex = hub->GetRoomSaveIndex();
    SetUpRoom();
    SetUPSave();
    // SetUPSave has just set OpenHeartDoor, which tells the door whether the statue is broken. It
    // may also have shown NextRoomDoor, which SetUpElements hides again on a floor with a heart
    // door; run the other way round, both doors would show.
    if (TowerHeartsDoorContoller* doors = heartDoors.Get())
        IsItHeartDoor = doors->SetUpElements(HubIndex, OpenHeartDoor);
    ApplyWayUp();
    engine::Log::Info("Tower hub: floor " + std::to_string(HubIndex) + " set up (position " +
                      std::to_string(CurrentIndex) + ")");
    OnChangedHUBIndex.Invoke();
    OnFloorUpdatedEvent.Invoke();
}

// Has to come after SetUpRoom, which switches the up trigger on whatever the floor. The gates are
// only switched off here, so a floor with a way up keeps the state they already have.
void TowerHubController::ApplyWayUp() {
    const bool wayUp = TowerHubRules::HasWayUp(HubIndex);
    if (!wayUp) {
        SetActive(NextRoomGate, false);
        SetActive(FinalGate, false);
    }
    if (CollisionListener* up = goUpListener.Get()) up->GetObject().SetActive(wayUp);
}

// An index missing from the structure gives a negative position: the dressing is skipped,
// CurrentIndex keeps its last value, and the triggers and the back gate are set for that earlier
// position. A listed floor at position 0 shows 1 on the pedestal, since the sign counts from one.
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
        SetSprite(carpetRight, carpetArray, s);
        SetSprite(slimPedestal, slimPedestalArray, s);
        SetSprite(rock2, rock2Array, s);
        SetSprite(doorGlowTop, doorGlowTopSprites, s);
        SetSprite(doorGlowComplete, doorGlowCompleteSprites, s);
        if (const auto* c = At(colorWallsTiles, s))
            if (engine::Tilemap* walls = wallsTiles.Get()) walls->color = *c;
        if (const auto* c = At(colorCornersTiles, s)) {
            if (engine::Tilemap* corners = cornersTiles.Get()) corners->color = *c;
            if (engine::Tilemap* cornersUp = cornerUpTiles.Get()) cornersUp->color = *c;
        }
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
    // Position 0 has no floor below it, so its down trigger is off and its back gate leads to
    // GlassRoom; from the other positions the gate leads to HubBackRoom.
    const bool first = CurrentIndex == 0;
    if (CollisionListener* down = goDownListener.Get()) down->GetObject().SetActive(!first);
    if (Gate* back = BackGate.Get()) back->connectedGate = first ? GlassRoom : HubBackRoom;
    if (CollisionListener* up = goUpListener.Get()) up->GetObject().SetActive(true);

    for (const auto& extra : NpcObjects)
        if (engine::Object* o = extra.Get()) engine::Destroy(*o);
    NpcObjects.clear();
    _npcsTrapped.clear();
    if (WayPoint* walk = multiplePath.Get()) walk->targets.clear();
    // A floor missing from the list keeps the villager of the last position shown.
    if (const TowerData::RoomData* villagers = TowerStrcuture->RoomAt(CurrentIndex)) {
        SpawnTrappedVillager(villagers->NPC);
        if (!villagers->Exta_NPCS.empty())
            SetMultipleNPC(CurrentIndex);
        else
            _doingMultipleNpc = false;
    }
}

namespace {

// A villager kept in the statue: no day of its own, no request, no hearts or bubbles over it yet.
void ClearDay(NPCController& villager) {
    // Used both when a villager is trapped and when it is freed, so switching the object on in
    // FreeVillager does not start its schedule. Quest index -1 goes with the null quest: none is
    // chosen.
    if (BehavioursHandler* schedule = villager.GetObject().GetComponent<BehavioursHandler>())
        schedule->SetEnabled(false);
    villager.activeQuest = nullptr;
    villager.currentQuestIndex = -1;
}

void Trap(NPCController& villager) {
    ClearDay(villager);
    if (FriendshipController* friendship = villager.frindshipController.Get())
        friendship->GetObject().SetActive(false);
    SetActive(villager.tinkingObject, false);
    SetActive(villager.shopInteractionSource, false);
    if (Movement* mover = villager.movement.Get()) mover->velocity = 2.0f;
}

} // namespace

void TowerHubController::SetMultipleNPC(int position) {
    _doingMultipleNpc = true;
    const TowerData::RoomData* room = TowerStrcuture ? TowerStrcuture->RoomAt(position) : nullptr;
    engine::Object* spawn = NPCSpanPos.Get();
    if (!room || !spawn) return;
    engine::Vector3 at = spawn->transform.Position();
    for (const std::string& templateName : room->Exta_NPCS) {
        // Extras line up beside the spawn point, one unit apart: from x = 10 they stand at 9, 8
        // and 7. The step is taken before the template is looked up, so a missing template leaves
        // its place empty rather than closing the gap.
        at.x -= 1.0f;
        engine::Object* extra = engine::InstantiateAsChild(templateName, spawn->transform);
        if (!extra) {
            engine::Log::Warning("Tower hub: no villager template \"" + templateName + "\"", &GetObject());
            continue;
        }
        extra->transform.SetPosition(at);
        extra->SetActive(false);
        // Recorded before the controller is looked for, because this list is what the clean-up
        // destroys; an extra without a controller must still go when the floor does.
        NpcObjects.emplace_back(extra);
        if (!extra->GetComponent<engine::SortingGroup>()) extra->AddComponent<engine::SortingGroup>();
        NPCController* villager = extra->GetComponent<NPCController>();
        if (!villager) break;
        Trap(*villager);
        _npcsTrapped.emplace_back(villager);
    }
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
    // NpcObject is kept even if the object has no NPCController. ExplosionSequence then has no
    // villager to free and falls back to showing this object in the smoke.
    NpcObject = engine::Ref<engine::Object>(villager);
    npcTrapped = engine::Ref<NPCController>(villager->GetComponent<NPCController>());
    dialogNPC = {};
    if (NPCController* trapped = npcTrapped.Get()) {
        Trap(*trapped);
        dialogNPC = trapped->dialogNPC;
    }
}

engine::Routine TowerHubController::FillLineSoon() {
    co_await engine::WaitForSeconds{0.01f};
    if (LineRendererDrawer* line = LineEffect.Get()) line->Fill();
}

// The unbroken look, shared by the two states before the statue bursts. Clearing OpenHeartDoor
// here is what makes StartingSetUp pass false to the heart door, which is how the door learns that
// the statue still stands.
void TowerHubController::ShowClosedLook() {
    if (TweenUtilities* glow = pedestalGlow.Get()) glow->TweenImmediatelyReversed();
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
    // The two flags encode the three states for CanFeedStatue: TicketPedestal gives false and
    // false, StatueWaits true and false, Completed true and true.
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
        if (TweenUtilities* glow = pedestalGlow.Get()) glow->TweenImmediately();
        lineFillRoutine = StartRoutine(FillLineSoon());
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
    engine::Object* villager = NpcObject.Get();
    if (villager) engine::Destroy(*villager);
    // SpawnTrappedVillager takes the controller from the object just destroyed. The comparison
    // keeps that object from being destroyed twice and still catches a villager held only through
    // npcTrapped.
    if (NPCController* trapped = npcTrapped.Get())
        if (&trapped->GetObject() != villager) engine::Destroy(trapped->GetObject());
    NpcObject = {};
    npcTrapped = {};
    dialogNPC = {};
    for (const auto& extra : NpcObjects)
        if (engine::Object* o = extra.Get()) engine::Destroy(*o);
    // Extra villagers are the objects above; one that is not (a later addition) goes too.
    for (const auto& extra : _npcsTrapped)
        if (NPCController* trapped = extra.Get())
            if (std::none_of(NpcObjects.begin(), NpcObjects.end(),
                             [trapped](const engine::Ref<engine::Object>& o) {
                                 return o.Get() == &trapped->GetObject();
                             }))
                engine::Destroy(trapped->GetObject());
    NpcObjects.clear();
    _npcsTrapped.clear();
    if (WayPoint* walk = multiplePath.Get()) walk->targets.clear();
}

void TowerHubController::GoUpTriggerEnter(engine::Collider2D& other) {
    FloorChange(other, true);
}

void TowerHubController::GoDownTriggerEnter(engine::Collider2D& other) {
    FloorChange(other, false);
}

void TowerHubController::FloorChange(engine::Collider2D& other, bool up) {
    if (!TowerStrcuture) return;
    // Going down halts these villagers' walks at once, moving or not; going up leaves that to
    // StopWalkers inside the set-up. The hero's own walk to the heart door is not in this list.
    if (!up) {
        for (const auto& walk : pathsForMultipleNPCs)
            if (WayPoint* w = walk.Get()) w->StopPathPath();
        if (WayPoint* w = multiplePath.Get()) w->StopPathPath();
        if (WayPoint* w = pathToExit.Get()) w->StopPathPath();
        if (WayPoint* w = pathToExitExtra.Get()) w->StopPathPath();
    }
    if (IsHero(other)) {
        if (LineRendererDrawer* line = LineEffect.Get()) line->Clear();
        const int next = up ? TowerHubRules::FloorAbove(*TowerStrcuture, CurrentIndex)
                            : TowerHubRules::FloorBelow(*TowerStrcuture, CurrentIndex);
        // Written to HubWorld as well as HubIndex, because StartingSetUp reads it back from there
        // half a second later. The lookup works from the position in the structure, while its
        // result is stored as a save index.
        if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(next);
        HubIndex = next;
    }
    SetActive(vCamRoomRight, !up);
    changeRoomRoutine = StartRoutine(ChangeRoomSequence(up));
}

void TowerHubController::SetHeroMover(bool enabled) {
    if (enabled)
        moverOff.Give();
    else
        moverOff.Take();
}

// The 0.5 second wait equals the length of the fade-in, so the screen is covered before the hall
// changes. From there to the end there is no further wait: clearing the villagers, moving the hero
// and dressing the new floor happen in one go.
engine::Routine TowerHubController::ChangeRoomSequence(bool up) {
    HeroBody* hero = HeroBody::Current();
    // No step of his carries him through the hall while the screen is covered.
    SetHeroMover(false);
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
    if (engine::Animator* statue = statueAnimation.Get()) statue->SetTrigger("Idle");
    StartingSetUp();
    if (UIFader* fader = FaderOf(LoadingScreen)) fader->FadeOut(0.5f);
    SetActive(NextRoomGate, true);
    if (Gate* back = BackGate.Get()) back->GetObject().SetActive(true);
    for (const auto& torch : torches)
        if (Toggle* t = torch.Get()) t->TurnOn();
    // Needed a second time: NextRoomGate was just switched on whatever the floor, and this turns
    // it off again where there is no way up.
    ApplyWayUp();
    changeHold.Release();
    OnChangedHUBIndex.Invoke();
    SetHeroMover(true);
}

void TowerHubController::GoToPuzzle() {
    if (portalRoutine.IsRunning()) return;
    if (!PuzzleGate || !PuzzleGate->connectedGate) {
        engine::Log::Info("Tower hub: the portal of floor " + std::to_string(HubIndex) + " is shut");
        return;
    }
    portalRoutine = StartRoutine(PortalSequence());
}

// Sets how visible the hero is, 1 for fully drawn and 0 for gone; without the material nothing
// happens. A material lacking _Color starts from white before the alpha is put in.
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
    // The loop waits a frame before adding its time, so it ends with t at or past PortalSeconds
    // and the clamp makes the last fade exactly 0. Halfway through, the fade is 0.5. The swirl
    // joins once, after the first second.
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
    // Activated last: the hold is released, the material restored and the screen fade reversed
    // before the gate takes the hero away, so none of that depends on this routine living on.
    if (Gate* gate = PuzzleGate.Get()) gate->ActivateGate();
}

// Use-item events reach the statue through this subscription, which lasts from entering the item
// base to leaving it. Without that limit, using the item elsewhere in the hall would count as
// feeding the statue.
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

// Does not ask what the hero has selected; it counts the bag. No entry for the item counts as 0,
// and CanFeedStatue gets that number and the floor's quantity together with the two state flags
// from SetUPSave.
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
    // Feeding may use up the last of the item he has selected. The selection is cleared then, or
    // he would still hold an item that the bag no longer contains; with some left over, it stays.
    if (hero->GetCurrentSelectedItem() &&
        hero->GetCurrentSelectedItem()->Item() == room->CompletionItem.get() &&
        !hero->GetInventory()->ContainsItemData(room->CompletionItem.get()))
        hero->SetCurrentSelectedItem(nullptr);
    // Set before the sequence starts, since that takes several seconds: another use-item event in
    // that time reaches CanFeedStatue with the flag already true.
    StatueExploted = true;
    explosionRoutine = StartRoutine(ExplosionSequence());
}

// Only a walk under way is stopped: stopping leaves its walker's mover at speed 0, which would keep
// the hero (the heart-door walker's) from walking at all.
void TowerHubController::StopWalkers() {
    for (const engine::Ref<WayPoint>* walk : {&pathToTalk, &pathToTalkExtra, &pathToExit, &pathToExitExtra,
                                              &multiplePath, &coronyaPath, &zadPathToHeartDoor})
        if (WayPoint* w = walk->Get(); w && w->IsFollowing()) w->StopPathPath();
    for (const auto& walk : pathsForMultipleNPCs)
        if (WayPoint* w = walk.Get(); w && w->IsFollowing()) w->StopPathPath();
}

void TowerHubController::ResetWalkers() {
    for (const engine::Ref<WayPoint>* walk :
         {&pathToTalk, &pathToTalkExtra, &pathToExit, &pathToExitExtra, &multiplePath})
        if (WayPoint* w = walk->Get()) w->ResetPath();
    for (const auto& walk : pathsForMultipleNPCs)
        if (WayPoint* w = walk.Get()) w->ResetPath();
}

void TowerHubController::FreeVillager(NPCController& villager) {
    if (!smokeParticles.empty())
        engine::Instantiate(smokeParticles, villager.GetObject().transform.Position());
    PlaySound("LV_00_NPC_SPOOF_01");
    ClearDay(villager);
    if (FriendshipController* friendship = villager.frindshipController.Get()) {
        // The friendship record is kept under the villager's own name, not its copy's.
        std::string& name = villager.GetObject().name;
        constexpr std::string_view clone = "(Clone)";
        // The length test keeps the subtraction from wrapping below zero on a short name.
        // "Owl(Clone)" has 10 characters: the last 7 match, and erasing from position 3 leaves
        // "Owl". A name without the ending stays as it is. The trimming has to come before
        // setUpLevel.
        if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
            name.erase(name.size() - clone.size());
        if (engine::Object* parent = friendship->GetObject().Parent())
            friendship->NPC = engine::Ref<engine::Object>(parent);
        friendship->setUpLevel();
    }
    villager.GetObject().SetActive(true);
    villager.HappyAnimation(1.25f);
}

// Timeline, in seconds from the feeding: the line is drawn at 1, the cameras switch at 2, the
// statue bursts at 3, the main villager appears at 4.1, and the walk to talk begins at 5.85, or at
// 6.85 with a single extra villager. Four more seconds pass before the doors and the lines. The
// waits are fixed lengths and do not ask whether a walk has ended.
engine::Routine TowerHubController::ExplosionSequence() {
    HubHud* hud = HubHud::Current();
    HubWorld* hub = HubWorld::Current();
    ResetWalkers();
    if (hud) hud->DeactivatePauseWindowAndBag();
    // Marked before the first wait, so the record does not depend on the sequence reaching its
    // end.
    TowerQuestRecords::MarkStatueShown(SaveData::current().Dungeonquest, HubIndex);
    PlaySound("LV_00_TOWER_STATUE_DESTROY_CINEMATIC");
    // Each way out gives this hold back: the owl tutorial does it inside OwlTutorial, the wolf
    // branch before returning, and the usual end after the exit walks have begun. A new early
    // return has to do the same.
    explodeHold.Hold();
    SetActive(cameraPedestal, true);
    if (TweenUtilities* glow = pedestalGlow.Get()) glow->TweenAll();
    engine::Log::Info("Tower hub: statue of floor " + std::to_string(HubIndex) + " explodes");
    co_await engine::WaitForSeconds{1.0f};
    if (LineRendererDrawer* line = LineEffect.Get()) line->Draw();
    co_await engine::WaitForSeconds{1.0f};
    SetActive(cameraPedestal, false);
    SetActive(masckedStatue, false);
    SetActive(cameraShaking, true);
    co_await engine::WaitForSeconds{1.0f};
    if (portalMat) portalMat->SetColor("_Color", completedColor);
    SetActive(glowDoorGround, true);
    if (engine::Animator* statue = statueAnimation.Get()) statue->SetTrigger("Explote");
    // The burst leaves the broken statue standing.
    SetActive(StatueAnimated, false);
    SetActive(StaticStatue, true);
    co_await engine::WaitForSeconds{1.1f};

    // The number of extras picks the walkers: one uses pathToTalkExtra and pathToExitExtra,
    // several share multiplePath and leave by pathsForMultipleNPCs. Extras appear half a second
    // apart; three are out after about 0.5, 1 and 1.5 seconds, inside the 1.75 second wait that
    // follows.
    const bool oneExtra = _npcsTrapped.size() == 1;
    if (!_npcsTrapped.empty()) releaseRoutine = StartRoutine(ReleaseExtraVillagers());
    NPCController* villager = npcTrapped.Get();
    if (villager) {
        FreeVillager(*villager);
        engine::Log::Info("Tower hub: " + villager->GetObject().name + " is free");
    } else if (engine::Object* plain = NpcObject.Get()) {
        // A villager without a controller only comes out of the smoke.
        if (!smokeParticles.empty()) engine::Instantiate(smokeParticles, plain->transform.Position());
        PlaySound("LV_00_NPC_SPOOF_01");
        plain->SetActive(true);
    }
    co_await engine::WaitForSeconds{1.75f};
    if (WayPoint* walk = pathToTalk.Get())
        if (villager && villager->movement) walk->SetTarget(*villager->movement);
    if (oneExtra) {
        co_await engine::WaitForSeconds{1.0f};
        if (WayPoint* walk = pathToTalkExtra.Get())
            if (NPCController* extra = _npcsTrapped.front().Get(); extra && extra->movement) {
                walk->SetTarget(*extra->movement);
                walk->FollowPath();
            }
    }
    if (WayPoint* walk = pathToTalk.Get())
        if (walk->target) walk->FollowPath();
    // Several extra villagers come up to the carpet one after another, each stopping a place short
    // of the one before.
    if (_npcsTrapped.size() > 1)
        if (WayPoint* walk = multiplePath.Get()) {
            engine::Log::Info("Tower hub: " + std::to_string(_npcsTrapped.size()) +
                              " more villagers come up to the carpet");
            walk->FollowPathMultiple();
        }
    SetActive(cameraShaking, false);
    SetActive(cameraStatic, true);
    co_await engine::WaitForSeconds{4.0f};

    // The last room loses its way up. Elsewhere the room door opens, except on a heart-door floor,
    // where SetUpHeartDoor has hidden NextRoomDoor and the heart door is the way on.
    if (TowerHubRules::IsLastRoom(CurrentIndex)) {
        if (Door* door = roomDoor.Get()) door->Close();
        SetActive(NextRoomDoor, false);
        SetActive(FinalGate, false);
        if (CollisionListener* up = goUpListener.Get()) up->GetObject().SetActive(false);
    } else if (!IsItHeartDoor) {
        if (Door* door = roomDoor.Get()) door->Open();
    }
    // The owl's floor ends here: OwlTutorial releases explodeHold itself, and the pause window and
    // bag come back in TutorialDoorSequence. The villager's lines, the last-rescued record, the
    // exit walks and StatueExploded below are skipped.
    if (TowerHubRules::EndOfRescue(HubIndex) == TowerHubRules::RescueEnd::OwlTutorial) {
        co_await OwlTutorial();
        co_return;
    }
    engine::Log::Info("Hub index: " + std::to_string(HubIndex));
    const TowerData::RoomData* room = TowerStrcuture ? TowerStrcuture->FindBySaveIndex(HubIndex) : nullptr;
    // VillagerLines switches cameraStatic off when it ends; with no lines to speak, that has to
    // happen here.
    if (room && !room->dialogs.empty())
        co_await VillagerLines(*room);
    else
        SetActive(cameraStatic, false);

    if (hub) {
        hub->SetLastNPCRescuedSaveIndex(HubIndex);
        if (room) hub->SetLastNPCRescuedZone(static_cast<int>(room->stage));
    }
    if (hub && hub->GetLastNPCRescuedSaveIndex() == 15)
        TowerHubRules::OfferTowerEntranceCinematic(SaveData::current().CinematicsSavedData);
    if (TowerHubRules::UnlocksFriendsAchievement(HubIndex)) Achievements::Unlock(Achievement::lv_friends);
    if (TowerHubRules::EndOfRescue(HubIndex) == TowerHubRules::RescueEnd::WolfCutscene) {
        co_await engine::WaitForSeconds{1.0f};
        engine::Log::Info("Tower hub: the wolf's cutscene takes over floor " + std::to_string(HubIndex));
        if (EzraSuspitiousCutscenesController* wolf = ezraCutscene.Get())
            wolf->StartCutsceneEzraHub();
        else if (hud)
            hud->ActivatePauseWindowAndBag(); // no cutscene in this hub: the screens come back
        explodeHold.Release();
        co_return;
    }
    if (WayPoint* walk = pathToExit.Get())
        if (villager && villager->movement) {
            walk->SetTarget(*villager->movement);
            walk->FollowPath();
        }
    // While the statue stood, the set-up passed false to the door. This second call passes true;
    // without it the door would keep the old answer until the floor was next dressed.
    if (TowerHeartsDoorContoller* doors = heartDoors.Get())
        IsItHeartDoor = doors->SetUpElements(HubIndex, true);
    CheckCinematics();
    co_await ExitWalks(oneExtra);
    if (hud) hud->ActivatePauseWindowAndBag();
    explodeHold.Release();
    StatueExploded.Invoke();
    // Comes last, because the scene change may take the hub away; the hold and the event have to
    // be done with first.
    if (TowerHubRules::StoryAfter(sceneName).leaveForVillage && hub)
        if (SceneController* scenes = hub->GetSceneController()) scenes->ChangeScene("001_Village");
}

engine::Routine TowerHubController::ExitWalks(bool oneExtra) {
    if (oneExtra) {
        if (WayPoint* walk = pathToExitExtra.Get())
            if (NPCController* extra = _npcsTrapped.front().Get(); extra && extra->movement) {
                walk->SetTarget(*extra->movement);
                walk->FollowPath();
            }
        co_return;
    }
    // Extras and exit paths are paired by position and set off half a second apart. With three
    // extras and two paths the first leaves at once, the second after 0.5 seconds, and the third
    // stays, having no path. FollowPath is not awaited: the routine ends once the walks have
    // begun.
    for (std::size_t i = 0; i < _npcsTrapped.size() && i < pathsForMultipleNPCs.size(); ++i) {
        if (i > 0) co_await engine::WaitForSeconds{0.5f};
        if (WayPoint* walk = pathsForMultipleNPCs[i].Get())
            if (NPCController* extra = _npcsTrapped[i].Get(); extra && extra->movement) {
                walk->SetTarget(*extra->movement);
                walk->FollowPath();
            }
    }
}

void TowerHubController::SetPathsMultipleNPC() {
    releaseRoutine = StartRoutine(ReleaseExtraVillagers());
}

engine::Routine TowerHubController::ReleaseExtraVillagers() {
    // Works on a copy, since it waits between villagers: a floor change in that time clears
    // _npcsTrapped, which would break a loop running over it. Each ref is looked up after its
    // wait, and one that has gone is skipped.
    const std::vector<engine::Ref<NPCController>> villagers = _npcsTrapped;
    for (const auto& each : villagers) {
        co_await engine::WaitForSeconds{0.5f};
        NPCController* villager = each.Get();
        if (!villager) continue;
        FreeVillager(*villager);
        if (WayPoint* walk = multiplePath.Get())
            if (villager->movement) walk->AddTargetMultiple(*villager->movement);
    }
}

engine::Routine TowerHubController::VillagerLines(const TowerData::RoomData& room) {
    // Copied because the routine waits for the player between lines, and the copy does not depend
    // on the floor table staying unchanged.
    const std::vector<TowerData::DialogsForTower> lines = room.dialogs;
    NPCController* villager = npcTrapped.Get();
    if (villager) villager->StartTalking();
    for (const TowerData::DialogsForTower& line : lines) {
        if (NPCController* v = npcTrapped.Get())
            if (Movement* mover = v->movement.Get()) {
                mover->ExternalChangeDirection(Movement::Direction::Down);
                mover->ExternalChangeDirection(Movement::Direction::Left);
            }
        // Without a HubDialogue the lines pass unseen, one second each, and no input is awaited:
        // three lines take 3 seconds, plus the closing half second. With one, the arrow appears
        // after the first second and the routine waits for the player.
        HubDialogue* box = HubDialogue::Current();
        if (box) box->OpenNPCDialog(line.headNPCForDialog, line.name, line.dialogKey);
        co_await engine::WaitForSeconds{1.0f};
        if (box) {
            box->NPCDialogShowNextArrow();
            co_await box->WaitForInputAndCheckDialogue();
            box->CloseNPCDialog();
        }
    }
    if (NPCController* v = npcTrapped.Get()) {
        v->StopTalking();
        if (Movement* mover = v->movement.Get()) mover->ExternalChangeDirection(Movement::Direction::Right);
    }
    co_await engine::WaitForSeconds{0.5f};
    SetActive(cameraStatic, false);
}

void TowerHubController::CheckCinematics() {
    HubStory* hubStory = HubStory::Current();
    const TowerHubRules::StoryAfterRescue story = TowerHubRules::StoryAfter(sceneName);
    // This one goes into the save rather than to HubStory, so it is offered before the test that
    // returns without a HubStory.
    if (story.dorothyCinematic)
        TowerHubRules::OfferCinematic(SaveData::current().CinematicsSavedData,
                                      TowerHubRules::InstrumentCinematicId);
    if (!hubStory) return;
    // Combined with or, so a rescue can only raise these flags: a scene earned on an earlier floor
    // and not yet shown is not cancelled by a floor whose story asks for nothing. sceneName is the
    // puzzle scene of the floor last dressed by SetUpRoom.
    hubStory->SetShowInstrumnetCutscene(hubStory->GetShowInstrumnetCutscene() ||
                                        story.showInstrumentCutscene);
    hubStory->SetShowOwlCutscene(hubStory->GetShowOwlCutscene() || story.showOwlCutscene);
    hubStory->SetShowCraftyCutsene(hubStory->GetShowCraftyCutsene() || story.showCraftyCutscene);
    hubStory->SetShowEzraEnteringScene(hubStory->GetShowEzraEnteringScene() || story.showEzraEnteringScene);
    hubStory->SetShowZadDadEnterVillageScene(hubStory->GetShowZadDadEnterVillageScene() ||
                                             story.showZadDadEnterVillageScene);
}

engine::Routine TowerHubController::OwlTutorial() {
    static constexpr const char* Lines[] = {
        "Owl_Dialogue_Introduction_01_A", "Owl_Dialogue_Introduction_01_B", "Owl_Dialogue_Introduction_02_A",
        "Owl_Dialogue_Introduction_02_B"};
    if (NPCController* owl = npcTrapped.Get()) {
        if (Movement* mover = owl->movement.Get()) {
            mover->ExternalChangeDirection(Movement::Direction::Down);
            mover->ExternalChangeDirection(Movement::Direction::Left);
        }
        owl->StartTalking();
    }
    for (const char* key : Lines) {
        owlHold.Hold(); // held once, whatever the repeats
        HubDialogue* box = HubDialogue::Current();
        if (box) box->OpenNPCDialog(earlHeadSprite, OwlSpeaker, key);
        co_await engine::WaitForSeconds{2.0f};
        if (box) {
            box->NPCDialogShowNextArrow();
            co_await box->WaitForInputAndCheckDialogue();
            box->CloseNPCDialog();
        }
        // The key is compared as a pointer with the array's own entry, which works because the
        // loop copies that pointer. The first three lines are followed by 0.5 seconds, the last by
        // 2; without a dialogue box the four take 3 x 2.5 + 4 = 11.5 seconds. A line added at the
        // end would need the index moved with it.
        co_await engine::WaitForSeconds{key == Lines[3] ? 2.0f : 0.5f};
    }
    if (DialogController* bubble = dialogNPC.Get()) {
        if (dialog) bubble->conversation = dialog;
        bubble->StartSpeech(0.0f);
    }
    co_await engine::WaitForSeconds{3.0f};
    if (NPCController* owl = npcTrapped.Get()) owl->StopTalking();
    co_await engine::WaitForSeconds{1.5f};
    SetActive(cameraStatic, false);
    SaveData::current().tutorialHeartDoorActive = 1;
    HeroControl* control = HeroControl::Current();
    if (control) {
        // The usual speed is remembered before the tutorial's pace of 3 replaces it;
        // TutorialDoorSequence puts it back.
        initialPlayerSpeed = control->GetIniSpeed();
        if (HeroBody* hero = HeroBody::Current())
            if (Movement* mover = hero->Movement()) mover->velocity = 3.0f;
    }
    // From here to the start of the walkers there is no wait, so the holds go and the controller
    // is disabled in one go; the player gets no moment to steer in between.
    owlHold.Release();
    explodeHold.Release();
    if (NPCController* owl = npcTrapped.Get()) owl->StopTalking();
    // The walkers take him to the heart door; his own controls stay out of it until he is there.
    if (control) {
        control->SetEnabled(false);
        heroControllerOff = true;
    }
    interactionOff.Take();
    if (WayPoint* walk = zadPathToHeartDoor.Get()) walk->FollowPath();
    if (WayPoint* walk = coronyaPath.Get()) {
        // A target already set on the walker is kept; the owl's mover is used only when there is
        // none.
        if (NPCController* owl = npcTrapped.Get(); owl && owl->movement && !walk->target)
            walk->SetTarget(*owl->movement);
        walk->FollowPath();
    }
}

void TowerHubController::ZadArrivedHeartTutorial() {
    // Arriving again while the sequence runs must not start a second one, which would ask for the
    // lake twice.
    if (tutorialRoutine.IsRunning()) return;
    tutorialRoutine = StartRoutine(TutorialDoorSequence());
}

engine::Routine TowerHubController::TutorialDoorSequence() {
    SetActive(cameraDoor, true);
    co_await engine::WaitForSeconds{3.0f};
    SetActive(cameraDoor, false);
    co_await engine::WaitForSeconds{1.0f};
    if (HubStory* hubStory = HubStory::Current()) hubStory->SetShowOwlTutorialScene(true);
    // Gives back what OwlTutorial switched off. Clearing the flag leaves OnDestroy nothing to
    // restore, so the controller is not enabled a second time when the hub goes. The speed below
    // is put back only if one above 0 was remembered, as 0 would leave him unable to walk.
    if (heroControllerOff) {
        if (HeroControl* control = HeroControl::Current()) control->SetEnabled(true);
        heroControllerOff = false;
    }
    interactionOff.Give();
    // The tutorial's slow pace is not his for good.
    if (initialPlayerSpeed > 0.0f)
        if (HeroBody* hero = HeroBody::Current())
            if (Movement* mover = hero->Movement()) mover->velocity = initialPlayerSpeed;
    // Held through the change; the hub's end gives him back, since no lake tutorial takes the key over.
    heartTutoHold.Hold();
    // The pause and the bag come back with him rather than staying shut for good.
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    if (HubWorld* hub = HubWorld::Current())
        if (SceneController* scenes = hub->GetSceneController())
            scenes->ChangeScene("000_Lake", owlTutorialLakeArrival.x, owlTutorialLakeArrival.y);
}

void TowerHubController::ActivateHeartsUIAnimation() {
    const TowerHeartsDoorContoller* doors = heartDoors.Get();
    // Rumbles only for a player short of hearts: with 5 needed, 3 or 4 set it off and 5 does not.
    // Without a door the need counts as 0, so the counter stays still.
    if (SaveData::current().HeartsCollected >= (doors ? doors->currentHeartsDoor : 0)) return;
    animationHeartUIRoutine.Stop();
    animationHeartUIRoutine = StartRoutine(HeartsRumble());
}

engine::Routine TowerHubController::HeartsRumble() {
    HubHud* hub = HubHud::Current();
    TweenUtilities* rumble = hub ? hub->GetTweenHeartUI() : nullptr;
    if (!rumble) co_return;
    rumble->TweenAll();
    // Keeps the routine running for the length of the first tween; an empty list waits 0 seconds
    // instead of reading a front that is not there.
    co_await engine::WaitForSeconds{rumble->tweens.empty() ? 0.0f : rumble->tweens.front().tweenDuration};
}

void TowerHubController::DeactivateHeartsUIAnimation() {
    if (HubHud* hub = HubHud::Current())
        if (TweenUtilities* rumble = hub->GetTweenHeartUI()) {
            // Killed first, or a tween still running could go on moving the counter after it has
            // been put back.
            rumble->KillAll();
            rumble->TweenImmediatelyReversed(); // the counter back where it rests, not mid-shake
        }
}

void TowerHubController::StopPlayerActionsInt() {
    hubHold.Hold();
}
