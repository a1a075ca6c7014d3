#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include <memory>
#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
class InventoryItem;
class ItemData;
class ViewInventoryItem;

// The card that presents an item new to the bag: its icon, name and count pop up in the middle of
// the screen, stay a moment, then shrink away into the bag slot that received the item.
class ViewInventoryItemPresentation final : public engine::Component {
public:
    static constexpr float PopSeconds = 0.3f;
    static constexpr float HoldSeconds = 1.6f; // from the end of the pop to the shrink
    static constexpr float MoveSeconds = 0.5f; // the shrink towards a slot
    static constexpr float ShrinkSeconds = 0.4f;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> qntTxt;
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Text> titleTxt; // texts keep their size: they leave before the card shrinks
    // The language key of an item's name is this followed by its id; with none, or a key the
    // language lacks, the card shows the item's own name.
    std::string nameKeyPrefix;
    engine::Ref<engine::ui::RectTransform> itemPresentation; // the card
    engine::Ref<ViewInventoryItem> target;                   // the slot the item went to, or none
    engine::Vector2 initialSize;
    engine::Vector2 initialPosition;
    bool showingItem = false; // mirrored on the hub; using items is refused while it is set

    bool IsShrinking() const { return shrinking; }

    // Ignored while a card is showing. The target slot is shown again when the card has shrunk into
    // it; with hideTarget it stays hidden until then.
    void ShowNewItem(const std::shared_ptr<InventoryItem>& entry, ViewInventoryItem* slot, bool hideTarget);
    void ShowNewItemItemsDSata(const ItemData& item);
    void ShowNewItemItemsDSata(const ItemData& item, int quantity);
    void DontShowItem(const ItemData& item);
    // The end of the card's show: it shrinks away, into the target when there is one.
    void PresentationFinished();
    void OnTweenFinished();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetShowing(bool shown);
    void ShowTexts(bool shown);
    void Present(const ItemData& item, int quantity);
    void TakeInitialLayout();
    engine::Routine PlayCard();

    engine::RoutineSlot cardRoutine;
    bool layoutTaken = false;
    bool shrinking = false;
};
