/*
 * Draws short sounds with SoundSketch and measures the finished samples instead of comparing them
 * with stored audio. Each sketch takes a length in seconds, a loop flag and a seed; layers are
 * added to it, and Finish returns the samples scaled to a peak. The loop flag decides what happens
 * at the end: layers wrap round or are cut. ClipMeasures supplies the level, seam, pitch and hash
 * figures that the checks rest on.
 */
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/Instrument.h"
#include "content/sound/synth/MusicTheory.h"
#include "tests/content/sound/ClipMeasures.h"
#include <gtest/gtest.h>

using namespace content::sound;

// A loop's layers run on across its end: a tone that starts near the end is heard at the start.
TEST(SoundSketchTest, LoopLayersWrapOntoTheStart) {
    // The tone runs from 0.9 s to 1.2 s in a clip of 1 s, so its last 0.2 s must land on 0 to 0.2
    // s.
    SoundSketch sketch(1.0f, true, 1u);
    sketch.Tone({.at = 0.9f,
                 .length = 0.3f,
                 .freq = 440.0f,
                 .shape = {.attack = 0.01f, .release = 0.01f},
                 .gain = 0.5f});
    const std::vector<float> samples = sketch.Finish(0.8f);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(SampleRate));
    const std::vector<float> start(samples.begin(), samples.begin() + SampleRate / 10);
    EXPECT_GT(ClipMeasures::Of(start).rms, 0.2f) << "the tail of the tone plays at the start of the turn";
    // From 0.5 s to 0.6 s neither the tone nor its wrapped tail sounds, so a signal here would
    // mean the wrap put it in the wrong place.
    const std::vector<float> middle(samples.begin() + SampleRate / 2, samples.begin() + SampleRate * 6 / 10);
    EXPECT_LT(ClipMeasures::Of(middle).peak, 1e-4f);
}

// A one-shot's layers are cut at its end, which closes to silence without a click.
TEST(SoundSketchTest, OneShotsStartAndEndInSilence) {
    SoundSketch sketch(0.3f, false, 1u);
    // Noise longer than the clip, with no attack or release of its own, leaves the closing of both
    // ends to the sketch.
    sketch.Noise({.at = 0.0f, .length = 1.0f, .shape = {.attack = 0.0f, .release = 0.0f}, .gain = 0.8f});
    const ClipMeasures m = ClipMeasures::Of(sketch.Finish(0.9f));
    EXPECT_LT(std::fabs(m.first), 1e-3f);
    EXPECT_LT(std::fabs(m.last), 1e-3f);
    // The argument of Finish is the peak of the finished clip.
    EXPECT_NEAR(m.peak, 0.9f, 1e-3f);
}

// Hums and beds fit the loop: the jump from the last sample to the first is no bigger than the
// jumps inside the clip, so the turn has no click.
TEST(SoundSketchTest, HumsAndBedsMeetThemselvesAtTheSeam) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*draw)(SoundSketch&);
    };
    const Case cases[] = {
        {"hum",
         [](SoundSketch& s) {
             s.Hum({.freq = 333.0f, .gain = 0.5f, .tremoloRate = 0.7f, .tremoloDepth = 0.5f});
         }},
        {"filtered hum",
         [](SoundSketch& s) {
             s.Hum(
                 {.freq = 97.0f, .wave = Wave::Saw, .gain = 0.5f, .pass = FilterPass::Low, .cutoff = 400.0f});
         }},
        {"brown bed",
         [](SoundSketch& s) {
             s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 200.0f, .gain = 0.5f});
         }},
        {"swept bed",
         [](SoundSketch& s) {
             s.Bed({.color = NoiseColor::Pink,
                    .pass = FilterPass::Band,
                    .cutoff = 600.0f,
                    .gain = 0.5f,
                    .sweepRate = 0.3f,
                    .sweepDepth = 1.0f});
         }},
    };
    for (const Case& c : cases) {
        // At 2.3 s the rates asked for do not fit the loop: 333 Hz would make 765.9 cycles and 97
        // Hz 223.1. The seam closes only if the sketch adjusts them.
        SoundSketch sketch(2.3f, true, 5u);
        c.draw(sketch);
        const ClipMeasures m = ClipMeasures::Of(sketch.Finish(0.6f));
        // A silent clip would pass the seam check below, so the sound must first be there.
        EXPECT_GT(m.rms, 0.01f) << c.what;
        EXPECT_LE(m.wrapJump, m.stepP999 * 1.5f + 1e-4f) << c.what;
    }
}

