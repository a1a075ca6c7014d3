/*
 * Builds the house chest in two halves that are not wired to each other here: the window under the
 * hub's canvas, and the chest object in the house, whose interaction goes to its OpenPlayerChest.
 * One ChestInventoryController serves the main window and both confirmations; it is given
 * references to their widgets, and the buttons call back into it. The two grids start empty, and
 * the controller gets the names of the cell templates instead of cells. The finished controller is
 * published as the hub's chestWindow.
 */
#include "content/scenes/overworld/HouseChest.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ChestArt.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/chests/ChestInventoryController.h"
#include "items/chests/OpenPlayerChest.h"
#include "items/chests/PlayerChestItem.h"
#include "player/interaction/InteractionSource.h"
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

// Four columns take 4 x 112 + 3 x 12 = 484. In a frame 1320 wide each grid gets 1320 x 0.42 x
// 0.92, about 510, so a fifth column (608) would run over the edge.
constexpr float CellSide = 112.0f;
constexpr float CellGap = 12.0f;
constexpr int Columns = 4;
const engine::Color KeyMark{0.95f, 0.75f, 0.2f, 1.0f};
const engine::Color CountBack{0.24f, 0.15f, 0.09f, 0.85f};

// Deduces the type, so a reference to a base class, such as the Graphic a button wants, has to be
// spelled out instead.
template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

engine::ui::Image& Flat(engine::Object& object, engine::Color color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.color = color;
    // Decoration must not catch the pointer, or it would cover the card that the button listens
    // through.
    image.raycastTarget = false;
    return image;
}

