#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class FurtnitureWindow;

// One cell of an item strip: the item's picture and count. In the furniture window a press hands
// the item to the room grid; the give-item and chest windows fill the same cells without one.
class ChestItemHomeDecoration final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> txtCounter;
    engine::Ref<engine::Object> selectionImage;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<FurtnitureWindow> furniture;
    int InternalIndex = 0;
    int Quantity = 0;

    void SetChestItem(std::shared_ptr<engine::Sprite> imageItem, int quantity, FurtnitureWindow* f);
    void OnClick();
    void Select();
    void Deselect();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    engine::Routine ToggleGridNextFrame();
    void Listen();
    engine::Subscription click;
    engine::RoutineSlot toggling;
};
