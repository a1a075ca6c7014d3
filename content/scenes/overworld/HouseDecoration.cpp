/*
 * Builds what is needed to furnish Zad's house: a grid of cells over the room, a cursor with its
 * navigator, a strip of furniture on the screen and a crate that opens it. Templates are
 * registered first, because the grid and the strip are given only template names for their cells.
 * The grid, the navigator and the window are then created in that order; the navigator refers to
 * the grid, and the navigator and the window refer to each other. The strip and its canvas start
 * hidden, and using the crate calls the window's OpenWindow.
 */
#include "content/scenes/overworld/HouseDecoration.h"
#include "activities/decoration/ChestItemHomeDecoration.h"
#include "activities/decoration/FurtnitureWindow.h"
#include "activities/decoration/GridCellView.h"
#include "activities/decoration/GridNavigator.h"
#include "activities/decoration/GridSelector.h"
#include "activities/decoration/GridView.h"
#include "activities/decoration/HomeDecorationGridItem.h"
#include "content/art/ArtLibrary.h"
#include "content/art/DecorationArt.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "world/scenery/DepthSort.h"
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

constexpr const char* CellTemplate = "Decoration.GridCell";
constexpr const char* StripCellTemplate = "UI.FurnitureCell";
constexpr float StripCellSide = 120.0f;
// The central room: six cells across, five floor rows from the south door up, two on the north wall.
constexpr int GridWidth = 6;
constexpr int GridHeight = 7;
// From x = -2.5, six cells one unit apart end at 2.5, even about x = 0. A change of GridWidth
// needs a new x here to stay centred.
const engine::Vector3 GridOrigin{-2.5f, -2.0f, 0.0f};

template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// One piece as it stands in the room. Its foot is the collider the grid's overlap test meets; the
// foot carries no item source, so the hero's hand never picks a placed piece up.
struct PieceLook {
    // Used twice: to find the item the piece stands for and to form the name of its template.
    int id;
    // Only the pointer is kept and copied along, so it must point to text that outlives the
    // templates.
    const char* art;
    engine::Vector2 foot;
    engine::Vector3 top; // where a stacked piece sits
    bool group;          // carries a stack, drawn with it as one
};

void BuildPiece(engine::Object& root, const PieceLook& look) {
    ItemSource& source = root.AddComponent<ItemSource>();
    source.SetItem(FindItem(look.id), 1);
    source.disableOnCollect = false;
    source.posTopObjIfStackable = look.top;
    root.AddComponent<HomeDecorationGridItem>(); // its cell is set when the piece is put down
    engine::Object& foot = root.CreateChild("Foot");
    engine::BoxCollider2D& box = foot.AddComponent<engine::BoxCollider2D>();
    box.size = look.foot;
    // A trigger can be met by an overlap test without standing in anyone's way.
    box.isTrigger = true;
    // A plain piece carries its picture on the root and is done. A piece with a stack needs it on
    // a child, so that it can be ordered against what stands on top.
    if (!look.group) {
        AddLook(root, look.art, 0.4f);
        return;
    }
    // The base and what is stacked on it sort as one; inside, the base is always behind.
    root.AddComponent<engine::SortingGroup>();
    // The same 0.4 that plain pieces pass to AddLook, here set directly on the sorter.
    root.AddComponent<DepthSort>().footOffset = 0.4f;
    engine::Object& picture = root.CreateChild("Look");
    engine::SpriteRenderer& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art::Art(look.art);
    // Inside a sorting group the order counts only among the group's own sprites, so this puts the
    // base behind its stack, not behind the rest of the room. The value still fits a 32-bit int,
    // whose lowest is about -2.1 billion.
    sprite.sortingOrder = -1000000000;
}

void BuildGridCell(engine::Object& root) {
    GridCellView& cell = root.AddComponent<GridCellView>();
    // The first pass makes the plain square and the second the selected one, which lies one order
    // higher and so covers the plain one where both are shown.
    for (const bool selected : {false, true}) {
        engine::Object& square = root.CreateChild(selected ? "Selected" : "Square");
        engine::SpriteRenderer& sprite = square.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art::Art(selected ? art::DecorCellSelectedArt : art::DecorCellArt);
        sprite.sortingLayerName = "Ground";
        sprite.sortingOrder = selected ? 21 : 20;
        (selected ? cell.selectedSprite : cell.cellSprite) = RefTo(sprite);
    }
}

