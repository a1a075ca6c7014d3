/*
 * Draws looping and one-shot background sounds into a SoundSketch, choosing a drawing function by
 * the recipe's kind. A drawing function typically layers steady parts (Bed, Hum) under timed
 * events (Noise, Tone, Strike and the SoundStrokes helpers), placed either at a fixed step or at
 * random times through Scatter. The random values used here come from the sketch's own generator,
 * so the order of draws is part of the result: one extra draw changes everything drawn after it.
 * Draw reports through its return value whether the kind was handled here.
 */
#include "content/sound/AmbienceSounds.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"

namespace content::sound {

namespace {

// Events spread over the whole clip: a loop wraps them, so they may start anywhere in it.
template <class Event> void Scatter(SoundSketch& s, float perSecond, Event&& event) {
    // Held by reference, so the start times and the values drawn inside the event come from one
    // stream. An extra draw in a callback therefore shifts all the events after it.
    SoundRandom& r = s.Random();
    // The number of events is fixed by the clip's length, rounded to nearest, and only their times
    // are random. At 0.75 per second, 4 seconds give int(3.5) = 3 events; a low rate on a short
    // clip can round to none.
    const int count = static_cast<int>(perSecond * s.Seconds() + 0.5f);
    // A one-shot has no next pass to wrap into, so starts stop at 85% of the clip to leave room
    // for tails: in 2 seconds the last start comes before 1.7. Events longer than that remainder
    // still reach past the end.
    const float end = s.Loop() ? s.Seconds() : s.Seconds() * 0.85f;
    for (int i = 0; i < count; ++i)
        event(r.Range(0.0f, end), r);
}

// Three beds split the spectrum into a slowly sweeping middle, a thin high layer and a low body,
// so the level of one can be changed without touching the others.
void Rain(SoundSketch& s) {
    s.Bed({.color = NoiseColor::Pink,
           .pass = FilterPass::Band,
           .cutoff = 2500.0f,
           .q = 0.4f,
           .gain = 0.45f,
           .sweepRate = 0.125f,
           .sweepDepth = 0.3f});
    s.Bed({.pass = FilterPass::High, .cutoff = 5000.0f, .gain = 0.12f});
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 300.0f, .gain = 0.25f});
    // At 25 ticks per second of 12 ms each, the ticks fill only about 0.3 s of a second, so they
    // stay separate drops over the beds. A much higher rate or length would blur them into more
    // noise.
    Scatter(s, 25.0f, [&](float t, SoundRandom& r) {
        s.Noise({.at = t,
                 .length = 0.012f,
                 .pass = FilterPass::Band,
                 .cutoff = r.Range(2000.0f, 6000.0f),
                 .q = 3.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.003f},
                 .gain = r.Range(0.1f, 0.35f)});
    });
    // Sparse pitched drips, ten times rarer than the ticks above, stand out as near drops against
    // the distant patter.
    Scatter(s, 2.5f,
            [&](float t, SoundRandom& r) { SoundStrokes::Drip(s, t, r.Range(900.0f, 1800.0f), 0.1f); });
}

// Brightness moves only the cutoffs of the upper two beds, while gain scales all three. A
// brightness of 1.4 gives 700 and 2520, but the low bed stays at 200, so a brighter wind keeps its
// weight.
void Wind(SoundSketch& s, float brightness, float gain) {
    s.Bed({.color = NoiseColor::Pink,
           .pass = FilterPass::Band,
           .cutoff = 500.0f * brightness,
           .q = 1.2f,
           .shape = {.attack = 1.0f, .release = 1.5f},
           .gain = 0.6f * gain,
           .sweepRate = 0.25f,
           .sweepDepth = 1.0f});
    // The narrow whistle sweeps at 0.375 against 0.25 for the bed above: three sweeps here take as
    // long as two there, so the two don't rise and fall in step.
    s.Bed({.pass = FilterPass::Band,
           .cutoff = 1800.0f * brightness,
           .q = 6.0f,
           .shape = {.attack = 1.0f, .release = 1.5f},
           .gain = 0.12f * gain,
           .sweepRate = 0.375f,
           .sweepDepth = 0.6f});
    s.Bed({.color = NoiseColor::Brown,
           .pass = FilterPass::Low,
           .cutoff = 200.0f,
           .shape = {.attack = 1.0f, .release = 1.5f},
           .gain = 0.3f * gain,
           .tremoloRate = 0.125f,
           .tremoloDepth = 0.5f});
}

