/*
 * Maps pointer and focus events to looks that are all drawn by Show, which sets picture and label
 * colour together. Entering or selecting highlights, leaving or deselecting returns to normal, and
 * releasing the pointer shows the pressed look until BackToNormal ends it. A wardrobe button
 * leaves these paths before anything is drawn, except for the start button's highlight in
 * OnActivate.
 */
#include "screens/prompts/ButonsHiligthController.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"

namespace {
void PlayNavigation() {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("UI_NAVIGATION");
}
} // namespace

void ButonsHiligthController::GetImage() {
    Buton = GetObject().GetComponent<engine::ui::Image>();
}

void ButonsHiligthController::SetCurrentSelectedObjectToThis() {
    if (engine::ui::EventSystem* system = engine::ui::EventSystem::Current())
        system->SetSelectedGameObject(&GetObject());
}

void ButonsHiligthController::OnActivate() {
    if (!isClothingButton) {
        ShowNormal();
        return;
    }
    if (isStartButton) {
        Show(HighlitedButon, highlitedTextColor);
        SetCurrentSelectedObjectToThis();
    }
}

void ButonsHiligthController::OnPointerEnter(engine::ui::PointerEventData&) {
    Highlight();
}

void ButonsHiligthController::OnSelect(engine::ui::PointerEventData&) {
    Highlight();
    if (!autoPressOnSelect) return;
    engine::ui::Image* picture = Buton.Get();
    // The button is looked up on the picture's object, which need not be this one; wardrobe
    // buttons are pressed this way too.
    if (engine::ui::Button* button =
            picture ? picture->GetObject().GetComponent<engine::ui::Button>() : nullptr)
        button->Press();
}

void ButonsHiligthController::OnPointerExit(engine::ui::PointerEventData&) {
    if (!isClothingButton) ShowNormal();
}

void ButonsHiligthController::OnDeselect(engine::ui::PointerEventData&) {
    if (!isClothingButton) ShowNormal();
}

void ButonsHiligthController::OnPointerUp(engine::ui::PointerEventData&) {
    if (isClothingButton) return;
    if (!IsActiveAndEnabled()) {
        ShowNormal(); // the press closed its window: shown again, it looks at rest
        return;
    }
    Show(PresedButon, presedTextColor);
    pressed = StartRoutine(BackToNormal());
}

void ButonsHiligthController::Highlight() {
    PlayNavigation();
    if (isClothingButton) return;
    Show(HighlitedButon, highlitedTextColor);
    eventWhenHighlighted.Invoke();
}

void ButonsHiligthController::ShowNormal() {
    // Drops a pending BackToNormal: if the pointer leaves 0.05 s after a release and returns at
    // 0.08 s, the highlight is not painted over at 0.1 s.
    pressed.Stop();
    Show(NormalButon, normalTextColor);
}

void ButonsHiligthController::Show(const std::shared_ptr<engine::Sprite>& picture, engine::Color textColor) {
    if (engine::ui::Image* image = Buton.Get()) image->sprite = picture;
    if (engine::ui::Text* label = butonText.Get()) label->color = textColor;
}

engine::Routine ButonsHiligthController::BackToNormal() {
    // Menus stop game time; the pressed look must still come back.
    co_await engine::WaitForSecondsRealtime{PressedSeconds};
    // Calls Show directly, since ShowNormal would stop the pressed slot, which holds this very
    // routine.
    Show(NormalButon, normalTextColor);
}
