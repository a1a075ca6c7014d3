/*
 * Fills the resource store with placeholder sound content and registers the template for pooled
 * sound sources. Every id in the audio id list becomes one table entry, whose length, looping and
 * pitch range follow from a table of known lengths and from markers inside the id. The composer's
 * notes and songs are stored as single clips by path. The mixer has to exist before the template
 * is registered, because each source made from the template is routed to its Sfx group.
 */
#include "content/SoundTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/audio/Audios.h"
#include <map>
#include <memory>
#include <string>

namespace content {
namespace {

// Fallback lengths in seconds, used for ids that KnownLengths does not list.
constexpr float DefaultLength = 1.0f;
constexpr float LoopLength = 4.0f;
constexpr float StepLength = 0.3f;

// Lengths callers wait on, for the sounds the main road plays.
const std::map<std::string, float, std::less<>>& KnownLengths() {
    // Built on the first call and shared afterwards, so looking up every id of the list does not
    // rebuild the map.
    static const std::map<std::string, float, std::less<>> lengths = {
        {Audios::UI_MENU_EXTIENDE_01, 0.4f},
        {Audios::LV_00_UI_TRASH, 0.6f},
        {Audios::UI_OK_01, 0.3f},
        {Audios::LV_00_SAVE_POINT, 2.0f},
        {Audios::LV_00_TOWN_NIGHT, 4.0f},
        {Audios::LV_00_TOWN_BELL_DAY_02, 3.0f},
        {Audios::UI_MOCHILA_LLENA_04, 0.5f},
        {Audios::LV_Fanfarria_8, 3.0f},
        {Audios::LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC, 3.5f},
        {Audios::LV_03_TRAVEL_BALLON, 2.5f},
        {Audios::LV_03_UI_OK_TRAVEL, 0.5f},
        {Audios::LV_00_TREE_SHAKE_01, 0.6f},
        {Audios::LV_00_TREE_OBJECT_FALL_01, 0.5f},
        {Audios::LV_00_BUSH_SHAKE_01, 0.5f},
        {Audios::LV_00_ZAD_SIT, 0.5f},
        {Audios::LV_00_UI_DENY_OBJECT, 0.4f},
        {Audios::LV_02_ZAD_PICKAXE_HIT_01, 0.4f},
        {Audios::LV_00_ZAD_SHOVEL_DIG_01, 0.5f},
        {Audios::LV_00_ZAD_PLANTS_SEED_01, 0.5f},
        {Audios::LV_00_ZAD_WATERING_PLANT_01, 1.2f},
    };
    return lengths;
}

// Matches the marker anywhere in the id, so a new id that contains it by chance is treated as a
// step too.
bool IsStep(const std::string& id) {
    return engine::Text::Contains(id, "_FS_");
}

bool IsLoop(const std::string& id) {
    return engine::Text::Contains(id, "LOOP");
}

// The first match decides the length: a known length, then step, then loop, then the default. An
// unlisted id with LOOP in it gets 4 seconds, while a listed one keeps its own length.
AudioSettings Entry(const std::string& id) {
    AudioSettings entry;
    entry.id = id;
    float length = DefaultLength;
    auto known = KnownLengths().find(id);
    if (known != KnownLengths().end())
        length = known->second;
    else if (IsStep(id))
        length = StepLength;
    else if (IsLoop(id))
        length = LoopLength;
    entry.clips.push_back(engine::AudioClip::Placeholder(id, length));
    // Looping depends on the id alone, so a sound with a known length still loops if its id says
    // so.
    entry.isLoop = IsLoop(id);
    if (IsStep(id)) {
        // Steps vary a little so a walk does not drone.
        entry.minRandomPitch = 0.9f;
        entry.maxRandomPitch = 1.1f;
    }
    return entry;
}

void RegisterComposerClips(engine::ResourceStore& store) {
    // Folder and clip name are kept apart because they can differ: the first pair gives paths such
    // as MusicWindow/Ukelele/Ukulele_1. Five instruments with notes 1 to 5 make 25 clips.
    const std::pair<const char*, const char*> instruments[] = {{"Ukelele", "Ukulele"},
                                                               {"Bongos", "Bongos"},
                                                               {"Melodica", "Melodica"},
                                                               {"Flauta", "Flauta"},
                                                               {"Sax", "Sax"}};
    for (const auto& [folder, clip] : instruments)
        for (int note = 1; note <= 5; ++note) {
            const std::string name = std::string(clip) + "_" + std::to_string(note);
            store.Add("MusicWindow/" + std::string(folder) + "/" + name,
                      engine::AudioClip::Placeholder(name, 0.8f));
        }
    for (const char* song : {"Clima_1", "Clima_2", "Clima_3", "Clima_6", "Clima_7"})
        store.Add(std::string("MusicWindow/CompleteSongs/New/") + song,
                  engine::AudioClip::Placeholder(song, 8.0f));
}

} // namespace

void RegisterSoundTable(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();

    auto table = std::make_shared<AudioSettingsConfiguration>();
    table->name = "AudioSettingsConfiguration";
// The included list calls these macros once per id, so an id added there gets its entry without a
// change here. The form with a value drops it and reads the constant from Audios instead. Both are
// undefined afterwards so that the list can be included elsewhere with other meanings.
#define ZAD_AUDIO_ID(name) table->audios.push_back(Entry(Audios::name));
#define ZAD_AUDIO_ID_VALUE(name, value) ZAD_AUDIO_ID(name)
#include "foundation/audio/AudioIdList.inc"
#undef ZAD_AUDIO_ID
#undef ZAD_AUDIO_ID_VALUE
    store.Add(SoundTablePath, table);

    RegisterComposerClips(store);

    // A mixer already stored under the path is reused as it is; the parameters and groups below
    // are set up only for a new one.
    std::shared_ptr<engine::AudioMixer> mixer = store.Load<engine::AudioMixer>(MixerPath);
    if (!mixer) {
        mixer = std::make_shared<engine::AudioMixer>();
        mixer->name = "MainMixer";
        mixer->ExposeParameter("MusicVolume", 0.0f);
        mixer->ExposeParameter("SfxVolume", 0.0f);
        mixer->AddGroup("Music", "MusicVolume");
        mixer->AddGroup("Sfx", "SfxVolume");
        store.Add(MixerPath, mixer);
    }

    // The lambda holds its own shared pointer, which keeps the mixer alive as long as the template
    // is registered. The group is looked up for each new source.
    runtime.RegisterTemplate(SfxSourceTemplate, [mixer](engine::Object& root) {
        engine::AudioSource& source = root.AddComponent<engine::AudioSource>();
        source.outputAudioMixerGroup = mixer->FindGroup("Sfx");
        root.AddComponent<AudioSourceController>();
    });
}

} // namespace content
