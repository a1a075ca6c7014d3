/*
 * Runs the scene as two routines joined by an event. OnStart subscribes to the end of Zad's walk
 * and starts Opening, which places him and sends him off; the end of the path calls ZadArrived,
 * which starts Closing. Both routines use the `running` slot, so Playing() and OnDeactivate deal
 * with whichever half is under way. The save record is tested before anything is touched and
 * written as Closing begins. `heroOff` and `menusHidden` remember what the scene has taken, so
 * that leaving early gives back just that.
 */
#include "cinematics/playback/CinematicFinalPuzzlesRoom.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/util/ShowObject.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"

// A missing record counts as not played, so the result is false and the scene runs.
bool CinematicFinalPuzzlesRoom::Played() const {
    SavePuzzleController* record = saveControllerCinematic.Get();
    return record && record->CheckItemStatus();
}

void CinematicFinalPuzzlesRoom::OnStart() {
    if (!saveControllerCinematic)
        engine::Log::Warning("The final puzzle room's scene has no record; it plays every time",
                             &GetObject());
    if (Played()) return;
    if (NPCController* father = zadDad.Get()) father->GetObject().SetActive(true);
    if (Door* shut = door.Get()) shut->OpenImmediately();
    for (const engine::Ref<CatEyesController>& eye : eyes)
        if (CatEyesController* lit = eye.Get()) lit->TurnEyeOnVisualOnly();
    // Subscribed before Opening starts, so the listener is in place by the time the path is
    // followed.
    if (WayPoint* walk = zadPathToStairs.Get())
        arrivedToken = walk->WayPointFinished.Subscribe([this] { ZadArrived(); });
    running = StartRoutine(Opening());
}

// Without a hero it returns before `heroOff` changes, so the flag stands only for a switch that
// was really made.
void CinematicFinalPuzzlesRoom::HeroInteraction(bool on) {
    HeroControl* hero = HeroControl::Current();
    if (!hero) return;
    hero->SetEnabled(on);
    if (on)
        hero->EnablePlayerInteraction();
    else
        hero->DisablePlayerInteraction();
    heroOff = !on;
}

engine::Routine CinematicFinalPuzzlesRoom::Opening() {
    if (Played()) co_return;
    opening.Hold();
    Show(stairsCamera, true);
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePauseWindowAndBag();
        if (engine::Object* joystick = hud->GetJoystickCanvas()) joystick->SetActive(false);
        menusHidden = true;
    }
    co_await engine::WaitForSeconds{2.0f};
    // Looked up after the wait rather than before it, so no hero pointer is kept across the two
    // seconds.
    HeroBody* hero = HeroBody::Current();
    if (hero)
        if (engine::Object* start = zadPosToStartWalkingToStairs.Get())
            hero->GetTransform().SetPosition(start->transform.Position());
    Movement* mover = hero ? hero->Movement() : nullptr;
    // Slows the hero for the walk; ZadArrived puts back the speed from GetIniSpeed.
    if (mover) mover->velocity = WalkSpeed;
    opening.Release();
    HeroInteraction(false);
    WayPoint* walk = zadPathToStairs.Get();
    if (!walk || !mover) {
        // Without the walk the scene would wait for an arrival that never comes.
        engine::Log::Warning("The final puzzle room's walk is missing; Zad arrives at once", &GetObject());
        ZadArrived();
        co_return;
    }
    walk->SetTarget(*mover);
    walk->FollowPath();
}

void CinematicFinalPuzzlesRoom::ZadArrived() {
    // Dropped first, so the same path finishing again cannot start a second Closing.
    arrivedToken.Release();
    if (HeroBody* hero = HeroBody::Current())
        if (Movement* mover = hero->Movement())
            if (const HeroControl* control = HeroControl::Current()) mover->velocity = control->GetIniSpeed();
    running = StartRoutine(Closing());
}

engine::Routine CinematicFinalPuzzlesRoom::Closing() {
    closing.Hold();
    // Written before the first spoken line: leaving during the talk still counts as played, and
    // the next OnStart returns early.
    if (SavePuzzleController* record = saveControllerCinematic.Get()) record->saveItemColected();
    if (NPCController* father = zadDad.Get()) father->ShowDialog(image1);
    if (HubDialogue* box = HubDialogue::Current())
        box->OpenNPCDialog(dialogHeadSprite, dialogName, dialogKey);
    co_await engine::WaitForSeconds{2.0f};
    // The dialogue box is asked for again after each wait, so one that has gone in the meantime is
    // skipped.
    if (HubDialogue* box = HubDialogue::Current()) {
        box->NPCDialogShowNextArrow();
        co_await box->WaitForInputAndCheckDialogue();
    }
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
    co_await engine::WaitForSeconds{0.5f};
    if (NPCController* father = zadDad.Get()) father->HideDialog();
    Show(doorCamera, true);
    co_await engine::WaitForSeconds{2.0f};
    // The father's walk is not awaited. Fixed waits of 2 + 2 + 2 + 1 = 7 seconds pass before the
    // door closes and he is hidden, so a path that takes longer is cut off there.
    if (WayPoint* exit = zadDadPathToExit.Get()) exit->FollowPath();
    co_await engine::WaitForSeconds{2.0f};
    Show(doorCamera, false);
    co_await engine::WaitForSeconds{2.0f};
    for (const engine::Ref<CatEyesController>& eye : eyes)
        if (CatEyesController* lit = eye.Get()) lit->TurnEyeOffVisualOnly();
    co_await engine::WaitForSeconds{2.0f};
    Show(doorCamera, true);
    co_await engine::WaitForSeconds{1.0f};
    if (Door* shut = door.Get()) shut->Close();
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(DoorSound);
    if (NPCController* father = zadDad.Get()) father->GetObject().SetActive(false);
    co_await engine::WaitForSeconds{1.0f};
    Show(doorCamera, false);
    Show(stairsCamera, false);
    Show(PuzzleNameObject, true);
    co_await engine::WaitForSeconds{2.0f};
    HeroInteraction(true);
    // Just the flag is cleared: the menus stay hidden as the video starts, and OnDeactivate will
    // no longer bring them back.
    menusHidden = false;
    if (HubStory* story = HubStory::Current()) story->PlayVideo(VideoId, false, 0.0f);
    closing.Release();
}

void CinematicFinalPuzzlesRoom::OnDeactivate() {
    // Left mid-way: the hero gets back what the scene took; the record keeps what was written.
    running.Stop();
    arrivedToken.Release();
    opening.Release();
    closing.Release();
    // After a complete run both flags are false and nothing below happens; during the walk the
    // hero's control, and the menus if there was a HUD, are returned here.
    if (heroOff) HeroInteraction(true);
    if (menusHidden)
        if (HubHud* hud = HubHud::Current()) {
            hud->ActivatePauseWindowAndBag();
            if (engine::Object* joystick = hud->GetJoystickCanvas()) joystick->SetActive(true);
        }
    menusHidden = false;
}
