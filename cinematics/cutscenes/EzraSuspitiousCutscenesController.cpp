/*
 * Gives the signals of three cutscenes small operations to call, and runs the longer ones as
 * routines that wait between steps. In the hub, HubOpening saves the hero's position and floor,
 * swaps in the shown floor and starts the track; HubClosing reads those saved values to put
 * everything back. Opening and closing share the hubSequence slot, while the mirror and the hint
 * bubble have slots of their own. The mirror and the mountains share sceneHold, and the hub part
 * uses hubHold. OnDeactivate undoes the floor swap and both holds if the component goes away
 * halfway.
 */
#include "cinematics/cutscenes/EzraSuspitiousCutscenesController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tower/blocks/Door.h"
#include "tower/hub/TowerHubController.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// The fader's FadeIn brings the cover up, so it hides the scene; Uncover's FadeOut shows it again.
void Cover() {
    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) fader->FadeIn(1.0f);
}

void Uncover() {
    if (HubHud* hud = HubHud::Current())
        if (UIFader* fader = hud->GetFadeInGame()) fader->FadeOut(1.0f);
}

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

// This is the hub world's own music, used by DisableMusic and EnableMusic. The hub opening and the
// mirror work on the musicPlayer reference instead.
MusicController* HubMusic() {
    HubWorld* world = HubWorld::Current();
    return world ? world->GetMusicController() : nullptr;
}

} // namespace

// village >>>
void EzraSuspitiousCutscenesController::StartCinematicVillage() {
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(zadPosCutsceneVillage);
}

void EzraSuspitiousCutscenesController::ZadDialogInterrogation() {
    bubble = StartRoutine(Interrogation());
}

engine::Routine EzraSuspitiousCutscenesController::Interrogation() {
    if (HeroHint* hint = HeroHint::Current()) hint->ShowDialog(dialogSprite, true);
    co_await engine::WaitForSeconds{5.0f};
    // The hint is looked up again after the five seconds, because the pointer from before the wait
    // may no longer be the current one.
    if (HeroHint* hint = HeroHint::Current()) hint->HideDialog();
}

void EzraSuspitiousCutscenesController::ShowBadgeChapter1() {
    if (HubStory* story = HubStory::Current()) story->PreviewChapter1Badge();
}

void EzraSuspitiousCutscenesController::EndCinematicVillage() {
    if (HubStory* story = HubStory::Current()) story->SetShowEzraSuspiciousVillageScene(false);
}
// <<< village

// hub >>>
void EzraSuspitiousCutscenesController::StartCutsceneEzraHub() {
    // A call made while the opening or the closing is still running is ignored, so neither is
    // started over halfway.
    if (hubSequence.IsRunning()) return;
    hubSequence = StartRoutine(HubOpening());
}

engine::Routine EzraSuspitiousCutscenesController::HubOpening() {
    if (MusicPlayer* player = musicPlayer.Get()) player->StopMusic();
    // This hold outlasts the routine: it stays through the whole track until HubClosing or
    // OnDeactivate releases it.
    hubHold.Hold();
    Cover();
    // The wait lets the cover come up before the hero is moved and the floor is swapped, so
    // neither is seen.
    co_await engine::WaitForSeconds{2.0f};

    // The position has to be read before parking moves the hero away, since HubClosing hands it to
    // ReturnTo.
    if (HeroBody* hero = HeroBody::Current()) tmpZadPos = hero->GetTransform().Position();
    parking.Park(HeroParking::FarAway);
    if (HubWorld* world = HubWorld::Current()) {
        // The hero's floor is saved before it is overwritten. From floor 5, tmpTowerIndex becomes
        // 5 and the world's index 18, and closing writes 5 back. floorReplaced records that a swap
        // took place, so tmpTowerIndex holds a real floor and not just its initial 0.
        tmpTowerIndex = world->GetRoomSaveIndex();
        world->SetRoomSaveIndex(ShownFloor);
        floorReplaced = true;
    }
    // The set-up comes after the index change so that it runs with the shown floor in place. The
    // NPCs are cleared after it, so that those it may bring in go too.
    TowerHubController* hub = hubController.Get();
    if (hub) {
        hub->StartingSetUp();
        hub->ClearAllNPCsOnScene();
    }
    if (engine::Animator* shown = statue.Get()) shown->SetTrigger("Idle");
    // The children of the NPC position object are switched off one by one, while the parent itself
    // stays as it was. Without a hub the pointer is null and the loop is skipped.
    if (engine::Object* spawns = hub ? hub->NPCSpanPos.Get() : nullptr)
        for (engine::Transform* child : spawns->transform.Children())
            child->GetObject().SetActive(false);
    engine::Log::Info("Ezra hub cutscene: floor " + std::to_string(ShownFloor) + " while floor " +
                          std::to_string(tmpTowerIndex) + " waits",
                      &GetObject());
    Uncover();
    // The track starts last, once the floor, the statue and the parked hero are ready for it.
    SetActive(hubTrack, true);
}

void EzraSuspitiousCutscenesController::OpenHubDoor() {
    if (Door* door = hubDoorToOpen.Get()) door->Open();
}

void EzraSuspitiousCutscenesController::CloseDoor() {
    if (Door* door = hubDoorToOpen.Get()) door->Close();
}

void EzraSuspitiousCutscenesController::EndCinematicEzraHub() {
    hubSequence = StartRoutine(HubClosing());
}

