/*
 * Covers the table that turns an id into an audio entry, and the random pitch and clip draws of a
 * single entry. The table indexes its entries on the first lookup and keeps that index, so the
 * tests fill it first, look up, and then change it to see what a later lookup returns. Captured
 * log output shows how duplicates and misses are reported.
 */
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

AudioSettings Entry(const std::string& id, float length) {
    AudioSettings entry;
    entry.id = id;
    entry.clips.push_back(engine::AudioClip::Placeholder(id, length));
    return entry;
}

} // namespace

TEST(AudioSettingsConfigurationTest, FirstEntryOfAnIdWinsAndTheDuplicateIsReported) {
    engine::LogCapture log;
    AudioSettingsConfiguration table;
    // The two entries sharing an id have lengths 1 and 3, so the length found tells which one won.
    table.audios = {Entry("UI_OK_01", 1.0f), Entry("UI_OK_02", 2.0f), Entry("UI_OK_01", 3.0f)};

    const AudioSettings* found = table.GetAudioById("UI_OK_01");
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->clips[0]->length, 1.0f);
    EXPECT_EQ(log.Count("Audio Id: UI_OK_01 is duplicated on the AudioConfiguration"), 1);
    // A second lookup would report the duplicate again if the index were rebuilt; the error count
    // staying at 1 shows it is not.
    table.GetAudioById("UI_OK_02");
    EXPECT_EQ(log.Count(LogLevel::Error), 1); // the dictionary is built once
}

TEST(AudioSettingsConfigurationTest, IdsAreComparedExactly) {
    engine::LogCapture log;
    AudioSettingsConfiguration table;
    table.audios = {Entry("LV_00_UI_BACK", 1.0f)};
    // Variants in case, trailing space and separators, plus an empty id: none is normalised to the
    // stored one.
    for (const char* asked : {"lv_00_ui_back", "LV_00_UI_BACK ", "LV-00-UI-BACK", "LV 00 UI BACK", ""}) {
        EXPECT_EQ(table.GetAudioById(asked), nullptr) << asked;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("There is no audio with id: ") + asked))
            << asked;
    }
    EXPECT_NE(table.GetAudioById("LV_00_UI_BACK"), nullptr);
}

TEST(AudioSettingsConfigurationTest, EntriesAddedAfterTheFirstLookupAreNotSeenAndNothingDangles) {
    engine::LogCapture log;
    AudioSettingsConfiguration table;
    table.audios = {Entry("a", 1.0f)};
    EXPECT_NE(table.GetAudioById("a"), nullptr);
    // Growing the vector moves its elements, so a pointer kept from the first lookup would be
    // invalid. The entry has to be reached through the array as it is now.
    for (int i = 0; i < 100; ++i)
        table.audios.push_back(Entry("late" + std::to_string(i), 1.0f)); // reallocates the array
    EXPECT_EQ(table.GetAudioById("late0"), nullptr);
    const AudioSettings* a = table.GetAudioById("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, "a");

    // The index still knows the id, but its entry is gone, so the lookup must give null.
    table.audios.clear();
    EXPECT_EQ(table.GetAudioById("a"), nullptr);
}

TEST(AudioSettingsTest, PitchAndClipDrawsStayInsideTheEntry) {
    engine::Random::Seed(3);
    struct Case {
        float min, max;
    };
    // The last case has its bounds reversed; draws must then lie between 0.5 and 1.5, which is why
    // the checks sort the bounds first.
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.9f, 1.1f}, Case{1.5f, 0.5f}}) {
        AudioSettings entry;
        entry.minRandomPitch = c.min;
        entry.maxRandomPitch = c.max;
        for (int i = 0; i < 50; ++i) {
            const float pitch = entry.Pitch();
            EXPECT_GE(pitch, std::min(c.min, c.max));
            EXPECT_LE(pitch, std::max(c.min, c.max));
        }
    }
    AudioSettings defaults;
    EXPECT_FLOAT_EQ(defaults.Pitch(), 1.0f);
    EXPECT_EQ(defaults.RandomClip(), nullptr);
}
