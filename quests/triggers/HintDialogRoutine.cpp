#include "quests/triggers/HintDialogRoutine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"

void HintDialogRoutine::RunDialogs() {
    if (isOnRoutine) return;
    routine = StartRoutine(Dialogs());
}

engine::Routine HintDialogRoutine::Dialogs() {
    isOnRoutine = true;
    hold.HideMenus();
    hold.HoldHero();
    co_await engine::NextFrame{};

    for (const std::string& key : std::vector<std::string>(dialogKeys)) {
        GameController* hub = GameController::Instance();
        if (!hub) break;
        hub->OpenNPCDialog(dialogSpriteRenderer ? dialogSpriteRenderer->sprite : nullptr, SpeakerId, key);
        lineOpen = true;
        co_await engine::WaitForSeconds{LineShownSeconds};
        // A return to the title during a wait takes the hub away.
        if (!(hub = GameController::Instance())) break;
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
        if (!(hub = GameController::Instance())) break;
        hub->CloseNPCDialog();
        lineOpen = false;
        co_await engine::WaitForSeconds{BetweenLinesSeconds};
    }

    Exit();
    co_await engine::NextFrame{};
}

void HintDialogRoutine::Exit() {
    if (lineOpen) {
        lineOpen = false;
        if (GameController* hub = GameController::Instance()) hub->CloseNPCDialog();
    }
    isOnRoutine = false;
    hold.ReleaseAll();
}

void HintDialogRoutine::OnDeactivate() {
    if (!routine.IsRunning()) return;
    routine.Stop();
    Exit();
}
