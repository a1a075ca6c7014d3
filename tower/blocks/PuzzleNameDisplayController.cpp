/*
 * Picks a room's name key, pushes it into the banner's texts and runs a timed fade on the canvas
 * group. The index and the key are kept as fields, so the last name stays in use when the list has
 * none for a room. Stopping ends the routine and puts the banner into its hidden state by hand.
 */
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/localization/TextTranslate.h"
#include "tower/blocks/PuzzleNamesScriptable.h"

void PuzzleNameDisplayController::ShowName() {
    int index = hardCodeIndex;
    // An index set beforehand wins over the hub's room, and -1 stands for none set.
    if (index == NoHardCodeIndex) {
        HubWorld* hub = HubWorld::Current();
        index = hub ? hub->GetRoomSaveIndex() : HubWorld::DefaultRoomSaveIndex;
    }
    currentPuzzleIndex = index;
    if (!puzzleNames || puzzleNames->puzzleNames.empty()) return;
    currentPuzzleName = puzzleNames->NameFor(index, currentPuzzleName);
    for (const engine::Ref<TextTranslate>& text : textToChange)
        if (TextTranslate* translate = text.Get()) {
            translate->ChangeKeyAt0(currentPuzzleName);
            translate->TranslateTexts();
        }
    // The texts are already changed here, so an inactive object loses only the fade.
    if (GetObject().ActiveInHierarchy()) StartRoutine(ShowNameRoutine());
    hardCodeIndex = NoHardCodeIndex;
}

void PuzzleNameDisplayController::StopName() {
    // The routines end first, or a running fade would write its alpha over the zero set next.
    StopAllRoutines();
    SetAlpha(0.0f);
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    ShowBanner(false);
}

// With displayTime 1 each fade takes 0.25 s and the hold 0.5 s, so with the lead-in the banner is
// up for about 1.5 s.
engine::Routine PuzzleNameDisplayController::ShowNameRoutine() {
    const float fade = displayTime * FadeShare;
    ShowBanner(true);
    co_await engine::WaitForSeconds{LeadIn};
    for (float elapsed = 0.0f; elapsed < fade; elapsed += co_await engine::NextFrame{})
        SetAlpha(engine::Mathf::Clamp01(elapsed / fade));
    // The loop stops before it writes a full 1, so the end value is set outright.
    SetAlpha(1.0f);
    co_await engine::WaitForSeconds{fade * 2.0f};
    for (float elapsed = 0.0f; elapsed < fade; elapsed += co_await engine::NextFrame{})
        SetAlpha(1.0f - engine::Mathf::Clamp01(elapsed / fade));
    SetAlpha(0.0f);
    ShowBanner(false);
}

void PuzzleNameDisplayController::SetAlpha(float alpha) const {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void PuzzleNameDisplayController::ShowBanner(bool shown) const {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->GetObject().SetActive(shown);
}
