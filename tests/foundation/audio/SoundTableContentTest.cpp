/*
 * Checks the content's sound table against the list of ids, then plays a few of its sounds through
 * a service and pool built from the same content. RegisterSoundTable runs first in both tests,
 * because the table is then loaded by its path.
 */
#include "content/data/SoundTable.h"
#include "engine/audio/AudioMixerGroup.h"
#include "foundation/audio/Audios.h"
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>

using engine::LogLevel;

TEST(SoundTableContentTest, EveryIdHasOneEntryWithAClip) {
    TestWorld world;
    content::RegisterSoundTable(world.runtime);
    auto table = world.runtime.GetResources().Load<AudioSettingsConfiguration>(content::SoundTablePath);
    ASSERT_NE(table, nullptr);
// Expanded once per id in the list. The braces give each expansion its own entry variable, and a
// failed ASSERT leaves the whole test at the first bad id.
#define ZAD_AUDIO_ID(name)                                                                                   \
    {                                                                                                        \
        const AudioSettings* entry = table->GetAudioById(Audios::name);                                      \
        ASSERT_NE(entry, nullptr) << #name;                                                                  \
        ASSERT_EQ(entry->clips.size(), 1u) << #name;                                                         \
        EXPECT_GT(entry->clips[0]->length, 0.0f) << #name;                                                   \
    }
// Ids listed with a value get the same check; the value itself is not used.
#define ZAD_AUDIO_ID_VALUE(name, value) ZAD_AUDIO_ID(name)
#include "foundation/audio/AudioIdList.inc"
#undef ZAD_AUDIO_ID
#undef ZAD_AUDIO_ID_VALUE
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
    // Catches surplus entries, which the checks above cannot see because they start from the ids.
    EXPECT_EQ(table->audios.size(), 374u);
}

TEST(SoundTableContentTest, ServicePlaysRoadSoundsOnTheContentPool) {
    TestWorld world;
    content::RegisterSoundTable(world.runtime);
    engine::ResourceStore& store = world.runtime.GetResources();

    world.runtime.BeginBuild(&world.TestScene());
    engine::Object& holder = world.runtime.CreateObject("AudioManager", &world.TestScene());
    MusicPool& pool = holder.AddComponent<MusicPool>();
    pool.templateName = content::SfxSourceTemplate;
    pool.amount = 4;
    // sfxPool is not assigned here, unlike in SoundRig, so the service has to find the pool
    // itself.
    AudioManagerController& service = holder.AddComponent<AudioManagerController>();
    service.configuration = store.Load<AudioSettingsConfiguration>(content::SoundTablePath);
    world.runtime.EndBuild();

    EXPECT_FLOAT_EQ(service.PlaySFX(Audios::LV_00_SAVE_POINT), 2.0f);
    EXPECT_GT(service.PlaySFX(Audios::LV_00_ZAD_FS_GRASS_01), 0.0f);
    service.PlayCompleteSong(4);
    service.PlayC(4);
    // Four plays fill four slots, so no sound took over another's slot.
    int busy = 0;
    for (const auto& slot : pool.PooledObjects())
        busy += slot->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(busy, 4);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 0);
    auto* source = pool.PooledObjects()[0]->GetComponent<engine::AudioSource>();
    ASSERT_NE(source->outputAudioMixerGroup, nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup->name, "Sfx");
}
