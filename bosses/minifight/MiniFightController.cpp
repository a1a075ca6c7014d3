/*
 * Directs the whole fight as a chain of routines: an opening scene, a queue of attack phases and
 * an ending scene, with a restart that can cut in. StartFigh either opens the door of a room
 * already won or subscribes to OnPhaseEnded and starts the opening. From then on each phase's end
 * event advances currentPhaseIndex until the queue runs out. Walks are waited for through flags
 * that the arrival methods set. What the scenes switch off on the hero and the hub is remembered
 * in flags and holds, so an interrupted scene can be undone.
 */
#include "bosses/minifight/MiniFightController.h"
#include "bosses/FlashMaterial.h"
#include "bosses/minifight/MF_Phase.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "npc/older/NPCController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/MapWindowController.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

// Shared by the light that follows the hero and the damage camera, so both centre on the same
// point above his position.
constexpr float LightAboveHero = 0.3f;

void Play(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(id);
}

void Stop(const char* id) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->StopSFX(id);
}

void Fade(bool cover) {
    HubHud* hud = HubHud::Current();
    UIFader* fader = hud ? hud->GetFadeInGame() : nullptr;
    if (!fader) return;
    if (cover)
        fader->FadeIn();
    else
        fader->FadeOut();
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

} // namespace

void MiniFightController::OnCreate() {
    if (HeroControl* hero = HeroControl::Current()) hero->forceResumePlayerActions();
}

void MiniFightController::OnFrame() {
    engine::Object* light = zadLightObject.Get();
    HeroBody* hero = HeroBody::Current();
    if (light && hero)
        light->transform.SetPosition(hero->GetTransform().Position() +
                                     engine::Vector3{0.0f, LightAboveHero, 0.0f});
}

void MiniFightController::ShowFather(bool shown) {
    if (NPCController* father = zadDadController.Get()) father->GetObject().SetActive(shown);
}

void MiniFightController::StartFigh() {
    // Without a save puzzle there is no room to look up, and -1 stands for that.
    const int room = savePuzzle ? savePuzzle->RoomIndex : -1;
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        if (record.ID == room && record.IsItDone) {
            engine::Log::Info("Mini fight: the room was won before, its door stands open");
            ShowFather(false);
            if (Door* door = upDoor.Get()) door->OpenImmediately();
            return;
        }
    StartMiniFight();
}

void MiniFightController::StartMiniFight() {
    // OnPhaseEnded is static and can outlive this component, so the callback holds a Ref and does
    // nothing once the fight is gone, where a captured this would dangle.
    const engine::Ref<MiniFightController> self(this);
    phaseEnded = OnPhaseEnded.Subscribe([self] {
        if (MiniFightController* fight = self.Get()) fight->NextPhase();
    });
    sequence = StartRoutine(Opening());
}

void MiniFightController::HubPieces(bool shown) {
    // The flag is set even when there is no HUD; ResetFight and OnDeactivate read it to restore
    // only what this class has switched off.
    hubPiecesOff = !shown;
    if (HubHud* hud = HubHud::Current()) {
        if (shown)
            hud->ActivatePauseWindowAndBag();
        else
            hud->DeactivatePauseWindowAndBag();
    }
}

void MiniFightController::HeroController(bool enabled) {
    controllerOff = !enabled;
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(enabled);
}

void MiniFightController::HeroInteraction(bool enabled) {
    interactionOff = !enabled;
    if (HeroBody* hero = HeroBody::Current())
        if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(enabled);
}

engine::Routine MiniFightController::SayLine(const std::shared_ptr<engine::Sprite>& head, const char* key) {
    const ScriptLine line{head, Speaker, key};
    co_await lines.Confirmed(line, 0.2f, 0.4f);
}

engine::Routine MiniFightController::Opening() {
    engine::Log::Info("Mini fight: Zad is walked in");
    HeroBody* body = HeroBody::Current();
    WayPoint* enter = zadEnterPath.Get();
    // Without an entry path or a hero to move, the walk is skipped; waiting for the arrival flag
    // would then never end.
    if (enter && body && body->Movement()) {
        enter->SetTarget(*body->Movement());
        if (HeroControl* hero = HeroControl::Current()) hero->DisablePlayerInteraction();
        HeroInteraction(false);
        HeroController(false);
        enter->FollowPath();
        // ZadArrivedToPosition sets this flag; nothing else ends the wait except stopping the
        // routine.
        while (!isZadOnStartPosition)
            co_await engine::NextFrame{};
    }
    // Undoes the walk's restrictions and also runs when the walk was skipped. The dialogue then
    // sets its own, which last until the line is confirmed.
    if (HeroControl* hero = HeroControl::Current()) hero->EnablePlayerInteraction();
    HeroInteraction(true);
    HeroController(true);
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Down);
    SetShown(beginningCameraObject, true);
    HubPieces(false);
    HeroInteraction(false);
    openingHold.Hold();
    SetShown(backDoorObject, true);
    Play("LV_00_INDOOR_CLOSET_DOOR_CLOSE");
    co_await engine::WaitForSeconds{1.5f};

    NPCController* father = zadDadController.Get();
    if (father) {
        father->GiveThanks();
        father->ShowDialog(dialogue_01);
    }
    co_await SayLine(beginningZadDadHeadSprite, OpeningLine);

    // Fetched again because the father may have gone while the line was waiting; a pointer kept
    // across a co_await could be stale.
    if (NPCController* dad = zadDadController.Get()) {
        dad->HideDialog();
        dad->GiveThanks();
    }
    HubPieces(true);
    HeroInteraction(true);
    openingHold.Release();
    SetShown(beginningCameraObject, false);
    SetShown(fireRowsObject, true);
    co_await engine::WaitForSeconds{1.2f};

    Play("LV_05_FINAL_STAGE_FLOOR_FIRE_FULL");
    Play(FireLoop);
    // Must be set before the call below, which reads it to choose the phase.
    currentPhaseIndex = 0;
    BeginQueuedPhase();
}