// Three voices at different pitches keep their own rhythm. The base step is drawn once per voice,
// then varied by 10% at each chirp, so gaps run from 0.72 to 1.32 seconds and the voices drift
// apart.
void Crickets(SoundSketch& s, float gain) {
    SoundRandom& r = s.Random();
    for (float freq : {4300.0f, 4750.0f, 3900.0f}) {
        const float step = r.Range(0.8f, 1.2f);
        // Chirps stop 0.2 seconds before the end even in a loop, unlike Scatter, which uses a
        // loop's full length. The step can't reach zero, so the loop ends.
        for (float t = r.Range(0.0f, 0.5f); t < s.Seconds() - 0.2f; t += step * r.Range(0.9f, 1.1f))
            SoundStrokes::Cricket(s, t, freq, gain);
    }
}

void Night(SoundSketch& s) {
    Crickets(s, 0.14f);
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 400.0f, .gain = 0.15f});
}

// Two waves sit half a clip apart, which keeps the rhythm even across the loop point. In an 8
// second loop they start at 0.5 and 4.5, and the next pass brings one at 8.5.
void Waves(SoundSketch& s, float gain) {
    const float spacing = s.Seconds() / 2.0f;
    for (int i = 0; i < 2; ++i) {
        const float at = 0.5f + spacing * static_cast<float>(i);
        s.Noise({.at = at,
                 .length = 3.8f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Low,
                 .cutoff = 500.0f,
                 .cutoffEnd = 2200.0f,
                 .shape = {.attack = 1.2f, .release = 2.2f},
                 .gain = 0.6f * gain});
        // The foam starts when the swell's 1.2 second attack has finished, so it breaks at the
        // crest. It ends 3.2 seconds after the wave's start, inside the swell's 3.8. Changing that
        // attack means moving this offset too.
        s.Noise({.at = at + 1.2f,
                 .length = 2.0f,
                 .pass = FilterPass::High,
                 .cutoff = 2500.0f,
                 .shape = {.attack = 0.3f, .release = 1.5f},
                 .gain = 0.22f * gain});
    }
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 800.0f, .gain = 0.2f * gain});
}

void Birds(SoundSketch& s, float perSecond, float gain) {
    Scatter(s, perSecond, [&](float t, SoundRandom&) { SoundStrokes::BirdCall(s, t, gain); });
}

// The first bed is a narrow band with a fast tremolo of 30, which is heard as an insect-like buzz
// and not as a swell. Birds and drips are scattered over it.
void Jungle(SoundSketch& s) {
    s.Bed({.pass = FilterPass::Band,
           .cutoff = 3500.0f,
           .q = 8.0f,
           .gain = 0.12f,
           .tremoloRate = 30.0f,
           .tremoloDepth = 0.6f});
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 600.0f, .gain = 0.15f});
    Birds(s, 1.3f, 0.22f);
    Scatter(s, 0.8f,
            [&](float t, SoundRandom& r) { SoundStrokes::Drip(s, t, r.Range(800.0f, 1500.0f), 0.15f); });
}

// The pitch sags by 8% over the note, 200 to 184 for example, and the deep, fast tremolo chops the
// tone into a rattle.
void Croak(SoundSketch& s, float at, float freq, float gain) {
    s.Tone({.at = at,
            .length = 0.25f,
            .freq = freq,
            .freqEnd = freq * 0.92f,
            .wave = Wave::Pulse,
            .width = 0.3f,
            .shape = {.attack = 0.02f, .release = 0.06f},
            .gain = gain,
            .tremoloRate = 28.0f,
            .tremoloDepth = 0.9f,
            .pass = FilterPass::Low,
            .cutoff = 900.0f,
            .q = 2.0f});
}

void Swamp(SoundSketch& s) {
    // The pitch is drawn once per pair, so the second croak answers the first: for 200 it starts
    // at 208. The first lasts 0.25 seconds and the second starts after 0.32, leaving a gap of 0.07
    // between them.
    Scatter(s, 0.6f, [&](float t, SoundRandom& r) {
        const float freq = r.Range(140.0f, 220.0f);
        Croak(s, t, freq, 0.4f);
        Croak(s, t + 0.32f, freq * 1.04f, 0.3f);
    });
    s.Bed({.pass = FilterPass::Band,
           .cutoff = 3200.0f,
           .q = 6.0f,
           .gain = 0.08f,
           .tremoloRate = 24.0f,
           .tremoloDepth = 0.7f});
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 300.0f, .gain = 0.2f});
}

void Mines(SoundSketch& s) {
    s.Hum({.freq = 55.0f, .gain = 0.15f});
    s.Hum({.freq = 82.4f,
           .wave = Wave::Triangle,
           .gain = 0.08f,
           .tremoloRate = 0.25f,
           .tremoloDepth = 0.4f,
           .pass = FilterPass::Low,
           .cutoff = 300.0f});
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 250.0f, .gain = 0.25f});
    Scatter(s, 0.75f,
            [&](float t, SoundRandom& r) { SoundStrokes::Drip(s, t, r.Range(1500.0f, 2600.0f), 0.3f); });
    // Called after all the layers have been added, as in the drip branch of Water. Keep that order
    // when adding a layer.
    s.Echo(0.23f, 0.4f, 0.4f);
}

