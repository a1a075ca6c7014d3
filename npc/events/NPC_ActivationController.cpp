/*
 * Switches listed NPCs on or off at start by a stored integer; a missing key counts as 0, off.
 */
#include "npc/events/NPC_ActivationController.h"
#include "engine/core/Object.h"
#include "engine/platform/KeyValueStore.h"

void NPC_ActivationController::OnStart() {
    for (const NpcToActivate& entry : npcInScene)
        if (engine::Object* npc = entry.NPC.Get())
            npc->SetActive(engine::KeyValueStore::GetInt(entry.playerPref, 0) != 0);
}
