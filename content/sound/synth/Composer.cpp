/*
 * Turns a song style and a seed into a list of timed notes. Writer lays down chords, bass,
 * arpeggio and drums bar by bar, then adds either a phrased melody or scattered bells over the
 * whole loop. Those parts share the chord that Degree gives for a bar, which keeps them in
 * harmony. Only the melody and bells draw random numbers, so the seed leaves the accompaniment
 * unchanged. Times are in beats, four to a bar, and the list is not sorted by time.
 */
#include "content/sound/synth/Composer.h"
#include "content/sound/synth/SoundRandom.h"
#include <algorithm>
#include <array>
#include <cstdlib>

namespace content::sound {

namespace {

constexpr int SlotsPerBar = 8; // eighth notes

// Start and length count eighth notes within one bar, so a slot is half a beat.
struct Slot {
    int start;
    int length;
};
using Rhythm = std::vector<Slot>;

// Sets run from calm to busy, and a busyness outside 0 to 2 is clamped. Melody picks an index from
// 0 to 3, so each set must keep four rhythms. A rhythm may start late, as {2, 2}, {4, 4} does, to
// leave a rest.
const std::vector<Rhythm>& Rhythms(int busyness) {
    static const std::array<std::vector<Rhythm>, 3> sets = {{
        {{{0, 4}, {4, 2}, {6, 2}}, {{0, 6}, {6, 2}}, {{2, 2}, {4, 4}}, {{0, 2}, {2, 2}, {4, 4}}},
        {{{0, 2}, {2, 2}, {4, 2}, {6, 2}},
         {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
         {{0, 2}, {2, 1}, {3, 1}, {4, 4}},
         {{0, 4}, {4, 2}, {6, 2}}},
        {{{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},
         {{0, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 2}},
         {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}}},
    }};
    return sets[static_cast<std::size_t>(std::clamp(busyness, 0, 2))];
}

class Writer {
public:
    // Keeps a reference to the style, which must outlive the writer.
    Writer(const SongStyle& style, std::uint32_t seed) : style(style), random(seed) {}

    std::vector<SongNote> Write() {
        for (int bar = 0; bar < style.bars; ++bar) {
            Chords(bar);
            Bass(bar);
            if (style.arpeggio) Arpeggio(bar);
            Percussion(bar);
        }
        if (style.sparse)
            Bells();
        else
            Melody();
        // Hands the list over by moving it, so a Writer serves for a single Write.
        return std::move(notes);
    }

private:
    // The progression repeats through the song, and an empty one stays on the tonic. With four
    // chords, bar 5 takes entry 1. Asking for the bar after the last is fine too: it wraps in the
    // same way.
    int Degree(int bar) const {
        const std::vector<int>& progression = style.progression;
        if (progression.empty()) return 0;
        return progression[static_cast<std::size_t>(bar) % progression.size()];
    }
    int Note(int degree) const { return MusicTheory::ScaleNote(style.root, style.mode, degree); }
    void Add(float beat, float beats, float midi, float velocity, InstrumentKind instrument) {
        notes.push_back({beat, beats, midi, velocity, instrument});
    }
    // Degrees an octave apart count as the same tone, and the second modulo handles negative ones:
    // degree -3 over chord 0 becomes 4, its fifth.
    bool InChord(int degree, int chord) const {
        const int d = ((degree - chord) % 7 + 7) % 7;
        return d == 0 || d == 2 || d == 4;
    }

    void Chords(int bar) {
        const int chord = Degree(bar);
        // Voiced close under the melody, each note in the octave below the tonic or just above.
        for (int i = 0; i < 3; ++i) {
            // The window from root - 6 to root + 7 is wider than an octave, so the two loops can't
            // undo each other. In C major with root 60, the chord on degree 4 is 67, 71, 74 and
            // becomes 67, 59, 62.
            int midi = Note(chord + 2 * i);
            while (midi > style.root + 7)
                midi -= 12;
            while (midi < style.root - 6)
                midi += 12;
            Add(static_cast<float>(bar * 4), 4.0f, static_cast<float>(midi), style.padVelocity, style.pad);
        }
    }

    void Bass(int bar) {
        const int chord = Degree(bar);
        int low = Note(chord) - 24;
        // Lifts very low roots by octaves. With root 60 in major, chord -4 starts at 29 and is
        // raised to 41.
        while (low < style.root - 30)
            low += 12;
        const float at = static_cast<float>(bar * 4);
        // Gets the same octave shift as low, so it stays above the bass root: for that chord -4 it
        // is 36 + 12 = 48.
        const float fifth = static_cast<float>(Note(chord + 4) - 24 + (low - (Note(chord) - 24)));
        switch (style.bassLine) {
        case BassLine::None:
            break;
        case BassLine::Whole:
            Add(at, 4.0f, static_cast<float>(low), 0.7f, style.bass);
            break;
        case BassLine::RootFifth:
            Add(at, 2.0f, static_cast<float>(low), 0.75f, style.bass);
            Add(at + 2.0f, 2.0f, fifth, 0.6f, style.bass);
            break;
        case BassLine::Pulse:
            // Notes of 0.9 beats leave a small gap, which separates repeats of the same pitch.
            for (int beat = 0; beat < 4; ++beat)
                Add(at + static_cast<float>(beat), 0.9f, static_cast<float>(low), beat == 0 ? 0.8f : 0.6f,
                    style.bass);
            break;
        case BassLine::Walking: {
            // A step of the scale below the next bar's root leads into it.
            const int shift = low - (Note(chord) - 24);
            // With root 60 in major, going from chord 0 to chord 3 plays 36, 40, 43, 40 and lands
            // on 41. In the last bar Degree wraps round the progression to find the next chord.
            const int approach = Note(Degree(bar + 1) - 1) - 24 + shift;
            const float third = static_cast<float>(Note(chord + 2) - 24 + (low - (Note(chord) - 24)));
            Add(at, 1.0f, static_cast<float>(low), 0.8f, style.bass);
            Add(at + 1.0f, 1.0f, third, 0.6f, style.bass);
            Add(at + 2.0f, 1.0f, fifth, 0.65f, style.bass);
            Add(at + 3.0f, 1.0f, static_cast<float>(approach), 0.55f, style.bass);
            break;
        }
        }
    }

    void Arpeggio(int bar) {
        const int chord = Degree(bar);
        static const std::array<int, 8> pattern = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int i = 0; i < SlotsPerBar; ++i) {
            const int step = pattern[static_cast<std::size_t>(i)];
            // Steps 0 to 2 are the chord's root, third and fifth, and step 3 is the root an octave
            // up. On chord 0 with root 60 the bar runs 60, 64, 67, 72, 67, 64, 67, 64.
            int midi = Note(chord + 2 * (step % 3)) + (step == 3 ? 12 : 0);
            // Both ends of this range are allowed, so the tonic's upper octave is kept. For other
            // chords, step 3 folds back onto the same note as step 0.
            while (midi < style.root)
                midi += 12;
            while (midi > style.root + 12)
                midi -= 12;
            Add(static_cast<float>(bar * 4) + 0.5f * static_cast<float>(i), 0.45f, static_cast<float>(midi),
                i % 2 ? 0.3f : 0.4f, style.arp);
        }
    }

    void Percussion(int bar) {
        const float at = static_cast<float>(bar * 4);
        // Pitches matter only for Tom and Bongo: Instrument::Play gives the kick, rim, snare,
        // hi-hat and shaker fixed frequencies.
        switch (style.drums) {
        case Drums::None:
            break;
        case Drums::Soft:
            Add(at, 0.5f, 36.0f, 0.8f, InstrumentKind::Kick);
            Add(at + 2.0f, 0.5f, 36.0f, 0.7f, InstrumentKind::Kick);
            Add(at + 1.0f, 0.5f, 60.0f, 0.45f, InstrumentKind::Rim);
            Add(at + 3.0f, 0.5f, 60.0f, 0.5f, InstrumentKind::Snare);
            for (int i = 0; i < 8; ++i)
                Add(at + 0.5f * static_cast<float>(i), 0.25f, 80.0f, i % 2 ? 0.25f : 0.4f,
                    InstrumentKind::HiHat);
            break;
        case Drums::Shaker:
            Add(at, 0.5f, 36.0f, 0.6f, InstrumentKind::Kick);
            Add(at + 2.5f, 0.5f, 36.0f, 0.45f, InstrumentKind::Kick);
            // Sixteenth notes, with the accent halfway through each beat.
            for (int i = 0; i < 16; ++i)
                Add(at + 0.25f * static_cast<float>(i), 0.2f, 80.0f, i % 4 == 2 ? 0.6f : 0.3f,
                    InstrumentKind::Shaker);
            Add(at + 1.0f, 0.3f, 67.0f, 0.4f, InstrumentKind::Bongo);
            Add(at + 3.0f, 0.3f, 72.0f, 0.45f, InstrumentKind::Bongo);
            break;
        case Drums::Toms:
            Add(at, 0.5f, 43.0f, 0.55f, InstrumentKind::Tom);
            Add(at + 2.5f, 0.5f, 48.0f, 0.35f, InstrumentKind::Tom);
            // An extra hit in every second bar makes the pattern two bars long.
            if (bar % 2 == 1) Add(at + 3.5f, 0.5f, 45.0f, 0.3f, InstrumentKind::Tom);
            break;
        }
    }

    // Picks the next melody degree: chord tones on strong beats, steps between them.
    int NextDegree(int current, bool strong, int chord) {
        if (strong) {
            int best = current;
            int bestDistance = 99;
            // Aims up to two degrees away, then takes the nearest chord tone between -3 and 10.
            // The strict comparison gives ties to the lower one: over chord 0, an aim of 3 lies
            // between 2 and 4 and yields 2.
            const int aim = current + random.Int(-2, 3);
            for (int d = -3; d <= 10; ++d) {
                if (!InChord(d, chord)) continue;
                const int distance = std::abs(d - aim);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = d;
                }
            }
            return best;
        }
        // All three chances are drawn on each weak beat, even when a later rule overrides them.
        // Adding or reordering draws would change the song a seed gives.
        int step = random.Chance(0.75f) ? 1 : 2;
        if (random.Chance(0.15f)) step = 0;
        int direction = random.Chance(0.5f) ? 1 : -1;
        // Turns the line back once it leaves 0 to 7, so weak steps can't carry it steadily away.
        if (current > 7) direction = -1;
        if (current < 0) direction = 1;
        return current + direction * step;
    }

