/*
 * Keeps the piano's progress as plain counters and answers each step with a result for the caller
 * to act on. PlaceKeys turns collected keys into placed ones, Compare and CompareBattle test a
 * press against the entry that Expected finds at the current phase and level, and both advance the
 * level on a right key. Neither resets it after a wrong key; the caller must do that before a
 * repeat.
 */
#include "puzzles/boards/piano/PianoMelodies.h"

const std::vector<int>& PianoMelodies::Melody(int which) const {
    // A static empty list lets an index outside 0 to 2 return a reference that stays valid.
    static const std::vector<int> none;
    if (which < 0 || which >= Phases) return none;
    return melodies[static_cast<std::size_t>(which)];
}

const char* PianoMelodies::PhaseLog(int which) {
    switch (which) {
    case 0:
        return "Primera fase completada";
    case 1:
        return "Segunda fase completada";
    default:
        return "Tercera fase completada";
    }
}

PianoMelodies::Placing PianoMelodies::PlaceKeys() {
    Placing placing;
    if (keysActivated == keysCollected) return placing;
    placing.changed = true;
    if (keysCollected <= 0) {
        keysActivated = keysCollected;
        return placing;
    }
    placing.show = keysCollected;
    keysActivated = keysCollected;
    // The flag makes the start happen once: two keys give show 2 and no start, a third gives show
    // 3 and the start, a fourth gives show 4 without it.
    if (keysCollected >= KeysToPlay && !isPianoActivated) {
        isPianoActivated = true;
        placing.startMelodies = true;
    }
    return placing;
}

bool PianoMelodies::Expected(int& key) const {
    const std::vector<int>& melody = Melody(phase);
    if (level < 0 || level >= static_cast<int>(melody.size())) return false;
    key = melody[static_cast<std::size_t>(level)];
    return true;
}

PianoMelodies::Press PianoMelodies::Compare(int keyNumber) {
    int expected = 0;
    if (!Expected(expected)) return Press::Ignored;
    // Entries count from 0 and key numbers from 1. For the melody {2, 0}, key 3 gives Awaiting,
    // then key 1 completes it; a further press finds no entry and is Ignored.
    if (keyNumber != expected + 1) return Press::Wrong;
    ++level;
    if (level < static_cast<int>(Melody(phase).size())) return Press::Awaiting;
    return phase >= Phases - 1 ? Press::Solved : Press::PhaseDone;
}

void PianoMelodies::NextPhase() {
    if (phase < Phases - 1) ++phase;
}

PianoMelodies::Attempt PianoMelodies::CompareBattle(int keyNumber) {
    int expected = 0;
    if (!Expected(expected)) return Attempt::Ignored;
    if (keyNumber != expected + 1) return Attempt::Failure;
    ++level;
    return level < static_cast<int>(Melody(phase).size()) ? Attempt::Continue : Attempt::Success;
}

void PianoMelodies::DrawPhase(int draw) {
    // A draw outside the range is clamped: -1 becomes phase 0 and 5 becomes phase 2.
    phase = draw < 0 ? 0 : (draw >= Phases ? Phases - 1 : draw);
    level = 0;
}
