#pragma once
#include <array>
#include <vector>

// The piano's rules, apart from the scene: the keys found and placed on the keyboard, the three
// melodies repeated key by key, and the battle's one attempt at a drawn melody.
class PianoMelodies {
public:
    static constexpr int Phases = 3;
    static constexpr int KeysToPlay = 3; // keys placed before the piano plays

    explicit PianoMelodies(std::array<std::vector<int>, Phases> melodies = {})
        : melodies(std::move(melodies)) {}

    const std::vector<int>& Melody(int which) const;
    // "Primera fase completada" and the others, by phase.
    static const char* PhaseLog(int which);

    int keysCollected = 0;
    int keysActivated = 0;
    bool isPianoActivated = false;
    int level = 0;
    int phase = 0;
    bool alreadyDone = false;

    void PickedKey() { ++keysCollected; }

    // The key pieces to show on the keyboard after the placing wait, and whether the melodies
    // begin now (the third key placed, the first time).
    struct Placing {
        int show = 0;
        bool changed = false;
        bool startMelodies = false;
    };
    Placing PlaceKeys();

    enum class Press { Awaiting, PhaseDone, Solved, Wrong, Ignored };
    // A room press of key number k (from 1) against the current melody's entry at `level`.
    Press Compare(int keyNumber);
    // After a completed phase 0 or 1.
    void NextPhase();

    enum class Attempt { Continue, Success, Failure, Ignored };
    // A battle press against the drawn phase's melody: one wrong key ends the attempt.
    Attempt CompareBattle(int keyNumber);

    // A battle draw in 0..2 becomes the phase played.
    void DrawPhase(int draw);

    // The piano keys to take from the bag as the scene goes: what it holds, read once.
    static int KeysToRemove(int quantityInBag) { return quantityInBag > 0 ? quantityInBag : 0; }

private:
    // Empty when the melody has no entry at `level`.
    bool Expected(int& key) const;

    std::array<std::vector<int>, Phases> melodies;
};
