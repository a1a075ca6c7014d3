/*
 * Switches the companion's following on or off when an object tagged Player enters the zone, with
 * the direction set by `activate`. The follower is looked up at the start and, if missing, once
 * more on entry; without one nothing happens.
 */
#include "npc/camp/ActiveDeactiveNPCFollower.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider2D.h"
#include "npc/companion/NPCFollower.h"

void ActiveDeactiveNPCFollower::OnStart() {
    npcfolllower = engine::Ref<NPCFollower>(NPCFollower::Instance());
    if (NPCFollower* follower = npcfolllower.Get()) agent = follower->agent;
}

void ActiveDeactiveNPCFollower::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    // The follower may have been made after this zone started.
    if (!npcfolllower) npcfolllower = engine::Ref<NPCFollower>(NPCFollower::Instance());
    NPCFollower* follower = npcfolllower.Get();
    if (!follower) return;
    if (activate)
        follower->EnableNPCFollower();
    else
        follower->DisableNPCFollower();
}

// Shows the follower's whole object, where the trigger goes through the follower's own enable and
// disable calls instead.
void ActiveDeactiveNPCFollower::Activate() {
    if (NPCFollower* follower = npcfolllower.Get()) follower->GetObject().SetActive(true);
}

void ActiveDeactiveNPCFollower::Deactivate() {
    if (NPCFollower* follower = npcfolllower.Get()) follower->GetObject().SetActive(false);
}
