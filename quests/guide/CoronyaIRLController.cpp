/*
 * Plays a visit as a cycle of states: Parked, WalkingIn, Talking, WalkingOut and Parked again.
 * CallCoronya copies the event, takes the hero's hold and starts the entering path; that path's
 * end event starts the TalkSequence routine, which says the lines and starts the exit walk, whose
 * end parks everything. The arrival and leaving handlers test the state first, so a late or
 * repeated report changes nothing. The normal end and a deactivation in mid-visit both finish in
 * Park, which gives back the holds, the HUD buttons and the loop sound.
 */
#include "quests/guide/CoronyaIRLController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaMirrorController.h"

namespace {

void PlayLoop(bool on) {
    AudioManagerController* sounds = AudioManagerController::Instance();
    if (!sounds) return;
    if (on)
        sounds->PlaySFX(CoronyaIRLController::LoopSound);
    else
        sounds->StopSFX(CoronyaIRLController::LoopSound);
}

bool MirrorIsReading() {
    HubWindows* hub = HubWindows::Current();
    const CoronyaEventController* events = hub ? hub->GetCoronyaEventController() : nullptr;
    const CoronyaMirrorController* mirror = events ? events->MirrorController() : nullptr;
    // With no hub, event controller or mirror this is false, so a visit can go ahead without them.
    // The mirror tests IsShowing in the same way before it opens, which keeps the two from talking
    // at once.
    return mirror && mirror->IsOpen();
}

} // namespace

void CoronyaIRLController::OnStart() {
    // Read once, before a walk can write to the mover. Without a guide or mover it stays 0, and
    // Walk then leaves the speed alone.
    if (const NPCController* guide = coronyaNPCController.Get())
        if (const Movement* mover = guide->movement.Get()) walkingSpeed = mover->Velocity();
}

void CoronyaIRLController::OnDeactivate() {
    // Dropped first, so that nothing the paths report while they are stopped below can push the
    // visit on to its next state.
    arrived.Release();
    left.Release();
    if (state == State::Parked) return;
    // Cut short (the hub goes, or a return to the title): give back everything the visit took.
    talk.Stop();
    spoken.Abandon();
    for (const engine::Ref<WayPoint>& path : {enteringPath, exitPath})
        if (WayPoint* walker = path.Get(); walker && walker->IsFollowing()) walker->StopPathPath();
    if (NPCController* guide = coronyaNPCController.Get()) {
        guide->HideDialog();
        guide->StopTalking();
    }
    Park();
}

void CoronyaIRLController::CallCoronya(const std::string& index) {
    if (IsShowing() || MirrorIsReading()) {
        engine::Log::Info("Coronya is already talking with Zad; event " + index + " does not bring her again",
                          &GetObject());
        return;
    }
    currentIndex = index;
    // Cleared after every visit, so an id her list lacks never brings back the last one.
    canShowDialog = false;
    if (const CoronyaEventsData* data = coronyaEventsData.get())
        if (const CoronyaEventsData::Event* found = data->Find(index)) {
            currentEvent = *found;
            canShowDialog = true;
        }
    if (!canShowDialog) return;

    // Nothing has been taken from the hero up to here, so the refusals above have nothing to give
    // back.
    HeroBody* hero = HeroBody::Current();
    if (hero)
        if (Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Right);
    eventHold.Hold();
    HubHud* hub = HubHud::Current();
    if (hub) hub->DeactivatePauseWindowAndBag();
    ResetSystem();

    const engine::Vector3 heroAt = hero ? hero->GetTransform().Position() : GetTransform().Position();
    if (engine::Object* camera = focusCameraObject.Get())
        camera->transform.SetPosition({heroAt.x, heroAt.y + 1.0f, -10.0f});
    // The paths move to the hero before the first waypoint's position is read below. With the hero
    // at (10, 2) and a first point 3 to the left of an unscaled, unrotated parent, she starts at
    // (7, 2); read earlier, the point would still be at the parking place.
    if (engine::Object* paths = pathsParentTransform.Get()) paths->transform.SetPosition(heroAt);
    // Must be set before the walk starts: a path without points reports its end inside Walk, and
    // the arrival handler ignores a report in another state.
    state = State::WalkingIn;
    WayPoint* entering = enteringPath.Get();
    if (engine::Object* guide = Guide()) {
        if (entering && !entering->waypoints.empty())
            if (engine::Object* first = entering->waypoints.front().Get())
                guide->transform.SetPosition(first->transform.Position());
        // Shown only after she is placed, so she does not appear where the last visit left her.
        guide->SetActive(true);
    }
    engine::Log::Info("Coronya walks in for event " + index, &GetObject());
    PlayLoop(true);
    if (entering)
        Walk(*entering);
    else
        OnCoronyaHasArrivedEvent();
}

