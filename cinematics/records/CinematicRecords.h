#pragma once
#include <string_view>
#include <vector>

struct CinematicSaveData;

// The named cutscene records' rules, one per reader: a name may be listed more than once, so each
// rule says whether it reads the first record of the name or all of them.
class CinematicRecords {
public:
    using List = std::vector<CinematicSaveData>;

    static CinematicSaveData* FirstNamed(List& records, std::string_view id);
    // The owl map's start: the first record of the name decides; without one a record {id, 0, 0}
    // is added and the cutscene stays hidden.
    static bool ShowsAtStart(List& records, std::string_view id);
    static void MarkFirstDone(List& records, std::string_view id);
    // The story allows it: every record of the name, or a new allowed one.
    static void Allow(List& records, std::string_view id);
    // Appended without looking, as the finished puzzle floor does.
    static void AppendAllowed(List& records, std::string_view id);
    static bool AnyPending(const List& records, std::string_view id);
    static void MarkAllDone(List& records, std::string_view id);
};
