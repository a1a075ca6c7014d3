/*
 * Holds the rules of the beams and doors without touching the scene. Enter and Exit keep a count
 * for each colour, Now reduces the counts to yes or no, and Satisfied and OrbColour judge that
 * snapshot. SueParts turns repeated reports into single changes: a door moves only when its
 * statue's state differs from the door's, and completion is granted once.
 */
#include "puzzles/rooms/sue/SueBeams.h"

bool SueBeams::Satisfied(LightsToActivate wish, Touching t) {
    switch (wish) {
    case LightsToActivate::OnlyBlue:
        // The first four wishes look only at red, blue and yellow; the two wishes ending in 2 look
        // only at red2 and blue2.
        return t.blue && !t.red && !t.yellow;
    case LightsToActivate::OnlyRed:
        return t.red && !t.blue && !t.yellow;
    case LightsToActivate::RedAndBlue:
        return t.red && t.blue && !t.yellow;
    case LightsToActivate::RedAndYellow:
        return t.red && t.yellow && !t.blue;
    case LightsToActivate::OnlyBlue2:
        return t.blue2 && !t.red2;
    case LightsToActivate::OnlyRed2:
        return t.red2 && !t.blue2;
    }
    return false;
}

SueBeams::Rgba SueBeams::OrbColour(Touching t) {
    constexpr Rgba purple{1.0f, 0.0f, 1.0f, 1.0f};
    constexpr Rgba orange{1.0f, 0.6f, 0.0f, 1.0f};
    constexpr Rgba red{1.0f, 0.0f, 0.0f, 1.0f};
    if (t.red) {
        // Blue is tested before yellow, so red, blue and yellow together show purple, while red
        // and yellow alone show orange.
        if (t.blue || (t.red2 && t.blue2)) return purple;
        return t.yellow ? orange : red;
    }
    if (t.red2) {
        if (t.blue || t.blue2) return purple;
        return t.yellow ? orange : red;
    }
    if (t.blue || t.blue2) return {0.0f, 0.0f, 1.0f, 1.0f};
    if (t.yellow) return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void SueBeams::Enter(ColorLight colour) {
    ++counts[static_cast<std::size_t>(colour)];
}

void SueBeams::Exit(ColorLight colour) {
    int& count = counts[static_cast<std::size_t>(colour)];
    // Stops at zero. At -1 the next Enter would only bring the count back to 0, and a beam that
    // really touches would not be seen.
    if (count > 0) --count;
}

int SueBeams::Count(ColorLight colour) const {
    return counts[static_cast<std::size_t>(colour)];
}

SueBeams::Touching SueBeams::Now() const {
    Touching t;
    t.red = Count(ColorLight::Red) > 0;
    t.blue = Count(ColorLight::Blue) > 0;
    t.yellow = Count(ColorLight::Yellow) > 0;
    t.red2 = Count(ColorLight::Red2) > 0;
    t.blue2 = Count(ColorLight::Blue2) > 0;
    return t;
}

// The caller keeps doorOpen between calls, and it changes together with the answer. Reports of
// true, true, false on a closed door give Open, None, Close.
SueParts::DoorChange SueParts::Follow(bool statueActive, bool& doorOpen) {
    if (statueActive && !doorOpen) {
        doorOpen = true;
        return DoorChange::Open;
    }
    if (!statueActive && doorOpen) {
        doorOpen = false;
        return DoorChange::Close;
    }
    return DoorChange::None;
}

bool SueParts::TakeCompletion(bool allActive) {
    // A failed check does not use up the completion; only the first success does.
    if (!allActive || alreadyCompleted) return false;
    alreadyCompleted = true;
    return true;
}