// One function for the related water sounds. The default branch takes any kind without its own
// case, so a new kind that Draw sends here would come out as drips until it gets one.
void Water(SoundSketch& s, SoundKind kind) {
    switch (kind) {
    case SoundKind::Waterfall:
        s.Bed({.color = NoiseColor::Pink,
               .pass = FilterPass::Band,
               .cutoff = 1200.0f,
               .q = 0.3f,
               .gain = 0.7f});
        s.Bed({.pass = FilterPass::High, .cutoff = 3000.0f, .gain = 0.2f});
        s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 200.0f, .gain = 0.35f});
        break;
    case SoundKind::Fountain:
        s.Bed({.color = NoiseColor::Pink,
               .pass = FilterPass::Band,
               .cutoff = 2000.0f,
               .q = 0.6f,
               .gain = 0.35f,
               .sweepRate = 1.33f,
               .sweepDepth = 0.3f});
        // Pitch and level are drawn separately for each bubble, so the dense stream of ten per
        // second doesn't sound like one repeated note.
        Scatter(s, 10.0f, [&](float t, SoundRandom& r) {
            SoundStrokes::Bubble(s, t, r.Range(600.0f, 1800.0f), r.Range(0.1f, 0.2f), 0.8f);
        });
        break;
    case SoundKind::Lake:
        s.Bed({.color = NoiseColor::Pink,
               .pass = FilterPass::Low,
               .cutoff = 500.0f,
               .gain = 0.3f,
               .tremoloRate = 0.25f,
               .tremoloDepth = 0.5f});
        // Soft laps with a long attack and release, so they swell out of the bed instead of
        // striking. An 8 second clip gets 6 laps, 2 bubbles and 2 bird calls from the three rates
        // in this case.
        Scatter(s, 0.75f, [&](float t, SoundRandom&) {
            s.Noise({.at = t,
                     .length = 0.6f,
                     .color = NoiseColor::Pink,
                     .pass = FilterPass::Band,
                     .cutoff = 700.0f,
                     .shape = {.attack = 0.2f, .release = 0.3f},
                     .gain = 0.3f});
        });
        // At this rate a clip shorter than 2 seconds gets no bubble at all, since the count rounds
        // down to zero.
        Scatter(s, 0.25f, [&](float t, SoundRandom& r) {
            SoundStrokes::Bubble(s, t, r.Range(300.0f, 500.0f), 0.25f, 2.0f);
        });
        Birds(s, 0.2f, 0.12f);
        break;
    default: // drips in a wet stone room
        s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 300.0f, .gain = 0.12f});
        Scatter(s, 1.6f,
                [&](float t, SoundRandom& r) { SoundStrokes::Drip(s, t, r.Range(1000.0f, 2400.0f), 0.3f); });
        s.Echo(0.19f, 0.45f, 0.4f);
        break;
    }
}

// Gain scales the beds and the crackles alike, so the balance between flame and pops holds at any
// level.
void Fire(SoundSketch& s, float gain) {
    s.Bed({.color = NoiseColor::Brown,
           .pass = FilterPass::Low,
           .cutoff = 500.0f,
           .gain = 0.5f * gain,
           .tremoloRate = 0.5f,
           .tremoloDepth = 0.3f});
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Band, .cutoff = 1200.0f, .gain = 0.15f * gain});
    Scatter(s, 13.0f, [&](float t, SoundRandom& r) {
        // Cubing the draw makes most pops quiet and a few loud: 0.5 gives a factor of 0.175, while
        // a draw near 1 gives almost 0.7. A linear draw would sound evenly busy.
        const float pop = r.Next01();
        SoundStrokes::Crackle(s, t, gain * (0.1f + 0.6f * pop * pop * pop));
    });
}

