/*
 * Sets the cutscene's objects from the save's npcFishFree: 0 hides both trigger and track, while
 * other values show the track and leave the trigger alone.
 */
#include "cinematics/cutscenes/FishBloquerCutseneController.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

void FishBloquerCutseneController::checkFishStatus() {
    if (SaveData::current().npcFishFree == 0) {
        if (engine::Object* area = trigger.Get()) area->SetActive(false);
        if (engine::Object* track = cutscene.Get()) track->SetActive(false);
        return;
    }
    if (engine::Object* track = cutscene.Get()) track->SetActive(true);
}
