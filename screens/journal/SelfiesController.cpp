/*
 * Brings the saved unlock flags into the shared selfie catalogue, which the journal then reads.
 */
#include "screens/journal/SelfiesController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "screens/journal/SelfiesData.h"
#include <vector>

std::size_t SelfiesController::CatalogueCount() const {
    return selfiesData ? selfiesData->selfies.size() : 0;
}

void SelfiesController::LoadSaveDataInfo() {
    if (!selfiesData) {
        engine::Log::Warning("SelfiesController on " + GetObject().name + " has no selfie catalogue",
                             &GetObject());
        return;
    }
    if (HubWorld* hub = HubWorld::Current()) hub->CheckSelfies(CatalogueCount());
    SaveData& save = SaveData::current();
    std::vector<::SelfiesSaveData>& records = save.SelfiesSaveData;
    // With no records yet, each selfie gets a locked one, and the return skips the picture choice
    // below.
    if (records.empty()) {
        for (SelfiesData::Selfie& selfie : selfiesData->selfies) {
            records.push_back({selfie.id, 0});
            selfie.isUnlocked = false;
        }
        return;
    }
    // A picture the content does not give leaves the one the catalogue has.
    const std::shared_ptr<engine::Sprite>& hanzo =
        save.HanzoBooksCompletedOnDead != 0 ? hanzoDeadSelfie : hanzoAliveSelfie;
    // The picture is replaced in the catalogue itself, so pages filled later show it.
    for (SelfiesData::Selfie& selfie : selfiesData->selfies)
        if (selfie.id == HanzoSelfieId && hanzo) selfie.selfieImage = hanzo;
    // Matched by id, not position, so the two lists may differ in order. A selfie without a record
    // keeps its current flag, and among records sharing an id the last one wins.
    for (SelfiesData::Selfie& selfie : selfiesData->selfies)
        for (const ::SelfiesSaveData& record : records)
            if (record.id == selfie.id) selfie.isUnlocked = record.isUnlocked != 0;
    if (HubWorld* hub = HubWorld::Current()) hub->CheckSelfies(CatalogueCount());
}