    void Melody() {
        const int busyness = style.density < 0.35f ? 0 : style.density < 0.55f ? 1 : 2;
        const std::vector<Rhythm>& rhythms = Rhythms(busyness);
        const Rhythm ending = {{0, 4}, {4, 4}};
        const Rhythm close = {{0, 8}};
        // Counts whole phrases only: 10 bars make two, and bars 8 and 9 have accompaniment but no
        // melody. A loop shorter than four bars still gets one phrase, cut off by the bar check
        // below.
        const int phrases = std::max(1, style.bars / 4);
        // Chosen once for the whole song: bars 0 and 2 of a phrase use the first rhythm, bar 1 the
        // second. An echoed bar therefore has as many slots as the bar it repeats.
        std::array<Rhythm, 2> opening = {rhythms[static_cast<std::size_t>(random.Int(0, 4))],
                                         rhythms[static_cast<std::size_t>(random.Int(0, 4))]};
        std::vector<std::vector<int>> firstPhrase;
        int degree = 2;
        for (int phrase = 0; phrase < phrases; ++phrase) {
            for (int inBar = 0; inBar < 4; ++inBar) {
                const int bar = phrase * 4 + inBar;
                if (bar >= style.bars) break;
                const bool last = phrase == phrases - 1;
                const Rhythm& rhythm =
                    inBar == 3 ? (last ? close : ending) : opening[static_cast<std::size_t>(inBar % 2)];
                const int chord = Degree(bar);
                std::vector<int> degrees;
                // The answer repeats the first phrase's opening bars, so the tune is remembered.
                const bool echo =
                    phrase > 0 && inBar < 2 && firstPhrase.size() > static_cast<std::size_t>(inBar);
                for (std::size_t n = 0; n < rhythm.size(); ++n) {
                    const Slot slot = rhythm[n];
                    const bool strong = slot.start % 4 == 0;
                    if (echo && n < firstPhrase[static_cast<std::size_t>(inBar)].size()) {
                        // Reused as it was, without fitting it to this bar's chord. It also
                        // updates degree, so the phrase continues from where the echo ends.
                        degree = firstPhrase[static_cast<std::size_t>(inBar)][n];
                    } else if (inBar == 3 && n + 1 == rhythm.size()) {
                        // Close on the tonic at the end, half-close on the fifth in between.
                        degree = last ? (degree > 3 ? 7 : 0) : 4;
                    } else {
                        degree = NextDegree(degree, strong, chord);
                    }
                    degrees.push_back(degree);
                    // Slots are halved into beats: slot 6 of bar 2 starts at beat 11.
                    const float beat = static_cast<float>(bar * 4) + 0.5f * static_cast<float>(slot.start);
                    const float velocity =
                        style.leadVelocity * (strong ? 1.0f : 0.8f) * random.Range(0.9f, 1.05f);
                    Add(beat, 0.5f * static_cast<float>(slot.length) * 0.95f,
                        static_cast<float>(Note(degree) + 12), velocity, style.lead);
                }
                if (phrase == 0) firstPhrase.push_back(degrees);
            }
        }
    }

