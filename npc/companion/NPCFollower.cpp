#include "npc/companion/NPCFollower.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include <algorithm>

void NPCFollower::OnCreate() {
    SceneSingleton<NPCFollower>::OnCreate();
    if (Instance() != this) return; // a duplicate, already on its way out
    if (GameController* hub = GameController::Instance(); hub && !hub->NPCFollowerObject)
        hub->NPCFollowerObject = engine::Ref<engine::Object>(&GetObject());
}

void NPCFollower::OnActivate() {
    // Switching the object off and on is how callers make it re-read the save.
    CheckSaves();
}

void NPCFollower::CheckSaves() {
    const SaveData& save = SaveData::current();
    if (save.isCompanionFollowingPlayer == 0) {
        isFollowing = false;
        isWalking = false;
        GetObject().SetActive(false);
        return;
    }
    for (const CompanionSaveData& record : save.CompanionSaveData) {
        if (record.id != save.currentActiveCompanionID) continue;
        currentCompanionID = record.id;
        isFollowing = record.isFollowing != 0;
        GetObject().SetActive(true);
        ShowOnly(record.id);
        return;
    }
    // No record for that companion: only whether it may follow is refreshed.
    isFollowing = save.isCompanionFollowingPlayer != 0;
}

void NPCFollower::ShowOnly(int companionID) {
    for (const Puppet& entry : puppets)
        if (engine::Object* puppet = entry.puppet.Get()) puppet->SetActive(entry.id == companionID);
}

engine::Animator* NPCFollower::GetCurrentPuppet() const {
    for (const Puppet& entry : puppets) {
        engine::Object* puppet = entry.puppet.Get();
        if (entry.id == currentCompanionID && puppet && puppet->ActiveSelf())
            return puppet->GetComponentInChildren<engine::Animator>(true);
    }
    return nullptr;
}

void NPCFollower::OnPhysicsStep() {
    const PlayerController* hero = PlayerController::Instance();
    if (!isFollowing || !hero) {
        isWalking = false;
        return;
    }
    // A straight walk stands in for the navigation of the villagers' own subsystem.
    const engine::Vector3 from = GetTransform().Position();
    const engine::Vector3 to = hero->GetTransform().Position();
    engine::Vector3 gap = to - from;
    gap.z = 0.0f;
    const float distance = gap.Magnitude();
    isWalking = distance > followRange;
    if (!isWalking) return;
    const float step = std::min(walkSpeed * engine::Time::FixedDeltaTime(), distance - followRange);
    GetTransform().SetPosition(from + gap * (step / distance));
}
