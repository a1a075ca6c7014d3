/*
 * Keeps one puzzle room's progress in the save's Dungeonquest list and tells the hub which room is
 * current. CheckPuzzleStatus creates the record when it is missing; the save methods mark flags
 * through TowerQuestRecords and then refresh the local copy. A solve is also reported to
 * analytics.
 */
#include "tower/rooms/SavePuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/SaveData.h"
#include "tower/floors/TowerQuestRecords.h"

void SavePuzzleController::OnStart() {
    if (!skipAssignIndexOnStart) PublishRoomIndex();
    CheckPuzzleStatus();
}

void SavePuzzleController::PublishRoomIndex() const {
    if (HubWorld* hub = HubWorld::Current()) {
        hub->SetRoomSaveIndex(RoomIndex);
        return;
    }
    engine::Log::Warning("SavePuzzleController " + GetObject().name + ": no hub, so room " +
                             std::to_string(RoomIndex) + " is not made the current floor",
                         &GetObject());
}

bool SavePuzzleController::CheckPuzzleStatus() {
    if (!skipAssignIndexOnStart) PublishRoomIndex();
    TowerQuestRecords::List& records = SaveData::current().Dungeonquest;
    if (TowerQuestRecords::Exists(records, RoomIndex)) {
        Refresh();
        return TowerQuestRecords::IsDone(records, RoomIndex);
    }
    // Built from a blank record so that no old flags get in. The list receives its own copy, so
    // later changes there reach tSaveData only through Refresh.
    tSaveData = TowerQuestSaveData{};
    tSaveData.ID = RoomIndex;
    tSaveData.QuestName = questName;
    records.push_back(tSaveData);
    return false;
}

bool SavePuzzleController::CheckItemStatus() {
    PublishRoomIndex();
    return TowerQuestRecords::IsItemTaken(SaveData::current().Dungeonquest, RoomIndex);
}

void SavePuzzleController::saveItemColected() {
    // Zero means that no record changed, so neither the copy nor the log needs an update.
    if (TowerQuestRecords::MarkItemTaken(SaveData::current().Dungeonquest, RoomIndex) == 0) return;
    Refresh();
    engine::Log::Info("Room " + std::to_string(RoomIndex) + ": reward taken");
}

void SavePuzzleController::savePuzzleCompleted() {
    const int solved = TowerQuestRecords::MarkDone(SaveData::current().Dungeonquest, RoomIndex);
    if (solved > 0) Refresh();
    // Two records newly marked send two events; a repeated call that marks none sends none.
    for (int i = 0; i < solved; ++i)
        ReportSolved();
}

void SavePuzzleController::saveStatueCompleted() {
    if (TowerQuestRecords::MarkStatueShown(SaveData::current().Dungeonquest, RoomIndex) > 0) Refresh();
}

// Takes the first record with this index. With duplicates the copy can show unsolved while
// CheckPuzzleStatus answers true from a later one.
void SavePuzzleController::Refresh() {
    for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
        if (record.ID == RoomIndex) {
            tSaveData = record;
            return;
        }
}

void SavePuzzleController::ReportSolved() const {
    HubWorld* hub = HubWorld::Current();
    // A missing hub and a hub without analytics end in the same warning. The record is already
    // marked by then, and the event is not kept for later.
    AnalyticsManager* analytics = hub ? hub->GetAnalyticsController() : nullptr;
    if (!analytics) {
        engine::Log::Warning("SavePuzzleController " + GetObject().name + ": no analytics manager; room " +
                                 std::to_string(RoomIndex) + " solved is not reported",
                             &GetObject());
        return;
    }
    analytics->setAnalyticsPuzzleDoneEvent(RoomIndex);
}