    void Bells() {
        for (int bar = 0; bar < style.bars; ++bar) {
            const int chord = Degree(bar);
            const int count = random.Int(1, 3);
            for (int i = 0; i < count; ++i) {
                // Doubling keeps bells on whole beats, since even slots are beats 0 to 3.
                const int slot = random.Int(0, 4) * 2;
                // Root, third or fifth of the chord, sometimes an octave higher. With root 60 in
                // major, chord 4 can reach degree 15, which is 98 after the added octave and folds
                // down to 74.
                const int degree = chord + 2 * random.Int(0, 3) + (random.Chance(0.4f) ? 7 : 0);
                int midi = Note(degree) + 12;
                // Bells ring out in the two octaves above the tonic, not up where they only tinkle.
                while (midi > style.root + 24)
                    midi -= 12;
                Add(static_cast<float>(bar * 4) + 0.5f * static_cast<float>(slot), 2.0f,
                    static_cast<float>(midi), style.leadVelocity * random.Range(0.6f, 0.9f), style.lead);
            }
        }
    }

    const SongStyle& style;
    SoundRandom random;
    std::vector<SongNote> notes;
};

} // namespace

std::vector<SongNote> Composer::Compose(const SongStyle& style, std::uint32_t seed) {
    return Writer(style, seed).Write();
}

} // namespace content::sound