MF_Phase* MiniFightController::SelectPhase(CurrentPhase phase) const {
    switch (phase) {
    case CurrentPhase::Fire:
        return firePhase.Get();
    case CurrentPhase::Mirror:
        return mirrorPhase.Get();
    case CurrentPhase::ShadowClone:
        return shadowClonePhase.Get();
    case CurrentPhase::ClonesWheel:
        return clonesWheelPhase.Get();
    }
    // Reached when the queue holds a number outside the enum, such as 4; BeginQueuedPhase treats
    // it like a phase that is not assigned.
    return nullptr;
}

// Starts at most one phase per call and returns; the loop only steps over entries without a
// component. With a queue of Fire and Mirror and no mirror phase assigned, the call after Fire
// finds index 1 empty, moves to 2, which equals the size, and ends the fight. An empty queue ends
// it at once.
void MiniFightController::BeginQueuedPhase() {
    while (currentPhaseIndex < static_cast<int>(PhasesQueue.size())) {
        const CurrentPhase kind = PhasesQueue[static_cast<std::size_t>(currentPhaseIndex)];
        if (MF_Phase* phase = SelectPhase(kind)) {
            // Recorded before BeginPhase, so it already names the running phase if that phase ends
            // within the call and the next one starts.
            currentPhaseController = engine::Ref<MF_Phase>(phase);
            engine::Log::Info("Mini fight: phase " + std::to_string(currentPhaseIndex + 1) + " of " +
                              std::to_string(PhasesQueue.size()) + " begins (kind " +
                              std::to_string(static_cast<int>(kind)) + ")");
            phase->BeginPhase();
            return;
        }
        // Nothing would ever end a phase that is not there: the fight goes on with the next entry.
        engine::Log::Error("MiniFightController: queue entry " + std::to_string(currentPhaseIndex) +
                               " (kind " + std::to_string(static_cast<int>(kind)) +
                               ") has no phase; it is skipped",
                           &GetObject());
        ++currentPhaseIndex;
    }
    EndMiniFight();
}

void MiniFightController::NextPhase() {
    ++currentPhaseIndex;
    BeginQueuedPhase();
}

void MiniFightController::EndMiniFight() {
    // Released first, so a late end event from a phase cannot advance the index again and start a
    // second ending.
    phaseEnded.Release();
    currentPhaseController = nullptr;
    sequence = StartRoutine(Ending());
}

