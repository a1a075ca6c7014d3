/*
 * Builds the bag's window, the pieces around it and the objects items are picked up from or thrown
 * into. RegisterBagTemplates makes slots, balloon cells and ground pickups available by name;
 * AddBagWindow calls it first, because the key item slots are instantiated while the window is
 * being built. AddBagWindow then fills the references of one InventoryWindowController, which the
 * grid, the HUD pieces and the buttons share, and enters the window in the hub and the stack.
 * Pickups spawned by template and those placed by AddWorldPickup both go through BuildPickup, so
 * they look and react alike.
 */
#include "content/scenes/boot/ScenesBag.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/CheckViewInventory.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventory.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/bag/ViewInventoryItemPresentation.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "items/catalogue/ItemInfoUI.h"
#include "items/pickups/DropedItemsController.h"
#include "items/pickups/ItemCollectedOnSceneSave.h"
#include "items/pickups/ItemSource.h"
#include "items/pickups/TrashController.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

const engine::Color Shade{0.04f, 0.03f, 0.06f, 0.55f};
const engine::Color FrameWood{0.36f, 0.23f, 0.14f, 1.0f};
const engine::Color Parchment{0.93f, 0.86f, 0.7f, 1.0f};
const engine::Color SlotFace{0.98f, 0.95f, 0.86f, 1.0f};
const engine::Color SlotEdge{0.55f, 0.38f, 0.22f, 1.0f};
const engine::Color Ink{0.2f, 0.13f, 0.08f, 1.0f};
const engine::Color CountBack{0.25f, 0.16f, 0.1f, 0.9f};
const engine::Color Cream{0.98f, 0.94f, 0.82f, 1.0f};

constexpr float SlotSide = 118.0f;
constexpr float SlotGap = 14.0f;
constexpr int Columns = 5;
constexpr float PickupScale = 0.75f;

