/*
 * Looks up the room's saved record at start and hides the glass and its pick-ups if it was already
 * collected. CompleteRead marks that record done and reports the result, but hides nothing itself;
 * the hiding belongs to the next start.
 */
#include "puzzles/rooms/glass/GlassRoomController.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "puzzles/rooms/shared/OwnRoomRecord.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"

void GlassRoomController::OnStart() {
    if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(RoomIndex);
    // Both methods build the record from the same index and label, so the one marked done is the
    // one looked up at start.
    OwnRoomRecord record{RoomIndex, Label, {}};
    const OwnRoomRecord::Status status = record.Start(SaveData::current().Dungeonquest);
    if (status.appended) tSaveData = record.tSaveData;
    GlassCollected = status.done;
    if (GlassCollected) hiding = StartRoutine(HideTaken());
}

// A moment later, so that the scene's other pieces have started and do not show them again.
engine::Routine GlassRoomController::HideTaken() {
    co_await engine::WaitForSeconds{0.001f};
    TowerRoomStart::Show(StatueGlass, false);
    TowerRoomStart::Show(ItemContainer, false);
    TowerRoomStart::Show(ItemScource, false);
    TowerRoomStart::Show(ItemScourceGlass, false);
}

void GlassRoomController::CompleteRead() {
    OwnRoomRecord record{RoomIndex, Label, {}};
    TowerRoomStart::ReportSolved(RoomIndex, record.MarkDone(SaveData::current().Dungeonquest));
}
