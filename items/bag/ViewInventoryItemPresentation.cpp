/*
 * Runs the card through pop, hold and shrink. Present fills the card and starts PlayCard, which
 * waits out the first two phases and calls PresentationFinished; the end of the shrink tween then
 * leads to OnTweenFinished, which puts the card away and shows the target slot. showingItem covers
 * the pop and the hold, shrinking covers the exit. Waits and tweens run on real time.
 */
#include "items/bag/ViewInventoryItemPresentation.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HubStory.h"
#include "foundation/localization/LanguageDatabase.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/catalogue/ItemData.h"
#include <string>

namespace {

// A count of 0 or 1 gives an empty text, 2 gives "2".
std::string QuantityText(int quantity) {
    return quantity >= 2 ? std::to_string(quantity) : std::string();
}

} // namespace

// A show may have begun before the start; the card is then left on, and otherwise it is hidden
// until needed.
void ViewInventoryItemPresentation::OnStart() {
    TakeInitialLayout();
    if (!showingItem && !shrinking)
        if (engine::ui::RectTransform* card = itemPresentation.Get()) card->GetObject().SetActive(false);
}

void ViewInventoryItemPresentation::OnDestroy() {
    // A card torn down mid-show must not leave the bag refusing every use.
    if (showingItem) SetShowing(false);
}

// The layout is read once, before Present first sets the size to zero; a later reading could catch
// the card in mid-tween. Without a card the flag stays off, so the next call tries again.
void ViewInventoryItemPresentation::TakeInitialLayout() {
    if (layoutTaken) return;
    const engine::ui::RectTransform* card = itemPresentation.Get();
    if (!card) return;
    initialSize = card->sizeDelta;
    initialPosition = card->anchoredPosition;
    layoutTaken = true;
}

// Sets the card's flag and the hub's together; ShowNewItem clears the hub's alone afterwards.
void ViewInventoryItemPresentation::SetShowing(bool shown) {
    showingItem = shown;
    if (HubStory* hub = HubStory::Current()) hub->SetShowingItem(shown);
}

void ViewInventoryItemPresentation::ShowTexts(bool shown) {
    for (const engine::Ref<engine::ui::Text>& text : {qntTxt, nameTxt, titleTxt})
        if (engine::ui::Text* label = text.Get()) label->GetObject().SetActive(shown);
}

void ViewInventoryItemPresentation::Present(const ItemData& item, int quantity) {
    TakeInitialLayout();
    if (engine::ui::Image* picture = icon.Get()) {
        picture->sprite = item.sprite;
        picture->color = engine::Color::White();
    }
    if (engine::ui::Text* count = qntTxt.Get()) count->text = QuantityText(quantity);
    if (engine::ui::Text* name = nameTxt.Get()) {
        std::string shown;
        if (!nameKeyPrefix.empty())
            if (LanguageDatabase* language = LanguageDatabase::Instance())
                shown = language->getUIText(nameKeyPrefix + std::to_string(item.id));
        // An empty text covers every failure: no prefix, no language database, or no text for the
        // key.
        name->text = shown.empty() ? item.name : shown;
    }
    engine::ui::RectTransform* card = itemPresentation.Get();
    if (!card) return;
    // A card still shrinking from the last item starts over from its full layout.
    engine::Tweens::Kill(card);
    shrinking = false;
    // Follows the kill above, since a running tween would overwrite these values. Size zero is
    // where the pop starts from.
    card->anchoredPosition = initialPosition;
    card->sizeDelta = {};
    ShowTexts(false);
    card->GetObject().SetActive(true);
    cardRoutine = StartRoutine(PlayCard());
}

