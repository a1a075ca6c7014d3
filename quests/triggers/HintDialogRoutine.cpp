/*
 * Plays the hint lines as a single routine that hides the menus, holds the hero, then opens, waits
 * on and closes each line in turn. Exit lifts the hold, both at the normal end and when
 * deactivation stops the routine midway.
 */
#include "quests/triggers/HintDialogRoutine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubDialogue.h"

void HintDialogRoutine::RunDialogs() {
    if (isOnRoutine) return;
    routine = StartRoutine(Dialogs());
}

engine::Routine HintDialogRoutine::Dialogs() {
    isOnRoutine = true;
    hold.HideMenus();
    hold.HoldHero();
    co_await engine::NextFrame{};

    // Walks a copy, since dialogKeys is public and could change while the routine waits.
    for (const std::string& key : std::vector<std::string>(dialogKeys)) {
        HubDialogue* hub = HubDialogue::Current();
        if (!hub) break;
        hub->OpenNPCDialog(dialogSpriteRenderer ? dialogSpriteRenderer->sprite : nullptr, SpeakerId, key);
        lineOpen = true;
        co_await engine::WaitForSeconds{LineShownSeconds};
        // A return to the title during a wait takes the hub away.
        if (!(hub = HubDialogue::Current())) break;
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
        if (!(hub = HubDialogue::Current())) break;
        hub->CloseNPCDialog();
        lineOpen = false;
        co_await engine::WaitForSeconds{BetweenLinesSeconds};
    }

    Exit();
    co_await engine::NextFrame{};
}

void HintDialogRoutine::Exit() {
    // Still set only when the routine left between opening a line and closing it.
    if (lineOpen) {
        lineOpen = false;
        if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    }
    isOnRoutine = false;
    hold.ReleaseAll();
}

void HintDialogRoutine::OnDeactivate() {
    // After a normal end Exit has already run.
    if (!routine.IsRunning()) return;
    routine.Stop();
    Exit();
}
