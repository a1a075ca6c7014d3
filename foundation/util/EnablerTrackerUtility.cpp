/*
 * Writes one coloured log line per activation and deactivation, passing its own object along with
 * the message.
 */
#include "foundation/util/EnablerTrackerUtility.h"
#include "engine/core/Log.h"

void EnablerTrackerUtility::OnActivate() {
    engine::Log::Info("<color=cyan>ENABLEE!</color>", &GetObject());
}

void EnablerTrackerUtility::OnDeactivate() {
    engine::Log::Info("<color=red>DISABLEE!</color>", &GetObject());
}