void Restaurant(SoundSketch& s) {
    SoundRandom& r = s.Random();
    // Five overlapping speakers make the murmur. The formant is drawn once per speaker and varied
    // by 15% per syllable, so each voice stays recognisable without a constant pitch.
    for (int speaker = 0; speaker < 5; ++speaker) {
        const float formant = r.Range(500.0f, 1200.0f);
        // The step runs from one syllable's start to the next, 0.15 to 0.45 seconds, while a
        // syllable lasts 0.12 to 0.25. Some therefore overlap and others leave a pause, as in
        // speech.
        for (float t = r.Range(0.0f, 1.0f); t < s.Seconds(); t += r.Range(0.15f, 0.45f))
            s.Noise({.at = t,
                     .length = r.Range(0.12f, 0.25f),
                     .color = NoiseColor::Pink,
                     .pass = FilterPass::Band,
                     .cutoff = formant * r.Range(0.85f, 1.15f),
                     .q = 3.0f,
                     .shape = {.attack = 0.03f, .release = 0.05f},
                     .gain = 0.15f});
    }
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 700.0f, .gain = 0.15f});
    // Glasses clink over the voices. Here rr is the same generator as r, named differently so it
    // doesn't hide the outer one.
    Scatter(s, 0.5f, [&](float t, SoundRandom& rr) {
        s.Strike({.at = t,
                  .freq = rr.Range(2500.0f, 3500.0f),
                  .material = Material::Glass,
                  .decay = 0.05f,
                  .gain = 0.15f});
    });
}

void Clock(SoundSketch& s) {
    // One tick per second, rounded to whole seconds. A loop keeps its beat only if the clip lasts
    // a whole number of seconds, and keeps the high-low pattern only if that number is even: with
    // 3 ticks, two high ones meet at the seam.
    const int ticks = static_cast<int>(s.Seconds() + 0.5f);
    // Even ticks are the higher of the two. The 0.01 offset keeps the first strike just inside the
    // clip, not on its very edge.
    for (int i = 0; i < ticks; ++i)
        s.Strike({.at = static_cast<float>(i) + 0.01f,
                  .freq = i % 2 ? 1800.0f : 2200.0f,
                  .material = Material::Wood,
                  .decay = 0.01f,
                  .gain = 0.6f,
                  .click = 0.6f});
}

// Size must be above zero, as it divides both the rate and the pitch. Larger means slower and
// deeper: size 2 gives 5 bubbles per second at 200 to 600, size 0.5 gives 20 per second at 800 to
// 2400.
void Bubbles(SoundSketch& s, float size) {
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 300.0f * size, .gain = 0.12f});
    Scatter(s, 10.0f / size, [&](float t, SoundRandom& r) {
        SoundStrokes::Bubble(s, t, r.Range(400.0f, 1200.0f) / size, 0.2f, size);
    });
    // Sizes below 1 also get a faint hum and a thin band of noise; a size of exactly 1 does not.
    if (size < 1.0f) {
        s.Hum({.freq = 60.0f, .gain = 0.05f});
        s.Bed({.pass = FilterPass::Band, .cutoff = 3000.0f, .gain = 0.05f});
    }
}

void Windmill(SoundSketch& s) {
    // A blade passes every 1.5 seconds, with the rising cutoff giving the whoosh its movement.
    for (float t = 0.2f; t < s.Seconds(); t += 1.5f)
        s.Noise({.at = t,
                 .length = 1.0f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 500.0f,
                 .cutoffEnd = 900.0f,
                 .shape = {.attack = 0.4f, .release = 0.5f},
                 .gain = 0.35f});
    // The creak comes on every second blade, at 0.6, 3.6 and so on, just as that whoosh finishes
    // its 0.4 second attack. For an even loop the clip should be a multiple of 3 seconds, and the
    // two steps must be changed together.
    for (float t = 0.6f; t < s.Seconds(); t += 3.0f)
        s.Tone({.at = t,
                .length = 0.3f,
                .freq = 380.0f,
                .freqEnd = 450.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.05f, .release = 0.1f},
                .gain = 0.15f,
                .tremoloRate = 40.0f,
                .tremoloDepth = 0.8f,
                .pass = FilterPass::Band,
                .cutoff = 900.0f,
                .q = 4.0f});
    Wind(s, 0.8f, 0.4f);
}

void Laser(SoundSketch& s) {
    s.Hum({.freq = 110.0f,
           .wave = Wave::Saw,
           .gain = 0.35f,
           .vibratoRate = 6.0f,
           .vibratoDepth = 0.1f,
           .pass = FilterPass::Low,
           .cutoff = 1800.0f});
    // A quieter square wave one octave above the saw adds edge, and its tremolo makes the beam
    // flicker while the lower tone stays level.
    s.Hum({.freq = 220.0f,
           .wave = Wave::Square,
           .gain = 0.12f,
           .tremoloRate = 12.0f,
           .tremoloDepth = 0.3f,
           .pass = FilterPass::Low,
           .cutoff = 2500.0f});
    s.Bed({.pass = FilterPass::Band, .cutoff = 3000.0f, .q = 2.0f, .gain = 0.06f});
}

