/*
 * Sets the door's active state once at start: zadHouseUnlocked at 0 keeps it standing.
 */
#include "quests/triggers/IsZadHouseUnlocked.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

void IsZadHouseUnlocked::OnStart() {
    if (doorZadHouse) doorZadHouse->SetActive(SaveData::current().zadHouseUnlocked == 0);
}
