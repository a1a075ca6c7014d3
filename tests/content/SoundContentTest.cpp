/*
 * Checks the game's synthesized sounds by measuring their samples, then checks that a booted hub
 * plays them at the right volumes and hours. The first tests register only the sound table, or the
 * whole content, and load clips from the world's resource store. The later ones boot the hub
 * through the splash scene and look at its mixer, music and sound services. ExpectGoodClip is the
 * shared yardstick; it needs a clip whose samples are still unmade, so it must come before
 * anything else that plays or fills that clip.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/data/SoundTable.h"
#include "content/sound/synth/SoundSketch.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/video/VideoClip.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/AudioTrackList.h"
#include "foundation/audio/Audios.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/CinematicsData.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "tests/content/sound/ClipMeasures.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

using engine::LogLevel;

namespace {

constexpr float SilenceFloor = 0.005f; // RMS below this is heard as nothing

// What a synthesized clip must be, by numbers: made on first need at the synthesizer's rate, as
// long as it promised, loud enough, never clipping, and without a click at its edges or seam.
void ExpectGoodClip(engine::AudioClip& clip, bool loop, const std::string& what) {
    // This also fails for a clip checked twice. Two ids or keys that share one clip object are
    // therefore caught at the second of them.
    EXPECT_TRUE(clip.samples.empty()) << what << ": samples are made on first play, not at load";
    EXPECT_TRUE(static_cast<bool>(clip.sampleMaker)) << what;
    const float promised = clip.length;
    clip.MakeSamples();
    // A fatal check in a helper returns from the helper only. The calling loop goes on to the next
    // clip, so one run can report several bad ones.
    ASSERT_FALSE(clip.samples.empty()) << what;
    EXPECT_EQ(clip.frequency, content::sound::SampleRate) << what;
    // Sample count over rate gives seconds for one channel only; two interleaved channels would
    // come out at twice the promised length.
    EXPECT_NEAR(static_cast<float>(clip.samples.size()) / static_cast<float>(clip.frequency), promised, 1e-4f)
        << what;
    EXPECT_FLOAT_EQ(clip.length, promised) << what;
    const ClipMeasures m = ClipMeasures::Of(clip.samples);
    EXPECT_TRUE(m.finite) << what;
    EXPECT_LE(m.peak, 1.0f) << what;
    EXPECT_GT(m.rms, SilenceFloor) << what;
    if (loop) {
        // The jump over the seam is limited in proportion to the clip's own steps, so a rough
        // sound may jump further than a smooth one. With stepP999 at 0.02 the limit is 0.0301. The
        // small constant leaves room for rounding when the steps are almost nothing.
        EXPECT_LE(m.wrapJump, m.stepP999 * 1.5f + 1e-4f) << what << ": a click where the loop turns";
    } else {
        // A sound played once starts from silence and returns to it, so its first and last samples
        // must lie near zero. A loop is exempt, because only its seam matters.
        EXPECT_LT(std::fabs(m.first), 0.01f) << what;
        EXPECT_LT(std::fabs(m.last), 0.01f) << what;
    }
}

class SoundContentTest : public ::testing::Test {
protected:
    // The current save is reached through a static call, not through the world, so a new TestWorld
    // alone would not replace it. It is cleared on both sides to keep tests from seeing each
    // other's save.
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    // Reads from this world's store, so a test calls RegisterSoundTable before it.
    std::shared_ptr<AudioSettingsConfiguration> Table() {
        return world.runtime.GetResources().Load<AudioSettingsConfiguration>(content::SoundTablePath);
    }
    // Boots to the splash, where the persistent hub is built and started.
    GameController* BootHub() {
        // The order matters: content is registered before a scene is loaded by name, and the
        // instance is asked for only after the frames in which the hub comes up.
        content::RegisterContent(world.runtime);
        world.runtime.Scenes().LoadScene(content::SplashScene);
        world.StepFrames(2);
        return GameController::Instance();
    }
    float Level(const char* parameter) {
        std::shared_ptr<engine::AudioMixer> mixer =
            engine::Resources::Load<engine::AudioMixer>(content::MixerPath);
        // The starting value matches no level that a test expects, so a read that leaves it
        // untouched cannot pass for a real one.
        float decibels = 123.0f;
        EXPECT_TRUE(mixer && mixer->GetFloat(parameter, decibels)) << parameter;
        return decibels;
    }

    TestWorld world;
};

} // namespace

TEST_F(SoundContentTest, EverySoundIdHasASoundOfItsOwn) {
    content::RegisterSoundTable(world.runtime);
    std::shared_ptr<AudioSettingsConfiguration> table = Table();
    ASSERT_NE(table, nullptr);
    // Maps a hash of the samples to the first id that produced it.
    std::map<std::uint64_t, std::string> seen;
    for (const AudioSettings& entry : table->audios) {
        ASSERT_EQ(entry.clips.size(), 1u) << entry.id;
        ExpectGoodClip(*entry.clips[0], entry.isLoop, entry.id);
        const std::uint64_t hash = ClipMeasures::Hash(entry.clips[0]->samples);
        // emplace refuses a hash that is already there and keeps the earlier id, which is the one
        // the message then names. The message is built only on failure, so seen[hash] never adds
        // an entry.
        EXPECT_TRUE(seen.emplace(hash, entry.id).second) << entry.id << " sounds exactly like " << seen[hash];
    }
    // The exact count has to be changed together with the table whenever a sound is added or
    // removed.
    EXPECT_EQ(table->audios.size(), 374u);
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 0);
}

// Callers wait on these lengths, whatever the sound is made of.
TEST_F(SoundContentTest, TimedSoundsKeepTheirLengths) {
    content::RegisterSoundTable(world.runtime);
    std::shared_ptr<AudioSettingsConfiguration> table = Table();
    const std::map<std::string, float> lengths = {
        {Audios::LV_00_SAVE_POINT, 2.0f},
        {Audios::LV_Fanfarria_8, 3.0f},
        {Audios::LV_00_TOWN_NIGHT, 4.0f},
        {Audios::LV_00_TOWN_BELL_DAY_02, 3.0f},
        {Audios::LV_03_TRAVEL_BALLON, 2.5f},
        {Audios::LV_00_TOWER_STONE_DOOR_OPEN_CINEMATIC, 3.5f},
        {Audios::UI_MENU_EXTIENDE_01, 0.4f},
        {Audios::UI_OK_01, 0.3f},
        {Audios::LV_00_ZAD_WATERING_PLANT_01, 1.2f},
        {Audios::LV_00_ZAD_FS_GRASS_01, 0.3f},
    };
    for (const auto& [id, seconds] : lengths) {
        const AudioSettings* entry = table->GetAudioById(id);
        ASSERT_NE(entry, nullptr) << id;
        // Only the promised length is read here and no samples are made. That the samples keep the
        // promise is checked by ExpectGoodClip in the test above.
        EXPECT_NEAR(entry->clips[0]->length, seconds, 1e-4f) << id;
    }
    EXPECT_TRUE(table->GetAudioById(Audios::LV_00_AMB_RAIN_01)->isLoop) << "rain plays until it is stopped";
}

TEST_F(SoundContentTest, EveryMusicKeyHasALoopingTrack) {
    content::RegisterSoundTable(world.runtime);
    std::shared_ptr<AudioTrackList> list =
        world.runtime.GetResources().Load<AudioTrackList>(content::MusicTrackListPath);
    ASSERT_NE(list, nullptr);
    // Every key needs a clip object of its own, since ExpectGoodClip below fills the samples and
    // would reject the same clip under a second key.
    for (const char* key : {"tower", "intro", "wind", "mountains", "beach", "prefinal", "ASMR_TowerDay",
                            "ASMR_TowerNight", "ASMR_MountainDay", "ASMR_MountainNight", "ASMR_BeachDay",
                            "ASMR_BeachNight", "darkMode", "title", "day", "night"}) {
        const AudioTrackSettings* track = list->GetTrack(key);
        ASSERT_NE(track, nullptr) << key;
        ASSERT_NE(track->audioClip, nullptr) << key;
        EXPECT_GT(track->volume, 0.0f) << key;
        EXPECT_GT(track->fadeDuration, 0.0f) << key;
        EXPECT_GE(track->audioClip->length, 4.0f) << key;
        EXPECT_LE(track->audioClip->length, 35.0f) << key;
        ExpectGoodClip(*track->audioClip, true, key);
        // This must follow ExpectGoodClip, which made the samples. The floor is ten times
        // SilenceFloor: 0.05 against 0.005.
        EXPECT_GT(ClipMeasures::Of(track->audioClip->samples).rms, 0.05f) << key << " is music, not a murmur";
    }
}

TEST_F(SoundContentTest, ComposerNotesAndWeatherSongsSound) {
    content::RegisterSoundTable(world.runtime);
    engine::ResourceStore& store = world.runtime.GetResources();
    for (const char* path :
         {"MusicWindow/Ukelele/Ukulele_1", "MusicWindow/Bongos/Bongos_3", "MusicWindow/Melodica/Melodica_5",
          "MusicWindow/Flauta/Flauta_2", "MusicWindow/Sax/Sax_4"}) {
        std::shared_ptr<engine::AudioClip> note = store.Load<engine::AudioClip>(path);
        ASSERT_NE(note, nullptr) << path;
        EXPECT_NEAR(note->length, 0.8f, 1e-4f) << path;
        ExpectGoodClip(*note, false, path);
    }
    // Note 1 of a melodic instrument is A above middle C.
    std::shared_ptr<engine::AudioClip> flute = store.Load<engine::AudioClip>("MusicWindow/Flauta/Flauta_1");
    // Flauta_1 is not among the notes above, so nothing has made its samples yet. The range from
    // 330 to 600 holds 440 but neither of its octaves, 220 and 880. The nearest semitones lie near
    // 415 and 466 Hz, so a tolerance of 6 cannot accept a neighbouring note.
    flute->MakeSamples();
    EXPECT_NEAR(ClipMeasures::PitchHz(flute->samples, flute->frequency, 330.0f, 600.0f, 2205, 4410), 440.0f,
                6.0f);
    for (const char* song : {"Clima_1", "Clima_2", "Clima_3", "Clima_6", "Clima_7"}) {
        std::shared_ptr<engine::AudioClip> clip =
            store.Load<engine::AudioClip>(std::string("MusicWindow/CompleteSongs/New/") + song);
        ASSERT_NE(clip, nullptr) << song;
        EXPECT_NEAR(clip->length, 8.0f, 1e-4f) << song;
        ExpectGoodClip(*clip, false, song);
    }
}

// The same content makes the same sound, in another runtime as in this one.
TEST_F(SoundContentTest, SynthesisIsDeterministic) {
    const std::vector<std::string> ids = {Audios::LV_00_ZAD_FS_GRASS_01, Audios::LV_00_AMB_RAIN_01,
                                          Audios::LV_00_SAVE_POINT, Audios::LV_00_NPC_GENERICO_M_A_FELIZ,
                                          Audios::LV_00_TOWN_BELL_DAY_02};
    // Registers the table in the given runtime and returns six hashes: five sounds in the order of
    // ids, then the tower track. Fixed order lets two runtimes be compared as plain vectors.
    auto hashes = [&ids](engine::Runtime& runtime) {
        content::RegisterSoundTable(runtime);
        auto table = runtime.GetResources().Load<AudioSettingsConfiguration>(content::SoundTablePath);
        std::vector<std::uint64_t> out;
        for (const std::string& id : ids) {
            engine::AudioClip& clip = *table->GetAudioById(id)->clips[0];
            clip.MakeSamples();
            out.push_back(ClipMeasures::Hash(clip.samples));
        }
        auto list = runtime.GetResources().Load<AudioTrackList>(content::MusicTrackListPath);
        engine::AudioClip& music = *list->GetTrack("tower")->audioClip;
        music.MakeSamples();
        out.push_back(ClipMeasures::Hash(music.samples));
        return out;
    };
    const std::vector<std::uint64_t> here = hashes(world.runtime);
    // A second world brings its own clips with samples still to be made, so the comparison covers
    // two separate syntheses and not one buffer with itself.
    TestWorld other;
    EXPECT_EQ(hashes(other.runtime), here);
}

TEST_F(SoundContentTest, VideosAndTheTitleKeepTheirLengthsWithMusicUnderThem) {
    content::RegisterContent(world.runtime);
    auto videos = world.runtime.GetResources().Load<CinematicsData>(CinematicsData::ResourcePath);
    ASSERT_NE(videos, nullptr);
    int scored = 0;
    for (const Cinematic& cinematic : videos->cinematicData) {
        // Cinematics without a video have no length to match and are left out of the count.
        if (!cinematic.VideoClip) continue;
        ASSERT_NE(cinematic.AudioClip, nullptr) << cinematic.ID;
        EXPECT_NEAR(cinematic.AudioClip->length, static_cast<float>(cinematic.VideoClip->length), 1e-3f)
            << cinematic.ID;
        ++scored;
    }
    // Keeps the loop from passing because it found nothing, or too few videos, to compare.
    EXPECT_EQ(scored, 12);
    const Cinematic* intro = nullptr;
    for (const Cinematic& cinematic : videos->cinematicData)
        if (cinematic.ID == "Intro") intro = &cinematic;
    ASSERT_NE(intro, nullptr);
    // The lengths above were read without making samples, so the clip is still fresh as
    // ExpectGoodClip requires.
    ExpectGoodClip(*intro->AudioClip, false, "Intro");
}

TEST_F(SoundContentTest, TheHubStartsTheMixerAtTheDefaultVolumes) {
    ASSERT_NE(BootHub(), nullptr);
    // Decibels are 20 times log10 of the volume, so -6.0206 stands for a default of one half: 20 x
    // -0.30103.
    EXPECT_NEAR(Level("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(Level("SfxVolume"), -6.0206f, 1e-3f);
}

TEST_F(SoundContentTest, TheHubStartsTheMixerAtTheStoredVolumes) {
    // The volumes are stored before the boot because the hub applies them as it starts. Here 0.8
    // becomes about -1.94 dB.
    engine::KeyValueStore::SetFloat("MusicVolume", 0.8f);
    engine::KeyValueStore::SetFloat("SfxVolume", 0.0f);
    ASSERT_NE(BootHub(), nullptr);
    EXPECT_NEAR(Level("MusicVolume"), 20.0f * std::log10(0.8f), 1e-3f);
    // The logarithm of 0 is minus infinity. Subtracting two infinities gives no number, so this is
    // compared exactly and not within a tolerance.
    EXPECT_EQ(Level("SfxVolume"), -std::numeric_limits<float>::infinity()) << "a volume of 0 is silence";
}

TEST_F(SoundContentTest, TheHubsMusicPlaysEveryKeyFromItsTrackList) {
    GameController* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    MusicController* music = hub->GetMusicController();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->tracklist, nullptr);
    music->PlayInstantMusic("tower");
    world.StepFrames(2);
    ASSERT_NE(music->currentTrack, nullptr);
    EXPECT_EQ(music->currentTrack->key, "tower");
    // The controller holds several sources, and activeSource is the index of the one now carrying
    // the music.
    engine::AudioSource* playing = music->audioSources[static_cast<std::size_t>(music->activeSource)].Get();
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_TRUE(playing->loop);
    ASSERT_NE(playing->clip, nullptr);
    EXPECT_FALSE(playing->clip->samples.empty()) << "playing made the track's samples";
    EXPECT_FALSE(world.log.Contains("has no track list"));
}

TEST_F(SoundContentTest, TheSoundServicesNamedSoundsAllHaveClips) {
    GameController* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    AudioManagerController* service = hub->AudioPoolController.Get();
    ASSERT_NE(service, nullptr);
    int fields = 0;
    for (const AudioManagerController::FamilyMember& member : AudioManagerController::Family()) {
        // A family member is either a single clip or an array of variants, so the array is looked
        // up only when no single field answers. A name that matches neither is not counted, and
        // the total after the loop guards against many of those.
        if (AudioClipCustom* field = service->SingleField(member.field)) {
            ASSERT_NE(field->audioClip, nullptr) << member.field;
            EXPECT_GT(field->audioClip->length, 0.0f) << member.field;
            ++fields;
        } else if (std::vector<AudioClipCustom>* variants = service->ArrayField(member.field)) {
            ASSERT_EQ(variants->size(), 3u) << member.field;
            for (const AudioClipCustom& variant : *variants)
                ASSERT_NE(variant.audioClip, nullptr) << member.field;
            engine::AudioClip& a = *(*variants)[0].audioClip;
            engine::AudioClip& b = *(*variants)[1].audioClip;
            a.MakeSamples();
            b.MakeSamples();
            // Only the first two of the three variants are compared by sound; the third only has
            // to have a clip.
            EXPECT_NE(ClipMeasures::Hash(a.samples), ClipMeasures::Hash(b.samples))
                << member.field << " varies";
            ++fields;
        }
    }
    EXPECT_GT(fields, 190);
    ASSERT_NE(hub->bellRing, nullptr);
    ExpectGoodClip(*hub->bellRing, false, "bellRing");
}

// A scene's day and night music follows the hub's clock through the track list.
TEST_F(SoundContentTest, DayNightMusicFollowsTheClock) {
    GameController* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    world.runtime.Scenes().RegisterScene("MusicScene",
                                         [](engine::Scene& scene) { content::AddDayNightMusic(scene); });
    TimeController* clock = hub->timeController.Get();
    ASSERT_NE(clock, nullptr);
    // The clock is set before the scene loads, so the music starts in daytime with one hour left
    // until night.
    clock->SetTime(19);
    world.runtime.Scenes().LoadScene("MusicScene");
    world.StepFrames(3);
    MusicController* music = hub->GetMusicController();
    ASSERT_NE(music->currentTrack, nullptr);
    EXPECT_EQ(music->currentTrack->key, "day");
    // Waits at most 250 x 0.25 = 62.5 seconds and stops at the change. At one game minute a
    // second, the hour to 20:00 takes 60 of them.
    for (int i = 0; i < 250 && music->currentTrack->key != "night"; ++i)
        world.Step(0.25f);
    EXPECT_EQ(music->currentTrack->key, "night") << "20:00 brings the night's music";
    // Ties the change to the clock. It would also fail if the wait had run on past midnight, where
    // the hours start again from 0.
    EXPECT_GE(clock->CurrentHours(), 20);
}
