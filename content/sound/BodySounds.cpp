/*
 * Builds footsteps, falls, bites, cloth rustles and similar sounds by laying short noise bursts,
 * tones and struck-material hits into a sketch. Draw chooses by the recipe's kind and either adds
 * the layers itself or hands times, pitches and gains to local helpers that write into the same
 * sketch. Start times count in seconds from the beginning of the sketch, so layers line up through
 * those values and not through the order of the calls. Call order still matters where the sketch's
 * shared random source is read, since moving one draw changes the values later draws get.
 */
#include "content/sound/BodySounds.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"

namespace content::sound {

namespace {

// One footfall on a floor; `size` above 1 is a heavier, duller foot.
void Step(SoundSketch& s, Surface surface, float at, float size, float gain) {
    SoundRandom& r = s.Random();
    // Jitter and weight fold into one factor: at size 1 it lies between 0.9 and 1.1, at size 2
    // between 0.45 and 0.55. Multiplied into frequencies and cutoffs, it keeps repeated steps from
    // being identical and makes heavy ones duller. Size is a divisor here, so it must be above
    // zero.
    const float j = r.Range(0.9f, 1.1f) / size;
    switch (surface) {
    case Surface::Grass:
        s.Noise({.at = at,
                 .length = 0.17f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 2800.0f * j,
                 .q = 0.6f,
                 .shape = {.attack = 0.012f, .decay = 0.045f, .release = 0.05f},
                 .gain = 0.7f * gain});
        // The blades' hiss starts 30 ms after contact, and its cutoff leaves out j, so weight
        // darkens the body of the step but not this layer.
        s.Noise({.at = at + 0.03f,
                 .length = 0.1f,
                 .pass = FilterPass::High,
                 .cutoff = 4500.0f,
                 .shape = {.attack = 0.005f, .decay = 0.03f},
                 .gain = 0.22f * gain});
        SoundStrokes::Thud(s, at, 85.0f * j, 0.3f * gain, 0.02f);
        break;
    case Surface::Concrete:
        // A 12 ms tick marks the hard contact; the softer layers below would blur the start
        // without it.
        s.Noise({.at = at,
                 .length = 0.012f,
                 .pass = FilterPass::High,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.003f},
                 .gain = 0.5f * gain});
        s.Noise({.at = at,
                 .length = 0.09f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1600.0f * j,
                 .q = 1.2f,
                 .shape = {.attack = 0.001f, .decay = 0.02f},
                 .gain = 0.6f * gain});
        // With click at zero, the attack comes from the noise tick above and this strike adds just
        // a low stone body.
        s.Strike({.at = at,
                  .freq = 150.0f * j,
                  .material = Material::Stone,
                  .decay = 0.015f,
                  .gain = 0.4f * gain,
                  .click = 0.0f});
        // The foot lands in two parts, as heel then toe: this second contact comes 50 ms later, at
        // half the gain of the main scuff and with a higher band.
        s.Noise({.at = at + 0.05f,
                 .length = 0.05f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 2200.0f * j,
                 .q = 1.2f,
                 .shape = {.attack = 0.001f, .decay = 0.012f},
                 .gain = 0.3f * gain});
        break;
    case Surface::Wood:
        s.Strike({.at = at,
                  .freq = 190.0f * j,
                  .material = Material::Wood,
                  .decay = 0.03f,
                  .gain = 0.6f * gain,
                  .brightness = 0.8f,
                  .click = 0.3f});
        // The same heel-and-toe idea on boards: 45 ms later, higher and at half the gain of the
        // first knock.
        s.Strike({.at = at + 0.045f,
                  .freq = 260.0f * j,
                  .material = Material::Wood,
                  .decay = 0.02f,
                  .gain = 0.3f * gain});
        s.Noise({.at = at,
                 .length = 0.05f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 900.0f,
                 .shape = {.attack = 0.001f, .decay = 0.015f},
                 .gain = 0.3f * gain});
        break;
    case Surface::Dirt:
        s.Noise({.at = at,
                 .length = 0.15f,
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 700.0f * j,
                 .shape = {.attack = 0.003f, .decay = 0.04f},
                 .gain = 0.8f * gain});
        s.Noise({.at = at + 0.01f,
                 .length = 0.1f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1800.0f * j,
                 .q = 0.8f,
                 .shape = {.attack = 0.003f, .decay = 0.03f},
                 .gain = 0.35f * gain});
        SoundStrokes::Thud(s, at, 70.0f * j, 0.4f * gain, 0.02f);
        break;
    case Surface::Sand:
        // Loose grains carry this floor, so the grit spans 0.14 s from contact and the noise below
        // just fills in behind it. Wet sand passes 8 where this passes 24, and snow passes 34.
        SoundStrokes::Grit(s, at, at + 0.14f, 24, 3000.0f * j, 0.5f * gain);
        s.Noise({.at = at,
                 .length = 0.17f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1500.0f * j,
                 .shape = {.attack = 0.01f, .decay = 0.05f},
                 .gain = 0.4f * gain});
        break;
    case Surface::WetSand:
        s.Noise({.at = at,
                 .length = 0.16f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Low,
                 .cutoff = 900.0f * j,
                 .shape = {.attack = 0.006f, .decay = 0.05f},
                 .gain = 0.7f * gain});
        // The pitch drops from 260 to 140 (times j) just after the foot lands, which gives the
        // wet, sucking part of the step.
        s.Tone({.at = at + 0.02f,
                .length = 0.09f,
                .freq = 260.0f * j,
                .freqEnd = 140.0f * j,
                .shape = {.attack = 0.005f, .decay = 0.03f},
                .gain = 0.25f * gain});
        SoundStrokes::Grit(s, at, at + 0.1f, 8, 2200.0f, 0.25f * gain);
        break;
    case Surface::Water:
        // The splash takes the time and gain alone; size has no influence on this floor.
        SoundStrokes::Splash(s, at, 0.7f * gain, 0.5f);
        break;
    case Surface::Snow:
        SoundStrokes::Grit(s, at, at + 0.15f, 34, 3200.0f * j, 0.55f * gain);
        s.Noise({.at = at,
                 .length = 0.16f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Low,
                 .cutoff = 1200.0f,
                 .shape = {.attack = 0.01f, .decay = 0.05f},
                 .gain = 0.3f * gain});
        break;
    }
}

void Bump(SoundSketch& s, const SoundRecipe& recipe) {
    // Four pitches repeat over the variants: 1.00, 1.06, 1.12 and 1.18, so variant 5 sounds like
    // variant 1. The thud then runs from 75 up to 88.5, while the last rustle below keeps its
    // fixed band.
    const float pitch = 1.0f + 0.06f * static_cast<float>(recipe.variant % 4);
    SoundStrokes::Thud(s, 0.0f, 75.0f * pitch, 0.9f, 0.04f);
    s.Noise({.at = 0.0f,
             .length = 0.03f,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Band,
             .cutoff = 1200.0f * pitch,
             .shape = {.attack = 0.001f, .decay = 0.006f},
             .gain = 0.3f});
    s.Noise({.at = 0.01f,
             .length = 0.15f,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Band,
             .cutoff = 2500.0f,
             .q = 0.6f,
             .shape = {.attack = 0.01f, .decay = 0.04f},
             .gain = 0.15f});
}

void Cloth(SoundSketch& s, float at, float length, float gain) {
    // The fades are fractions of the length, 30% in and 50% out, so the same rustle works for a
    // quick sit and for a sound that fills the sketch. Fixed times could outgrow a short length.
    s.Noise({.at = at,
             .length = length,
             .color = NoiseColor::Pink,
             .pass = FilterPass::Band,
             .cutoff = 2500.0f,
             .q = 0.5f,
             .shape = {.attack = length * 0.3f, .release = length * 0.5f},
             .gain = 0.6f * gain,
             .tremoloRate = 11.0f,
             .tremoloDepth = 0.5f});
    // The airy top starts 20% in and lasts 60%, so it ends at 80% and stays inside the main
    // rustle.
    s.Noise({.at = at + length * 0.2f,
             .length = length * 0.6f,
             .pass = FilterPass::High,
             .cutoff = 5000.0f,
             .shape = {.attack = length * 0.2f, .release = length * 0.3f},
             .gain = 0.12f * gain});
}

// One gesture serves both lens directions: the caller swaps the two frequencies to turn the rising
// glide into a falling one.
void Glass(SoundSketch& s, float from, float to) {
    s.Tone({.at = 0.0f,
            .length = 0.5f,
            .freq = from,
            .freqEnd = to,
            .shape = {.attack = 0.05f, .release = 0.2f},
            .gain = 0.3f,
            .vibratoRate = 7.0f,
            .vibratoDepth = 0.2f});
    // Scaling both ends by 1.5 holds this voice a perfect fifth above the first through the whole
    // glide.
    s.Tone({.at = 0.0f,
            .length = 0.5f,
            .freq = from * 1.5f,
            .freqEnd = to * 1.5f,
            .shape = {.attack = 0.05f, .release = 0.2f},
            .gain = 0.12f});
    SoundRandom& r = s.Random();
    // Three taps at 0.08, 0.20 and 0.32 s, at random pitches, run under the glide.
    for (int i = 0; i < 3; ++i)
        s.Strike({.at = 0.08f + 0.12f * static_cast<float>(i),
                  .freq = r.Range(2200.0f, 4200.0f),
                  .material = Material::Glass,
                  .decay = 0.05f,
                  .gain = 0.15f,
                  .click = 0.1f});
    // The closing ping sits an octave above the pitch where the glide arrives: 4800 when zooming
    // in from 800 to 2400, 1600 on the way back.
    s.Strike({.at = 0.45f, .freq = to * 2.0f, .material = Material::Glass, .decay = 0.05f, .gain = 0.2f});
}

} // namespace

