/*
 * Runs the part of the work that does not depend on the tool: BeginWork takes the hero, the menus
 * and the close input, RunWork starts the swing loop, and FinishStop gives back what was taken.
 * StopWork reaches FinishStop after a short wait, OnDeactivate calls it directly, and WorkLoop
 * calls it when the zone disappears. The working flag guards both ends, so a second start or a
 * stop while idle does nothing.
 */
#include "player/tools/GatheringToolSkill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFocus.h"
#include "player/InputController.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/movement/Movement.h"

namespace {

// The hero's own registry is asked first, then the hub; if neither has an input controller, the
// work runs without a close input.
InputController* InputHub(const HeroBody* hero) {
    if (hero && hero->SharedGameData())
        if (InputController* input = hero->SharedGameData()->InputController()) return input;
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetInputController() : nullptr;
}

} // namespace

HeroBody* GatheringToolSkill::Hero() const {
    if (HeroBody* own = HeroBody::On(GetObject())) return own;
    return HeroBody::Current();
}

HeroControl* GatheringToolSkill::Control() const {
    HeroBody* hero = Hero();
    return hero ? HeroControl::On(hero->GetObject()) : nullptr;
}

void GatheringToolSkill::OnDeactivate() {
    if (working) FinishStop(false);
}

bool GatheringToolSkill::BeginWork() {
    GatheringZoneController* zone = GatherZone.Get();
    if (!zone || working) return false;
    HeroBody* hero = Hero();
    if (InputController* input = InputHub(hero))
        closePuzzle = input->ActionClosePuzzle.Subscribe([this] { StopWork(); });
    // A separate reference, so a later change of GatherZone does not move running work to another
    // zone.
    interactingGatheringZone = GatherZone;
    working = true;
    hold.Hold(hero ? HeroControl::On(hero->GetObject()) : nullptr);
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    zone->EnterGatheringZone();
    return true;
}

void GatheringToolSkill::RunWork() {
    // Set before the routine starts, because the loop tests it.
    WorkFlag() = true;
    StartRoutine(WorkLoop());
}

engine::Routine GatheringToolSkill::WorkLoop() {
    HeroBody* hero = Hero();
    // A zone at x 5 and a hero at x 3 turn him right; equal x turns him left.
    if (GatheringZoneController* zone = interactingGatheringZone.Get(); zone && hero)
        if (Movement* mover = hero->Movement())
            mover->ExternalChangeDirection(zone->GetTransform().Position().x >
                                                   hero->GetTransform().Position().x
                                               ? Enums::Direction::Right
                                               : Enums::Direction::Left);
    engine::Animator* animator = hero ? hero->GetAnimator() : nullptr;
    if (animator) animator->SetTrigger(startTrigger);
    while (WorkFlag() && interactingGatheringZone) {
        co_await engine::WaitForSeconds{interactingGatheringZone->GatherTime};
        // Checked again after the wait, during which the work may have stopped or the zone gone;
        // otherwise one more swing would be triggered.
        if (!WorkFlag() || !interactingGatheringZone) break;
        if (animator) animator->SetTrigger(loopTrigger);
    }
    // The zone went away under the hero (its scene unloaded): nobody will press stop for him.
    if (working && !interactingGatheringZone) FinishStop(true);
}

void GatheringToolSkill::StopWork() {
    if (!working) return; // not working: nothing of ours to put back
    // Also cancels a StopSequence still waiting, so a second stop restarts the 0.1 second wait and
    // FinishStop runs once. Until then working stays true and BeginWork refuses.
    StopAllRoutines();
    if (!GetObject().ActiveInHierarchy()) {
        FinishStop(true);
        return;
    }
    StartRoutine(StopSequence());
}

engine::Routine GatheringToolSkill::StopSequence() {
    co_await engine::WaitForSeconds{StopSeconds};
    FinishStop(true);
}

void GatheringToolSkill::FinishStop(bool restorePose) {
    PutToolAway();
    // The zone has to be told before its reference is reset below.
    if (GatheringZoneController* zone = interactingGatheringZone.Get()) zone->ExitGatheringZone();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    UIFocus::ClearSelection();
    HeroBody* hero = Hero();
    if (engine::Animator* animator = hero ? hero->GetAnimator() : nullptr; animator && restorePose) {
        animator->Rebind();
        animator->Update(0.0f);
    }
    closePuzzle.Release();
    working = false;
    WorkFlag() = false;
    interactingGatheringZone.Reset();
    hold.Release();
}