// An Image without a sprite, drawn as a plain rectangle of the colour. It takes no raycasts, so
// decoration laid over a button does not swallow its clicks.
engine::ui::Image& AddFlat(engine::Object& object, engine::Color color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A wooden edge round a parchment face; the face is returned to hold the contents.
engine::Object& AddBoard(engine::Object& parent, const std::string& name, engine::Vector2 size,
                         engine::Vector2 at, engine::Color edge, engine::Color face, float border) {
    engine::Object& frame = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    AddFlat(frame, edge);
    // The border comes off both sides: the bag's frame of 1180 by 680 with a border of 14 leaves a
    // face of 1152 by 652. The contents' anchors and offsets count from this face, not from the
    // frame.
    engine::Object& inner =
        AddRect(frame, name + "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {size.x - 2 * border, size.y - 2 * border});
    AddFlat(inner, face);
    return inner;
}

// The bag writes in its own darker ink.
engine::ui::Text& AddLabel(engine::Object& parent, const std::string& name, const std::string& text,
                           float size, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                           TextAlignment alignment = TextAlignment::Center, engine::Color color = Ink) {
    return AddTextBox(parent, name, text, size, anchorMin, anchorMax, alignment, color);
}

engine::ui::Image& AddIcon(engine::Object& parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 at = {}) {
    engine::Object& object = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    engine::ui::Image& icon = object.AddComponent<engine::ui::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Clear, because an Image without a sprite would show as a solid block. Code that sets the
    // sprite has to set a visible colour too, as the purse's coin does.
    icon.color = engine::Color::Clear();
    return icon;
}

// The template behind the grid's stacks and the key item slots. Later children are drawn over
// earlier ones, so the opaque face has to come before the icon, the count and the star.
void BuildSlot(engine::Object& root) {
    root.AddComponent<engine::ui::RectTransform>().sizeDelta = {SlotSide, SlotSide};
    // The edge keeps its raycasts, unlike the pieces made by AddFlat, because it is what the
    // pointer hits for the button on this root.
    engine::ui::Image& edge = root.AddComponent<engine::ui::Image>();
    edge.color = SlotEdge;
    ViewInventoryItem& slot = root.AddComponent<ViewInventoryItem>();
    root.AddComponent<CheckViewInventory>();
    engine::Object& face = AddRect(root, "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {SlotSide - 10, SlotSide - 10});
    slot.background = engine::Ref<engine::ui::Image>(&AddFlat(face, SlotFace));
    engine::ui::Button& press = root.AddComponent<engine::ui::Button>();
    press.targetGraphic = engine::Ref<engine::ui::Graphic>(&edge);
    slot.itemIcon = engine::Ref<engine::ui::Image>(&AddIcon(root, "Icon", {88.0f, 88.0f}));

    // Anchored to the lower right corner, with its centre at -28, 20 and a size of 52 by 36, the
    // plate stays 2 units inside both edges.
    engine::Object& back =
        AddRect(root, "CountBack", {1.0f, 0.0f}, {1.0f, 0.0f}, {52.0f, 36.0f}, {-28.0f, 20.0f});
    AddFlat(back, CountBack);
    slot.backgroundText = engine::Ref<engine::Object>(&back);
    slot.txtItemCount = engine::Ref<engine::ui::Text>(
        &AddLabel(back, "Count", "", 28.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Center, Cream));
    // The count's plate, the star and the option menu all start hidden, so a slot that has not
    // been given an item shows its bare face. The Refs kept in the slot are the way to switch them
    // on.
    back.SetActive(false);

    engine::Object& star =
        AddRect(root, "KeyStar", {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, 30.0f}, {18.0f, -18.0f});
    AddFlat(star, engine::Color{0.95f, 0.75f, 0.2f, 1.0f});
    star.SetActive(false);
    slot.startIcon = engine::Ref<engine::Object>(&star);

    // The option menu hangs below the slot; its one choice leaves the stack on the ground.
    engine::Object& options =
        AddRect(root, "Options", {0.5f, 0.0f}, {0.5f, 0.0f}, {150.0f, 64.0f}, {0.0f, -30.0f});
    AddFlat(options, FrameWood);
    engine::ui::Button& drop = AddButton(options, "DropButton", "Drop", 0.5f, 0.5f, 136.0f, 52.0f);
    slot.uiOptions = engine::Ref<engine::Object>(&options);
    slot.startElementUiOptions = engine::Ref<engine::Object>(&drop.GetObject());
    options.SetActive(false);

    // Both handlers reach the slot through a Ref, so a click that comes after the component is
    // gone does nothing.
    const engine::Ref<ViewInventoryItem> shown(&slot);
    press.onClick.AddListener([shown] {
        if (ViewInventoryItem* target = shown.Get()) target->OnButtonPressed();
    });
    drop.onClick.AddListener([shown] {
        if (ViewInventoryItem* target = shown.Get()) target->DropItem();
    });
}

// An item lying on the ground: its icon, sorted by where it lies, in reach of the hero's hands.
ItemSource& BuildPickup(engine::Object& root, const std::shared_ptr<ItemData>& item, int quantity = 1) {
    // A null item still gives a complete object: the sprite is left unset and SetItem is handed
    // the null as it is.
    engine::SpriteRenderer& look = root.AddComponent<engine::SpriteRenderer>();
    if (item) look.sprite = item->sprite;
    // A bag icon is drawn a little larger than the things of the world.
    root.transform.SetLocalScale({PickupScale, PickupScale, 1.0f});
    root.AddComponent<DepthSort>().footOffset = 0.3f;
    // The reach stays that of a whole unit's item, whatever the picture's scale.
    engine::BoxCollider2D& area = root.AddComponent<engine::BoxCollider2D>();
    // The collider is scaled along with its object, so the size is divided by the scale first: 0.6
    // / 0.75 = 0.8 in local units, which is 0.6 in the world again.
    area.size = {0.6f / PickupScale, 0.6f / PickupScale};
    area.isTrigger = true;
    ItemSource& source = root.AddComponent<ItemSource>();
    source.SetItem(item, quantity);
    return source;
}

// One cell of the balloon of what a villager asks for: the item and how many the bag holds.
void BuildBalloonCell(engine::Object& root) {
    // In a cell 120 wide the icon, 56 wide and centred at -30, spans -58 to -2, while the text
    // begins at the middle, so the two do not touch.
    root.AddComponent<engine::ui::RectTransform>().sizeDelta = {120.0f, 64.0f};
    ItemInfoUI& info = root.AddComponent<ItemInfoUI>();
    info.itemImage =
        engine::Ref<engine::ui::Image>(&AddIcon(root, "ItemImage", {56.0f, 56.0f}, {-30.0f, 0.0f}));
    info.quantityText = engine::Ref<engine::ui::Text>(
        &AddLabel(root, "QuantityText", "0", 34.0f, {0.5f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Left));
}

// Above the grid, clear of the title: shown while a villager's request is open over the bag.
void AddRequestBalloon(engine::Object& face, InventoryWindowController& bag) {
    engine::Object& options =
        AddRect(face, "BagQuestOptions", {0.5f, 0.5f}, {0.5f, 0.5f}, {440.0f, 84.0f}, {-330.0f, 244.0f});
    AddFlat(options, SlotEdge);
    // Anchors over the whole parent with a size of -8 inset the balloon by 4 units on each side,
    // to 432 by 76, and the parent's colour shows round it as an edge.
    engine::Object& balloon = AddRect(options, "BagBalloon", {0.0f, 0.0f}, {1.0f, 1.0f}, {-8.0f, -8.0f});
    AddFlat(balloon, SlotFace);
    // At their full width of 120 with 10 between them, three cells take 380 of the 432 units; a
    // fourth would bring the row to 510, wider than the balloon.
    engine::ui::HorizontalLayoutGroup& row = balloon.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 10.0f;
    row.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    // The balloon and its holder are switched off separately, so both have to be active before the
    // balloon can be seen.
    balloon.SetActive(false);
    options.SetActive(false);
    bag.balloon = engine::Ref<engine::Object>(&balloon);
    bag.questOptions = engine::Ref<engine::Object>(&options);
    bag.templateItemInfo = BagBalloonCellTemplate;
}

// The four key items take no place in the grid: each has a slot of its own under the purse, shown
// while the save says the hero carries it.
void AddKeyItemSlots(engine::Object& face, InventoryWindowController& bag, ViewInventory& view) {
    // The field is a pointer to member, so one loop can fill four differently named Refs of the
    // controller. x is the offset from 380, the centre line that the purse and the selected
    // stack's board also use.
    struct KeySlot {
        int id;
        engine::Ref<engine::Object> InventoryWindowController::*field;
        float x;
    };
    const KeySlot keys[] = {
        {ItemsInventory::normalGlassId, &InventoryWindowController::glassItem, -105.0f},
        {ItemsInventory::goldenGlassId, &InventoryWindowController::goldenGlassItem, -35.0f},
        {ItemsInventory::mirrorId, &InventoryWindowController::mirrorItem, 35.0f},
        {ItemsInventory::ticketId, &InventoryWindowController::ticketItem, 105.0f}};
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const KeySlot& key : keys) {
        // When nothing is made, this key item is skipped and its Ref in the controller stays
        // empty; the others are still built.
        engine::Object* made = runtime.InstantiateAsChild(BagSlotTemplate, face.transform);
        if (!made) continue;
        made->name = "KeyItem" + std::to_string(key.id);
        // BuildSlot puts the RectTransform and the ViewInventoryItem on the template's root, and
        // the dereferences in this loop rely on that. Taking either one off the template would
        // break it.
        engine::ui::RectTransform& rect = *made->GetComponent<engine::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.anchoredPosition = {380.0f + key.x, -206.0f};
        // At half scale a slot of 118 is 59 wide, so steps of 70 leave 11 units between
        // neighbours.
        made->transform.SetLocalScale({0.5f, 0.5f, 1.0f});
        ViewInventoryItem& slot = *made->GetComponent<ViewInventoryItem>();
        // An id the catalogue does not know leaves the slot without an item, but the slot is still
        // stored in the controller's field.
        if (const std::shared_ptr<ItemData> item = FindItem(key.id))
            slot.SetItem(std::make_shared<InventoryItem>(item, 1), &view);
        made->SetActive(false);
        bag.*key.field = engine::Ref<engine::Object>(made);
    }
}

// By the HUD's bag button: the selected stack's copy beside it, and the item that leaves the bag
// rising out of it.
void AddBagButtonPieces(GameController& hub, InventoryWindowController& bag) {
    // These pieces are children of the hub's bag button, so BackpackButon has to be set before the
    // bag is built. Without it the controller's Refs for the held stack and for the leaving item
    // stay empty.
    engine::Object* button = hub.BackpackButon.Get();
    if (!button) return;
    // No board behind it: with nothing in hand an empty board read as a stray white box.
    engine::Object& held =
        AddRect(*button, "SelectedItemHud", {0.5f, 0.5f}, {0.5f, 0.5f}, {76.0f, 76.0f}, {-135.0f, 0.0f});
    bag.itemIcon = engine::Ref<engine::ui::Image>(&AddIcon(held, "SelectedItemHudIcon", {58.0f, 58.0f}));
    // No backing of its own: the count comes and goes with the stack, and a backing left behind would
    // sit in the empty slot as a stray dark corner.
    engine::Object& back =
        AddRect(held, "SelectedItemHudCountBack", {1.0f, 0.0f}, {1.0f, 0.0f}, {34.0f, 26.0f}, {-12.0f, 8.0f});
    bag.txtItemCount = engine::Ref<engine::ui::Text>(&AddLabel(
        back, "SelectedItemHudCount", "", 22.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Center, Ink));
    bag.txtItemCount->GetObject().SetActive(false);

    // Both start clear and only show while their tweens play.
    engine::ui::Image& gone = AddIcon(*button, "ItemDissolveIcon", {56.0f, 56.0f}, {-20.0f, -70.0f});
    bag.itemDissolveIcon = engine::Ref<engine::ui::Image>(&gone);
    // Both anchors are the button's centre, so the label has no extent of its own until sizeDelta
    // gives it 90 by 40 below.
    engine::ui::Text& minus = AddLabel(*button, "ItemDissolveText", "", 30.0f, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       TextAlignment::Left, Ink);
    engine::ui::RectTransform& minusRect = *minus.GetObject().GetComponent<engine::ui::RectTransform>();
    minusRect.sizeDelta = {90.0f, 40.0f};
    minusRect.anchoredPosition = {50.0f, -70.0f};
    minus.color = engine::Color::Clear();
    bag.itemDissolveText = engine::Ref<engine::ui::Text>(&minus);
    // Gives an object a rise and a fade of equal length: y goes from -70 to -10 while alpha runs
    // to 0, both in 1.1 seconds. InQuad fades slowly at first, about a quarter gone at half time,
    // so the piece stays readable for much of its way. The start passed in repeats the anchored
    // position set above; if the two differ, the piece jumps when the tween begins.
    const auto rise = [](engine::Object& object, engine::Vector2 from) {
        TweenUtilities& tweens = object.AddComponent<TweenUtilities>();
        TweenSettings move;
        move.tweenType = TweenType::Position;
        move.useLayoutRect = true;
        move.initialValue = {from.x, from.y, 0.0f};
        move.endValue = {from.x, from.y + 60.0f, 0.0f};
        move.tweenDuration = 1.1f;
        tweens.tweens.push_back(std::move(move));
        TweenSettings fade;
        fade.tweenType = TweenType::Alpha;
        fade.FateOut = true;
        fade.aplphaEndValue = 0.0f;
        fade.aplphaTimer = 1.1f;
        fade.ease = engine::Ease::InQuad;
        tweens.tweens.push_back(std::move(fade));
        return engine::Ref<TweenUtilities>(&tweens);
    };
    bag.itemDissolve = rise(gone.GetObject(), {-20.0f, -70.0f});
    bag.textItemDissolve = rise(minus.GetObject(), {50.0f, -70.0f});
}

} // namespace

// Can be called repeatedly: names that are already registered are passed over, so AddBagWindow may
// call it whatever ran before.
void RegisterBagTemplates(engine::Runtime& runtime) {
    if (!runtime.HasTemplate(BagSlotTemplate)) runtime.RegisterTemplate(BagSlotTemplate, BuildSlot);
    if (!runtime.HasTemplate(BagBalloonCellTemplate))
        runtime.RegisterTemplate(BagBalloonCellTemplate, BuildBalloonCell);
    const std::shared_ptr<ItemDataSaveController> database =
        engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    // Without the catalogue the slot and the balloon cell are still registered, but no pickups
    // are.
    if (!database) return;
    for (const std::shared_ptr<ItemData>& item : database->Items) {
        // Passes over null entries, items that cannot be left behind and items that name no
        // template. If two items share a template name, the first in the list gets it.
        if (!item || !item->leaveable || item->instanceTemplate.empty() ||
            runtime.HasTemplate(item->instanceTemplate))
            continue;
        // The builder copies the shared pointer, so the item's data lives at least as long as the
        // registered builder. The quantity stays at BuildPickup's default of 1.
        runtime.RegisterTemplate(item->instanceTemplate,
                                 [item](engine::Object& root) { BuildPickup(root, item); });
    }
}

// Returns the controller, which lives on the window's root. The hub's BackpackButon should be set
// beforehand, since that button opens the window and carries the held stack's picture.
InventoryWindowController& AddBagWindow(engine::Object& canvas, GameController& hub,
                                        WindowsController* stack) {
    RegisterBagTemplates(engine::Runtime::Current());
    engine::Object& root = AddFullScreenPanel(canvas, "BagWindow");
    engine::Object& panel = AddFullScreenImage(root, "BagWindowPanel", Shade);
    panel.GetComponent<engine::ui::Image>()->raycastTarget = true; // the game behind takes no clicks
    WindowManager& window = root.AddComponent<WindowManager>();
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
    InventoryWindowController& bag = root.AddComponent<InventoryWindowController>();
    bag.window = engine::Ref<WindowManager>(&window);

    // That is 5 * 118 + 4 * 14 = 646 wide and 3 * 118 + 2 * 14 = 382 high. With its centre 60 +
    // 323 = 383 from the face's left edge, the grid runs from 60 to 706, short of the selected
    // stack's board, which begins at 576 + 380 - 150 = 806.
    const float gridWidth = Columns * SlotSide + (Columns - 1) * SlotGap;
    const float gridHeight = 3 * SlotSide + 2 * SlotGap;
    engine::Object& face = AddBoard(panel, "BagFrame", {1180.0f, 680.0f}, {}, FrameWood, Parchment, 14.0f);
    AddLabel(face, "BagTitle", "Bag", 60.0f, {0.0f, 0.86f}, {1.0f, 0.98f});

    // The bag's room, slot by slot behind the stacks: 8 places in four columns before the upgrade,
    // 15 in five after it; the window shows the set of the bag's phase.
    auto slotFrames = [&](const std::string& name, int columns, int count) -> engine::Object& {
        engine::Object& frames = AddRect(face, name, {0.0f, 0.5f}, {0.0f, 0.5f}, {gridWidth, gridHeight},
                                         {60.0f + gridWidth / 2, -10.0f});
        engine::ui::GridLayoutGroup& layout = frames.AddComponent<engine::ui::GridLayoutGroup>();
        layout.cellSize = {SlotSide, SlotSide};
        layout.spacing = {SlotGap, SlotGap};
        layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
        layout.constraintCount = columns;
        // The layout group places the children in the order they are added: 8 in rows of four make
        // two rows, 15 in rows of five make three.
        for (int i = 0; i < count; ++i) {
            engine::Object& place =
                AddRect(frames, name + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {SlotSide, SlotSide});
            AddFlat(place, SlotEdge).color.a = 0.45f;
            AddFlat(AddRect(place, "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {SlotSide - 10, SlotSide - 10}),
                    SlotFace)
                .color.a = 0.6f;
        }
        frames.SetActive(false);
        // The lambda spells out its return type because a deduced one would be a plain Object and
        // not a reference, and the phase lists need the address of the object in the scene.
        return frames;
    };
    bag.bagPhase0.emplace_back(&slotFrames("BagPlaces8", 4, 8));
    // Phases 1 and 2 hold the same object. Code that changes from one to the other has to hide the
    // old list before it shows the new one, or the shared frames end up hidden.
    engine::Object& upgraded = slotFrames("BagPlaces15", Columns, 15);
    bag.bagPhase1.emplace_back(&upgraded);
    bag.bagPhase2.emplace_back(&upgraded);

    // The anchors, offset, cell size and spacing repeat those of the place frames, and the grid is
    // added after them, so the stacks lie over their places. A change to one has to be made to the
    // other.
    engine::Object& gridObject = AddRect(face, "BagGrid", {0.0f, 0.5f}, {0.0f, 0.5f}, {gridWidth, gridHeight},
                                         {60.0f + gridWidth / 2, -10.0f});
    engine::ui::GridLayoutGroup& grid = gridObject.AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {SlotSide, SlotSide};
    grid.spacing = {SlotGap, SlotGap};
    grid.constraint = engine::ui::GridConstraint::FixedColumnCount;
    grid.constraintCount = Columns;
    ViewInventory& view = gridObject.AddComponent<ViewInventory>();
    view.itemTemplate = BagSlotTemplate;
    view.windowInventory = engine::Ref<InventoryWindowController>(&bag);
    bag.inventory = engine::Ref<ViewInventory>(&view);
    bag.contentItems = engine::Ref<engine::ui::GridLayoutGroup>(&grid);

    // The selected stack and the purse, beside the grid.
    engine::Object& selected =
        AddBoard(face, "SelectedItem", {300.0f, 300.0f}, {380.0f, 60.0f}, SlotEdge, SlotFace, 8.0f);
    bag.itemIconWindow =
        engine::Ref<engine::ui::Image>(&AddIcon(selected, "SelectedIcon", {170.0f, 170.0f}, {0.0f, -14.0f}));
    bag.txtItemNameWindow = engine::Ref<engine::ui::Text>(
        &AddLabel(selected, "SelectedName", "", 32.0f, {0.04f, 0.8f}, {0.96f, 0.97f}));
    bag.nameKeyPrefix = ItemNamePrefix;
    bag.txtItemCountWindwo = engine::Ref<engine::ui::Text>(
        &AddLabel(selected, "SelectedCount", "", 44.0f, {0.6f, 0.02f}, {0.98f, 0.22f}, TextAlignment::Right));
    bag.txtItemCountWindwo->GetObject().SetActive(false);
    engine::Object& purse =
        AddRect(face, "Coins", {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 80.0f}, {380.0f, -128.0f});
    engine::ui::Image& coin = AddIcon(purse, "CoinIcon", {64.0f, 64.0f}, {-100.0f, 0.0f});
    // AddIcon left the coin clear, so the colour is set together with the sprite. If the catalogue
    // has no coins item, the icon stays invisible and the amount stands alone.
    if (const std::shared_ptr<ItemData> coins = FindItem(ItemSource::CoinsId)) {
        coin.sprite = coins->sprite;
        coin.color = engine::Color::White();
    }
    bag.playerCoinsBuyer = engine::Ref<engine::ui::Text>(
        &AddLabel(purse, "CoinsText", "0", 48.0f, {0.4f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Left));

    // The view has to exist by now, because the key item slots are given its address.
    AddKeyItemSlots(face, bag, view);
    AddRequestBalloon(face, bag);

    engine::Object& help = AddRect(face, "BagHelp", {0.0f, 0.12f}, {0.72f, 0.2f});
    AddLabel(help, "BagHelpText", "Enter: drop it here   Esc: back", 30.0f, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The help for dropping starts hidden while the ordinary key hint below starts shown; the
    // controller gets a Ref to both.
    help.SetActive(false);
    bag.helpText = engine::Ref<engine::Object>(&help);
    bag.keysHint =
        engine::Ref<engine::Object>(&AddLabel(face, "BagKeys", "Arrows: choose   Enter: select   Esc: close",
                                              28.0f, {0.04f, 0.02f}, {0.7f, 0.1f}, TextAlignment::Left)
                                         .GetObject());
    engine::ui::Button& close = AddButton(face, "BagCloseButton", "Close", 0.86f, 0.07f, 200.0f, 64.0f);
    const engine::Ref<InventoryWindowController> bagRef(&bag);
    close.onClick.AddListener([bagRef] {
        if (InventoryWindowController* shown = bagRef.Get()) shown->CloseWindow();
    });
    bag.defaultStartButton = engine::Ref<engine::Object>(&close.GetObject());
    // The Ref is copied here, so a later change to bag.defaultStartButton does not carry over to
    // the window's StartButon.
    window.StartButon = bag.defaultStartButton;

    view.newItemPresentation = engine::Ref<ViewInventoryItemPresentation>(&AddItemPresentation(canvas, hub));
    hub.inventoryWindow = engine::Ref<InventoryWindowController>(&bag);
    AddBagButtonPieces(hub, bag);
    // A caller may pass null for the stack; it is then looked up from the canvas through its
    // parents. If none is found, the window is still built and returned but stands in no stack.
    if (!stack) stack = canvas.GetComponentInParent<WindowsController>();
    if (stack) stack->windows.push_back(engine::Ref<WindowManager>(&window));
    // The opener is wired only when the hub has a bag button with a Button component on it.
    // Otherwise the window can still be opened through the returned controller.
    if (engine::Object* bagButton = hub.BackpackButon.Get())
        if (engine::ui::Button* press = bagButton->GetComponent<engine::ui::Button>())
            press->onClick.AddListener([bagRef] {
                if (InventoryWindowController* shown = bagRef.Get()) shown->OpenWindow();
            });
    return bag;
}

ViewInventoryItemPresentation& AddItemPresentation(engine::Object& canvas, GameController& hub) {
    // One card serves the whole hub: a second call returns the first one and adds nothing to the
    // canvas it is given.
    if (ViewInventoryItemPresentation* shown = hub.itemPresentation.Get()) return *shown;
    // The holder stays active and takes no clicks; only its card comes and goes. Everything on the
    // card is laid out in fractions of it, so it all shrinks with the card.
    engine::Object& root = AddFullScreenPanel(canvas, "NewItemPresentation");
    ViewInventoryItemPresentation& presentation = root.AddComponent<ViewInventoryItemPresentation>();
    presentation.nameKeyPrefix = ItemNamePrefix;
    engine::Object& card =
        AddRect(root, "NewItemCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {440.0f, 480.0f}, {0.0f, 60.0f});
    AddFrame(card, art::CardSprite).raycastTarget = false;
    presentation.itemPresentation =
        engine::Ref<engine::ui::RectTransform>(card.GetComponent<engine::ui::RectTransform>());

    engine::ui::Text& title =
        AddLabel(card, "NewItemTitle", "New item!", 40.0f, {0.08f, 0.8f}, {0.92f, 0.93f});
    Translate(title, "Bag_NewItem");
    presentation.titleTxt = engine::Ref<engine::ui::Text>(&title);
    // The well spans 0.56 of the card's width and 0.48 of its height, 246.4 by 230.4 units at the
    // card's full size.
    engine::Object& well = AddRect(card, "NewItemWell", {0.22f, 0.3f}, {0.78f, 0.78f});
    AddFlat(well, SlotEdge);
    engine::Object& wellFace = AddRect(well, "NewItemWellFace", {0.03f, 0.03f}, {0.97f, 0.97f});
    AddFlat(wellFace, SlotFace);
    // Built by hand because AddIcon takes its size in units, which would stay the same while the
    // card shrinks. These anchors are fractions, and the picture starts clear as AddIcon's do.
    engine::Object& iconObject = AddRect(wellFace, "NewItemIcon", {0.1f, 0.1f}, {0.9f, 0.9f});
    engine::ui::Image& picture = iconObject.AddComponent<engine::ui::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.color = engine::Color::Clear();
    presentation.icon = engine::Ref<engine::ui::Image>(&picture);
    presentation.qntTxt = engine::Ref<engine::ui::Text>(
        &AddLabel(wellFace, "NewItemCount", "", 40.0f, {0.5f, 0.0f}, {0.96f, 0.3f}, TextAlignment::Right));
    presentation.nameTxt = engine::Ref<engine::ui::Text>(
        &AddLabel(card, "NewItemName", "", 44.0f, {0.08f, 0.1f}, {0.92f, 0.26f}));
    card.SetActive(false);
    hub.itemPresentation = engine::Ref<ViewInventoryItemPresentation>(&presentation);
    return presentation;
}

void AddDroppedItemsTable(engine::Object& hubObject, GameController& hub) {
    DropedItemsController& table = hubObject.AddComponent<DropedItemsController>();
    table.minutesToDisapear = DroppedItemMinutes;
    // The list gets its DroppedItemSlots entries at once, so they can be addressed by index before
    // anything has been dropped.
    table.objectsInScene.resize(DroppedItemSlots);
    hub.dropedItemsController = engine::Ref<DropedItemsController>(&table);
}

// Puts a pickup straight into the scene without a template. With an empty oneTimeKey it is an
// ordinary pickup; with a key it also gets an ItemCollectedOnSceneSave under that key, which is
// told through ItemCollected when the item is taken.
ItemSource& AddWorldPickup(engine::Scene& scene, const std::string& name, int itemId, int quantity,
                           engine::Vector3 at, const std::string& oneTimeKey) {
    engine::Object& root = scene.CreateObject(name);
    root.transform.SetPosition(at);
    const std::shared_ptr<ItemData> item = FindItem(itemId);
    // An unknown id is reported but stops nothing: the pickup is made without a sprite, and the
    // caller still gets a valid reference.
    if (!item)
        engine::Log::Warning("The pickup " + name + " names no known item " + std::to_string(itemId) + ".");
    ItemSource& source = BuildPickup(root, item, quantity);
    if (!oneTimeKey.empty()) {
        ItemCollectedOnSceneSave& once = root.AddComponent<ItemCollectedOnSceneSave>();
        once.itemID = oneTimeKey;
        // A one-time pickup is not a dropped item: it never expires.
        source.isItQuestItem = true;
        const engine::Ref<ItemCollectedOnSceneSave> mark(&once);
        source.ItemCollected.AddListener([mark] {
            if (ItemCollectedOnSceneSave* taken = mark.Get()) taken->PickItem();
        });
    }
    return source;
}

void AddTrashArea(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& root = scene.CreateObject(name);
    root.transform.SetPosition(at);
    AddLook(root, "Prop.TrashBin", 0.5f);
    engine::BoxCollider2D& body = root.AddComponent<engine::BoxCollider2D>();
    body.size = {0.9f, 0.5f};
    // The zone is wider than the bin's own collider, by (3.4 - 0.9) / 2 = 1.25 units at either
    // side and (1.4 - 0.5) / 2 = 0.45 above and below, so it can be entered without getting into
    // the bin. TrashController listens to this zone and not to the body.
    CollisionListener& zone = AddArea(root, name + "Zone", {}, {3.4f, 1.4f});
    TrashController& trash = root.AddComponent<TrashController>();
    trash.ColitionListener = engine::Ref<CollisionListener>(&zone);
}

} // namespace content