// Draws either a glowing chord with some twinkles, or denser twinkles over one faint hum when
// twinklesOnly is set.
void Shimmer(SoundSketch& s, bool twinklesOnly) {
    SoundRandom& r = s.Random();
    // Drawn before the branch because both variants use it: the chord is built on it and the
    // twinkle variant hums an octave above it.
    const float root = r.Range(620.0f, 900.0f);
    // The ratios form a major chord: a root of 800 gives 800, 1000 and 1200. Each note draws its
    // own tremolo rate, so they pulse independently.
    if (!twinklesOnly)
        for (float ratio : {1.0f, 1.25f, 1.5f})
            s.Hum({.freq = root * ratio,
                   .gain = 0.12f,
                   .tremoloRate = r.Range(0.5f, 1.5f),
                   .tremoloDepth = 0.6f});
    Scatter(s, twinklesOnly ? 5.0f : 3.0f, [&](float t, SoundRandom& rr) {
        s.Strike({.at = t,
                  .freq = rr.Range(2000.0f, 5000.0f),
                  .material = Material::Chime,
                  .decay = 0.1f,
                  .gain = rr.Range(0.05f, 0.15f)});
    });
    s.Bed({.pass = FilterPass::High, .cutoff = 6000.0f, .gain = 0.03f});
    if (twinklesOnly) s.Hum({.freq = root * 2.0f, .gain = 0.02f, .tremoloRate = 0.5f, .tremoloDepth = 0.8f});
}

void Motor(SoundSketch& s) {
    s.Hum({.freq = 80.0f, .wave = Wave::Saw, .gain = 0.3f, .pass = FilterPass::Low, .cutoff = 600.0f});
    // One octave above the main tone, with a light tremolo that gives the steady drone an uneven
    // run.
    s.Hum({.freq = 160.0f,
           .wave = Wave::Square,
           .gain = 0.08f,
           .tremoloRate = 4.0f,
           .tremoloDepth = 0.2f,
           .pass = FilterPass::Low,
           .cutoff = 900.0f});
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 400.0f, .gain = 0.2f});
    Scatter(s, 2.0f, [&](float t, SoundRandom&) {
        s.Strike({.at = t, .freq = 900.0f, .material = Material::Metal, .decay = 0.01f, .gain = 0.08f});
    });
}

void Scrape(SoundSketch& s) {
    s.Bed({.color = NoiseColor::Pink,
           .pass = FilterPass::Band,
           .cutoff = 700.0f,
           .q = 1.2f,
           .gain = 0.5f,
           .tremoloRate = 6.0f,
           .tremoloDepth = 0.5f});
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 300.0f, .gain = 0.3f});
    // The grit covers the clip from its start to its full length, so it follows the duration
    // without a constant to adjust.
    SoundStrokes::Grit(s, 0.0f, s.Seconds(), 30, 2000.0f, 0.2f);
}

void Rolling(SoundSketch& s) {
    s.Bed({.color = NoiseColor::Brown,
           .pass = FilterPass::Low,
           .cutoff = 250.0f,
           .gain = 0.6f,
           .tremoloRate = 2.0f,
           .tremoloDepth = 0.4f});
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Band, .cutoff = 900.0f, .gain = 0.1f});
    // Thuds come every half second, matching the low bed's tremolo rate of 2, so bumps and swells
    // stay together. Change both at once, and keep loops to a multiple of 0.5 seconds for an even
    // seam.
    for (float t = 0.05f; t < s.Seconds(); t += 0.5f)
        SoundStrokes::Thud(s, t, 80.0f, 0.3f, 0.03f);
}

void Rumble(SoundSketch& s) {
    s.Bed({.color = NoiseColor::Brown,
           .pass = FilterPass::Low,
           .cutoff = 150.0f,
           .gain = 0.8f,
           .tremoloRate = 0.5f,
           .tremoloDepth = 0.3f});
    s.Hum({.freq = 45.0f, .gain = 0.2f, .tremoloRate = 3.0f, .tremoloDepth = 0.5f});
    // Stone knocks at random pitches, kept short and quiet so they read as loose debris above the
    // low beds.
    Scatter(s, 2.5f, [&](float t, SoundRandom& r) {
        s.Strike({.at = t,
                  .freq = r.Range(300.0f, 1200.0f),
                  .material = Material::Stone,
                  .decay = 0.015f,
                  .gain = 0.1f});
    });
}

void Hiss(SoundSketch& s) {
    s.Bed(
        {.pass = FilterPass::Band, .cutoff = 4000.0f, .gain = 0.35f, .sweepRate = 0.5f, .sweepDepth = 0.4f});
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 800.0f, .gain = 0.2f});
}

