/*
 * Refreshes the developer copy on each save file event.
 */
#include "foundation/save/CurrentSaveData.h"
#include "foundation/save/SerializationManager.h"

void CurrentSaveData::OnActivate() {
    // The callback captures this, so OnDeactivate has to release the subscription.
    saveFileUpdated = SerializationManager::OnUpdateSaveFile.Subscribe([this] { Refresh(); });
}
