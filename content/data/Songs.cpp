/*
 * Turns a fixed table of five note strings into the song list handed to callers, looking up each
 * teaching instrument's sprite through FindItem on every call.
 */
#include "content/data/Songs.h"
#include "content/data/Items.h"
#include "items/catalogue/ItemData.h"
#include <memory>

namespace content {

namespace {

struct SongEntry {
    const char* combination;
    Enums::TypeOgSong type;
    int teacherItem; // the instrument whose tutorial teaches it
};

constexpr SongEntry Table[] = {
    {"12345", Enums::TypeOgSong::Rain, 45},       {"54321", Enums::TypeOgSong::Heat, 49},
    {"11111", Enums::TypeOgSong::Windy, 48},      {"33333", Enums::TypeOgSong::Fog, 47},
    {"13531", Enums::TypeOgSong::Earthquake, 46},
};

} // namespace

std::vector<AvalibleSongs> ComposerSongs() {
    std::vector<AvalibleSongs> songs;
    for (const SongEntry& entry : Table) {
        // An id for which FindItem returns null leaves the journal picture null; the song is still
        // listed, locked like the others.
        const std::shared_ptr<ItemData> teacher = FindItem(entry.teacherItem);
        songs.push_back({.combination = entry.combination,
                         .type = entry.type,
                         .imageJornal = teacher ? teacher->Sprite() : nullptr,
                         .unloked = false});
    }
    return songs;
}

} // namespace content