// In a 2 s loop a rate is moved to the nearest whole number of turns: 0.3 Hz makes 0.6 turns,
// rounded to 1, which is 0.5 Hz. 441.2 Hz makes 882.4, rounded to 882, which is 441 Hz. A one-shot
// has no seam and keeps its rate.
TEST(SoundSketchTest, LoopRatesRepeatAWholeNumberOfTimes) {
    SoundSketch loop(2.0f, true, 1u);
    EXPECT_FLOAT_EQ(loop.LoopRate(0.3f), 0.5f);
    EXPECT_FLOAT_EQ(loop.LoopRate(0.1f), 0.5f) << "at least once a turn";
    EXPECT_FLOAT_EQ(loop.LoopRate(441.2f), 441.0f);
    SoundSketch once(2.0f, false, 1u);
    EXPECT_FLOAT_EQ(once.LoopRate(0.3f), 0.3f);
}

// The instruments play in tune: the strongest period of each note is its pitch.
TEST(SoundSketchTest, InstrumentsPlayInTune) {
    struct Case {
        InstrumentKind instrument;
        float midi;
    };
    const Case cases[] = {
        {InstrumentKind::Ukulele, 69.0f}, {InstrumentKind::Flute, 69.0f},   {InstrumentKind::Melodica, 64.0f},
        {InstrumentKind::Marimba, 72.0f}, {InstrumentKind::EPiano, 60.0f},  {InstrumentKind::Bass, 45.0f},
        {InstrumentKind::Sax, 62.0f},     {InstrumentKind::Strings, 67.0f},
    };
    for (const Case& c : cases) {
        SoundSketch sketch(1.0f, false, 3u);
        Instrument::Play(sketch, c.instrument, 0.0f, 0.8f, c.midi, 0.9f);
        const std::vector<float> samples = sketch.Finish(0.8f);
        const float hz = MusicTheory::Hz(c.midi);
        // The search runs from 0.75 to 1.4 times the pitch, which shuts out the octaves on both
        // sides: for 440 Hz it covers 330 to 616 Hz.
        const float heard = ClipMeasures::PitchHz(samples, SampleRate, hz * 0.75f, hz * 1.4f, SampleRate / 10,
                                                  static_cast<std::size_t>(SampleRate / 5));
        // The ratio allows 1.5 percent, well inside a semitone, which is about 6 percent.
        EXPECT_NEAR(heard / hz, 1.0f, 0.015f)
            << static_cast<int>(c.instrument) << " heard " << heard << " Hz for " << hz;
    }
}

TEST(SoundSketchTest, TheSameSeedDrawsTheSameSound) {
    auto draw = [](std::uint32_t seed) {
        SoundSketch sketch(0.5f, false, seed);
        sketch.Noise({.length = 0.4f,
                      .color = NoiseColor::Pink,
                      .pass = FilterPass::Band,
                      .cutoff = 900.0f,
                      .gain = 0.6f});
        sketch.Strike({.at = 0.1f, .freq = 400.0f, .material = Material::Metal, .gain = 0.5f});
        return ClipMeasures::Hash(sketch.Finish(0.8f));
    };
    EXPECT_EQ(draw(11u), draw(11u));
    EXPECT_NE(draw(11u), draw(12u));
}
