#include "npc/older/NPCController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "foundation/core/GameController.h"

engine::Animator* NPCController::Target() const {
    if (engine::Animator* set = animator.Get()) return set;
    engine::Animator* own = GetComponent<engine::Animator>();
    if (!own) engine::Log::Warning("NPCController has no animator; add one or set animator.", &GetObject());
    return own;
}

void NPCController::GiveThanks() {
    if (engine::Animator* target = Target()) target->SetTrigger(thanksTrigger);
}

void NPCController::StartTalking() {
    if (engine::Animator* target = Target()) target->SetBool(talkingParameter, true);
}

void NPCController::StopTalking() {
    if (engine::Animator* target = Target()) target->SetBool(talkingParameter, false);
}

void NPCController::StartActivity2() {
    if (const GameController* hub = GameController::Instance(); hub && hub->isAlwaysNightMode) return;
    if (engine::Animator* target = Target()) target->SetBool(activity2Parameter, true);
}
