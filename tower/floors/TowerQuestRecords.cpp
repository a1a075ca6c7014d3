/*
 * Reads and sets the progress flags of quest records in a list the caller passes in. Two helpers
 * do the scanning, with a member pointer choosing the flag; the named readers and writers wrap
 * them, and the rules for hub, portal and elevator combine the readers. Cutscene records share the
 * list but are told apart by their label as well as their ID.
 */
#include "tower/floors/TowerQuestRecords.h"

namespace {

using Flag = int TowerQuestSaveData::*;

// Only the exact value 1 counts as set. Callers that combine two flags may get each from a
// different record with the same ID.
bool AnyHas(const TowerQuestRecords::List& records, int id, Flag flag) {
    for (const TowerQuestSaveData& record : records)
        if (record.ID == id && record.*flag == 1) return true;
    return false;
}

// A flag that is neither 0 nor 1 comes from a damaged file; it reads as unset, so it is put right
// rather than skipped, or the floor could never be marked.
int SetOnAll(TowerQuestRecords::List& records, int id, Flag flag) {
    // Counts only the records really changed, so repeating the call on the same list returns 0.
    int changed = 0;
    for (TowerQuestSaveData& record : records)
        if (record.ID == id && record.*flag != 1) {
            record.*flag = 1;
            ++changed;
        }
    return changed;
}

} // namespace

bool TowerQuestRecords::Exists(const List& records, int id) {
    for (const TowerQuestSaveData& record : records)
        if (record.ID == id) return true;
    return false;
}

bool TowerQuestRecords::IsDone(const List& records, int id) {
    return AnyHas(records, id, &TowerQuestSaveData::IsItDone);
}

bool TowerQuestRecords::IsStatueShown(const List& records, int id) {
    return AnyHas(records, id, &TowerQuestSaveData::ShowedStatue);
}

bool TowerQuestRecords::IsItemTaken(const List& records, int id) {
    return AnyHas(records, id, &TowerQuestSaveData::ItemColected);
}

int TowerQuestRecords::MarkDone(List& records, int id) {
    return SetOnAll(records, id, &TowerQuestSaveData::IsItDone);
}

int TowerQuestRecords::MarkStatueShown(List& records, int id) {
    return SetOnAll(records, id, &TowerQuestSaveData::ShowedStatue);
}

int TowerQuestRecords::MarkItemTaken(List& records, int id) {
    return SetOnAll(records, id, &TowerQuestSaveData::ItemColected);
}

// Only the ID is compared, so a cutscene record with the same ID also blocks the append.
bool TowerQuestRecords::AppendIfMissing(List& records, const TowerQuestSaveData& record) {
    if (Exists(records, record.ID)) return false;
    records.push_back(record);
    return true;
}

// Done is tested first: a floor with its statue shown but not done is still TicketPedestal.
TowerQuestRecords::HubFloorState TowerQuestRecords::HubStateOf(const List& records, int floorIndex) {
    if (!IsDone(records, floorIndex)) return HubFloorState::TicketPedestal;
    return IsStatueShown(records, floorIndex) ? HubFloorState::Completed : HubFloorState::StatueWaits;
}

// The statue plays no part here: done 1, statue 0, item 1 shows the portal completed while the hub
// says StatueWaits and the elevator stays unfinished.
bool TowerQuestRecords::PortalShowsCompleted(const List& records, int floorIndex) {
    return IsDone(records, floorIndex) && IsItemTaken(records, floorIndex);
}

bool TowerQuestRecords::ElevatorShowsFinished(const List& records, int floorIndex) {
    return IsDone(records, floorIndex) && IsStatueShown(records, floorIndex) &&
           IsItemTaken(records, floorIndex);
}

std::string TowerQuestRecords::CutsceneLabel(int id) {
    return "Cutscene" + std::to_string(id);
}

bool TowerQuestRecords::IsCutsceneRecord(const TowerQuestSaveData& record, int id) {
    return record.ID == id && record.QuestName == CutsceneLabel(id);
}

bool TowerQuestRecords::VisitCutscene(List& records, int id) {
    bool found = false;
    bool played = false;
    for (const TowerQuestSaveData& record : records)
        if (IsCutsceneRecord(record, id)) {
            found = true;
            if (record.IsItDone == 1) played = true;
        }
    // A labelled record that exists but is not done answers false and is left unchanged; nothing
    // is appended beside it.
    if (found) return played;
    TowerQuestSaveData record;
    record.ID = id;
    record.QuestName = CutsceneLabel(id);
    record.IsItDone = 1;
    record.ShowedStatue = 1;
    record.ItemColected = 1;
    records.push_back(record);
    return false;
}