void BoatWater(SoundSketch& s) {
    for (float t = 0.2f; t < s.Seconds(); t += 1.0f)
        s.Noise({.at = t,
                 .length = 0.7f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 600.0f,
                 .shape = {.attack = 0.2f, .release = 0.4f},
                 .gain = 0.35f});
    s.Bed({.color = NoiseColor::Pink, .pass = FilterPass::Low, .cutoff = 400.0f, .gain = 0.2f});
    // The two creaks sit at fixed times whatever the clip's length, and the second ends at 2.95. A
    // shorter clip doesn't hold both in full.
    for (float t : {0.7f, 2.6f})
        s.Tone({.at = t,
                .length = 0.35f,
                .freq = 240.0f,
                .freqEnd = 200.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.05f, .release = 0.15f},
                .gain = 0.1f,
                .tremoloRate = 35.0f,
                .tremoloDepth = 0.8f,
                .pass = FilterPass::Band,
                .cutoff = 800.0f,
                .q = 4.0f});
}

void Bats(SoundSketch& s) {
    Scatter(s, 1.2f, [&](float t, SoundRandom& r) {
        // Three chirps start 0.07 seconds apart and last at most 0.06, so they never overlap
        // within a burst. Each falls to 70% of its pitch, 6000 to 4200 for example.
        for (int i = 0; i < 3; ++i) {
            const float f = r.Range(5000.0f, 7500.0f);
            s.Tone({.at = t + 0.07f * static_cast<float>(i),
                    .length = r.Range(0.03f, 0.06f),
                    .freq = f,
                    .freqEnd = f * 0.7f,
                    .shape = {.attack = 0.003f, .release = 0.01f},
                    .gain = 0.18f});
        }
        // Two wing beats go with the chirps, the second 0.1 seconds after the first. Both chirps
        // and beats hang on the same t, so they move as one event.
        for (int i = 0; i < 2; ++i)
            s.Noise({.at = t + 0.1f * static_cast<float>(i),
                     .length = 0.06f,
                     .color = NoiseColor::Pink,
                     .pass = FilterPass::Band,
                     .cutoff = 800.0f,
                     .shape = {.attack = 0.005f, .decay = 0.02f},
                     .gain = 0.2f});
    });
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 250.0f, .gain = 0.15f});
}

// The end pitch is drawn here, after the caller has drawn the start pitch, so a squeak may fall or
// rise: 700 ends between 560 and 910. The filter follows at twice the start pitch, keeping the
// tone's colour the same for high and low voices.
void Squeak(SoundSketch& s, float at, float freq, float gain) {
    s.Tone({.at = at,
            .length = 0.09f,
            .freq = freq,
            .freqEnd = freq * s.Random().Range(0.8f, 1.3f),
            .wave = Wave::Pulse,
            .width = 0.3f,
            .shape = {.attack = 0.01f, .release = 0.03f},
            .gain = gain,
            .vibratoRate = 18.0f,
            .vibratoDepth = 1.0f,
            .pass = FilterPass::Band,
            .cutoff = freq * 2.0f,
            .q = 1.5f});
}

void Minions(SoundSketch& s) {
    Scatter(s, 5.0f, [&](float t, SoundRandom& r) { Squeak(s, t, r.Range(550.0f, 950.0f), 0.3f); });
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 300.0f, .gain = 0.1f});
}

void Ghost(SoundSketch& s) {
    const float half = s.Seconds() / 2.0f;
    // The two wails overlap by 1.5 seconds. In an 8 second loop they cover 0 to 5.5 and 4 to 9.5,
    // and the second one's tail runs over the start of the next pass, hiding the seam. The first
    // rises from 700 to 880, the second falls from 900 to 650, so the line returns close to where
    // it began.
    for (int i = 0; i < 2; ++i)
        s.Tone({.at = half * static_cast<float>(i),
                .length = half + 1.5f,
                .freq = i ? 900.0f : 700.0f,
                .freqEnd = i ? 650.0f : 880.0f,
                .shape = {.attack = 1.0f, .release = 1.5f},
                .gain = 0.22f,
                .vibratoRate = 5.0f,
                .vibratoDepth = 0.5f});
    s.Bed({.color = NoiseColor::Pink,
           .pass = FilterPass::Band,
           .cutoff = 600.0f,
           .q = 2.0f,
           .gain = 0.2f,
           .sweepRate = 0.33f,
           .sweepDepth = 0.7f});
}

void Dark(SoundSketch& s) {
    s.Hum({.freq = 73.4f,
           .wave = Wave::Saw,
           .gain = 0.25f,
           .tremoloRate = 0.125f,
           .tremoloDepth = 0.5f,
           .pass = FilterPass::Low,
           .cutoff = 300.0f});
    // Slightly sharp of a clean fifth above the 73.4 tone, which would be 110.1; tuning it exactly
    // would make the chord more restful.
    s.Hum({.freq = 110.6f, .gain = 0.15f});
    s.Hum(
        {.freq = 174.6f, .wave = Wave::Triangle, .gain = 0.06f, .tremoloRate = 0.25f, .tremoloDepth = 0.8f});
    s.Bed({.color = NoiseColor::Brown, .pass = FilterPass::Low, .cutoff = 200.0f, .gain = 0.25f});
}

