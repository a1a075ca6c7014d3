/*
 * Shows a pending trade for confirmation and runs it when the button is clicked. OpenWindow fills
 * the panel, binds the button to the shop's sale or purchase and takes the close input;
 * CloseWindow undoes this and gives the input back. The shop's trade methods call CloseWindow
 * during that same click, so isItOpen lets a repeated close return at once.
 */
#include "items/shop/ConfirmationShopWindow.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowLinks.h"
#include "items/catalogue/ItemData.h"
#include "items/shop/ShopController.h"
#include <string>

void ConfirmationShopWindow::OpenWindow(bool isBuyer, const std::shared_ptr<ItemData>& itemToGive,
                                        int quantity) {
    // isBuyer is the shop's side of the trade: true means the hero sells, so the selling picture
    // shows and the button calls SellItem.
    if (engine::Object* selling = zadImageWhenSelling.Get()) selling->SetActive(isBuyer);
    if (engine::Object* buying = zadImageWhenBuying.Get()) buying->SetActive(!isBuyer);
    if (engine::ui::Image* image = itemImage.Get()) image->sprite = itemToGive ? itemToGive->sprite : nullptr;
    if (engine::ui::Text* text = itemQuantityText.Get()) text->text = "x" + std::to_string(quantity);
    isBuyerOpened = isBuyer;
    if (engine::ui::Button* confirm = confirmationButton.Get()) {
        // Without this, a listener left from an earlier opening would run a second trade on one
        // click.
        confirm->onClick.Clear();
        const engine::Ref<ShopController> shop = shopController;
        confirm->onClick.AddListener([shop, isBuyer] {
            if (ShopController* open = shop.Get()) {
                if (isBuyer)
                    open->SellItem();
                else
                    open->BuyItems();
            }
        });
    }
    closeInput = WindowLinks::Current().SubscribeCloseWindow([this] { CloseWindow(); });
    if (engine::Object* panel = pivot.Get()) panel->SetActive(true);
    if (TweenUtilities* tween = pivotTween.Get()) tween->TweenAll();
    isItOpen = true;
    Focus(selectedObjWhenOpened.Get());
}

void ConfirmationShopWindow::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    if (engine::ui::Button* confirm = confirmationButton.Get()) confirm->onClick.Clear();
    if (TweenUtilities* tween = pivotTween.Get()) tween->TweenAllReverse();
    if (engine::Object* panel = pivot.Get()) panel->SetActive(false);
    closeInput.Release();
    // Follows the release so that one close press has one listener. A shop already closing has
    // cleared its own flag and does not subscribe again.
    if (ShopController* shop = shopController.Get()) shop->ListenToCloseInput();
    Focus(isBuyerOpened ? selectedObjWhenClosedSelling.Get() : selectedObjWhenClosedBuying.Get());
}

void ConfirmationShopWindow::CloseAllWindows() {
    CloseWindow();
    if (ShopController* shop = shopController.Get()) shop->CloseWindow();
}

void ConfirmationShopWindow::OnDeactivate() {
    isItOpen = false;
    closeInput.Release();
}

// An inactive control leaves the selection as it was.
void ConfirmationShopWindow::Focus(engine::Object* control) {
    if (!control || !control->ActiveInHierarchy()) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
        events->SetSelectedGameObject(control);
}
