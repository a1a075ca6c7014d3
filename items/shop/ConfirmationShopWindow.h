#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class ItemData;
class ShopController;
class TweenUtilities;

// Asks once more before a trade: the item, the quantity and the hero's gesture. While it is open the
// close-window input belongs to it, and gives itself back to the shop when it closes.
class ConfirmationShopWindow final : public engine::Component {
public:
    engine::Ref<ShopController> shopController;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> itemQuantityText;
    engine::Ref<engine::ui::Image> zadImageAction;
    engine::Ref<engine::Object> pivot;      // the panel shown and hidden
    engine::Ref<TweenUtilities> pivotTween; // may be none
    engine::Ref<engine::ui::Button> confirmationButton;
    engine::Ref<engine::Object> zadImageWhenBuying;
    engine::Ref<engine::Object> zadImageWhenSelling;
    engine::Ref<engine::Object> selectedObjWhenOpened;
    engine::Ref<engine::Object> selectedObjWhenClosedSelling;
    engine::Ref<engine::Object> selectedObjWhenClosedBuying;
    bool isBuyerOpened = false;
    bool isItOpen = false;

    void OpenWindow(bool isBuyer, const std::shared_ptr<ItemData>& itemToGive, int quantity);
    void CloseWindow();
    // Closes the confirmation and the shop behind it.
    void CloseAllWindows();

protected:
    void OnDeactivate() override;

private:
    void Focus(engine::Object* control);
    engine::Subscription closeInput;
};
