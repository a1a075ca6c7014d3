#include "npc/villagers/NPC_Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

engine::Animator* NPC_Animation::Target() const {
    if (engine::Animator* set = animator.Get()) return set;
    engine::Animator* own = GetComponent<engine::Animator>();
    if (!own) engine::Log::Warning("NPC_Animation has no animator; add one or set animator.", &GetObject());
    return own;
}

void NPC_Animation::StartActivity(int index) {
    engine::Animator* target = Target();
    if (!target) return;
    target->SetBool("OnSpecialActivity", true);
    target->SetInteger("ActivityIndex", index);
}

void NPC_Animation::StopActivity() {
    if (engine::Animator* target = Target()) target->SetBool("OnSpecialActivity", false);
}