void BuildStripCell(engine::Object& root) {
    root.AddComponent<engine::ui::RectTransform>().sizeDelta = {StripCellSide, StripCellSide};
    engine::ui::Image& card = AddFrame(root, art::CardSprite);
    // The card takes the pointer for the button; the icon and the selection bar leave it alone.
    card.raycastTarget = true;
    engine::ui::Button& press = root.AddComponent<engine::ui::Button>();
    press.targetGraphic = engine::Ref<engine::ui::Graphic>(&card);
    ChestItemHomeDecoration& cell = root.AddComponent<ChestItemHomeDecoration>();
    cell.button = RefTo(press);
    engine::Object& icon = AddRect(root, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {88.0f, 88.0f});
    engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    cell.itemImage = RefTo(picture);
    cell.txtCounter = RefTo(AddTextBox(root, "Count", "", 28.0f, {0.55f, 0.02f}, {0.96f, 0.32f},
                                       TextAlignment::Right, CreamOnWood));
    // Goes through the reference filled just above, so these two statements cannot change places.
    cell.txtCounter->GetObject().SetActive(false);
    // Stretched along the lower edge: the width follows the cell, and the height is 8. Raised by
    // 4, half its height, the bar with a centred pivot lies just inside the cell.
    engine::Object& mark = AddRect(root, "Selection", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 8.0f}, {0.0f, 4.0f});
    engine::ui::Image& bar = mark.AddComponent<engine::ui::Image>();
    bar.color = {0.95f, 0.75f, 0.2f, 1.0f};
    bar.raycastTarget = false;
    mark.SetActive(false);
    cell.selectionImage = RefTo(mark);
}

void RegisterTemplates(engine::Runtime& runtime) {
    // The cell template stands for the whole set, since all of them are registered together below.
    // A template added elsewhere under this name would make the rest be skipped.
    if (runtime.HasTemplate(CellTemplate)) return;
    AddTemplate(runtime, CellTemplate, BuildGridCell);
    AddTemplate(runtime, StripCellTemplate, BuildStripCell);
    // Only the table carries a stack: a piece put on it sits at 0.35 above the table's origin. The
    // others leave `top` at zero and sort by themselves.
    const PieceLook pieces[] = {
        {20, art::DecorStoolArt, {0.7f, 0.5f}, {}, false},
        {DecorTableItemId, art::DecorTableArt, {1.7f, 0.6f}, {0.0f, 0.35f, 0.0f}, true},
        {DecorVaseItemId, art::DecorVaseArt, {0.5f, 0.5f}, {}, false},
        {DecorPaintingItemId, art::DecorPaintingArt, {0.8f, 0.7f}, {}, false},
    };
    for (const PieceLook& piece : pieces)
        AddTemplate(runtime, DecorationPieceTemplate(piece.id),
                    [piece](engine::Object& root) { BuildPiece(root, piece); });
}

GridSelector& AddCursor(engine::Scene& scene) {
    // The cursor's object stays active with its GridSelector; what is hidden and shown is the
    // CursorTarget child, which holds everything visible.
    engine::Object& cursorObject = scene.CreateObject("DecorationCursor");
    GridSelector& cursor = cursorObject.AddComponent<GridSelector>();
    engine::Object& target = cursorObject.CreateChild("CursorTarget");
    cursor.target = RefTo(target);
    engine::Object& frame = target.CreateChild("Frame");
    engine::SpriteRenderer& corners = frame.AddComponent<engine::SpriteRenderer>();
    corners.sprite = art::Art(art::DecorCursorArt);
    corners.sortingOrder = 30000;
    // The pulse sits on the frame, not on the target, so the item's picture beside it keeps its
    // size while the corners move.
    TweenUtilities& pulse = frame.AddComponent<TweenUtilities>();
    // Refers to an entry inside the list, so finish filling it before adding another tween, which
    // may move the entries.
    TweenSettings& scale = pulse.tweens.emplace_back();
    scale.tweenType = TweenType::Scale;
    scale.tweenDuration = 0.5f;
    scale.loops = -1;
    // Yoyo plays the scale forth and back, so at 0.5 a leg a full pulse takes 1 second.
    scale.loopType = engine::LoopType::Yoyo;
    cursor.selection = RefTo(pulse);
    engine::Object& picture = target.CreateChild("ItemPicture");
    picture.transform.SetLocalPosition({0.45f, 0.45f, 0.0f});
    picture.transform.SetLocalScale({0.5f, 0.5f, 1.0f});
    engine::SpriteRenderer& image = picture.AddComponent<engine::SpriteRenderer>();
    // One above the corners, so the picture of the item is never hidden by the frame.
    image.sortingOrder = 30001;
    cursor.itemImage = RefTo(image);
    target.SetActive(false);
    return cursor;
}

