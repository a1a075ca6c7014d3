/*
 * On start, moves this object under the button and zeroes its anchored position; later clicks are
 * passed on to the button's onClick event.
 */
#include "player/touch/ButtonPressAreaHelper.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void ButtonPressAreaHelper::OnStart() {
    engine::ui::Button* target = button.Get();
    if (!target) return;
    // Parenting comes before centring, as the anchored position is relative to the parent.
    GetTransform().SetParent(&target->GetTransform(), false);
    if (!layoutRect) layoutRect = GetComponent<engine::ui::RectTransform>();
    if (engine::ui::RectTransform* rect = layoutRect.Get()) rect->anchoredPosition = {0.0f, 0.0f};
}

void ButtonPressAreaHelper::OnPointerClick(engine::ui::PointerEventData&) {
    if (engine::ui::Button* target = button.Get()) target->onClick.Invoke();
}
