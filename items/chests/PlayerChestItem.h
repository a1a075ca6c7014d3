#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class ChestInventoryController;

// One cell of the house chest window, on the bag side or the chest side: pressing it offers its
// stack for the other side.
class PlayerChestItem final : public engine::Component {
public:
    bool isPlayerItem = false;
    int InternalIndex = 0; // the bag entry on the bag side, the chest record on the chest side
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> txtItemCount;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<ChestInventoryController> chest;
    engine::Ref<engine::Object> keyItemIcon;

    void OpenTransferIcon();
    void OpenTransferIconChest();
    void ShowKeyItemIcon();
    // The count text holds the quantity and shows only for more than one.
    void ShowCount(int quantity);
};
