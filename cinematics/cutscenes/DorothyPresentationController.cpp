/*
 * Plays a meeting in the village when the story flag asks for it. OnStart lowers the flag, listens
 * for both arrivals and starts Presentation, which sends Dorothy and the hero along their paths
 * and then opens her conversation. The arrival handlers only raise two flags, which Presentation
 * polls frame by frame. What was taken from the player and from Dorothy is noted in menusTaken and
 * dorothyTaken, so GiveBack can undo it at the normal end as well as from OnDeactivate.
 */
#include "cinematics/cutscenes/DorothyPresentationController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace {

void Menus(bool shown) {
    if (HubHud* hud = HubHud::Current())
        shown ? hud->ActivatePauseWindowAndBag() : hud->DeactivatePauseWindowAndBag();
}

void Journal(bool allowed) {
    if (HubHud* hud = HubHud::Current()) allowed ? hud->ActivateJournal() : hud->DeactivateJournal();
}

} // namespace

void DorothyPresentationController::OnStart() {
    HubStory* story = HubStory::Current();
    if (!story || !story->GetShowInstrumnetCutscene()) return;
    // Lowered before anything else is set up, so a later start finds the flag down and returns at
    // the check above.
    story->SetShowInstrumnetCutscene(false);
    for (CinematicSaveData& record : SaveData::current().CinematicsSavedData)
        if (record.CinematicID == CinematicId) record.CinematicAlreadyDone = 1;
    // Subscribed before Presentation starts the walks, so even a path that finishes at once is
    // noticed.
    if (NavigationWaypoint* way = dorothyWaypoint.Get())
        dorothyArrival = way->OnArrivedEvent.Subscribe([this] { DorothyArrived(); });
    if (WayPoint* path = zadPath.Get())
        zadArrival = path->WayPointFinished.Subscribe([this] { ZadArrived(); });
    engine::Log::Info("Dorothy's presentation starts", &GetObject());
    sequence = StartRoutine(Presentation());
    hold.Hold();
    if (HeroControl* hero = HeroControl::Current()) zadStartSpeed = hero->GetIniSpeed();
    if (HeroBody* body = HeroBody::Current())
        if (Movement* mover = body->Movement()) mover->velocity = WalkSpeed;
    Journal(false);
}

void DorothyPresentationController::DorothyArrived() {
    dorothyAlreadyOnPosition = true;
}

void DorothyPresentationController::ZadArrived() {
    zadAlreadyOnPosition = true;
}

engine::Routine DorothyPresentationController::Presentation() {
    if (HeroControl* hero = HeroControl::Current()) hero->DisablePlayerInteraction();
    Journal(false);
    Menus(false);
    menusTaken = true;
    if (HubStory* story = HubStory::Current()) story->SetShowInstrumnetCutscene(false);
    co_await engine::WaitForSeconds{0.2f};

    NPCMainController* dorothy = dorothyController.Get();
    if (dorothy) {
        dorothy->GetTransform().SetPosition(dorothyInitialTransform);
        dorothy->IsOnCinematicRoutine(true);
        if (NPC_Behaviours* day = dorothy->Behaviours()) day->PauseBehaviours();
        dorothyTaken = true;
    }
    WayPoint* path = zadPath.Get();
    HeroBody* body = HeroBody::Current();
    // Calling front() on an empty list is undefined, so a path without points leaves the hero
    // where he stands.
    if (path && body && !path->waypoints.empty())
        if (engine::Object* first = path->waypoints.front().Get())
            body->GetTransform().SetPosition(first->transform.Position());
    hold.Release();
    walk.Take(WalkSpeed);
    Menus(false);
    co_await engine::WaitForSeconds{0.2f};

    Menus(false);
    if (NavigationWaypoint* way = dorothyWaypoint.Get())
        way->FollowPath();
    else
        dorothyAlreadyOnPosition = true; // no walk of hers to wait for
    if ((path = zadPath.Get()))
        walk.Lead(*path);
    else
        zadAlreadyOnPosition = true;
    Menus(false);

    // The order of the two loops does not matter, because the flags stay up once raised. If
    // Dorothy arrives after 3 seconds and Zad after 5, the first loop ends at 5 and the second
    // does not wait at all.
    while (!zadAlreadyOnPosition)
        co_await engine::NextFrame{};
    while (!dorothyAlreadyOnPosition)
        co_await engine::NextFrame{};

    hold.Hold();
    GiveBack();
    hold.Release();
    // Looked up again because many frames have passed since the first lookup, and she may be gone
    // by now.
    dorothy = dorothyController.Get();
    HeroBody* hero = HeroBody::Current();
    if (hero && dorothy) hero->GetNpcNameToInteract() = dorothy->idName;
    if (HeroControl* control = HeroControl::Current()) {
        // A speed of 0 means that OnStart found no hero control to read it from; writing it back
        // would leave him unable to walk.
        if (zadStartSpeed > 0.0f) control->SetNormalSpeed(zadStartSpeed);
        if (Movement* mover = hero ? hero->Movement() : nullptr; mover && zadStartSpeed > 0.0f)
            mover->velocity = zadStartSpeed;
    }
    if (dorothy) {
        dorothy->Interact();
        if (NPC_Animation* anim = dorothy->Anim()) {
            anim->ChangeFacingDirection(engine::Vector2::Down());
            anim->ChangeFacingDirection(engine::Vector2::Left());
        }
    }
    if (HeroControl* control = HeroControl::Current()) control->EnablePlayerInteraction();
    engine::Log::Info("Dorothy's presentation ends in her conversation", &GetObject());
}

// Each flag is cleared as its part is given back, so a second call does not show the menus or
// resume Dorothy's day twice.
void DorothyPresentationController::GiveBack() {
    walk.End();
    if (menusTaken) {
        Menus(true);
        Journal(true);
        menusTaken = false;
    }
    if (dorothyTaken) {
        dorothyTaken = false;
        if (NPCMainController* dorothy = dorothyController.Get()) {
            dorothy->IsOnCinematicRoutine(false);
            if (NPC_Behaviours* day = dorothy->Behaviours()) day->ResumeBehaviours();
        }
    }
}

void DorothyPresentationController::OnDeactivate() {
    // A presentation that never started, or has already ended, must not hand interaction back to a
    // hero whom something else may be holding.
    if (!sequence.IsRunning() && !hold.IsHeld()) return;
    sequence.Stop();
    GiveBack();
    hold.Release();
    if (HeroControl* control = HeroControl::Current()) control->EnablePlayerInteraction();
}
