/*
 * Builds and stores a floor's completed record and applies a ticket spend to the save data passed
 * in, keeping no state.
 */
#include "tower/hub/TicketPedestalRules.h"

TowerQuestSaveData TicketPedestalRules::CompletedRecord(int roomIndex) {
    TowerQuestSaveData record;
    record.ID = roomIndex;
    record.IsItDone = 1;
    record.ItemColected = 1;
    return record;
}

void TicketPedestalRules::WriteCompleted(std::vector<TowerQuestSaveData>& records, int roomIndex) {
    for (TowerQuestSaveData& record : records)
        if (record.ID == roomIndex) {
            // The whole record is replaced, not just its two flags.
            record = CompletedRecord(roomIndex);
            return;
        }
    records.push_back(CompletedRecord(roomIndex));
}

TicketPedestalRules::Outcome TicketPedestalRules::Spend(bool itemGranted, int& isTicketOnBag,
                                                        std::vector<TowerQuestSaveData>& records,
                                                        int roomIndex) {
    // Returns before any write, so a refused grant leaves the ticket and the records as they were.
    if (!itemGranted) return Outcome::BagRefused;
    isTicketOnBag = 0;
    WriteCompleted(records, roomIndex);
    return Outcome::Completed;
}
