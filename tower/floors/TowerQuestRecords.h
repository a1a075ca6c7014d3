#pragma once
#include "foundation/save/TowerQuestSaveData.h"
#include <string>
#include <vector>

// How every tower component reads and writes the records of SaveData.Dungeonquest. A record is found
// by its ID alone and several may share one (a floor record beside a cutscene record, or records
// appended by story code): a flag counts as set when any of them has it, and a writer sets it on
// every one that lacks it. Flags only go from 0 to 1.
class TowerQuestRecords final {
public:
    using List = std::vector<TowerQuestSaveData>;

    // What the hub shows for a floor.
    enum class HubFloorState { TicketPedestal, StatueWaits, Completed };

    static bool Exists(const List& records, int id);
    static bool IsDone(const List& records, int id);
    static bool IsStatueShown(const List& records, int id);
    static bool IsItemTaken(const List& records, int id);

    // Each sets its flag on every record with the ID that lacks it and answers how many it changed.
    static int MarkDone(List& records, int id);
    static int MarkStatueShown(List& records, int id);
    static int MarkItemTaken(List& records, int id);

    // Appends the record unless one with its ID is there already; true when it appended.
    static bool AppendIfMissing(List& records, const TowerQuestSaveData& record);

    // The readers' rules.
    static HubFloorState HubStateOf(const List& records, int floorIndex);
    static bool PortalShowsCompleted(const List& records, int floorIndex);
    static bool ElevatorShowsFinished(const List& records, int floorIndex);

    // A cutscene's record carries the label "Cutscene" and its id, so a floor record that shares the
    // id never counts as the cutscene played.
    static std::string CutsceneLabel(int id);
    static bool IsCutsceneRecord(const TowerQuestSaveData& record, int id);

    // A scene's intro on arrival: whether a cutscene record of the id says it played. Without one, a
    // record {id, label, 1, 1, 1} is appended before the intro runs, so an intro cut short by leaving
    // the scene is not shown again; this first visit answers false and plays it.
    static bool VisitCutscene(List& records, int id);
};
