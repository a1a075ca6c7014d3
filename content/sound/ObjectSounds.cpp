/*
 * Draws the sounds of doors, props, tools, water and debris by layering simple strokes into a
 * sketch. Draw picks a case by the recipe's kind and adds tones, noises and strikes, directly,
 * through the local helpers or through SoundStrokes. Each stroke carries its own start time and
 * gain, so a sound is shaped by how its layers overlap, not by the order of the calls. Some cases
 * scale with the sketch's length and others use fixed times. Random details come from the sketch's
 * generator, so adding or moving a draw changes the values that later strokes receive.
 */
#include "content/sound/ObjectSounds.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"

namespace content::sound {

namespace {

// A saw wave through a narrow band, chopped by a fast tremolo so that it rasps instead of singing.
// The release is a quarter of the length, so a 0.7 second creak has a release of 0.175. Passing
// from below to makes it rise, as for a door; the falling tree passes them the other way round.
void Creak(SoundSketch& s, float at, float length, float from, float to, float gain) {
    s.Tone({.at = at,
            .length = length,
            .freq = from,
            .freqEnd = to,
            .wave = Wave::Saw,
            .shape = {.attack = 0.05f, .release = length * 0.25f},
            .gain = gain,
            .vibratoRate = 3.0f,
            .vibratoDepth = 0.5f,
            .tremoloRate = 35.0f,
            .tremoloDepth = 0.8f,
            .pass = FilterPass::Band,
            .cutoff = 1100.0f,
            .q = 5.0f});
}

// The short, dull hit shared by many sounds. The decay is fixed, so callers vary only time, pitch,
// loudness and material; wood is assumed unless they say otherwise.
void Knock(SoundSketch& s, float at, float freq, float gain, Material material = Material::Wood) {
    s.Strike({.at = at,
              .freq = freq,
              .material = material,
              .decay = 0.05f,
              .gain = gain,
              .brightness = 0.7f,
              .click = 0.4f});
}

// The wooden hit and the low noise start together at 0.02 so they are heard as one slam.
void DoorClose(SoundSketch& s) {
    Knock(s, 0.02f, 110.0f, 0.8f);
    s.Noise({.at = 0.02f,
             .length = 0.15f,
             .color = NoiseColor::Brown,
             .pass = FilterPass::Low,
             .cutoff = 500.0f,
             .shape = {.attack = 0.002f, .decay = 0.04f},
             .gain = 0.6f});
    // The latch comes 0.04 seconds after the slam; at the same instant it would be buried under
    // it.
    s.Strike({.at = 0.06f, .freq = 1300.0f, .material = Material::Metal, .decay = 0.015f, .gain = 0.25f});
}

// Scrapes for most of the sketch and ends with the block settling. The sketch has to be clearly
// longer than half a second, because the scraping length is what remains after that tail is taken
// off.
void StoneGrind(SoundSketch& s) {
    // For a 2 second sketch this gives 1.5 seconds of scraping and puts the final hit at 1.45,
    // leaving room for it to ring out.
    const float length = s.Seconds() - 0.5f;
    s.Noise({.length = length,
             .color = NoiseColor::Brown,
             .pass = FilterPass::Low,
             .cutoff = 350.0f,
             .shape = {.attack = 0.3f, .release = 0.4f},
             .gain = 0.7f,
             .tremoloRate = 7.0f,
             .tremoloDepth = 0.35f});
    // This brighter layer pulses at 11 against the 7 of the low rumble, so the two swells keep
    // drifting apart and the scraping does not sound like a steady beat.
    s.Noise({.length = length,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Band,
             .cutoff = 900.0f,
             .q = 1.5f,
             .shape = {.attack = 0.3f, .release = 0.4f},
             .gain = 0.3f,
             .tremoloRate = 11.0f,
             .tremoloDepth = 0.5f});
    s.Tone({.length = length, .freq = 55.0f, .shape = {.attack = 0.3f, .release = 0.4f}, .gain = 0.25f});
    SoundStrokes::Grit(s, 0.1f, length, 40, 1500.0f, 0.2f);
    // The hit lands just before the scraping stops, so no gap opens between the movement and the
    // stop.
    s.Strike({.at = length - 0.05f, .freq = 70.0f, .material = Material::Stone, .decay = 0.1f, .gain = 0.8f});
    SoundStrokes::Thud(s, length - 0.05f, 50.0f, 0.6f, 0.06f);
}

// A falling boom and a low roar start hard together, followed by loose stones. The times are fixed
// and do not follow the sketch's length; the longest layer lasts 2 seconds.
void Collapse(SoundSketch& s) {
    s.Tone({.length = 1.5f,
            .freq = 60.0f,
            .freqEnd = 35.0f,
            .shape = {.attack = 0.003f, .decay = 0.4f},
            .gain = 0.9f});
    s.Noise({.length = 2.0f,
             .color = NoiseColor::Brown,
             .pass = FilterPass::Low,
             .cutoff = 600.0f,
             .shape = {.attack = 0.003f, .decay = 0.5f},
             .gain = 0.8f});
    s.Noise({.length = 0.3f,
             .pass = FilterPass::Band,
             .cutoff = 2500.0f,
             .shape = {.attack = 0.001f, .decay = 0.06f},
             .gain = 0.5f});
    SoundRandom& r = s.Random();
    for (int i = 0; i < 40; ++i) {
        // Multiplying two random fractions crowds the stones towards the start and thins them out
        // later. Two draws of 0.5 give 0.45 seconds, where a single draw would give 0.9.
        const float t = 1.8f * r.Next01() * r.Next01();
        s.Strike({.at = t,
                  .freq = r.Range(300.0f, 1500.0f),
                  .material = Material::Stone,
                  .decay = 0.02f,
                  .gain = r.Range(0.1f, 0.35f)});
    }
}

void Chain(SoundSketch& s) {
    SoundRandom& r = s.Random();
    // The number of links follows the length, so a long chain sound is as dense as a short one:
    // 1.5 seconds gives 45 strikes. The cast drops any fraction.
    const int links = static_cast<int>(30.0f * s.Seconds());
    // Starts stay within the first 85 percent of the sketch, which leaves the last links time to
    // fade.
    for (int i = 0; i < links; ++i)
        s.Strike({.at = r.Range(0.0f, s.Seconds() * 0.85f),
                  .freq = r.Range(1800.0f, 3200.0f),
                  .material = Material::Metal,
                  .decay = r.Range(0.02f, 0.04f),
                  .gain = r.Range(0.1f, 0.3f),
                  .click = 0.3f});
    SoundStrokes::Grit(s, 0.0f, s.Seconds() * 0.8f, 20, 4000.0f, 0.15f);
}

// Imitates a die coming to rest: the gaps between hits shrink from 0.12 to 0.03 seconds while each
// hit has three quarters of the gain of the one before, from 0.7 down to about 0.12 at the
// seventh. The random pitch keeps the hits from sounding like one repeated sample.
void Dice(SoundSketch& s) {
    float gain = 0.7f;
    for (float t : {0.0f, 0.12f, 0.21f, 0.28f, 0.33f, 0.37f, 0.4f}) {
        Knock(s, t, s.Random().Range(700.0f, 1100.0f), gain);
        gain *= 0.75f;
    }
}

// A sharp crack, a scatter of shards and a short wash of high noise, with an optional gliding tone
// for magic objects.
void Shatter(SoundSketch& s, bool magic) {
    s.Noise({.length = 0.05f,
             .pass = FilterPass::High,
             .cutoff = 2000.0f,
             .shape = {.attack = 0.0005f, .decay = 0.015f},
             .gain = 0.8f});
    SoundRandom& r = s.Random();
    for (int i = 0; i < 25; ++i) {
        // As in Collapse, the product of two draws bunches the shards near the crack; none starts
        // later than 0.6 seconds.
        const float t = 0.6f * r.Next01() * r.Next01();
        s.Strike({.at = t,
                  .freq = r.Range(2000.0f, 6000.0f),
                  .material = r.Chance(0.5f) ? Material::Glass : Material::Ceramic,
                  .decay = r.Range(0.02f, 0.06f),
                  .gain = r.Range(0.1f, 0.35f),
                  .click = 0.3f});
    }
    s.Noise({.length = 0.4f,
             .pass = FilterPass::Band,
             .cutoff = 4000.0f,
             .q = 0.5f,
             .shape = {.attack = 0.001f, .decay = 0.1f},
             .gain = 0.3f});
    // The tone is added last and draws no random numbers, so the flag does not disturb the shards:
    // from the same generator state they come out identical with or without it.
    if (magic)
        s.Tone({.length = 0.9f,
                .freq = 2400.0f,
                .freqEnd = 600.0f,
                .shape = {.attack = 0.01f, .release = 0.4f},
                .gain = 0.2f,
                .vibratoRate = 9.0f,
                .vibratoDepth = 0.5f});
}

// A brief hiss, then a flame body that brightens as its cutoff climbs, with crackles on top. Size
// stretches the hiss and the flame's attack and sets the number of crackles, while the body's
// length follows the sketch.
void Ignite(SoundSketch& s, float size) {
    s.Noise({.length = 0.12f * size,
             .pass = FilterPass::Band,
             .cutoff = 3000.0f,
             .q = 0.8f,
             .shape = {.attack = 0.005f, .decay = 0.05f},
             .gain = 0.5f});
    // The release is half of this layer's own length, 0.4 against 0.8 of the sketch, so the flame
    // dies away gradually instead of being cut off.
    s.Noise({.at = 0.05f,
             .length = s.Seconds() * 0.8f,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Low,
             .cutoff = 800.0f,
             .cutoffEnd = 1800.0f,
             .shape = {.attack = 0.15f * size, .release = s.Seconds() * 0.4f},
             .gain = 0.6f});
    SoundRandom& r = s.Random();
    // The cast truncates: size 1 gives 15 crackles, size 2 gives 30 and size 0.5 gives 7. The
    // upper time bound must stay above 0.1, so the sketch cannot be extremely short.
    for (int i = 0; i < static_cast<int>(15.0f * size); ++i)
        SoundStrokes::Crackle(s, r.Range(0.1f, s.Seconds() * 0.85f), r.Range(0.1f, 0.4f));
}

// The recipe's detail chooses the objects; 0 and any value not listed fall through to the plates.
void Clink(SoundSketch& s, int what) {
    SoundRandom& r = s.Random();
    switch (what) {
    case 1: // jar
        s.Strike({.freq = 1600.0f, .material = Material::Glass, .decay = 0.08f, .gain = 0.6f, .click = 0.3f});
        // The soft noise begins after the glass has been struck, as a separate movement following
        // the touch.
        s.Noise({.at = 0.1f,
                 .length = 0.25f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1800.0f,
                 .shape = {.attack = 0.05f, .release = 0.1f},
                 .gain = 0.2f});
        break;
    case 2: // hangers
        for (int i = 0; i < 4; ++i)
            s.Strike({.at = r.Range(0.0f, 0.3f),
                      .freq = r.Range(2500.0f, 3500.0f),
                      .material = Material::Metal,
                      .decay = 0.05f,
                      .gain = 0.3f});
        break;
    case 3: // bottles in a crate
        // The low wooden hit stands for the crate itself; the bottles then ring at random moments
        // within the next 0.3 seconds.
        Knock(s, 0.0f, 180.0f, 0.5f);
        for (int i = 0; i < 4; ++i)
            s.Strike({.at = r.Range(0.0f, 0.3f),
                      .freq = r.Range(900.0f, 1400.0f),
                      .material = Material::Glass,
                      .decay = 0.06f,
                      .gain = 0.35f});
        break;
    default: // plates
        s.Strike(
            {.freq = 2100.0f, .material = Material::Ceramic, .decay = 0.06f, .gain = 0.6f, .click = 0.4f});
        // The second plate is slightly higher and much quieter, so the pair reads as one plate
        // settling on another and not as two equal hits.
        s.Strike(
            {.at = 0.09f, .freq = 2300.0f, .material = Material::Ceramic, .decay = 0.05f, .gain = 0.35f});
        break;
    }
}

// Detail 2 is a separate sound and returns early. Every other value gets the rubbing squeak, and
// detail 1 also gets a breathy noise beneath it.
void Squeak(SoundSketch& s, int what) {
    if (what == 2) { // a squeaky toy
        s.Tone({.length = 0.35f,
                .freq = 700.0f,
                .freqEnd = 1400.0f,
                .wave = Wave::Pulse,
                .width = 0.3f,
                .shape = {.attack = 0.02f, .release = 0.08f},
                .gain = 0.4f,
                .vibratoRate = 8.0f,
                .vibratoDepth = 1.5f,
                .pass = FilterPass::Band,
                .cutoff = 1200.0f,
                .q = 2.0f});
        return;
    }
    // The tremolo at 55 is fast enough to roughen the tone, and the narrow band keeps it thin.
    s.Tone({.length = 0.45f,
            .freq = 900.0f,
            .freqEnd = 1300.0f,
            .wave = Wave::Saw,
            .shape = {.attack = 0.05f, .release = 0.1f},
            .gain = 0.35f,
            .tremoloRate = 55.0f,
            .tremoloDepth = 0.7f,
            .pass = FilterPass::Band,
            .cutoff = 1400.0f,
            .q = 6.0f});
    if (what == 1)
        s.Noise({.length = 0.7f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 600.0f,
                 .shape = {.attack = 0.1f, .release = 0.3f},
                 .gain = 0.3f,
                 .tremoloRate = 8.0f,
                 .tremoloDepth = 0.6f});
}

// Splits the sketch into hammer blows and then sawing strokes. With 3.3 seconds, end is 3.0 and
// the change falls at 1.65: blows land at 0.05, 0.5, 0.95 and 1.4, and strokes start at 1.65,
// 2.05, 2.45 and 2.85. At 0.3 seconds or less neither loop runs and nothing is drawn.
void Hammering(SoundSketch& s) {
    const float end = s.Seconds() - 0.3f;
    for (float t = 0.05f; t < end * 0.55f; t += 0.45f) {
        Knock(s, t, 240.0f, 0.7f);
        s.Strike({.at = t, .freq = 1600.0f, .material = Material::Metal, .decay = 0.02f, .gain = 0.25f});
    }
    // Strokes last 0.35 seconds but start 0.4 apart, so a short gap separates them. The rising
    // cutoff gives each one a direction.
    for (float t = end * 0.55f; t < end; t += 0.4f)
        s.Noise({.at = t,
                 .length = 0.35f,
                 .pass = FilterPass::Band,
                 .cutoff = 2500.0f,
                 .cutoffEnd = 3500.0f,
                 .q = 2.0f,
                 .shape = {.attack = 0.05f, .release = 0.1f},
                 .gain = 0.3f});
}

void Splash(SoundSketch& s, float gain, float size) {
    // The qualified name matters: this helper has the same name as the stroke it forwards to.
    SoundStrokes::Splash(s, 0.002f, gain, size);
}

} // namespace

// Adds the strokes for the recipe's kind and reports whether it knew that kind. Cases that need
// random values or scaled times rely on the sketch being long enough for their ranges, which are
// not checked here.
bool ObjectSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    // Kept as a reference so that draws advance the sketch's own generator and not a copy.
    SoundRandom& r = s.Random();
    // Gives three pitches, 1.0, 1.06 and 1.12, and then repeats: variant 4 sounds like variant 1.
    // Only the opening door, the drawers, the non-stone PutDown, Drop and Knock use it; the other
    // kinds ignore the variant.
    const float pitch = 1.0f + 0.06f * static_cast<float>(recipe.variant % 3);
    switch (recipe.kind) {
    case SoundKind::DoorOpen:
        // The latch clicks first and the creak follows at 0.05. Its length is the sketch less 0.2,
        // so in a 1 second sketch it stops at 0.85 and leaves a short tail.
        s.Strike({.freq = 900.0f, .material = Material::Metal, .decay = 0.01f, .gain = 0.3f, .click = 0.5f});
        Creak(s, 0.05f, s.Seconds() - 0.2f, 280.0f * pitch, 420.0f * pitch, 0.35f);
        SoundStrokes::Whoosh(s, 0.1f, s.Seconds() - 0.2f, 300.0f, 700.0f, 0.2f);
        return true;
    case SoundKind::DoorClose:
        DoorClose(s);
        return true;
    case SoundKind::MetalDoor:
        s.Strike({.freq = 320.0f,
                  .material = Material::Metal,
                  .decay = 0.18f,
                  .gain = 0.6f,
                  .brightness = 0.7f,
                  .click = 0.5f});
        // A much lower strike follows 0.01 seconds later to give the door weight without softening
        // the first clang. The six small strikes after it are loose parts rattling.
        s.Strike({.at = 0.01f, .freq = 95.0f, .material = Material::Metal, .decay = 0.12f, .gain = 0.5f});
        for (int i = 0; i < 6; ++i)
            s.Strike({.at = r.Range(0.02f, 0.3f),
                      .freq = r.Range(1200.0f, 2000.0f),
                      .material = Material::Metal,
                      .decay = 0.01f,
                      .gain = 0.15f});
        return true;
    case SoundKind::StoneGrind:
        StoneGrind(s);
        return true;
    case SoundKind::Collapse:
        Collapse(s);
        return true;
    case SoundKind::Lever:
        s.Strike({.freq = 700.0f, .material = Material::Metal, .decay = 0.02f, .gain = 0.4f, .click = 0.5f});
        // The slide runs from 0.03 to 0.15 and ends exactly where the stop is struck, so the two
        // times must be changed together.
        s.Noise({.at = 0.03f,
                 .length = 0.12f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1200.0f,
                 .shape = {.attack = 0.02f, .release = 0.05f},
                 .gain = 0.2f});
        // Any non-zero detail lowers the stop from 260 to 220. The material is given because Knock
        // would otherwise use wood.
        Knock(s, 0.15f, recipe.detail ? 220.0f : 260.0f, 0.7f, Material::Metal);
        return true;
    case SoundKind::DrawerOpen:
    case SoundKind::DrawerClose: {
        // Opening and closing share one slide but differ in the stop. Closing slides from 0 to
        // 0.22 and hits hard at that moment; opening slides from 0.02 to 0.24 and gives a softer
        // knock at 0.26. The braces around this case keep the constant out of reach of the later
        // labels, which C++ requires for an initialised variable.
        const bool closing = recipe.kind == SoundKind::DrawerClose;
        s.Noise({.at = closing ? 0.0f : 0.02f,
                 .length = 0.22f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1100.0f * pitch,
                 .q = 1.2f,
                 .shape = {.attack = 0.03f, .release = 0.08f},
                 .gain = 0.5f,
                 .tremoloRate = 20.0f,
                 .tremoloDepth = 0.3f});
        Knock(s, closing ? 0.22f : 0.26f, 240.0f * pitch, closing ? 0.7f : 0.4f);
        return true;
    }
    case SoundKind::Chain:
        Chain(s);
        return true;
    case SoundKind::PutDown:
        // Detail 1 sounds like stone with grit; other values give a wooden knock with a faint
        // chime. The low thud after the branch is common to both.
        if (recipe.detail == 1) {
            s.Strike(
                {.freq = 150.0f, .material = Material::Stone, .decay = 0.04f, .gain = 0.7f, .click = 0.5f});
            SoundStrokes::Grit(s, 0.0f, 0.12f, 10, 2000.0f, 0.2f);
        } else {
            Knock(s, 0.0f, 180.0f * pitch, 0.7f);
            s.Strike(
                {.at = 0.03f, .freq = 1800.0f, .material = Material::Chime, .decay = 0.05f, .gain = 0.15f});
        }
        SoundStrokes::Thud(s, 0.0f, 80.0f, 0.3f, 0.025f);
        return true;
    case SoundKind::Button:
        s.Strike(
            {.freq = 1500.0f, .material = Material::Metal, .decay = 0.008f, .gain = 0.4f, .click = 0.7f});
        // The lower knock comes 0.04 seconds after the click, so a press is heard as two stages.
        Knock(s, 0.04f, 600.0f, 0.5f);
        return true;
    case SoundKind::Dice:
        Dice(s);
        return true;
    case SoundKind::Spring:
        // The wide, quick vibrato makes the twang wobble while the pitch creeps upwards; the metal
        // strike supplies the attack.
        s.Tone({.length = 0.55f,
                .freq = 190.0f,
                .freqEnd = 260.0f,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.003f, .decay = 0.2f},
                .gain = 0.6f,
                .vibratoRate = 14.0f,
                .vibratoDepth = 2.5f});
        s.Strike({.freq = 400.0f, .material = Material::Metal, .decay = 0.1f, .gain = 0.2f});
        return true;
    case SoundKind::Crash:
        s.Noise({.length = 0.5f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 800.0f,
                 .shape = {.attack = 0.002f, .decay = 0.12f},
                 .gain = 0.7f});
        Knock(s, 0.0f, 120.0f, 0.8f);
        // Twelve wooden splinters scatter over the first 0.4 seconds, and the splash enters at 0.1
        // while they are still falling.
        for (int i = 0; i < 12; ++i)
            s.Strike({.at = r.Range(0.0f, 0.4f),
                      .freq = r.Range(600.0f, 2000.0f),
                      .material = Material::Wood,
                      .decay = 0.01f,
                      .gain = 0.2f});
        SoundStrokes::Splash(s, 0.1f, 0.6f, 1.2f);
        return true;
    case SoundKind::Splash:
        Splash(s, 0.8f, 1.0f);
        return true;
    case SoundKind::TreeFall:
        // Runs on a fixed timeline: the trunk creaks until 0.7 with fibres cracking between 0.1
        // and 0.6, the fall and its leaves begin at 0.6, the ground is hit at 1.2 and a bounce
        // follows at 1.45 with about a third of the thud's gain. Moving one event means moving its
        // neighbours.
        Creak(s, 0.0f, 0.7f, 220.0f, 150.0f, 0.3f);
        for (int i = 0; i < 6; ++i)
            s.Noise({.at = r.Range(0.1f, 0.6f),
                     .length = 0.03f,
                     .pass = FilterPass::Band,
                     .cutoff = 2000.0f,
                     .shape = {.attack = 0.001f, .decay = 0.008f},
                     .gain = 0.5f});
        SoundStrokes::Whoosh(s, 0.6f, 0.6f, 500.0f, 1200.0f, 0.4f);
        s.Noise({.at = 0.6f,
                 .length = 1.0f,
                 .pass = FilterPass::Band,
                 .cutoff = 4000.0f,
                 .shape = {.attack = 0.3f, .release = 0.5f},
                 .gain = 0.2f,
                 .tremoloRate = 14.0f,
                 .tremoloDepth = 0.6f});
        SoundStrokes::Thud(s, 1.2f, 42.0f, 1.0f, 0.15f);
        Knock(s, 1.2f, 90.0f, 0.6f);
        SoundStrokes::Thud(s, 1.45f, 50.0f, 0.35f, 0.06f);
        return true;
    case SoundKind::Rustle: {
        // Size divides the filter frequencies, so bigger things rustle darker and slower: size 2
        // halves 3500 to 1750 and the flutter from 13 to 6.5. Size must therefore not be zero.
        const float length = s.Seconds() * 0.95f;
        s.Noise({.length = length,
                 .pass = FilterPass::Band,
                 .cutoff = 3500.0f / recipe.size,
                 .q = 0.7f,
                 .shape = {.attack = 0.05f, .release = length * 0.5f},
                 .gain = 0.5f,
                 .tremoloRate = 13.0f / recipe.size,
                 .tremoloDepth = 0.8f});
        s.Noise({.length = length,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1500.0f / recipe.size,
                 .shape = {.attack = 0.05f, .release = length * 0.5f},
                 .gain = 0.3f,
                 .tremoloRate = 9.0f,
                 .tremoloDepth = 0.6f});
        SoundStrokes::Crackle(s, length * 0.3f, 0.3f);
        SoundStrokes::Crackle(s, length * 0.55f, 0.25f);
        // Only things larger than size 1 have enough weight to add a knock.
        if (recipe.size > 1.0f) Knock(s, 0.0f, 120.0f, 0.3f);
        return true;
    }
    case SoundKind::Drop:
        // Three bounces whose gaps shrink from 0.18 to 0.12 seconds, while the gain falls from 0.7
        // through 0.28 to 0.1 and the pitch climbs a little. Detail 1 scatters grit over them.
        SoundStrokes::Thud(s, 0.0f, 100.0f * pitch, 0.7f, 0.035f);
        SoundStrokes::Thud(s, 0.18f, 110.0f * pitch, 0.28f, 0.025f);
        SoundStrokes::Thud(s, 0.3f, 115.0f * pitch, 0.1f, 0.02f);
        if (recipe.detail == 1) SoundStrokes::Grit(s, 0.0f, 0.25f, 16, 1600.0f, 0.3f);
        return true;
    case SoundKind::HollowThud:
        s.Strike({.freq = 95.0f,
                  .material = Material::Wood,
                  .decay = 0.09f,
                  .gain = 0.8f,
                  .brightness = 0.5f,
                  .click = 0.3f});
        // The tone sits at 190, an octave above the strike's 95, and its similar decay makes it
        // sound like the cavity answering the blow.
        s.Tone({.length = 0.3f, .freq = 190.0f, .shape = {.attack = 0.002f, .decay = 0.08f}, .gain = 0.3f});
        return true;
    case SoundKind::BookDrop:
        // A large book first flaps through the air; a small one goes straight to the impact.
        if (recipe.size > 1.0f)
            s.Noise({.length = 0.15f,
                     .color = NoiseColor::Pink,
                     .pass = FilterPass::Band,
                     .cutoff = 1400.0f,
                     .shape = {.attack = 0.03f, .release = 0.05f},
                     .gain = 0.35f});
        {
            // The flapping lasts 0.15 seconds and the impact comes at 0.14, so they overlap
            // slightly and no silence falls between them. The extra braces limit this variable's
            // scope, so that the case labels below do not jump past its initialisation.
            const float at = recipe.size > 1.0f ? 0.14f : 0.0f;
            s.Noise({.at = at,
                     .length = 0.08f,
                     .color = NoiseColor::Pink,
                     .pass = FilterPass::Band,
                     .cutoff = 900.0f,
                     .q = 0.8f,
                     .shape = {.attack = 0.001f, .decay = 0.02f},
                     .gain = 0.8f});
            SoundStrokes::Thud(s, at, 90.0f, 0.5f, 0.03f);
        }
        return true;
    case SoundKind::Shatter:
        Shatter(s, recipe.detail == 1);
        return true;
    case SoundKind::Snap:
        // The tone drops an octave, from 800 to 400, under a noise burst of only 0.02 seconds that
        // supplies the crack.
        s.Tone({.length = 0.3f,
                .freq = 800.0f,
                .freqEnd = 400.0f,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.002f, .decay = 0.06f},
                .gain = 0.4f});
        s.Noise({.length = 0.02f,
                 .pass = FilterPass::Band,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.004f},
                 .gain = 0.5f});
        return true;
    case SoundKind::Ignite:
        Ignite(s, recipe.size);
        return true;
    case SoundKind::Brush:
        // Three strokes start at 0, 0.25 and 0.5. Each lasts 0.22 seconds, so a gap of 0.03
        // separates them; a longer stroke would blur them into one.
        for (int i = 0; i < 3; ++i)
            s.Noise({.at = 0.25f * static_cast<float>(i),
                     .length = 0.22f,
                     .color = NoiseColor::Pink,
                     .pass = FilterPass::Band,
                     .cutoff = 1800.0f,
                     .cutoffEnd = 1200.0f,
                     .q = 0.6f,
                     .shape = {.attack = 0.06f, .release = 0.12f},
                     .gain = 0.4f,
                     .tremoloRate = 40.0f,
                     .tremoloDepth = 0.3f});
        return true;
    case SoundKind::Soft:
        s.Noise({.length = 0.2f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Low,
                 .cutoff = 700.0f,
                 .shape = {.attack = 0.01f, .decay = 0.06f},
                 .gain = 0.6f});
        // The thud starts with the muffled noise and adds weight without a click, which keeps the
        // landing soft.
        SoundStrokes::Thud(s, 0.0f, 60.0f, 0.5f, 0.04f);
        return true;
    case SoundKind::Clink:
        Clink(s, recipe.detail);
        return true;
    case SoundKind::Sack:
        s.Noise({.length = 0.3f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Low,
                 .cutoff = 900.0f,
                 .shape = {.attack = 0.02f, .decay = 0.08f},
                 .gain = 0.6f,
                 .tremoloRate = 16.0f,
                 .tremoloDepth = 0.4f});
        SoundStrokes::Thud(s, 0.02f, 100.0f, 0.5f, 0.04f);
        // Detail 1 adds metal pieces at 0.03, 0.08, 0.13 and 0.18. The spacing is even and only
        // the pitch is random, so they jingle as a quick run.
        if (recipe.detail == 1)
            for (int i = 0; i < 4; ++i)
                s.Strike({.at = 0.03f + 0.05f * static_cast<float>(i),
                          .freq = r.Range(2300.0f, 3400.0f),
                          .material = Material::Metal,
                          .decay = 0.05f,
                          .gain = 0.25f,
                          .click = 0.4f});
        return true;
    case SoundKind::Scale:
        s.Strike({.freq = 760.0f, .material = Material::Metal, .decay = 0.12f, .gain = 0.5f});
        s.Tone({.at = 0.05f,
                .length = 0.4f,
                .freq = 520.0f,
                .shape = {.attack = 0.01f, .decay = 0.15f},
                .gain = 0.2f,
                .tremoloRate = 6.0f,
                .tremoloDepth = 0.8f});
        // The knock falls at 0.3, while the swaying tone that runs from 0.05 to 0.45 is still
        // sounding.
        Knock(s, 0.3f, 300.0f, 0.4f, Material::Metal);
        return true;
    case SoundKind::Scissors:
        // Two snips 0.2 seconds apart. Within each, the metal rings 0.02 seconds after the noise,
        // as the blades meet at the end of the cut.
        for (float at : {0.05f, 0.25f}) {
            s.Noise({.at = at,
                     .length = 0.04f,
                     .pass = FilterPass::Band,
                     .cutoff = 4000.0f,
                     .cutoffEnd = 2000.0f,
                     .shape = {.attack = 0.001f, .decay = 0.01f},
                     .gain = 0.6f});
            s.Strike({.at = at + 0.02f,
                      .freq = 3100.0f,
                      .material = Material::Metal,
                      .decay = 0.02f,
                      .gain = 0.25f});
        }
        return true;
    case SoundKind::Squeak:
        Squeak(s, recipe.detail);
        return true;
    case SoundKind::Whir:
        // Noise and hum share the same length and envelope, so they swell and fade as a single
        // motor.
        s.Noise({.length = s.Seconds(),
                 .pass = FilterPass::Band,
                 .cutoff = 1800.0f,
                 .shape = {.attack = 0.15f, .release = 0.25f},
                 .gain = 0.4f});
        s.Tone({.length = s.Seconds(),
                .freq = 180.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.15f, .release = 0.25f},
                .gain = 0.2f,
                .pass = FilterPass::Low,
                .cutoff = 700.0f});
        return true;
    case SoundKind::Rattle:
        for (int i = 0; i < 10; ++i)
            s.Strike({.at = r.Range(0.0f, 0.45f),
                      .freq = r.Range(500.0f, 1400.0f),
                      .material = Material::Wood,
                      .decay = r.Range(0.01f, 0.02f),
                      .gain = 0.35f,
                      .click = 0.3f});
        return true;
    case SoundKind::Switch:
        s.Strike(
            {.freq = 2600.0f, .material = Material::Metal, .decay = 0.008f, .gain = 0.6f, .click = 0.7f});
        Knock(s, 0.03f, 1200.0f, 0.3f);
        // Detail 1 is a switch that also starts something: a flickering buzz from 0.05 to 0.2,
        // with a chime entering halfway through the sequence at 0.1.
        if (recipe.detail == 1) {
            s.Noise({.at = 0.05f,
                     .length = 0.15f,
                     .pass = FilterPass::Band,
                     .cutoff = 3000.0f,
                     .shape = {.attack = 0.01f, .release = 0.05f},
                     .gain = 0.1f,
                     .tremoloRate = 60.0f,
                     .tremoloDepth = 0.9f});
            SoundStrokes::Chime(s, 0.1f, 93.0f, 0.3f, 0.12f);
        }
        return true;
    case SoundKind::Pour:
        s.Noise({.length = s.Seconds(),
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1500.0f,
                 .q = 1.5f,
                 .shape = {.attack = 0.1f, .release = 0.3f},
                 .gain = 0.4f,
                 .sweepRate = 4.0f,
                 .sweepDepth = 0.5f});
        // Forty bubbles over the running noise. They stop 0.2 seconds before the end so the last
        // ones are not cut short, which means the sketch needs to last more than 0.3 seconds.
        for (int i = 0; i < 40; ++i)
            SoundStrokes::Bubble(s, r.Range(0.1f, s.Seconds() - 0.2f), r.Range(500.0f, 1400.0f), 0.15f);
        return true;
    case SoundKind::Flutter:
        // The strong tremolo does the work here: at a depth of 0.8 it nearly silences the noise
        // between beats, turning a hiss into wings or pages.
        s.Noise({.length = s.Seconds(),
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1000.0f,
                 .q = 0.8f,
                 .shape = {.attack = 0.1f, .release = 0.3f},
                 .gain = 0.5f,
                 .tremoloRate = 18.0f,
                 .tremoloDepth = 0.8f});
        return true;
    case SoundKind::Hammering:
        Hammering(s);
        return true;
    case SoundKind::Earthquake:
        s.Noise({.length = s.Seconds(),
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 180.0f,
                 .shape = {.attack = 0.3f, .release = 0.8f},
                 .gain = 0.9f,
                 .tremoloRate = 9.0f,
                 .tremoloDepth = 0.4f});
        // The deep tone pulses at 5 and the noise at 9, so the shaking stays uneven.
        s.Tone({.length = s.Seconds(),
                .freq = 38.0f,
                .shape = {.attack = 0.3f, .release = 0.8f},
                .gain = 0.4f,
                .tremoloRate = 5.0f,
                .tremoloDepth = 0.5f});
        // Falling stones wait 0.2 seconds for the rumble to build and stop 0.5 before the end, so
        // the sketch must be longer than 0.7 seconds.
        for (int i = 0; i < 20; ++i)
            s.Strike({.at = r.Range(0.2f, s.Seconds() - 0.5f),
                      .freq = r.Range(300.0f, 1200.0f),
                      .material = Material::Stone,
                      .decay = 0.015f,
                      .gain = 0.2f});
        return true;
    case SoundKind::Poof:
        s.Noise({.length = 0.45f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 900.0f,
                 .cutoffEnd = 400.0f,
                 .shape = {.attack = 0.005f, .decay = 0.12f},
                 .gain = 0.7f});
        // The sparkles all start within the first 0.25 seconds, inside the 0.45 second puff, so
        // they seem to come out of it.
        for (int i = 0; i < 4; ++i)
            s.Strike({.at = r.Range(0.02f, 0.25f),
                      .freq = r.Range(2500.0f, 4000.0f),
                      .material = Material::Chime,
                      .decay = 0.06f,
                      .gain = 0.15f});
        return true;
    case SoundKind::Burner:
    case SoundKind::Travel: {
        // The burner roars for the whole sketch less 0.1 seconds, whereas travelling fires for a
        // fixed 1.2.
        const float length = recipe.kind == SoundKind::Burner ? s.Seconds() - 0.1f : 1.2f;
        s.Noise({.length = length,
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 700.0f,
                 .shape = {.attack = 0.05f, .release = 0.3f},
                 .gain = 0.7f,
                 .tremoloRate = 11.0f,
                 .tremoloDepth = 0.2f});
        s.Noise({.length = length,
                 .pass = FilterPass::Band,
                 .cutoff = 1500.0f,
                 .q = 0.5f,
                 .shape = {.attack = 0.05f, .release = 0.3f},
                 .gain = 0.35f});
        // The rush of air starts halfway through the 1.2 second burn and carries the sound on
        // after the flame is gone.
        if (recipe.kind == SoundKind::Travel) SoundStrokes::Whoosh(s, 0.6f, 1.9f, 400.0f, 1600.0f, 0.6f);
        return true;
    }
    case SoundKind::SandThrow:
        // The release takes half the sketch, so the hiss of sand trails off slowly behind the
        // short whoosh of the throw.
        s.Noise({.length = s.Seconds(),
                 .pass = FilterPass::Band,
                 .cutoff = 3500.0f,
                 .q = 0.6f,
                 .shape = {.attack = 0.05f, .release = s.Seconds() * 0.5f},
                 .gain = 0.45f});
        SoundStrokes::Grit(s, 0.05f, s.Seconds() * 0.8f, 60, 3000.0f, 0.3f);
        SoundStrokes::Whoosh(s, 0.0f, 0.3f, 600.0f, 1800.0f, 0.3f);
        return true;
    case SoundKind::FishBite:
        // A very quick upward glide reads as a plop; the noise adds the water around it.
        s.Tone({.length = 0.08f,
                .freq = 350.0f,
                .freqEnd = 900.0f,
                .shape = {.attack = 0.002f, .decay = 0.02f},
                .gain = 0.7f});
        s.Noise({.length = 0.12f,
                 .pass = FilterPass::Band,
                 .cutoff = 2000.0f,
                 .shape = {.attack = 0.002f, .decay = 0.03f},
                 .gain = 0.35f});
        return true;
    case SoundKind::FishFight:
        // Splashes land at random but never in the last half second, so the sketch must be longer
        // than that.
        for (int i = 0; i < 6; ++i)
            SoundStrokes::Splash(s, r.Range(0.0f, s.Seconds() - 0.5f), 0.5f, 0.6f);
        // The strained line is kept very quiet, at a gain of 0.08, because its narrow, buzzing
        // band would otherwise cut through the splashes.
        s.Tone({.length = s.Seconds(),
                .freq = 1200.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.1f, .release = 0.3f},
                .gain = 0.08f,
                .vibratoRate = 2.0f,
                .vibratoDepth = 0.5f,
                .tremoloRate = 30.0f,
                .tremoloDepth = 0.6f,
                .pass = FilterPass::Band,
                .cutoff = 1400.0f,
                .q = 8.0f});
        return true;
    case SoundKind::FishOut:
        SoundStrokes::Splash(s, 0.0f, 0.8f, 1.3f);
        // The two rising chimes wait until 0.45 so that the splash is heard first.
        SoundStrokes::Chime(s, 0.45f, 84.0f, 0.3f, 0.15f);
        SoundStrokes::Chime(s, 0.55f, 88.0f, 0.3f, 0.2f);
        return true;
    case SoundKind::Knock:
        Knock(s, 0.0f, 320.0f * pitch, 0.7f);
        // The second knock is a little higher and softer than the first, which keeps the pair from
        // sounding mechanical.
        Knock(s, 0.12f, 350.0f * pitch, 0.5f);
        return true;
    case SoundKind::Curtain:
        s.Noise({.length = 0.6f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 2000.0f,
                 .cutoffEnd = 3000.0f,
                 .q = 0.5f,
                 .shape = {.attack = 0.15f, .release = 0.3f},
                 .gain = 0.5f});
        // The rings tinkle only in the first 0.4 seconds, while the cloth is still moving, and
        // leave the fade to the noise alone.
        for (int i = 0; i < 6; ++i)
            s.Strike({.at = r.Range(0.0f, 0.4f),
                      .freq = r.Range(1800.0f, 2400.0f),
                      .material = Material::Metal,
                      .decay = 0.015f,
                      .gain = 0.12f});
        return true;
    // No stroke has been added when this is reached, so the caller can offer the same sketch to
    // another family.
    default:
        return false;
    }
}

} // namespace content::sound
