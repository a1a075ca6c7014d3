/*
 * Gives a recipe button its two looks and passes its choice to the craft window. Creation makes
 * sure a focus component sits on the same object and points back here, so a click and a focus both
 * end in SetToolToCraft.
 */
#include "items/crafting/CraftableButtonController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "items/crafting/CraftWindowController.h"
#include "items/crafting/CraftableButtonPressOnSelected.h"

void CraftableButtonController::OnCreate() {
    CraftableButtonPressOnSelected* focus = GetComponent<CraftableButtonPressOnSelected>();
    if (!focus) focus = &GetObject().AddComponent<CraftableButtonPressOnSelected>();
    focus->controller = engine::Ref<CraftableButtonController>(this);
}

void CraftableButtonController::OnStart() {
    engine::ui::Image* picture = itemImage.Get();
    const engine::Sprite* sprite = picture ? picture->sprite.get() : nullptr;
    if (!sprite || sprite->rect.width <= 0.0f) return;
    const float ratio = sprite->rect.height / sprite->rect.width;
    if (ratio > FlatPictureRatio) return;
    // Flat pictures shrink evenly on all axes: 100 wide by 60 high gives ratio 0.6 and scale 0.5.
    // A ratio above the limit returned earlier and keeps its scale.
    const float scale = ratio - 0.1f;
    picture->GetObject().transform.SetLocalScale({scale, scale, scale});
}

void CraftableButtonController::SelectTool() {
    if (engine::ui::Image* background = backgroundImage.Get()) background->sprite = backgroundWhenSelected;
    GetObject().transform.SetLocalScale({SelectedScale, SelectedScale, 1.0f});
}

void CraftableButtonController::GoBackgroundNormal() {
    if (engine::ui::Image* background = backgroundImage.Get()) background->sprite = normalBackground;
    // Width returns to newXScale rather than 1, so a button with its own resting width keeps it.
    GetObject().transform.SetLocalScale({newXScale, 1.0f, 1.0f});
}

void CraftableButtonController::SetToolToCraft() {
    if (CraftWindowController* window = manager.Get()) window->SetItem(index);
}
