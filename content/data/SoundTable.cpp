/*
 * Fills the resource store with synthesized audio: one settings entry per sound id, the composer's
 * notes and weather songs, the music tracks and a mixer, plus a runtime template for effect
 * sources. Recipes looked up by name decide how an effect sounds, whether it loops and how loud it
 * is. RegisterSoundTable runs the whole registration, while AssignNamedSounds fills fields of the
 * sound service and AddDayNightMusic sets up a single scene, naming its tracks by key.
 */
#include "content/data/SoundTable.h"
#include "content/sound/MusicStyles.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SynthClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/audio/AudioTrackList.h"
#include "foundation/audio/Audios.h"
#include "foundation/audio/ChangeTrackOnTime.h"
#include <map>
#include <memory>
#include <string>

namespace content {
namespace {

constexpr float NoteSeconds = 0.8f;
constexpr float WeatherSongSeconds = 8.0f;
// How many clips an array field gets when it is found empty.
constexpr int RandomVariants = 3;

// Lengths callers wait on, for the sounds the main road plays; they hold whatever the sound.
const std::map<std::string, float, std::less<>>& KnownLengths() {
    // Built on the first call and reused after it. An id missing here keeps the length its recipe
    // gives.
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

// Builds one row of the sound table from the recipe for `id`. The kind, loop and volume stay the
// recipe's, and only the length can be overridden: the entry for Audios::LV_00_SAVE_POINT is made
// with 2.0 seconds whatever its recipe says.
AudioSettings Entry(const std::string& id) {
    sound::SoundRecipe recipe = sound::SoundRecipes::For(id);
    auto known = KnownLengths().find(id);
    // Has to happen before the Sound call below, which takes the recipe as it stands at that
    // moment.
    if (known != KnownLengths().end()) recipe.seconds = known->second;
    AudioSettings entry;
    entry.id = id;
    entry.clips.push_back(sound::SynthClips::Sound(recipe, id));
    entry.isLoop = recipe.loop;
    entry.volume = recipe.volume;
    if (recipe.kind == sound::SoundKind::Step) {
        // Steps vary a little so a walk does not drone.
        entry.minRandomPitch = 0.9f;
        entry.maxRandomPitch = 1.1f;
    }
    return entry;
}

void RegisterComposerClips(engine::ResourceStore& store) {
    // Folder and clip name are separate because the first pair spells them differently: its first
    // note is stored at MusicWindow/Ukelele/Ukulele_1. The synthesizer is given the folder's
    // spelling, so a change to either string affects a different lookup.
    const std::pair<const char*, const char*> instruments[] = {{"Ukelele", "Ukulele"},
                                                               {"Bongos", "Bongos"},
                                                               {"Melodica", "Melodica"},
                                                               {"Flauta", "Flauta"},
                                                               {"Sax", "Sax"}};
    for (const auto& [folder, clip] : instruments)
        for (int note = 1; note <= 5; ++note) {
            const std::string name = std::string(clip) + "_" + std::to_string(note);
            store.Add("MusicWindow/" + std::string(folder) + "/" + name,
                      sound::SynthClips::InstrumentNote(folder, note, name, NoteSeconds));
        }
    for (const char* song : {"Clima_1", "Clima_2", "Clima_3", "Clima_6", "Clima_7"})
        store.Add(std::string("MusicWindow/CompleteSongs/New/") + song,
                  sound::SynthClips::WeatherSong(song, WeatherSongSeconds));
}

// Makes the clip for one field of the sound service, with the field's name as the recipe key.
// Variant 0 keeps the recipe's seed name, while a higher one appends its number, so variant 2 of a
// seed name S is synthesized as S#2. The volume is the recipe's in both cases.
AudioClipCustom NamedClip(const std::string& field, SoundFamilyKind kind, int variant) {
    sound::SoundRecipe recipe = sound::SoundRecipes::For(field);
    // Only ever turns looping on: a recipe that already loops keeps doing so whatever the field's
    // kind.
    if (kind == SoundFamilyKind::Loop) recipe.loop = true;
    if (variant > 0) recipe.seedName += "#" + std::to_string(variant);
    return {sound::SynthClips::Sound(recipe, recipe.seedName), recipe.volume};
}

} // namespace

void RegisterSoundTable(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();

    auto table = std::make_shared<AudioSettingsConfiguration>();
    table->name = "AudioSettingsConfiguration";
// The included list expands to one push_back per id. The form with a value drops it and forwards
// the name, so both forms give the same kind of entry. Both macros are undefined right after,
// which leaves the names free for another include of the list with other definitions.
#define ZAD_AUDIO_ID(name) table->audios.push_back(Entry(Audios::name));
#define ZAD_AUDIO_ID_VALUE(name, value) ZAD_AUDIO_ID(name)
#include "foundation/audio/AudioIdList.inc"
#undef ZAD_AUDIO_ID
#undef ZAD_AUDIO_ID_VALUE
    store.Add(SoundTablePath, table);

    RegisterComposerClips(store);
    RegisterMusicTracks(store);

    // A mixer already stored at this path is reused with its groups and parameters untouched; one
    // is built only when the load gives null.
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

    // The lambda holds its own shared pointer, so the mixer lives at least as long as the template
    // does. The group is looked up by name each time the template is built, so a reused mixer
    // needs a group called Sfx as well.
    runtime.RegisterTemplate(SfxSourceTemplate, [mixer](engine::Object& root) {
        engine::AudioSource& source = root.AddComponent<engine::AudioSource>();
        source.outputAudioMixerGroup = mixer->FindGroup("Sfx");
        root.AddComponent<AudioSourceController>();
    });
}

void RegisterMusicTracks(engine::ResourceStore& store) {
    // A list already in the store is kept as it is, neither extended nor replaced, so calling this
    // again does nothing.
    if (store.Contains(MusicTrackListPath)) return;
    auto list = std::make_shared<AudioTrackList>();
    list->name = "AudioTrackList";
    for (const std::string& key : sound::MusicStyles::Keys()) {
        AudioTrackSettings track;
        track.key = key;
        track.audioClip = sound::SynthClips::Music(key);
        // The relaxation scenes drift in slowly and sit under the nature sounds.
        const bool calm = key.rfind("ASMR_", 0) == 0;
        // Searching backwards from position 0 can match only at the very start, so a key with
        // ASMR_ further in counts as ordinary music.
        track.volume = calm ? 0.6f : 0.7f;
        track.fadeDuration = calm ? 3.0f : 1.5f;
        list->tracks.push_back(std::move(track));
    }
    store.Add(MusicTrackListPath, list);
}

// Looks each family member up by name, first as a single clip and then as an array; a name that is
// neither is skipped. A single field counts as unset when its audioClip is null, and its volume is
// then replaced along with it. An array is filled only when empty, so one that holds a single clip
// is not topped up to three.
void AssignNamedSounds(AudioManagerController& service) {
    for (const AudioManagerController::FamilyMember& member : AudioManagerController::Family()) {
        const std::string field = member.field;
        if (AudioClipCustom* single = service.SingleField(field)) {
            if (!single->audioClip) *single = NamedClip(field, member.kind, 0);
        } else if (std::vector<AudioClipCustom>* variants = service.ArrayField(field)) {
            if (variants->empty())
                for (int variant = 1; variant <= RandomVariants; ++variant)
                    variants->push_back(NamedClip(field, member.kind, variant));
        }
    }
}

// Each call creates another SceneMusic object, so a second call in the same scene gives it two.
void AddDayNightMusic(engine::Scene& scene, const char* dayKey, const char* nightKey) {
    ChangeTrackOnTime& music = scene.CreateObject("SceneMusic").AddComponent<ChangeTrackOnTime>();
    music.firstTrackKey = dayKey;
    music.secondTrackKey = nightKey;
}

} // namespace content