// One cell: a card with the stack's picture, its count in the corner and the key-item star.
void BuildCell(engine::Object& root) {
    root.AddComponent<engine::ui::RectTransform>().sizeDelta = {CellSide, CellSide};
    engine::ui::Image& card = AddFrame(root, art::CardSprite);
    // The card is the one part of the cell that takes the pointer; the picture and the marks over
    // it let it through.
    card.raycastTarget = true;
    PlayerChestItem& cell = root.AddComponent<PlayerChestItem>();
    engine::ui::Button& press = root.AddComponent<engine::ui::Button>();
    press.targetGraphic = engine::Ref<engine::ui::Graphic>(&card);
    cell.button = RefTo(press);
    engine::Object& icon = AddRect(root, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {80.0f, 80.0f});
    engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    cell.icon = RefTo(picture);
    // Anchored to the lower right corner and moved in by (28, 20). Half of 48 by 32 is 24 by 16,
    // so with a centred pivot a margin of 4 remains on both sides.
    engine::Object& back =
        AddRect(root, "CountBack", {1.0f, 0.0f}, {1.0f, 0.0f}, {48.0f, 32.0f}, {-28.0f, 20.0f});
    Flat(back, CountBack);
    cell.txtItemCount = RefTo(
        AddTextBox(back, "Count", "", 26.0f, {0.0f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Center, CreamOnWood));
    back.SetActive(false);
    engine::Object& star =
        AddRect(root, "KeyStar", {0.0f, 1.0f}, {0.0f, 1.0f}, {26.0f, 26.0f}, {18.0f, -18.0f});
    Flat(star, KeyMark);
    star.SetActive(false);
    cell.keyItemIcon = RefTo(star);
}

// The count text shows through its background, so the background is what comes and goes.
void BuildBagCell(engine::Object& root) {
    // The same build as a chest cell; what differs is the template name it is registered under.
    BuildCell(root);
}

// `min` and `max` are fractions of the parent. The column count is fixed, so the grid grows
// downwards: the fifth cell opens the second row.
engine::Object& AddCellGrid(engine::Object& parent, const std::string& name, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::Object& grid = AddRect(parent, name, min, max);
    engine::ui::GridLayoutGroup& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = {CellSide, CellSide};
    layout.spacing = {CellGap, CellGap};
    layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
    layout.constraintCount = Columns;
    return grid;
}

// A yes/no window over the chest: the stack's picture and the question.
WindowManager& AddConfirmation(engine::Object& canvas, ChestInventoryController& chest,
                               const std::string& name, const std::string& question, bool toChest) {
    // `toChest` decides two things that must agree: which of the controller's pictures this window
    // shows, and which move its Yes button runs.
    ShadedWindow shaded = AddShadedWindow(canvas, name, "House chest", 760.0f, 520.0f);
    engine::Object& cardObject =
        AddRect(shaded.frame, name + "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 180.0f}, {0.0f, 60.0f});
    AddFrame(cardObject, art::CardSprite).raycastTarget = false;
    engine::Object& icon = AddRect(cardObject, name + "Item", {0.15f, 0.15f}, {0.85f, 0.85f});
    engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    (toChest ? chest.BackToChestImage : chest.ChestToBackImage) = RefTo(picture);
    AddTextBox(shaded.frame, name + "Question", question, 38.0f, {0.08f, 0.25f}, {0.92f, 0.36f});
    const engine::Ref<ChestInventoryController> chestRef = RefTo(chest);
    engine::ui::Button& yes = AddButton(shaded.frame, name + "Yes", "Yes", 0.32f, 0.14f, 220.0f, 72.0f);
    Translate(LabelOf(yes), "Common_Ok");
    // The direction is copied into the listener, so the two confirmations keep their own although
    // they share this code.
    yes.onClick.AddListener([chestRef, toChest] {
        if (ChestInventoryController* open = chestRef.Get())
            toChest ? open->MoveFromPlayerToChest() : open->MoveFromChestToPlayer();
    });
    engine::ui::Button& no = AddButton(shaded.frame, name + "No", "No", 0.68f, 0.14f, 220.0f, 72.0f);
    no.onClick.AddListener([chestRef] {
        if (ChestInventoryController* open = chestRef.Get()) open->CancelMove();
    });
    ChainHorizontally({&yes, &no});
    shaded.window.StartButon = RefTo(yes.GetObject());
    return shaded.window;
}

} // namespace

void RegisterHouseChestTemplates(engine::Runtime& runtime) {
    // Each name is checked on its own, so repeated calls register nothing twice and a single
    // missing template is still added.
    if (!runtime.HasTemplate(ChestBagCellTemplate))
        runtime.RegisterTemplate(ChestBagCellTemplate, BuildBagCell);
    if (!runtime.HasTemplate(ChestCellTemplate)) runtime.RegisterTemplate(ChestCellTemplate, BuildCell);
}

void AddHouseChestWindow(GameController& hub) {
    engine::Object* canvas = hub.Canvas.Get();
    // Without a canvas nothing is built or registered, and hub.chestWindow stays as it was.
    if (!canvas) return;
    // Done here as well, so the template names given to the controller below are known whether or
    // not the caller registered them.
    RegisterHouseChestTemplates(hub.GetRuntime());
    ShadedWindow shaded = AddShadedWindow(*canvas, "HouseChestWindow", "House chest", 1320.0f, 760.0f);
    Translate(shaded.title, "Chest_Title");
    engine::Object& frame = shaded.frame;
    // Sits on the same object as the window's WindowManager, which both `window` and `chestWindow`
    // refer to.
    ChestInventoryController& chest = shaded.window.GetObject().AddComponent<ChestInventoryController>();
    chest.gameData = hub.gameData;
    chest.window = RefTo(shaded.window);
    chest.chestWindow = RefTo(shaded.window);
    chest.PlayerInventoryItem = ChestBagCellTemplate;
    chest.ChestInventoryItem = ChestCellTemplate;

    // The bag on the left, the chest on the right under its three tabs.
    engine::Object& bagSide = AddRect(frame, "BagSide", {0.05f, 0.2f}, {0.47f, 0.8f});
    AddFrame(bagSide, art::PlateSprite).raycastTarget = false;
    AddTextBox(frame, "BagHeading", "Bag", 36.0f, {0.05f, 0.8f}, {0.3f, 0.87f}, TextAlignment::Left);
    chest.contentPlayer = RefTo(AddCellGrid(bagSide, "BagCells", {0.04f, 0.04f}, {0.96f, 0.96f}));
    chest.textQuantityItemsPlayer = RefTo(
        AddTextBox(frame, "BagCounter", "0/0", 32.0f, {0.3f, 0.8f}, {0.47f, 0.87f}, TextAlignment::Right));

    engine::Object& chestSide = AddRect(frame, "ChestSide", {0.53f, 0.2f}, {0.95f, 0.8f});
    engine::ui::Image& box = AddFrame(chestSide, art::PanelSprite);
    box.raycastTarget = false;
    chest.boxChestItems = RefTo(box);
    // The box starts with the same picture as normalItemsOptions, so it already has the look of
    // ordinary items before a tab is pressed.
    chest.normalItemsOptions = art::Art(art::PanelSprite);
    chest.keyItemsOptions = art::Art(art::PlateSprite);
    chest.furtnitureItemsOptions = art::Art(art::CardSprite);
    chest.contentChest = RefTo(AddCellGrid(chestSide, "ChestCells", {0.04f, 0.04f}, {0.96f, 0.96f}));
    const engine::Ref<ChestInventoryController> chestRef = RefTo(chest);
    // The position in this list is the number passed to DisplayItems: 0 for items, 1 for key
    // items, 2 for furniture. Reordering the labels alone would make the tabs show the wrong
    // things.
    const char* tabNames[] = {"Items", "Key items", "Furniture"};
    std::vector<engine::ui::Selectable*> tabs;
    for (int t = 0; t < 3; ++t) {
        engine::ui::Button& tab = AddButton(frame, "ChestTab" + std::to_string(t), tabNames[t],
                                            0.6f + 0.145f * static_cast<float>(t), 0.84f, 180.0f, 58.0f);
        // `t` is copied, so each tab keeps its own number after the loop has moved on.
        tab.onClick.AddListener([chestRef, t] {
            if (ChestInventoryController* open = chestRef.Get()) open->DisplayItems(t);
        });
        // Pushed in tab order, so tabsChest[1] is the picture of the tab that calls
        // DisplayItems(1).
        if (engine::ui::Image* image = tab.GetObject().GetComponent<engine::ui::Image>())
            chest.tabsChest.push_back(RefTo(*image));
        tabs.push_back(&tab);
    }

    engine::ui::Button& back = AddButton(frame, "ChestBack", "Back", 0.5f, 0.1f, 240.0f, 72.0f);
    Translate(LabelOf(back), "Menu_Back");
    // The main window closes through the controller, not by hiding the window directly.
    back.onClick.AddListener([chestRef] {
        if (ChestInventoryController* open = chestRef.Get()) open->CloseWindow();
    });
    chest.backButton = RefTo(back);
    shaded.window.StartButon = RefTo(back.GetObject());

    WindowManager& toChest =
        AddConfirmation(*canvas, chest, "ChestConfirmToChest", "Put this stack in the chest?", true);
    WindowManager& toBag =
        AddConfirmation(*canvas, chest, "ChestConfirmToBag", "Take this stack to the bag?", false);
    // confimrWindowBackToChest must get the window whose Yes calls MoveFromPlayerToChest, and the
    // other field the one that calls MoveFromChestToPlayer. Exchanged, each move would ask the
    // opposite question.
    chest.confimrWindowBackToChest = RefTo(toChest);
    chest.confimrWindowChestToBack = RefTo(toBag);
    // Published once the controller has all its widgets, so whoever reads it from the hub finds it
    // complete.
    hub.chestWindow = RefTo(chest);
    // All three windows join the hub's list, the confirmations too. A hub without a
    // WindowsController still gets the windows, only not listed.
    if (WindowsController* stack = hub.GetObject().GetComponent<WindowsController>())
        for (WindowManager* window : {&shaded.window, &toChest, &toBag})
            stack->windows.push_back(RefTo(*window));
}

void AddHouseChest(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& chestObject = scene.CreateObject("HouseChest");
    chestObject.transform.SetPosition(at);
    AddLook(chestObject, art::HouseChestArt, 0.1f);
    // The foot covers just the chest's base. The interaction area is 1.8 wide against 1.2, so
    // about 0.3 of it reaches past the foot on either side, where the hero can stand.
    engine::BoxCollider2D& foot = chestObject.AddComponent<engine::BoxCollider2D>();
    foot.size = {1.2f, 0.5f};
    foot.offset = {0.0f, 0.15f};
    OpenPlayerChest& opener = chestObject.AddComponent<OpenPlayerChest>();
    const engine::Ref<OpenPlayerChest> openerRef = RefTo(opener);
    AddInteractable(chestObject, {1.8f, 1.0f}).InteractionReceived.AddListener([openerRef] {
        if (OpenPlayerChest* shown = openerRef.Get()) shown->OpenChestWindow();
    });
}

} // namespace content