void CoronyaIRLController::ResetSystem() {
    if (WayPoint* path = enteringPath.Get()) path->ResetPath();
    if (WayPoint* path = exitPath.Get()) path->ResetPath();
}

void CoronyaIRLController::Walk(WayPoint& path) {
    // The path's end is listened to for this walk only, so another user of the path is never answered.
    if (&path == enteringPath.Get())
        arrived = path.WayPointFinished.Subscribe([this] { OnCoronyaHasArrivedEvent(); });
    else
        left = path.WayPointFinished.Subscribe([this] { OnCoronyaHasLeftEvent(); });
    if (NPCController* guide = coronyaNPCController.Get())
        if (Movement* mover = guide->movement.Get(); mover && walkingSpeed > 0.0f)
            mover->Velocity(walkingSpeed);
    // A path without points never reports its end; it counts as walked at once.
    if (path.waypoints.empty()) {
        // This runs the handler subscribed above within this call. For an empty exit path the
        // visit is therefore already Parked when Walk returns.
        path.WayPointFinished.Invoke();
        return;
    }
    path.FollowPath();
}

void CoronyaIRLController::OnCoronyaHasArrivedEvent() {
    if (state != State::WalkingIn) return;
    arrived.Release();
    state = State::Talking;
    PlayLoop(false);
    // Kept in the slot so that OnDeactivate can stop the talk between two lines.
    talk = StartRoutine(TalkSequence());
}

engine::Routine CoronyaIRLController::TalkSequence() {
    const engine::Ref<NPCController> guide = coronyaNPCController;
    if (NPCController* npc = guide.Get()) npc->StartTalking();
    // A copy, because the loop holds references into the list across its waits, and currentEvent
    // is a public field that may be replaced meanwhile.
    const std::vector<CoronyaEventsData::Dialog> lines =
        currentEvent ? currentEvent->IRLDialogs : std::vector<CoronyaEventsData::Dialog>{};
    for (const CoronyaEventsData::Dialog& line : lines) {
        dialogsHold.Hold();
        if (NPCController* npc = guide.Get()) npc->ShowDialog(line.BubbleSprite);
        // Without a dialogue box the remaining lines are skipped, but the steps after the loop
        // still run, so she walks off and the hero is freed.
        if (!HubDialogue::Current()) break;
        const ScriptLine said{line.HeadSprite, line.DialogName, line.DialogKey};
        co_await spoken.Confirmed(said, lineSeconds, betweenLinesSeconds);
    }
    dialogsHold.Release();
    if (NPCController* npc = guide.Get()) {
        npc->HideDialog();
        npc->StopTalking();
    }
    co_await engine::WaitForSeconds{beforeLeavingSeconds};
    if (engine::Object* camera = focusCameraObject.Get()) camera->SetActive(false);
    // Set before the event below is raised and before Walk: a listener that calls CallCoronya is
    // still refused, and an exit that ends at once is accepted by the leaving handler.
    state = State::WalkingOut;
    PlayLoop(true);
    engine::Log::Info("Coronya said her lines of event " + currentIndex + " and walks off", &GetObject());
    // Listeners get a reference to this local copy, so a change to currentIndex while they run
    // does not alter the id they were handed.
    const std::string index = currentIndex;
    OnMessageEnded.Invoke(index);
    if (WayPoint* exit = exitPath.Get())
        Walk(*exit);
    else
        OnCoronyaHasLeftEvent();
}

void CoronyaIRLController::OnCoronyaHasLeftEvent() {
    if (state != State::WalkingOut) return;
    left.Release();
    PlayLoop(false);
    engine::Log::Info("Coronya has left", &GetObject());
    Park();
}

void CoronyaIRLController::Park() {
    PlayLoop(false);
    // Already released after a full talk; a visit cut short in the middle of a line still has it.
    dialogsHold.Release();
    eventHold.Release();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    if (engine::Object* paths = pathsParentTransform.Get())
        paths->transform.SetPosition({pathParentOutLevelPosition.x, pathParentOutLevelPosition.y, 0.0f});
    if (engine::Object* guide = Guide()) guide->SetActive(false);
    state = State::Parked;
    canShowDialog = false;
}

engine::Object* CoronyaIRLController::Guide() const {
    NPCController* guide = coronyaNPCController.Get();
    return guide ? &guide->GetObject() : nullptr;
}