engine::Routine EzraSuspitiousCutscenesController::HubClosing() {
    Cover();
    co_await engine::WaitForSeconds{2.0f};
    // The hero and his floor index go back under the cover, and the index before StartingSetUp, so
    // that the hub is set up for his own floor again.
    parking.ReturnTo(tmpZadPos);
    // Without a swap to undo, the index is left alone; otherwise the initial 0 of tmpTowerIndex
    // would be written as the hero's floor.
    if (HubWorld* world = HubWorld::Current(); world && floorReplaced) world->SetRoomSaveIndex(tmpTowerIndex);
    floorReplaced = false;
    co_await engine::WaitForSeconds{0.5f};
    if (TowerHubController* hub = hubController.Get()) hub->StartingSetUp();
    SetActive(hubTrack, false);
    Uncover();
    co_await engine::WaitForSeconds{1.5f};
    // The statue's burst left the pause and the bag to this cutscene.
    Menus(true);
    hubHold.Release();
    engine::Log::Info("Ezra hub cutscene: back on floor " + std::to_string(tmpTowerIndex), &GetObject());
}

void EzraSuspitiousCutscenesController::CallMirror() {
    // A repeated signal is ignored while the mirror scene runs, so its lines are not started
    // twice.
    if (mirror.IsRunning()) return;
    mirror = StartRoutine(MirrorSequence());
}

engine::Routine EzraSuspitiousCutscenesController::MirrorSequence() {
    if (HeroBody* hero = HeroBody::Current()) hero->OpenMirrorAnimation();
    // Held for the whole conversation and released only after the message has been saved.
    sceneHold.Hold();
    Menus(false);
    co_await engine::WaitForSeconds{1.5f};

    const CoronyaEventsData::Event* event = coronyaEvents ? coronyaEvents->Find(MirrorEvent) : nullptr;
    if (!event)
        engine::Log::Warning("The guide's events hold no event \"01\"; the mirror stays silent",
                             &GetObject());
    // The dialogs are copied into the routine, so the loop does not depend on the event's own list
    // across its waits. With no event the list is empty, the loop is skipped and the mirror still
    // closes normally.
    const std::vector<CoronyaEventsData::Dialog> said =
        event ? event->IRLDialogs : std::vector<CoronyaEventsData::Dialog>{};
    for (const CoronyaEventsData::Dialog& dialog : said) {
        const ScriptLine line{dialog.HeadSprite, dialog.DialogName, dialog.DialogKey};
        // Each line is awaited, so the next one starts only when this one is done.
        co_await lines.Confirmed(line, 1.0f, 0.25f);
    }
    // Brings back the music that HubOpening stopped on the same player.
    if (MusicPlayer* player = musicPlayer.Get()) player->PlayMusic();
    if (HeroBody* hero = HeroBody::Current()) hero->CloseMirrorAnimation();
    co_await engine::WaitForSeconds{1.5f};

    ShowBadgeChapter1();
    if (HubWindows* windows = HubWindows::Current())
        if (CoronyaEventController* guide = windows->GetCoronyaEventController())
            if (CoronyaMirrorController* glass = guide->MirrorController())
                glass->SaveNewMirrorMessage(MirrorEvent);
    sceneHold.Release();
}
// <<< hub

// mountains >>>
void EzraSuspitiousCutscenesController::StartCinematicEzraMountains() {
    // Ezra is turned left only if both the NPC and its movement are there; the rest of the set-up
    // does not depend on him.
    if (NPCController* ezra = ezraNpc.Get())
        if (Movement* mover = ezra->movement.Get()) mover->ExternalChangeDirection(Enums::Direction::Left);
    SetActive(originalStatue, false);
    parking.Park(HeroParking::FarAway);
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePrincipalUI();
    Menus(false);
    // EndCinematicEzraMountains is the counterpart that releases this hold and brings back the
    // menus and the main interface.
    sceneHold.Hold();
}

void EzraSuspitiousCutscenesController::ShakeStatue() {
    if (TweenUtilities* shake = statueTweenShake.Get()) shake->TweenAll();
}

void EzraSuspitiousCutscenesController::StopShakeStatue() {
    if (TweenUtilities* shake = statueTweenShake.Get()) shake->KillAll();
}

void EzraSuspitiousCutscenesController::MoveStatue() {
    if (TweenUtilities* move = statueTweenMovement.Get()) move->TweenAll();
}

void EzraSuspitiousCutscenesController::EndCinematicEzraMountains() {
    if (HubWorld* world = HubWorld::Current())
        if (SceneController* scenes = world->GetSceneController())
            scenes->ChangeScene("000_Forest", -29.3f, -27.6f);
    // The story flag for the mountain scene is cleared here, at the end, and not when the scene
    // starts.
    if (HubStory* story = HubStory::Current()) story->SetShowEzraSuspiciousMountainScene(false);
    if (HubHud* hud = HubHud::Current()) hud->ActivatePrincipalUI();
    Menus(true);
    if (HeroBody* hero = HeroBody::Current()) hero->ResetNpcNameToInteract();
    sceneHold.Release();
}
// <<< mountains

void EzraSuspitiousCutscenesController::DisableMusic() {
    if (MusicController* music = HubMusic()) music->StopMusic();
}

void EzraSuspitiousCutscenesController::EnableMusic() {
    if (MusicController* music = HubMusic()) music->ResumeMusic();
}

void EzraSuspitiousCutscenesController::OnDeactivate() {
    // The routines are stopped before anything is undone, so none of them can resume and change
    // the floor or the holds afterwards. A stopped routine does not reach its own closing steps,
    // which is why the floor and the holds are put right here.
    hubSequence.Stop();
    mirror.Stop();
    bubble.Stop();
    lines.Abandon();
    // The hub goes mid-cutscene: the floor the hero stood on stays his.
    if (floorReplaced)
        if (HubWorld* world = HubWorld::Current()) world->SetRoomSaveIndex(tmpTowerIndex);
    floorReplaced = false;
    hubHold.Release();
    sceneHold.Release();
}