void Broom(SoundSketch& s) {
    // No stroke starts in the last 0.1 seconds, where it would hardly have begun before the end.
    for (float t = 0.05f; t < s.Seconds() - 0.1f; t += 0.6f)
        s.Noise({.at = t,
                 .length = 0.35f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 2500.0f,
                 .cutoffEnd = 1500.0f,
                 .q = 0.6f,
                 .shape = {.attack = 0.1f, .release = 0.2f},
                 .gain = 0.5f});
    // The hoot belongs to the one-shot alone; in a loop it would return at the same spot on every
    // pass. In a 2 second clip it comes at 1.2.
    if (!s.Loop()) SoundStrokes::Hoot(s, s.Seconds() * 0.6f, 0.3f);
}

void BallPlay(SoundSketch& s) {
    // A bounce every 0.6 seconds, so a loop stays even when its length is a multiple of that: 2.4
    // seconds hold four bounces.
    for (float t = 0.02f; t < s.Seconds(); t += 0.6f) {
        s.Tone({.at = t,
                .length = 0.12f,
                .freq = 160.0f,
                .freqEnd = 110.0f,
                .shape = {.attack = 0.002f, .decay = 0.03f},
                .gain = 0.6f});
        // Starts together with the tone: the short noise is the slap of the contact, the falling
        // tone the body of the ball.
        s.Noise({.at = t,
                 .length = 0.03f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 900.0f,
                 .shape = {.attack = 0.001f, .decay = 0.01f},
                 .gain = 0.3f});
    }
}

void Tumbleweed(SoundSketch& s) {
    Scatter(s, 1.5f, [&](float t, SoundRandom&) {
        s.Noise({.at = t,
                 .length = 0.3f,
                 .pass = FilterPass::Band,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.05f, .release = 0.15f},
                 .gain = 0.3f,
                 .tremoloRate = 15.0f,
                 .tremoloDepth = 0.7f});
    });
    Wind(s, 1.3f, 0.4f);
}

// Detail packs two choices: the remainder by 3 picks the place and values from 3 up mean night.
// Detail 4 gives place 1 at night, a duller wind with crickets. Values above 5 still repeat the
// places at night, and a negative remainder ends in the last branch.
void Asmr(SoundSketch& s, int detail) {
    const int place = detail % 3;
    const bool night = detail >= 3;
    if (place == 0) {
        Waves(s, night ? 0.6f : 0.8f);
    } else if (place == 1) {
        Wind(s, night ? 0.8f : 1.0f, 0.5f);
    } else {
        // The two hums stand a fifth apart by day and by night, with the night pair lower. Their
        // different tremolo rates keep them from swelling together.
        s.Hum({.freq = night ? 98.0f : 130.8f, .gain = 0.08f, .tremoloRate = 0.25f, .tremoloDepth = 0.5f});
        s.Hum({.freq = night ? 146.8f : 196.0f, .gain = 0.05f, .tremoloRate = 0.125f, .tremoloDepth = 0.6f});
        Wind(s, 0.7f, 0.3f);
    }
    if (night)
        Crickets(s, 0.1f);
    else
        Birds(s, 0.6f, 0.18f);
}

void Nightmare(SoundSketch& s) {
    Dark(s);
    // A heartbeat over the dark drone: a strong beat and a weaker, lower one 0.22 seconds later.
    // The pair repeats every second, so whole-second loops keep the pulse.
    for (float t = 0.1f; t < s.Seconds(); t += 1.0f) {
        SoundStrokes::Thud(s, t, 45.0f, 0.5f, 0.05f);
        SoundStrokes::Thud(s, t + 0.22f, 42.0f, 0.35f, 0.05f);
    }
    // A single slow wail at a fixed place, from 1.0 to 4.0 seconds, which doesn't scale with the
    // clip.
    s.Tone({.at = 1.0f,
            .length = 3.0f,
            .freq = 880.0f,
            .freqEnd = 830.0f,
            .shape = {.attack = 2.0f, .release = 0.8f},
            .gain = 0.08f,
            .vibratoRate = 4.0f,
            .vibratoDepth = 0.4f});
}

