#pragma once
#include "cinematics/kit/ScriptLine.h"
#include "engine/core/Routine.h"

namespace engine {
class PlayableDirector;
}

// The three ways a cutscene speaks. A component keeps one as a member and awaits its lines from
// its own routines; it remembers a box it left open, so that the owner's deactivation (or a
// stopped routine) can close it with Abandon and no box outlives the scene that opened it.
// Name the line before awaiting it: g++ 12 destroys a temporary built inside a co_await
// expression twice.
class CinematicLines {
public:
    static constexpr float AfterConfirmedSeconds = 0.4f;
    static constexpr float TrackPauseSeconds = 1.0f;

    // How a track line waits for the player once its arrow shows.
    enum class TrackEnd {
        AnyPress,      // the first press resumes, even while the text still types
        ConfirmedPress // the box's own two-press wait, then one more frame
    };

    // Opens the box, waits `before`, shows the arrow, waits for the box's two-press rule (a press
    // while typing completes the text, the next ends the wait), closes it, then waits `after`.
    engine::Routine Confirmed(const ScriptLine& line, float before, float after = AfterConfirmedSeconds);
    // Opens the box, waits `before`, shows the arrow, then ends on the first press of any key or
    // button. The box stays open: the next line may open over it; Close or Abandon shut it.
    engine::Routine Polled(const ScriptLine& line, float before);
    // Holds the track (speed 0), opens the box, waits 1 s, shows the arrow, waits for the player as
    // `end` says, then resumes the track (speed 1) and closes the box. A track gone meanwhile is
    // not resumed.
    engine::Routine Track(const ScriptLine& line, engine::PlayableDirector& director, TrackEnd end);

    // Closes the box this owner opened and has not closed.
    void Close();
    // For deactivation: Close, when a line was left open.
    void Abandon();
    bool IsOpen() const { return open; }

private:
    // The routines own their copy of the line: the public calls are plain functions, so a line
    // built in the caller's co_await expression is copied before any suspension.
    engine::Routine ConfirmedRoutine(ScriptLine line, float before, float after);
    engine::Routine PolledRoutine(ScriptLine line, float before);
    engine::Routine TrackRoutine(ScriptLine line, engine::PlayableDirector& director, TrackEnd end);
    // Frame by frame until any key or button goes down in a frame.
    static engine::Routine UntilAnyPress();
    bool Open(const ScriptLine& line);

    bool open = false;
};
