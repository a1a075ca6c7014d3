/*
 * Draws tool and coin sounds by layering short strikes, noise bursts and tones into one sketch,
 * with a switch on the recipe's kind choosing the layers. Start times count in seconds from the
 * start of the sketch, so layers that share a start sound as one hit. Random values come from the
 * sketch's own generator, which the layers share, so an added or removed draw shifts the values
 * that later ones get. A kind not handled here returns false with nothing drawn.
 */
#include "content/sound/ToolSounds.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"
#include "content/sound/synth/SoundStrokes.h"

namespace content::sound {

namespace {

// Strikes `count` small metal hits in a row, each with its own pitch, decay and loudness so that
// they don't sound like one repeated sample. `gain` is the ceiling: at 0.35 a hit lands between
// 0.175 and 0.35. A count of zero draws nothing.
void Coins(SoundSketch& s, float at, int count, float gain) {
    SoundRandom& r = s.Random();
    float t = at;
    for (int i = 0; i < count; ++i) {
        s.Strike({.at = t,
                  .freq = r.Range(2300.0f, 3500.0f),
                  .material = Material::Metal,
                  .decay = r.Range(0.04f, 0.09f),
                  .gain = gain * r.Range(0.5f, 1.0f),
                  .brightness = 0.7f,
                  .click = 0.4f});
        // Uneven gaps keep the run from sounding mechanical. With 8 coins the last starts 0.21 to
        // 0.56 seconds after `at`, so the sketch must be long enough to hold that and its decay.
        t += r.Range(0.03f, 0.08f);
    }
}

} // namespace

bool ToolSounds::Draw(SoundSketch& s, const SoundRecipe& recipe) {
    SoundRandom& r = s.Random();
    // Variants cycle through three pitches: 0, 1 and 2 give 1.0, 1.07 and 1.14, and 3 is back at
    // 1.0. Only the axe, pickaxe and shovel use it; variant 2 lifts the axe's 160 Hz body to about
    // 182 Hz.
    const float pitch = 1.0f + 0.07f * static_cast<float>(recipe.variant % 3);
    switch (recipe.kind) {
    case SoundKind::AxeChop:
        // Three layers start together to make one blow: this 0.03 second burst is the bite, the
        // wood strike the body, and the longer pink noise the tail.
        s.Noise({.at = 0.0f,
                 .length = 0.03f,
                 .pass = FilterPass::Band,
                 .cutoff = 2500.0f,
                 .q = 0.7f,
                 .shape = {.attack = 0.0005f, .decay = 0.008f},
                 .gain = 0.8f});
        s.Strike({.at = 0.0f,
                  .freq = 160.0f * pitch,
                  .material = Material::Wood,
                  .decay = 0.06f,
                  .gain = 0.8f,
                  .brightness = 0.9f,
                  .click = 0.5f});
        s.Noise({.at = 0.0f,
                 .length = 0.2f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 700.0f,
                 .shape = {.attack = 0.001f, .decay = 0.05f},
                 .gain = 0.4f});
        // Splinters: tiny wood hits scattered after the blow, far quieter than its 0.8 so that
        // they don't read as more chops.
        for (int i = 0; i < 5; ++i)
            s.Strike({.at = r.Range(0.02f, 0.15f),
                      .freq = r.Range(600.0f, 1200.0f),
                      .material = Material::Wood,
                      .decay = 0.01f,
                      .gain = 0.15f});
        return true;
    case SoundKind::PickaxeClink:
        s.Strike({.at = 0.0f,
                  .freq = 1450.0f * pitch,
                  .material = Material::Metal,
                  .decay = 0.08f,
                  .gain = 0.6f,
                  .brightness = 0.8f,
                  .click = 0.6f});
        // The stone under the ring keeps its 380 Hz in every variant; `pitch` moves only the
        // metal.
        s.Strike({.at = 0.0f, .freq = 380.0f, .material = Material::Stone, .decay = 0.03f, .gain = 0.5f});
        s.Noise({.at = 0.0f,
                 .length = 0.12f,
                 .pass = FilterPass::Band,
                 .cutoff = 3000.0f,
                 .shape = {.attack = 0.0005f, .decay = 0.02f},
                 .gain = 0.35f});
        for (int i = 0; i < 6; ++i)
            s.Strike({.at = r.Range(0.05f, 0.25f),
                      .freq = r.Range(900.0f, 1800.0f),
                      .material = Material::Stone,
                      .decay = 0.008f,
                      .gain = 0.12f});
        return true;
    case SoundKind::ShovelDig:
        // The slow 0.04 second attack makes this a push into soil, not a hit, and the tremolo
        // roughens it. It ends at 0.22, just where the low brown noise of the falling earth
        // begins, so move both times together.
        s.Noise({.at = 0.0f,
                 .length = 0.22f,
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Band,
                 .cutoff = 1400.0f * pitch,
                 .q = 1.5f,
                 .shape = {.attack = 0.04f, .decay = 0.1f, .release = 0.05f},
                 .gain = 0.6f,
                 .tremoloRate = 30.0f,
                 .tremoloDepth = 0.4f});
        s.Strike({.at = 0.02f,
                  .freq = 650.0f,
                  .material = Material::Metal,
                  .decay = 0.04f,
                  .gain = 0.25f,
                  .click = 0.3f});
        s.Noise({.at = 0.22f,
                 .length = 0.2f,
                 .color = NoiseColor::Brown,
                 .pass = FilterPass::Low,
                 .cutoff = 600.0f,
                 .shape = {.attack = 0.003f, .decay = 0.05f},
                 .gain = 0.6f});
        SoundStrokes::Grit(s, 0.24f, 0.42f, 10, 1800.0f, 0.3f);
        return true;
    case SoundKind::Watering:
        // Both noise layers take their length from the sketch, so the pour fills whatever duration
        // the recipe asks for.
        s.Noise({.at = 0.0f,
                 .length = s.Seconds(),
                 .pass = FilterPass::Band,
                 .cutoff = 3200.0f,
                 .q = 0.9f,
                 .shape = {.attack = 0.12f, .release = 0.25f},
                 .gain = 0.35f,
                 .sweepRate = 3.0f,
                 .sweepDepth = 0.3f});
        s.Noise({.at = 0.0f,
                 .length = s.Seconds(),
                 .color = NoiseColor::Pink,
                 .pass = FilterPass::Low,
                 .cutoff = 900.0f,
                 .shape = {.attack = 0.12f, .release = 0.25f},
                 .gain = 0.25f});
        // Bubbles start no later than 0.2 seconds before the end, which leaves them room to ring
        // out: in a 2 second sketch they start between 0.05 and 1.8. The sketch must run longer
        // than 0.25 seconds for that range to be in order.
        for (int i = 0; i < 40; ++i)
            SoundStrokes::Bubble(s, r.Range(0.05f, s.Seconds() - 0.2f), r.Range(700.0f, 1600.0f),
                                 r.Range(0.12f, 0.25f), 0.7f);
        return true;
    case SoundKind::Seeds:
        // Three soft thumps at 0, 0.15 and 0.3 seconds, with the light patter of the next loop
        // spread over the first 0.22.
        for (int i = 0; i < 3; ++i)
            s.Noise({.at = 0.15f * static_cast<float>(i),
                     .length = 0.07f,
                     .color = NoiseColor::Brown,
                     .pass = FilterPass::Low,
                     .cutoff = 500.0f,
                     .shape = {.attack = 0.002f, .decay = 0.02f},
                     .gain = 0.6f});
        for (int i = 0; i < 12; ++i)
            s.Strike({.at = r.Range(0.0f, 0.22f),
                      .freq = r.Range(2500.0f, 3500.0f),
                      .material = Material::Wood,
                      .decay = 0.005f,
                      .gain = 0.12f});
        return true;
    case SoundKind::ThrowRod:
        SoundStrokes::Whoosh(s, 0.0f, 0.4f, 500.0f, 2500.0f, 0.6f);
        // The falling buzz of the line runs from 0.15 to 0.65 seconds, and the rising plop and its
        // splash both start at 0.65. A change to its start or length has to move those two as
        // well.
        s.Tone({.at = 0.15f,
                .length = 0.5f,
                .freq = 2200.0f,
                .freqEnd = 700.0f,
                .wave = Wave::Saw,
                .shape = {.attack = 0.01f, .decay = 0.25f},
                .gain = 0.12f,
                .vibratoRate = 40.0f,
                .vibratoDepth = 0.2f,
                .pass = FilterPass::Low,
                .cutoff = 3000.0f});
        s.Tone({.at = 0.65f,
                .length = 0.1f,
                .freq = 400.0f,
                .freqEnd = 900.0f,
                .shape = {.attack = 0.002f, .decay = 0.03f},
                .gain = 0.35f});
        s.Noise({.at = 0.65f,
                 .length = 0.1f,
                 .pass = FilterPass::Band,
                 .cutoff = 2000.0f,
                 .shape = {.attack = 0.002f, .decay = 0.03f},
                 .gain = 0.3f});
        return true;
    case SoundKind::Coins:
        Coins(s, 0.0f, r.Int(5, 8), 0.35f);
        return true;
    default:
        return false;
    }
}

} // namespace content::sound
