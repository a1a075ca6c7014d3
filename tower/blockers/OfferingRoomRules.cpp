/*
 * Decides which items a room's statues take and keeps their progress in the save records. Load
 * fills the done flags from the room's record, Offer answers without changing anything, and
 * Complete marks a statue and writes the whole room back through Save. required and done share the
 * statue's index, and a non-empty either list replaces the per-statue items for the whole room.
 */
#include "tower/blockers/OfferingRoomRules.h"
#include "engine/core/Log.h"
#include <algorithm>
#include <string>

namespace {

// The pointer leads into the vector, so it holds only until records grows.
BlockerOfferingSaveData* Find(OfferingRoomRules::Records& records, int id) {
    for (BlockerOfferingSaveData& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

} // namespace

std::vector<int> OfferingRoomRules::Positions(int count) {
    // Statues stand evenly about the middle of stands 0 to 4: two of them go to 1 and 3.
    switch (count) {
    case 1:
        return {2};
    case 2:
        return {1, 3};
    case 3:
        return {0, 2, 4};
    default:
        return {};
    }
}

OfferingRoomRules::OfferingRoomRules(int id, std::vector<int> asked, std::vector<int> eitherItem)
    : roomId(id), required(std::move(asked)), either(std::move(eitherItem)) {
    if (static_cast<int>(required.size()) > MaxStatues) {
        engine::Log::Error("Offering room " + std::to_string(roomId) + ": " +
                           std::to_string(required.size()) + " statues asked for, " +
                           std::to_string(MaxStatues) + " kept");
        required.resize(MaxStatues);
    }
    // Sized after the cut, so both lists keep the same length: four items asked leave three of
    // each.
    done.assign(required.size(), 0);
}

void OfferingRoomRules::Load(Records& records) {
    const BlockerOfferingSaveData* record = Find(records, roomId);
    if (!record) {
        records.push_back({roomId, 0, {}});
        return;
    }
    completed = record->isCompleted == 1;
    for (size_t k = 0; k < record->statuesCompleted.size(); ++k) {
        if (k >= done.size()) {
            engine::Log::Error("Offering room " + std::to_string(roomId) + ": saved statue " +
                               std::to_string(k) + " is not in the room");
            break;
        }
        // Any value but 1 counts as not done, and a short list leaves the rest at 0: {1} in a room
        // of two loads as {1, 0}.
        done[k] = record->statuesCompleted[k] == 1 ? 1 : 0;
    }
    // A completed record outweighs its own list, even one that is short or holds zeros.
    if (completed) std::fill(done.begin(), done.end(), 1);
    // Only one of the two items the room takes: anything else in the record was not given here.
    if (!either.empty() && std::find(either.begin(), either.end(), record->offeredItem) != either.end())
        offered = record->offeredItem;
}

bool OfferingRoomRules::ValidStatue(int statue) const {
    return statue >= 0 && statue < StatueCount();
}

bool OfferingRoomRules::IsDone(int statue) const {
    return ValidStatue(statue) && done[static_cast<size_t>(statue)] == 1;
}

OfferingRoomRules::Answer OfferingRoomRules::Offer(int statue, int itemId) const {
    if (!ValidStatue(statue)) {
        engine::Log::Error("Offering room " + std::to_string(roomId) + ": no statue " +
                           std::to_string(statue));
        return Answer::Refused;
    }
    if (IsDone(statue)) return Answer::Refused;
    if (!either.empty())
        return std::find(either.begin(), either.end(), itemId) != either.end() ? Answer::Accepted
                                                                               : Answer::RefusedWithDeny;
    return itemId == required[static_cast<size_t>(statue)] ? Answer::Accepted : Answer::Refused;
}

// Does not check the item; that is Offer's part. The answer is true only on the change to
// completed: from {1, 0}, completing statue 1 gives true, and doing it again saves but gives
// false.
bool OfferingRoomRules::Complete(int statue, int itemId, Records& records) {
    if (!ValidStatue(statue)) return false;
    done[static_cast<size_t>(statue)] = 1;
    if (!either.empty()) offered = itemId;
    const bool wasCompleted = completed;
    completed = std::all_of(done.begin(), done.end(), [](int flag) { return flag == 1; });
    Save(records);
    return completed && !wasCompleted;
}

int OfferingRoomRules::ItemOf(int statue) const {
    if (!ValidStatue(statue)) return 0;
    // offered is one value for the whole room, so every done statue there shows the last item
    // given.
    if (!either.empty() && IsDone(statue) && offered != 0) return offered;
    return required[static_cast<size_t>(statue)];
}

void OfferingRoomRules::Save(Records& records) const {
    BlockerOfferingSaveData* record = Find(records, roomId);
    if (!record) {
        records.push_back({roomId, 0, {}});
        // Taken after push_back, which may move the records.
        record = &records.back();
    }
    record->isCompleted = completed ? 1 : 0;
    record->statuesCompleted = done; // a copy: the record is not the room's own list
    record->offeredItem = offered;
}