engine::ui::Button& AddSourceButton(engine::Object& parent, const std::string& name, const std::string& label,
                                    float x, const engine::Ref<FurtnitureWindow>& window, bool bag) {
    engine::ui::Button& button = AddButton(parent, name, label, x, 0.78f, 170.0f, 60.0f);
    // `window` and `bag` are copied into the listener; the flag settles whether a press shows the
    // bag's furniture or the chest's.
    button.onClick.AddListener([window, bag] {
        if (FurtnitureWindow* shown = window.Get()) bag ? shown->SetUpBag() : shown->SetUpItemsChest();
    });
    return button;
}

void AddWindow(engine::Scene& scene, FurtnitureWindow& window) {
    engine::Object& canvas = AddScreenCanvas(scene, "FurnitureCanvas", 40);
    window.screenCanvas = RefTo(canvas);
    // Spans 0.12 to 0.88 of the canvas's width at its bottom edge. It is 300 high and raised by
    // 170, so with a centred pivot it reaches from 20 to 320 above the edge.
    engine::Object& root =
        AddRect(canvas, "FurnitureStrip", {0.12f, 0.0f}, {0.88f, 0.0f}, {0.0f, 300.0f}, {0.0f, 170.0f});
    window.UIObjectRoot = RefTo(root);
    engine::ui::Image& box = AddFrame(root, art::PanelSprite);
    box.raycastTarget = true;
    window.boxImage = RefTo(box);
    engine::ui::Text& title =
        AddTextBox(root, "Title", "Furniture", 34.0f, {0.03f, 0.7f}, {0.3f, 0.9f}, TextAlignment::Left);
    Translate(title, "Home_Decoration_Title");

    const engine::Ref<FurtnitureWindow> windowRef = RefTo(window);
    engine::ui::Button& bag = AddSourceButton(root, "OpenBag", "Bag", 0.42f, windowRef, true);
    engine::ui::Button& chest = AddSourceButton(root, "OpenChest", "Chest", 0.58f, windowRef, false);
    window.openBagButton = RefTo(bag);
    window.openChestButton = RefTo(chest);
    // The marks sit under the two buttons by sharing their x, 0.42 and 0.58; move a button and its
    // mark has to follow.
    engine::Object& bagBox = AddRect(root, "BagMark", {0.42f, 0.63f}, {0.42f, 0.63f}, {150.0f, 6.0f});
    bagBox.AddComponent<engine::ui::Image>().color = {0.95f, 0.75f, 0.2f, 1.0f};
    engine::Object& chestBox = AddRect(root, "ChestMark", {0.58f, 0.63f}, {0.58f, 0.63f}, {150.0f, 6.0f});
    chestBox.AddComponent<engine::ui::Image>().color = {0.95f, 0.75f, 0.2f, 1.0f};
    window.bagSpriteBox = RefTo(bagBox);
    window.chestSpriteBox = RefTo(chestBox);

    engine::Object& strip = AddRect(root, "Cells", {0.04f, 0.08f}, {0.7f, 0.58f});
    engine::ui::HorizontalLayoutGroup& row = strip.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 14.0f;
    // Without forced expansion the cells stay together instead of spreading over the strip: three
    // of them take 3 x 120 + 2 x 14 = 388.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    window.contentChest = RefTo(strip);
    window.templateHomeDecoration = StripCellTemplate;

    // The piece in hand, the hand hint of the place button and the keys of the room grid.
    engine::Object& itemBox = AddRect(root, "ItemInHand", {0.78f, 0.3f}, {0.78f, 0.3f}, {110.0f, 110.0f});
    engine::ui::Image& inHand = itemBox.AddComponent<engine::ui::Image>();
    inHand.preserveAspect = true;
    inHand.raycastTarget = false;
    itemBox.SetActive(false);
    window.itemImage = RefTo(inHand);
    engine::Object& handObject = AddRect(root, "Hand", {0.74f, 0.72f}, {0.74f, 0.72f}, {64.0f, 64.0f});
    engine::ui::Image& hand = handObject.AddComponent<engine::ui::Image>();
    hand.preserveAspect = true;
    hand.raycastTarget = false;
    window.hand = RefTo(hand);
    window.handDrag = art::Art(art::DecorHandDragArt);
    window.handDrop = art::Art(art::DecorHandDropArt);
    engine::ui::Text& hint =
        AddTextBox(root, "HandHint", "Pick up", 28.0f, {0.78f, 0.62f}, {0.99f, 0.82f}, TextAlignment::Left);
    TextTranslate& translate = hint.GetObject().AddComponent<TextTranslate>();
    // The window gets this translator and not the Text itself; "Pick up" is just the wording the
    // hint is created with.
    translate.translatableObjects.push_back({RefTo(hint), {}, "Home_Decoration_PickUp"});
    window.handText = RefTo(translate);
    engine::Object& store = AddRect(root, "StoreHint", {0.86f, 0.3f}, {0.86f, 0.3f}, {120.0f, 40.0f});
    AddTextBox(store, "StoreKey", "C: chest", 24.0f, {0.0f, 0.0f}, {1.0f, 1.0f});
    store.SetActive(false);
    window.storeOnChestIcon = RefTo(store);
    engine::Object& keys = AddRect(root, "GridKeys", {0.3f, 0.08f}, {0.98f, 0.3f});
    AddTextBox(keys, "GridKeysText", "Arrows: move   Space: take / put   G: back to the strip", 28.0f,
               {0.0f, 0.0f}, {1.0f, 1.0f});
    keys.SetActive(false);
    window.elementsGrid = RefTo(keys);
    // The strip and its canvas are switched off separately, so both have to be on again before
    // anything is seen.
    root.SetActive(false);
    canvas.SetActive(false);
}

