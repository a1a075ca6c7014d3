/*
 * Waits for the end of the first frame, then hides the listed beavers if the save has no built
 * bridge; it never shows them itself.
 */
#include "quests/lakes/BeaverBridgeChecker.h"
#include "foundation/save/SaveData.h"
#include "quests/lakes/LakesRules.h"

void BeaverBridgeChecker::OnStart() {
    check = StartRoutine(AfterFirstFrame());
}

engine::Routine BeaverBridgeChecker::AfterFirstFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (SaveData::current().BeaverForestBridgeBuilt == 0) LakesRules::SetShown(npcBeaver, false);
}
