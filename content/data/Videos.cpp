/*
 * Builds the table of cinematics from a fixed list of ids and lengths and puts it in the resource
 * store, along with each video clip under a path of its own. An entry with a length gets a video
 * and music of the same length, while one with zero seconds gets its id alone.
 */
#include "content/data/Videos.h"
#include "content/sound/MusicStyles.h"
#include "content/sound/SynthClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/video/VideoClip.h"
#include "foundation/core/CinematicsData.h"
#include <memory>
#include <string>

namespace content {

namespace {

struct VideoEntry {
    const char* id;
    double seconds; // 0: a weather pause, no clip
};

constexpr VideoEntry Table[] = {
    {"Intro", 12.0},       {"EzraCinematic", 20.0}, {"HanzoBookStory", 25.0},
    {"HanzoDeath", 18.0},  {"SlidePuzzle", 8.0},    {"ZadEnterHub", 10.0},
    {"ZadLosses", 15.0},   {"ZadWins", 15.0},       {"CementeryEpilogue", 30.0},
    {"GoldenGlass", 12.0}, {"GlassCutscene", 10.0}, {"TowerEntrance", 10.0},
    {"Weather-Rain", 0.0}, {"Weather-Sun", 0.0},    {"Weather-Wind", 0.0},
    {"Weather-Fog", 0.0},
};

} // namespace

void RegisterVideos(engine::ResourceStore& store) {
    // Repeated calls leave the first table and its clips in place.
    if (store.Contains(CinematicsData::ResourcePath)) return;
    auto table = std::make_shared<CinematicsData>();
    table->name = "CinematicsData";
    for (const VideoEntry& entry : Table) {
        Cinematic cinematic;
        cinematic.ID = entry.id;
        if (entry.seconds > 0.0) {
            cinematic.VideoClip = std::make_shared<engine::VideoClip>(entry.id, entry.seconds);
            cinematic.AudioClip = sound::SynthClips::MusicOfLength(
                sound::MusicStyles::KeyForVideo(entry.id), entry.id, static_cast<float>(entry.seconds));
            // Stored before the move below, which empties `cinematic`. The store and the table
            // share one clip: Intro is found at Videos/Intro and in its table row.
            store.Add(std::string("Videos/") + entry.id, cinematic.VideoClip);
        }
        table->cinematicData.push_back(std::move(cinematic));
    }
    store.Add(CinematicsData::ResourcePath, table);
}

} // namespace content