void AddCrate(engine::Scene& scene, FurtnitureWindow& window) {
    engine::Object& crate = scene.CreateObject("FurnitureCrate");
    crate.transform.SetPosition({1.9f, -2.25f, 0.0f});
    AddLook(crate, art::DecorCrateArt, 0.05f);
    engine::BoxCollider2D& foot = crate.AddComponent<engine::BoxCollider2D>();
    // The solid foot is narrower than the interaction area, 1.1 against 1.6, which leaves about
    // 0.25 on each side to use the crate from.
    foot.size = {1.1f, 0.4f};
    foot.offset = {0.0f, 0.1f};
    const engine::Ref<FurtnitureWindow> windowRef = RefTo(window);
    AddInteractable(crate, {1.6f, 1.0f}).InteractionReceived.AddListener([windowRef] {
        if (FurtnitureWindow* shown = windowRef.Get()) shown->OpenWindow();
    });
}

} // namespace

// Meant for one call per scene. The templates are guarded against a second registration, but the
// grid, navigator, window and crate are created anew each time.
void AddHouseDecoration(engine::Scene& scene) {
    RegisterTemplates(scene.GetRuntime());
    // One shared GameData goes to both the grid and the navigator, so the two work on the same
    // data.
    const std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);

    engine::Object& gridObject = scene.CreateObject("DecorationGrid");
    gridObject.transform.SetPosition(GridOrigin);
    GridView& grid = gridObject.AddComponent<GridView>();
    grid.width = GridWidth;
    grid.heigh = GridHeight;
    grid.cellTemplate = CellTemplate;
    // The cells hang under a child of the grid object, so they follow the grid's position.
    grid.cellsParent = RefTo(gridObject.CreateChild("Cells"));
    grid.gameData = gameData;

    engine::Object& navigatorObject = scene.CreateObject("GridNavigator");
    GridNavigator& navigator = navigatorObject.AddComponent<GridNavigator>();
    navigator.gridView = RefTo(grid);
    navigator.gameData = gameData;
    navigator.selector = RefTo(AddCursor(scene));

    engine::Object& windowObject = scene.CreateObject("FurtnitureWindow");
    FurtnitureWindow& window = windowObject.AddComponent<FurtnitureWindow>();
    window.grid = RefTo(navigator);
    // Closes the circle between the two: the navigator was created before the window, so its side
    // can be filled only now.
    navigator.furtnitureUI = RefTo(window);
    AddWindow(scene, window);
    AddCrate(scene, window);
}

} // namespace content
