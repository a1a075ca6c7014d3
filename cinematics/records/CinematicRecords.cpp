/*
 * Reads and changes the cutscene records in a list the caller owns, comparing names exactly. Two
 * flags decide a showing: the cutscene must be allowed and not yet done. Rules that look at the
 * first record and rules that look at all of them can disagree once a name is listed twice.
 */
#include "cinematics/records/CinematicRecords.h"
#include "foundation/save/CinematicSaveData.h"
#include <string>

namespace {
CinematicSaveData Record(std::string_view id, int allowed, int done) {
    CinematicSaveData record;
    record.CinematicID = std::string(id);
    record.CanDoneCinematic = allowed;
    record.CinematicAlreadyDone = done;
    return record;
}
} // namespace

// The pointer leads into the vector, so adding a record may invalidate it; use it before any
// push_back.
CinematicSaveData* CinematicRecords::FirstNamed(List& records, std::string_view id) {
    for (CinematicSaveData& record : records)
        if (record.CinematicID == id) return &record;
    return nullptr;
}

bool CinematicRecords::ShowsAtStart(List& records, std::string_view id) {
    const CinematicSaveData* first = FirstNamed(records, id);
    if (!first) {
        // A query that also writes: the new record is not allowed yet, and a later Allow finds it
        // and sets its flag.
        records.push_back(Record(id, 0, 0));
        return false;
    }
    return first->CinematicAlreadyDone == 0 && first->CanDoneCinematic != 0;
}

void CinematicRecords::MarkFirstDone(List& records, std::string_view id) {
    if (CinematicSaveData* first = FirstNamed(records, id)) first->CinematicAlreadyDone = 1;
}

void CinematicRecords::Allow(List& records, std::string_view id) {
    bool found = false;
    for (CinematicSaveData& record : records)
        if (record.CinematicID == id) {
            record.CanDoneCinematic = 1;
            found = true;
        }
    if (!found) records.push_back(Record(id, 1, 0));
}

void CinematicRecords::AppendAllowed(List& records, std::string_view id) {
    records.push_back(Record(id, 1, 0));
}

// With records {id, 1, 1} and {id, 1, 0} this returns true because of the second, while
// ShowsAtStart sees the first and returns false.
bool CinematicRecords::AnyPending(const List& records, std::string_view id) {
    for (const CinematicSaveData& record : records)
        if (record.CinematicID == id && record.CanDoneCinematic != 0 && record.CinematicAlreadyDone == 0)
            return true;
    return false;
}

void CinematicRecords::MarkAllDone(List& records, std::string_view id) {
    for (CinematicSaveData& record : records)
        if (record.CinematicID == id) record.CinematicAlreadyDone = 1;
}
