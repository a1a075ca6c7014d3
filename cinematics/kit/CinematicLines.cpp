/*
 * Speaks cutscene lines through the hub's dialogue box as routines that the owner awaits or
 * starts. They share one open flag: Open sets it and Close clears it, so a line broken off at any
 * wait can still be shut from outside. The hub is looked up anew after waits instead of being
 * kept, since it may disappear in between.
 */
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/video/PlayableDirector.h"
#include "foundation/faces/HubDialogue.h"

bool CinematicLines::Open(const ScriptLine& line) {
    HubDialogue* box = HubDialogue::Current();
    if (!box) return false;
    box->OpenNPCDialog(line.head, line.speakerId, line.key);
    open = true;
    return true;
}

void CinematicLines::Close() {
    // Without this check an owner that opened nothing could close a box that someone else is
    // using.
    if (!open) return;
    open = false;
    if (HubDialogue* box = HubDialogue::Current()) box->CloseNPCDialog();
}

void CinematicLines::Abandon() {
    Close();
}

engine::Routine CinematicLines::UntilAnyPress() {
    // A press in the frame the arrow shows counts: it went down while the player could see it.
    while (!engine::Input::AnyKeyDown())
        co_await engine::NextFrame{};
}

engine::Routine CinematicLines::ConfirmedRoutine(ScriptLine line, float before, float after) {
    if (Open(line)) {
        co_await engine::WaitForSeconds{before};
        // The hub may go with its scene while we wait; each step asks for it again.
        if (HubDialogue* box = HubDialogue::Current()) {
            box->NPCDialogShowNextArrow();
            co_await box->WaitForInputAndCheckDialogue();
        }
        Close();
    }
    // This pause is kept even when no box could be opened, so the caller's timing still includes
    // it.
    if (after > 0.0f) co_await engine::WaitForSeconds{after};
}

engine::Routine CinematicLines::PolledRoutine(ScriptLine line, float before) {
    if (!Open(line)) co_return;
    co_await engine::WaitForSeconds{before};
    if (HubDialogue* box = HubDialogue::Current()) box->NPCDialogShowNextArrow();
    co_await UntilAnyPress();
}

engine::Routine CinematicLines::TrackRoutine(ScriptLine line, engine::PlayableDirector& director,
                                             TrackEnd end) {
    // The plain reference may dangle once the routine has waited, so after the first wait the
    // track is reached only through this Ref, which is empty if the director is gone.
    const engine::Ref<engine::PlayableDirector> track(&director);
    director.SetSpeed(0.0);
    if (Open(line)) {
        co_await engine::WaitForSeconds{TrackPauseSeconds};
        if (HubDialogue* box = HubDialogue::Current()) {
            box->NPCDialogShowNextArrow();
            if (end == TrackEnd::ConfirmedPress) {
                co_await box->WaitForInputAndCheckDialogue();
                co_await engine::NextFrame{};
            } else {
                co_await UntilAnyPress();
            }
        }
    }
    // This stands outside the Open branch so that a track stopped above runs on even when there
    // was no box to speak through.
    if (engine::PlayableDirector* held = track.Get()) held->SetSpeed(1.0);
    Close();
}

engine::Routine CinematicLines::Confirmed(const ScriptLine& line, float before, float after) {
    return ConfirmedRoutine(line, before, after);
}

engine::Routine CinematicLines::Polled(const ScriptLine& line, float before) {
    return PolledRoutine(line, before);
}

engine::Routine CinematicLines::Track(const ScriptLine& line, engine::PlayableDirector& director,
                                      TrackEnd end) {
    return TrackRoutine(line, director, end);
}
