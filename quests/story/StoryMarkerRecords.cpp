/*
 * Looks marks up by a linear search on the id, and marking replaces a matching record whole, so
 * nothing of its old contents remains.
 */
#include "quests/story/StoryMarkerRecords.h"

bool StoryMarkerRecords::Has(const std::vector<TowerQuestSaveData>& records, int id) {
    for (const TowerQuestSaveData& record : records)
        if (record.ID == id) return true;
    return false;
}

void StoryMarkerRecords::Mark(std::vector<TowerQuestSaveData>& records, int id) {
    const TowerQuestSaveData mark{id, "", 1, 1, 1};
    for (TowerQuestSaveData& record : records)
        if (record.ID == id) {
            record = mark;
            return;
        }
    records.push_back(mark);
}
