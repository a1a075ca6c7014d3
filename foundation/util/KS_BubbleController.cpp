/*
 * Runs every show as its own routine and looks the bubble up again after the wait, because it may
 * be destroyed meanwhile.
 */
#include "foundation/util/KS_BubbleController.h"
#include "engine/core/Object.h"

void KS_BubbleController::ShowBubble() {
    StartRoutine(ShowAndHide());
}

engine::Routine KS_BubbleController::ShowAndHide() {
    if (engine::Object* b = buble.Get()) b->SetActive(true);
    co_await engine::WaitForSeconds{ShowSeconds};
    if (engine::Object* b = buble.Get()) b->SetActive(false);
}
