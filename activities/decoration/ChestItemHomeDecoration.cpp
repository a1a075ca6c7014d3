/*
 * Fills one strip cell with a picture and a count, and reports presses and selection to the
 * furniture window. Listen connects the button, and SetChestItem supplies the contents and the
 * window that OnClick and OnFrame talk to. A press marks the cell at once but toggles the room
 * grid a frame later.
 */
#include "activities/decoration/ChestItemHomeDecoration.h"
#include "activities/decoration/FurtnitureWindow.h"
#include "activities/decoration/GridNavigator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <string>

void ChestItemHomeDecoration::OnCreate() {
    Listen();
}

void ChestItemHomeDecoration::OnStart() {
    // Content may hand the button over after the cell was made.
    Listen();
}

void ChestItemHomeDecoration::Listen() {
    // OnCreate and OnStart both come here, so this check keeps a press from being handled twice.
    if (click.IsConnected()) return;
    engine::ui::Button* press = button.Get();
    if (!press) press = GetObject().GetComponent<engine::ui::Button>();
    if (!press) return;
    // Kept in the field because the furniture window looks there first when it adds its own press
    // handler.
    button = engine::Ref<engine::ui::Button>(press);
    click = press->onClick.Subscribe([this] { OnClick(); });
}

void ChestItemHomeDecoration::OnActivate() {
    engine::ui::Image* image = itemImage.Get();
    if (!image || !image->sprite) return;
    const engine::Vector2 size = image->sprite->Size();
    // Pictures wider than tall are shrunk: 120 by 80 gets scale 0.6, while 80 by 80 is left alone.
    if (size.x > size.y) image->GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
}

void ChestItemHomeDecoration::SetChestItem(std::shared_ptr<engine::Sprite> imageItem, int quantity,
                                           FurtnitureWindow* f) {
    furniture = engine::Ref<FurtnitureWindow>(f);
    if (engine::ui::Image* image = itemImage.Get()) image->sprite = std::move(imageItem);
    engine::ui::Text* counter = txtCounter.Get();
    if (!counter) return;
    // A single item shows no number; the counter appears from 2 upwards.
    counter->GetObject().SetActive(quantity >= 2);
    if (quantity >= 2) counter->text = std::to_string(quantity);
}

void ChestItemHomeDecoration::OnClick() {
    FurtnitureWindow* window = furniture.Get();
    if (!window) return;
    window->SetSelectedPlayerObj(GetTransform().SiblingIndex());
    toggling = StartRoutine(ToggleGridNextFrame());
}

engine::Routine ChestItemHomeDecoration::ToggleGridNextFrame() {
    // The window listens to the same button to record the chosen item. Waiting a frame lets that
    // handler run first, whichever of the two was connected earlier.
    co_await engine::NextFrame{};
    if (FurtnitureWindow* window = furniture.Get())
        if (GridNavigator* grid = window->grid.Get()) grid->ToggleGrid();
}

void ChestItemHomeDecoration::OnFrame() {
    FurtnitureWindow* window = furniture.Get();
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    // Follows selection made without a press. It repeats each frame while the cell is selected,
    // which is harmless because the window ignores an unchanged index.
    if (window && events && events->CurrentSelectedGameObject() == &GetObject())
        window->SetSelectedPlayerObj(GetTransform().SiblingIndex());
}

void ChestItemHomeDecoration::Select() {
    if (engine::Object* mark = selectionImage.Get()) mark->SetActive(true);
}

void ChestItemHomeDecoration::Deselect() {
    if (engine::Object* mark = selectionImage.Get()) mark->SetActive(false);
}
