#pragma once
#include "foundation/save/TowerQuestSaveData.h"
#include <vector>

// What spending a reward ticket on a floor's pedestal writes.
class TicketPedestalRules final {
public:
    // The floor's new record: solved and its reward taken, with no label and no statue shown.
    static TowerQuestSaveData CompletedRecord(int roomIndex);
    // Replaces the floor's first record with it, or appends it; an empty list gets it too, so the
    // floor a ticket was spent on is always written.
    static void WriteCompleted(std::vector<TowerQuestSaveData>& records, int roomIndex);

    // The order of the spend: the completion item is granted first; only when the bag took it are
    // the ticket spent and the floor written, so a refusal loses neither.
    enum class Outcome { Completed, BagRefused };
    static Outcome Spend(bool itemGranted, int& isTicketOnBag, std::vector<TowerQuestSaveData>& records,
                         int roomIndex);
};