void Roar(SoundSketch& s) {
    // A loop needs a level sound without a fade, so it uses beds. The one-shot uses noises as long
    // as the clip with a release of half its length, so a 2 second roar takes 1 second to die
    // away.
    if (s.Loop()) {
        s.Bed({.color = NoiseColor::Brown,
               .pass = FilterPass::Low,
               .cutoff = 600.0f,
               .gain = 0.7f,
               .tremoloRate = 6.0f,
               .tremoloDepth = 0.3f});
        s.Bed({.color = NoiseColor::Pink,
               .pass = FilterPass::Band,
               .cutoff = 900.0f,
               .gain = 0.3f,
               .sweepRate = 1.0f,
               .sweepDepth = 0.5f});
    } else {
        s.Noise({.length = s.Seconds(),
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 600.0f,
                 .shape = {.attack = 0.1f, .release = s.Seconds() * 0.5f},
                 .gain = 0.7f,
                 .tremoloRate = 6.0f,
                 .tremoloDepth = 0.3f});
        s.Noise({.length = s.Seconds(),
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 900.0f,
                 .cutoffEnd = 1800.0f,
                 .shape = {.attack = 0.1f, .release = s.Seconds() * 0.5f},
                 .gain = 0.3f});
    }
    // The crackles are shared by both forms; Scatter itself adapts their placement to a loop or a
    // one-shot.
    Scatter(s, 10.0f, [&](float t, SoundRandom& r) { SoundStrokes::Crackle(s, t, r.Range(0.1f, 0.4f)); });
}

} // namespace

// Returns true once the sound has been drawn, and false with nothing added to the sketch, so the
// caller must check the result. Besides the kind, only size (for Bubbles) and detail (for Asmr)
// are read from the recipe here.
bool AmbienceSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    switch (recipe.kind) {
    case SoundKind::Rain:
        Rain(s);
        return true;
    case SoundKind::Wind:
        Wind(s, 1.0f, 1.0f);
        return true;
    // A brighter, slightly quieter wind with an extra sweeping high layer for blown sand.
    case SoundKind::Desert:
        Wind(s, 1.4f, 0.8f);
        s.Bed({.pass = FilterPass::High,
               .cutoff = 4000.0f,
               .gain = 0.08f,
               .sweepRate = 0.25f,
               .sweepDepth = 0.5f});
        return true;
    case SoundKind::Night:
        Night(s);
        return true;
    case SoundKind::Beach:
        Waves(s, 1.0f);
        return true;
    case SoundKind::Jungle:
        Jungle(s);
        return true;
    case SoundKind::Swamp:
        Swamp(s);
        return true;
    case SoundKind::Mines:
        Mines(s);
        return true;
    case SoundKind::Tumbleweed:
        Tumbleweed(s);
        return true;
    case SoundKind::Waterfall:
    case SoundKind::Fountain:
    case SoundKind::Lake:
    case SoundKind::Drips:
        Water(s, recipe.kind);
        return true;
    case SoundKind::Fire:
        Fire(s, 1.0f);
        return true;
    case SoundKind::Restaurant:
        Restaurant(s);
        return true;
    case SoundKind::Clock:
        Clock(s);
        return true;
    case SoundKind::Bubbles:
        Bubbles(s, recipe.size);
        return true;
    case SoundKind::Windmill:
        Windmill(s);
        return true;
    case SoundKind::Laser:
        Laser(s);
        return true;
    case SoundKind::Shimmer:
        Shimmer(s, false);
        return true;
    case SoundKind::Sparkle:
        // Only the looping form is drawn here. The check comes before any drawing, so a refused
        // one-shot leaves the sketch as it was.
        if (!s.Loop()) return false;
        Shimmer(s, true);
        return true;
    case SoundKind::Motor:
        Motor(s);
        return true;
    case SoundKind::Scrape:
        Scrape(s);
        return true;
    case SoundKind::RollingLoop:
        Rolling(s);
        return true;
    case SoundKind::Rumble:
        Rumble(s);
        return true;
    case SoundKind::Hiss:
        Hiss(s);
        return true;
    case SoundKind::BoatWater:
        BoatWater(s);
        return true;
    case SoundKind::Bats:
        Bats(s);
        return true;
    case SoundKind::Minions:
        Minions(s);
        return true;
    case SoundKind::Ghost:
        Ghost(s);
        return true;
    case SoundKind::Dark:
        Dark(s);
        return true;
    case SoundKind::Broom:
        Broom(s);
        return true;
    case SoundKind::BallPlay:
        BallPlay(s);
        return true;
    case SoundKind::Asmr:
        Asmr(s, recipe.detail);
        return true;
    case SoundKind::Nightmare:
        Nightmare(s);
        return true;
    case SoundKind::Roar:
        Roar(s);
        return true;
    // A new kind without a case above ends here and is reported as not handled, with no other sign
    // of it.
    default:
        return false;
    }
}

} // namespace content::sound
