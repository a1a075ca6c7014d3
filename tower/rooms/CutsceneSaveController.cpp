/*
 * Asks the save at start whether the room's cutscene was played before, and if so switches the two
 * element lists to their later state.
 */
#include "tower/rooms/CutsceneSaveController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "tower/floors/TowerQuestRecords.h"

void CutsceneSaveController::OnStart() {
    TowerQuestRecords::List& records = SaveData::current().Dungeonquest;
    introScenePlayed = TowerQuestRecords::VisitCutscene(records, RoomIndex);
    // Copied after the visit call, so tSaveData holds the record as that call left it.
    for (const TowerQuestSaveData& record : records)
        if (TowerQuestRecords::IsCutsceneRecord(record, RoomIndex)) {
            tSaveData = record;
            break;
        }
    if (!introScenePlayed) return;
    for (const engine::Ref<engine::Object>& element : elementsToDeactivate)
        if (engine::Object* object = element.Get()) object->SetActive(false);
    for (const engine::Ref<engine::Object>& element : elementsToActivate)
        if (engine::Object* object = element.Get()) object->SetActive(true);
}
