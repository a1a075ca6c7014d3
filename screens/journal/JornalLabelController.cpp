/*
 * Swaps a tab's sprite on pointer events and on ShowSelected, with SelectecLabel deciding whether
 * leaving restores the normal look.
 */
#include "screens/journal/JornalLabelController.h"
#include "engine/ui/Image.h"

void JornalLabelController::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::ui::Image* image = Buton.Get(); image && sprite) image->sprite = sprite;
}

void JornalLabelController::ShowSelected(bool selected) {
    SelectecLabel = selected;
    // Stops a pressed look still running, whose late highlight would otherwise light a tab just
    // deselected.
    pressed.Stop();
    Show(selected ? HighlitedButon : NormalButon);
}

void JornalLabelController::OnPointerEnter(engine::ui::PointerEventData&) {
    Show(HighlitedButon);
}

void JornalLabelController::OnPointerExit(engine::ui::PointerEventData&) {
    if (!SelectecLabel) Show(NormalButon);
}

void JornalLabelController::OnPointerUp(engine::ui::PointerEventData&) {
    // Set before the routine starts, so leaving during the press does not restore the normal
    // sprite.
    SelectecLabel = true;
    pressed.Stop();
    pressed = StartRoutine(PressedThenLit());
}

engine::Routine JornalLabelController::PressedThenLit() {
    Show(PresedButon);
    // The open journal holds game time still.
    co_await engine::WaitForSecondsRealtime{PressedSeconds};
    Show(HighlitedButon);
}
