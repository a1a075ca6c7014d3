/*
 * Adds up frame time while pointerDown is set. A press or a submit sets that flag; Reset clears it
 * together with the timer and the fill, and is reached by release, by completion or by every
 * second ButtonDown call.
 */
#include "foundation/util/LongClickButton.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void LongClickButton::Reset() {
    pointerDown = false;
    pointerDownTimer = 0.0f;
    if (engine::ui::Image* fill = fillImage.Get()) fill->SetFillAmount(0.0f);
}

void LongClickButton::ButtonDown() {
    if (!isClicked) {
        isClicked = true;
        return;
    }
    isClicked = false;
    Reset();
}

void LongClickButton::OnPointerDown(engine::ui::PointerEventData&) {
    pointerDown = true;
}

void LongClickButton::OnPointerUp(engine::ui::PointerEventData&) {
    Reset();
}

void LongClickButton::OnSubmit(engine::ui::PointerEventData&) {
    pointerDown = true;
}

void LongClickButton::OnFrame() {
    if (!pointerDown) return;
    pointerDownTimer += engine::Time::DeltaTime();
    if (pointerDownTimer >= requaredHoldTime) {
        // Fired before Reset, so listeners still see the finished hold's timer and pointerDown.
        onLongClick.Invoke();
        isClicked = false;
        Reset();
    }
    // After a completed hold the timer is already 0, so this draws an empty fill rather than a
    // full one.
    ShowFill();
}

void LongClickButton::ShowFill() {
    engine::ui::Image* fill = fillImage.Get();
    if (!fill) return;
    // A hold time of 0 or less completes on its first frame; it must not divide by zero.
    fill->SetFillAmount(requaredHoldTime > 0.0f ? pointerDownTimer / requaredHoldTime : 0.0f);
}
