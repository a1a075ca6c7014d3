/*
 * Keeps one numbered cutscene's record in the current save. OnStart looks for the number, adds an
 * unplayed record if there is none, and hides the trigger if it was played. SaveCutscnePlayed
 * changes existing records only, so it relies on OnStart having run.
 */
#include "cinematics/records/CinematicsSaveController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/save/CutsenesSaveData.h"
#include "foundation/save/SaveData.h"

void CinematicsSaveController::OnStart() {
    std::vector<CutsenesSaveData>& records = SaveData::current().CutsenesSaveData;
    bool found = false;
    // Runs through the whole list without stopping, so with duplicate numbers a single played
    // record is enough.
    for (const CutsenesSaveData& record : records)
        if (record.ID == index) {
            found = true;
            if (record.Played != 0) introScenePlayed = true;
        }
    if (!found) {
        CutsenesSaveData record;
        record.ID = index;
        record.Played = 0;
        records.push_back(record);
    }
    if (introScenePlayed) {
        // `introScenePlayed` is never cleared here, so a value already true before the start hides
        // the trigger too.
        if (engine::Object* trigger = cutsceneTrigger.Get()) trigger->SetActive(false);
        engine::Log::Info("Cutscene " + std::to_string(index) + " was played; its trigger is hidden",
                          &GetObject());
    }
}

bool CinematicsSaveController::CheckCutscenePlayed() const {
    for (const CutsenesSaveData& record : SaveData::current().CutsenesSaveData)
        if (record.ID == index && record.Played == 1) return true;
    return false;
}

void CinematicsSaveController::SaveCutscnePlayed() {
    for (CutsenesSaveData& record : SaveData::current().CutsenesSaveData)
        if (record.ID == index && record.Played == 0) record.Played = 1;
}
