/*
 * Opens a door according to a flag in the current save: at start-up without delay if the flag is
 * set, or on UnlockDoor, which also sets it.
 */
#include "world/blockers/BloquerJungleDoor.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "tower/blocks/Door.h"

// Returns a reference into the save record, so UnlockDoor can write through it.
int& BloquerJungleDoor::UnlockedFlag() const {
    SaveData& record = SaveData::current();
    return isItCavesOneWayDoor ? record.isOneWayDoorCavesUnlocked : record.isOneWayDoorJungleUnlocked;
}

void BloquerJungleDoor::OnStart() {
    if (!UnlockedFlag()) return;
    if (Door* door = doorToUnlock.Get()) door->OpenImmediately();
    if (engine::Object* lever = interactionSourceLever.Get()) lever->SetActive(false);
}

void BloquerJungleDoor::UnlockDoor() {
    if (engine::Object* lever = interactionSourceLever.Get()) lever->SetActive(false);
    if (Door* door = doorToUnlock.Get()) door->Open();
    UnlockedFlag() = 1;
}