engine::Routine ViewInventoryItemPresentation::PlayCard() {
    // On real time: the card also plays over the stopped clock of an open window.
    if (engine::ui::RectTransform* card = itemPresentation.Get())
        engine::Tweens::SizeDelta(*card, initialSize, PopSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    // Waits for the time, not for the tween, so both use PopSeconds. The shrink begins 0.3 + 1.6 =
    // 1.9 seconds after the start.
    co_await engine::WaitForSecondsRealtime{PopSeconds};
    ShowTexts(true);
    co_await engine::WaitForSecondsRealtime{HoldSeconds};
    // Must stay last, because PresentationFinished stops this very routine.
    PresentationFinished();
}

void ViewInventoryItemPresentation::ShowNewItem(const std::shared_ptr<InventoryItem>& entry,
                                                ViewInventoryItem* slot, bool hideTarget) {
    // Leaves before anything is touched, so the running card goes on and the second item's slot is
    // not hidden.
    if (showingItem) return;
    const ItemData* item = entry ? entry->Item() : nullptr;
    if (!item) return;
    SetShowing(true);
    Present(*item, entry->Quantity());
    target = engine::Ref<ViewInventoryItem>(slot);
    // Shown first in any case, so that without hideTarget the slot is sure to be visible; the last
    // line hides it again when asked.
    if (slot) slot->Show();
    // Only the card's own flag stays: the hero may use what he carries while the card plays.
    if (HubStory* hub = HubStory::Current()) hub->SetShowingItem(false);
    if (slot && hideTarget) slot->Hide();
}

void ViewInventoryItemPresentation::ShowNewItemItemsDSata(const ItemData& item) {
    ShowNewItemItemsDSata(item, 1);
}

// Unlike ShowNewItem it does not yield to a card already up but starts over with this item. The
// hub's flag stays set until the hold ends, and with no target the card shrinks where it stands.
void ViewInventoryItemPresentation::ShowNewItemItemsDSata(const ItemData& item, int quantity) {
    SetShowing(true);
    Present(item, quantity);
    target.Reset();
}

// Ends a show at once, without the shrink. Routine and tweens are stopped, so the closing steps
// are done here directly: layout restored, card off, slot shown.
void ViewInventoryItemPresentation::DontShowItem(const ItemData& item) {
    SetShowing(false);
    cardRoutine.Stop();
    if (engine::ui::Image* picture = icon.Get()) picture->sprite = item.sprite;
    if (engine::ui::Text* count = qntTxt.Get()) count->text.clear();
    if (engine::ui::RectTransform* card = itemPresentation.Get()) {
        engine::Tweens::Kill(card);
        card->sizeDelta = initialSize;
        card->anchoredPosition = initialPosition;
        card->GetObject().SetActive(false);
    }
    shrinking = false;
    if (ViewInventoryItem* slot = target.Get()) slot->Show();
    target.Reset();
}

void ViewInventoryItemPresentation::PresentationFinished() {
    // The call can also come from outside during the hold; a routine left running would then
    // finish the card a second time.
    cardRoutine.Stop();
    SetShowing(false);
    engine::ui::RectTransform* card = itemPresentation.Get();
    if (!card) {
        // With no card there is nothing to animate, but a waiting slot still has to be shown.
        OnTweenFinished();
        return;
    }
    engine::Tweens::Kill(card);
    ShowTexts(false);
    shrinking = true;
    const bool toSlot = target.Get() != nullptr;
    // The move and the shrink share this duration, so the card arrives just as it vanishes: 0.5
    // seconds with a slot, 0.4 without.
    const float seconds = toSlot ? MoveSeconds : ShrinkSeconds;
    if (toSlot)
        engine::Tweens::AnchorPos(*card, {}, seconds).SetEase(engine::Ease::InOutSine).SetUpdate(true);
    // The tween may outlive this component, so the callback holds a handle that can be checked and
    // not a bare pointer.
    const engine::Ref<ViewInventoryItemPresentation> self(this);
    engine::Tweens::SizeDelta(*card, {}, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true)
        .OnComplete([self] {
            if (ViewInventoryItemPresentation* presentation = self.Get()) presentation->OnTweenFinished();
        });
}

void ViewInventoryItemPresentation::OnTweenFinished() {
    shrinking = false;
    if (engine::ui::RectTransform* card = itemPresentation.Get()) {
        // Switched off before the full size returns, so the restored card is not seen.
        card->GetObject().SetActive(false);
        card->sizeDelta = initialSize;
        card->anchoredPosition = initialPosition;
    }
    if (ViewInventoryItem* slot = target.Get()) slot->Show();
}