engine::Routine MiniFightController::Ending() {
    engine::Log::Info("Mini fight: the father is defeated");
    HubPieces(false);
    endingHold.Hold();
    // Control stays off through the whole ending; ZadDadArrivedToSecondPos gives it back.
    HeroController(false);
    SetShown(fireRowsObject, false);
    Stop(FireLoop);
    Fade(true);
    co_await engine::WaitForSeconds{1.0f};

    // Done a second after the fade to cover began, so the father's jump to his defeat position is
    // hidden from the player.
    if (NPCController* father = zadDadController.Get()) {
        father->GetObject().transform.SetPosition(defeatZadDadPosition);
        father->ForceIdle();
        if (Movement* mover = father->movement.Get()) mover->velocity = 2.0f;
    }
    SetShown(backDoorObject, false);
    co_await engine::WaitForSeconds{0.5f};

    Fade(false);
    SetShown(endingCameraObject, true);
    co_await engine::WaitForSeconds{1.0f};

    if (NPCController* father = zadDadController.Get()) {
        father->StartActivity3();
        father->ShowDialog(dialogue_02);
    }
    co_await SayLine(endingZadDadHeadSprite, DefeatLine);
    if (NPCController* father = zadDadController.Get()) father->HideDialog();
    Fade(true);
    co_await engine::WaitForSeconds{0.5f};

    if (NPCController* father = zadDadController.Get()) {
        father->StopActivity3();
        father->ForceIdle();
    }
    Fade(false);
    SetShown(endingCameraObject, false);
    co_await engine::WaitForSeconds{1.0f};

    // Cleared before the walk starts, so only an arrival reported from here on ends the wait
    // below. Clearing it after FollowPath could lose an arrival reported at once.
    zadDadArrivedToFirstPathToExit = false;
    if (WayPoint* exit = zadPathToExit1.Get()) {
        exit->FollowPath();
        while (!zadDadArrivedToFirstPathToExit)
            co_await engine::NextFrame{};
    }
    if (NPCController* father = zadDadController.Get()) {
        if (Movement* mover = father->movement.Get()) mover->ExternalChangeDirection(Enums::Direction::Down);
        father->ShowDialog(dialogue_03);
    }
    co_await SayLine(endingZadDadHeadSprite, FarewellLine);
    if (NPCController* father = zadDadController.Get()) father->HideDialog();

    SetShown(doorCameraObject, true);
    if (Door* door = upDoor.Get()) door->Open();
    if (SavePuzzleController* save = savePuzzle.Get()) {
        // The win is recorded before the father's last walk, so it does not depend on him reaching
        // the end of the second path.
        save->savePuzzleCompleted();
        if (save->CheckPuzzleStatus())
            engine::Log::Info("Mini fight: room " + std::to_string(save->RoomIndex) + " is recorded as won");
    }
    engine::Log::Info("Mini fight: the upper door opens");
    // The arrival at the end of this path is what finishes the ending. With no path the handler is
    // called directly, or the hero would stay without control.
    if (WayPoint* exit = zadPathToExit2.Get())
        exit->FollowPath();
    else
        ZadDadArrivedToSecondPos();
}

// Finishes what Ending leaves open: it gives back the hub pieces, the hero's control and the
// ending hold, which the routine itself does not release.
void MiniFightController::ZadDadArrivedToSecondPos() {
    ShowFather(false);
    SetShown(doorCameraObject, false);
    HubPieces(true);
    HeroController(true);
    endingHold.Release();
    engine::Log::Info("Mini fight: the father is gone through the upper door");
}

void MiniFightController::ResetFight() {
    // Several hits may land before the scene reloads; only the first starts a restart. The flag is
    // not cleared in this class, so a fight restarts once.
    if (isReseting) return;
    isReseting = true;
    // Stops the opening or ending wherever it stands, so the lines, holds and flags below must be
    // undone here; the code that would have done so will not run.
    StopAllRoutines();
    lines.Abandon();
    // The stopped opening or ending leaves nothing on the hero: the restart's own hold takes over.
    openingHold.Release();
    endingHold.Release();
    if (controllerOff) HeroController(true);
    if (interactionOff) HeroInteraction(true);
    if (hubPiecesOff) HubPieces(true);
    // Started after StopAllRoutines, which would otherwise stop the restart as well.
    sequence = StartRoutine(Restart());
}

engine::Routine MiniFightController::Restart() {
    engine::Log::Info("Mini fight: Zad is hit, the room starts again");
    deadHold.Hold();
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        hero->DamageAnimation();
        if (FlashMaterial* flash = hero->GetFlashMaterial()) flash->ChangeMaterial(2.0f);
    }
    if (engine::Object* camera = damageCameraObject.Get(); camera && hero) {
        const engine::Vector3 at = hero->GetTransform().Position();
        // Takes x and y from the hero but fixes z at -10, which keeps the camera off the plane he
        // stands on.
        camera->transform.SetPosition({at.x, at.y + LightAboveHero, -10.0f});
        camera->SetActive(true);
    }
    co_await engine::WaitForSeconds{1.0f};

    Fade(true);
    co_await engine::WaitForSeconds{1.0f};

    // The hero is looked up anew, since two waits have passed since the first lookup. He is moved
    // while the screen is covered.
    if (HeroBody* body = HeroBody::Current()) body->GetTransform().SetPosition(initialPosZadTransform);
    if (HubWindows* windows = HubWindows::Current()) {
        if (JornalWindowController* journal = windows->GetJornalWindow()) journal->CloseWindow();
        if (MapWindowController* map = windows->GetMapController()) map->CloseWindow();
    }
    deadHold.Release();
    Fade(false);
    HubWorld* world = HubWorld::Current();
    if (SceneController* scenes = world ? world->GetSceneController() : nullptr) scenes->ReloadScene();
}

// Covers a fight switched off at any point, as in the middle of a scene: every hold is released,
// and the flags limit the rest to what is still off.
void MiniFightController::OnDeactivate() {
    lines.Abandon();
    openingHold.Release();
    endingHold.Release();
    deadHold.Release();
    if (hubPiecesOff) HubPieces(true);
    if (controllerOff) HeroController(true);
    if (interactionOff) HeroInteraction(true);
}

void MiniFightController::OnDestroy() {
    phaseEnded.Release();
    sequence.Stop();
    // The loop starts at the end of Opening and is otherwise stopped only in Ending, so a restart
    // by scene reload relies on this call to silence it.
    Stop(FireLoop);
}
