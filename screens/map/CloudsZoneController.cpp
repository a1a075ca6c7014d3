/*
 * Starts the dissolve of each cloud listed for a zone, after logging the zone object's name; empty
 * references are skipped.
 */
#include "screens/map/CloudsZoneController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "screens/map/CloudDissolve.h"

void CloudsZoneController::DissolveAllClouds() {
    engine::Log::Info("Map clouds dissolve: " + GetObject().name, &GetObject());
    for (const engine::Ref<CloudDissolve>& cloud : cloudsZone)
        if (CloudDissolve* each = cloud.Get()) each->ActivateDissolve();
}