bool BodySounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    // The cast happens before the kind is known; kinds other than the two footstep ones leave the
    // result unread.
    const Surface surface = static_cast<Surface>(recipe.detail);
    switch (recipe.kind) {
    case SoundKind::Step:
        Step(s, surface, 0.002f, recipe.size, 1.0f);
        return true;
    case SoundKind::WalkLoop:
        // Steps fall at 0.1, 0.6, 1.1 and 1.6 s, and the size alternates between 0.95 and 1.05 of
        // the recipe's so the two feet differ. The even count keeps that alternation going when
        // the loop starts over.
        for (int i = 0; i < 4; ++i)
            Step(s, surface, 0.1f + 0.5f * static_cast<float>(i), recipe.size * (i % 2 ? 1.05f : 0.95f),
                 1.0f);
        return true;
    case SoundKind::Bump:
        Bump(s, recipe);
        return true;
    case SoundKind::Roll:
        SoundStrokes::Whoosh(s, 0.0f, 0.4f, 500.0f, 2000.0f, 0.6f);
        SoundStrokes::Thud(s, 0.12f, 95.0f, 0.4f, 0.03f);
        SoundStrokes::Thud(s, 0.3f, 85.0f, 0.3f, 0.03f);
        Cloth(s, 0.05f, 0.35f, 0.5f);
        return true;
    case SoundKind::Swish:
        // The sweep covers 90% of the sketch, leaving a short tail. Variants are not wrapped here:
        // each adds 70 to the starting frequency, so variant 3 starts at 910.
        SoundStrokes::Whoosh(s, 0.0f, s.Seconds() * 0.9f,
                             700.0f * (1.0f + 0.1f * static_cast<float>(recipe.variant)), 2800.0f, 0.7f);
        return true;
    case SoundKind::Sit:
        Cloth(s, 0.0f, 0.25f, 0.6f);
        SoundStrokes::Thud(s, 0.03f, 70.0f, 0.6f, 0.04f);
        s.Strike({.at = 0.05f, .freq = 170.0f, .material = Material::Wood, .decay = 0.03f, .gain = 0.2f});
        return true;
    case SoundKind::Fall:
        // The falling whistle lasts exactly until the heavy thud at 0.5 s, and the weaker thud at
        // 0.72 s is the bounce. Change the length and those start times together, or the landing
        // comes apart from the fall.
        s.Tone({.at = 0.0f,
                .length = 0.5f,
                .freq = 1200.0f,
                .freqEnd = 300.0f,
                .shape = {.attack = 0.02f, .release = 0.1f},
                .gain = 0.25f,
                .vibratoRate = 6.0f,
                .vibratoDepth = 0.3f});
        SoundStrokes::Thud(s, 0.5f, 50.0f, 1.0f, 0.08f);
        SoundStrokes::Thud(s, 0.72f, 60.0f, 0.3f, 0.04f);
        Cloth(s, 0.5f, 0.3f, 0.4f);
        return true;
    case SoundKind::Thinking:
        // Three questioning blips start at 500, 630 and 760, and each slides up by half, the first
        // to 750. The last ends at 0.45 s, just before the low hum comes in at 0.5 s.
        for (int i = 0; i < 3; ++i)
            s.Tone({.at = 0.18f * static_cast<float>(i),
                    .length = 0.09f,
                    .freq = 500.0f + 130.0f * static_cast<float>(i),
                    .freqEnd = (500.0f + 130.0f * static_cast<float>(i)) * 1.5f,
                    .shape = {.attack = 0.005f, .decay = 0.03f},
                    .gain = 0.4f});
        s.Tone({.at = 0.5f,
                .length = 0.28f,
                .freq = 185.0f,
                .wave = Wave::Triangle,
                .shape = {.attack = 0.05f, .release = 0.12f},
                .gain = 0.25f,
                .vibratoRate = 5.0f,
                .vibratoDepth = 0.2f,
                .pass = FilterPass::Low,
                .cutoff = 800.0f});
        return true;
    case SoundKind::LensIn:
        Glass(s, 800.0f, 2400.0f);
        return true;
    case SoundKind::LensOut:
        Glass(s, 2400.0f, 800.0f);
        return true;
    case SoundKind::Bite:
        // Two chews 0.2 s apart; the second plays at 0.6 of the gain, so it sounds like a
        // follow-up and not a repeat.
        for (int bite = 0; bite < 2; ++bite) {
            const float at = 0.2f * static_cast<float>(bite);
            const float gain = bite == 0 ? 1.0f : 0.6f;
            s.Noise({.at = at,
                     .length = 0.12f,
                     .pass = FilterPass::Band,
                     .cutoff = 2500.0f,
                     .q = 0.8f,
                     .shape = {.attack = 0.002f, .decay = 0.03f},
                     .gain = 0.6f * gain});
            SoundStrokes::Grit(s, at, at + 0.12f, 14, 3000.0f, 0.4f * gain);
            SoundStrokes::Thud(s, at, 140.0f, 0.25f * gain, 0.015f);
        }
        return true;
    case SoundKind::Slurp:
        // The high q makes the rising band whistle, and the fast tremolo breaks it into gurgles.
        // The tone below starts at 0.4 s, before this ends at 0.45 s, so the final pop joins on
        // without a gap.
        s.Noise({.at = 0.0f,
                 .length = 0.45f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 400.0f,
                 .cutoffEnd = 2200.0f,
                 .q = 4.0f,
                 .shape = {.attack = 0.05f, .release = 0.1f},
                 .gain = 0.7f,
                 .tremoloRate = 18.0f,
                 .tremoloDepth = 0.6f});
        s.Tone({.at = 0.4f,
                .length = 0.12f,
                .freq = 300.0f,
                .freqEnd = 900.0f,
                .shape = {.attack = 0.005f, .decay = 0.03f},
                .gain = 0.3f});
        return true;
    case SoundKind::Cloth:
        Cloth(s, 0.0f, s.Seconds() * 0.9f, 1.0f);
        return true;
    default:
        return false;
    }
}

} // namespace content::sound
