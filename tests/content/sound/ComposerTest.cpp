/*
 * Composes a song for each key in MusicStyles and checks its notes against that key's style. The
 * key supplies both the style and, through its hash, the seed. Percussion sets the unpitched notes
 * apart, and ScaleOf gives the pitches the others may use in any octave. The later tests hold one
 * style fixed while the seed repeats or changes, then check the list of keys itself.
 */
#include "content/sound/synth/Composer.h"
#include "content/sound/MusicStyles.h"
#include "content/sound/synth/SoundRandom.h"
#include <gtest/gtest.h>
#include <set>

using namespace content::sound;

namespace {

// Drum notes have no pitch to hold against a scale, so these kinds skip the key and range checks.
// A drum kind not listed here is judged as a melody note.
bool Percussion(InstrumentKind kind) {
    switch (kind) {
    case InstrumentKind::Kick:
    case InstrumentKind::Snare:
    case InstrumentKind::HiHat:
    case InstrumentKind::Shaker:
    case InstrumentKind::Tom:
    case InstrumentKind::Bongo:
    case InstrumentKind::Rim:
        return true;
    default:
        return false;
    }
}

// The scale as semitones above the root, 0 to 11, so octaves fall together. A C++ remainder keeps
// its sign, hence the added 12: one semitone under the root gives -1, then 11.
std::set<int> ScaleOf(const SongStyle& style) {
    std::set<int> pitches;
    for (int degree = 0; degree < 7; ++degree)
        pitches.insert(((MusicTheory::ScaleNote(style.root, style.mode, degree) - style.root) % 12 + 12) %
                       12);
    return pitches;
}

} // namespace

// Every key's music stays in its key, inside its loop, and has a tune over its chords.
TEST(ComposerTest, EveryKeyWritesNotesOfItsScaleInsideTheLoop) {
    for (const std::string& key : MusicStyles::Keys()) {
        const SongStyle style = MusicStyles::For(key);
        const std::set<int> scale = ScaleOf(style);
        const std::vector<SongNote> notes = Composer::Compose(style, SoundRandom::Hash(key));
        // Four beats a bar: 8 bars put the limit at beat 32. Only a note's start is held to it,
        // not its start plus length.
        const float beats = 4.0f * static_cast<float>(style.bars);
        int pitched = 0;
        int leads = 0;
        for (const SongNote& note : notes) {
            EXPECT_GE(note.beat, 0.0f) << key;
            EXPECT_LT(note.beat, beats) << key;
            EXPECT_GT(note.beats, 0.0f) << key;
            EXPECT_GT(note.velocity, 0.0f) << key;
            EXPECT_LE(note.velocity, 1.0f) << key;
            if (note.instrument == style.lead) ++leads;
            if (Percussion(note.instrument)) continue;
            ++pitched;
            const int pitch = ((static_cast<int>(note.midi) - style.root) % 12 + 12) % 12;
            EXPECT_TRUE(scale.count(pitch)) << key << ": note " << note.midi << " at beat " << note.beat;
            EXPECT_GE(note.midi, 24.0f) << key;
            EXPECT_LE(note.midi, 100.0f) << key;
        }
        EXPECT_GT(pitched, style.bars * 3) << key << ": chords and a bass under every bar";
        EXPECT_GE(leads, style.bars) << key << ": at least a note of the tune a bar";
    }
}

TEST(ComposerTest, ATuneEndsOnItsTonicAndTheSameSeedWritesTheSameSong) {
    const SongStyle style = MusicStyles::For("title");
    const std::vector<SongNote> first = Composer::Compose(style, 7u);
    const std::vector<SongNote> again = Composer::Compose(style, 7u);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].beat, again[i].beat);
        EXPECT_EQ(first[i].midi, again[i].midi);
    }
    // Points into first, which must not change while it is in use. The strict comparison keeps the
    // earlier entry when two lead notes share a beat.
    const SongNote* lastLead = nullptr;
    for (const SongNote& note : first)
        if (note.instrument == style.lead && (!lastLead || note.beat > lastLead->beat)) lastLead = &note;
    ASSERT_NE(lastLead, nullptr);
    EXPECT_EQ((static_cast<int>(lastLead->midi) - style.root) % 12, 0)
        << "the last phrase closes on the tonic";

    const std::vector<SongNote> other = Composer::Compose(style, 8u);
    // Unequal sizes already count as a difference and skip the loop, which keeps other[i] within
    // range.
    bool differs = other.size() != first.size();
    for (std::size_t i = 0; !differs && i < first.size(); ++i)
        differs = first[i].midi != other[i].midi;
    EXPECT_TRUE(differs) << "another seed writes another tune";
}

TEST(ComposerTest, TheCodesMusicKeysAllHaveAStyle) {
    const std::set<std::string> keys(MusicStyles::Keys().begin(), MusicStyles::Keys().end());
    for (const char* key : {"tower", "intro", "wind", "mountains", "beach", "prefinal", "ASMR_TowerDay",
                            "ASMR_TowerNight", "ASMR_MountainDay", "ASMR_MountainNight", "ASMR_BeachDay",
                            "ASMR_BeachNight", "darkMode", "title", "day", "night"})
        EXPECT_TRUE(keys.count(key)) << key;
}
