/*
 * Builds the developer tools under the hub's canvas: text overlays, a hidden tap target, and a
 * window of shortcuts for chapters, gifts, items and scene jumps. Most controls in the window do
 * no work themselves; their listeners look up the window's controller through a reference and call
 * one of its methods. Controls are gathered into three column lists as they are made, and those
 * lists later become the focus links, so the order of creation is the order in which the keys
 * move. The whole tree is built while its root is off, and the root is switched on last, outside
 * release builds only.
 */
#include "content/scenes/boot/DevToolsUi.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "content/names/WorldScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "quests/config/QuestConfiguration.h"
#include "screens/dev/ChetsWindowController.h"
#include "screens/dev/CompleteTowerFloor_Test.h"
#include "screens/dev/DebugLoadSceneButton.h"
#include "screens/dev/DebugPlayerInput.h"
#include "screens/dev/DevWindowController.h"
#include "screens/dev/DevelopmentModeOnlyObject.h"
#include "screens/dev/DisplayCurrentPlayerActionCalls.h"
#include "screens/dev/FPSDisplay.h"
#include "screens/dev/FPSSimulator.h"
#include "screens/dev/ItemDevButton.h"
#include "screens/dev/LifecycleCallbacksMessages.h"
#include "screens/dev/PersistentManagerTest.h"
#include "screens/dev/PlayerTest.h"
#include "screens/dev/SceneChanger.h"
#include "screens/dev/SecretButton.h"
#include "screens/dev/SecretButtonsController.h"
#include "screens/dev/ViewListener.h"
#include "screens/dev/WrongMaterialFinder.h"
#include "screens/dev/ZadAnimatorTest.h"
#include "tower/floors/TowerData.h"
#include "world/hours/TimeDisplayer.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::ui::TextAlignment;

constexpr int MaxFieldCharacters = 24;
// The grid's column count is half of this, 12 / 2 = 6. An odd number would round down and spill
// over: 13 gives 6 columns and a third row.
constexpr int ShownItems = 12; // two rows of the grid

// Gives null when the item database cannot be loaded, so the result has to be tested before use.
std::shared_ptr<ItemData> Item(int id) {
    std::shared_ptr<ItemDataSaveController> items =
        engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    return items ? items->FindById(id) : nullptr;
}

// What a save holds at each chapter's start: floors solved, hearts, the chapter's instrument and
// song, and where the guide's messages stand.
void FillChapters(DevWindowController& tools) {
    tools.infoChapter2.towerFloorsToComplete = 4;
    tools.infoChapter2.numberOfHearts = 4;
    tools.infoChapter2.unlockSong = true;
    tools.infoChapter2.songToUnlock = Enums::TypeOgSong::Rain;
    tools.infoChapter2.coronyaMessageEventIndex = "02";
    // The quest joins the list only if its configuration loads, so the list never receives an
    // empty entry from here.
    if (auto dog = engine::Resources::Load<QuestConfiguration>("Quests/Config/DOG_Q1"))
        tools.infoChapter2.newQuestsToComplete.push_back(dog);
    tools.infoChapter3.towerFloorsToComplete = 10;
    tools.infoChapter3.numberOfHearts = 10;
    tools.infoChapter3.unlockSong = true;
    tools.infoChapter3.songToUnlock = Enums::TypeOgSong::Windy;
    tools.infoChapter3.coronyaMessageEventIndex = "05";
    // Whatever is not set here keeps its type's default: chapters 4 and 5 name no song, and
    // chapter 5 sets no number of hearts either.
    tools.infoChapter4.towerFloorsToComplete = 18;
    tools.infoChapter4.numberOfHearts = 18;
    tools.infoChapter4.coronyaMessageEventIndex = "08";
    tools.infoChapter5.towerFloorsToComplete = 24;
    tools.infoChapter5.coronyaMessageEventIndex = "10";
    // Each row holds a reference to the controller's own chapter record, so adding an item through
    // this table changes that record and not a copy. The table being const does not stop this, as
    // it fixes the rows and not what they refer to.
    const struct {
        CompletionStuffForChapter& chapter;
        int item;
    } gifts[] = {{tools.infoChapter2, 45},
                 {tools.infoChapter3, 46},
                 {tools.infoChapter4, 62},
                 {tools.infoChapter5, 47}};
    // An item that is not found is left out, and the chapter then starts without it.
    for (const auto& gift : gifts)
        if (std::shared_ptr<ItemData> item = Item(gift.item)) gift.chapter.itemsToGive.push_back(item);
    tools.indexStarPuzzles = {46, 47, 48};
    tools.indexFinalBattles = {50};
}

// The button is appended to the column it is given, and its place in that list decides its
// neighbours in ChainVertically and its partner in LinkRows. Call this from the top of a column
// downward.
engine::ui::Button& AddToolButton(engine::Object& frame, const std::string& name, const std::string& label,
                                  float x, float y, std::vector<engine::ui::Selectable*>& column) {
    engine::ui::Button& button = AddButton(frame, name, label, x, y, 300.0f, 58.0f);
    column.push_back(&button);
    return button;
}

// White on a dark band, readable over any window.
engine::ui::Text& AddOverlayText(engine::Object& root, const std::string& name, float top, float width,
                                 float height, float fontSize) {
    // Anchored to the screen's top left corner, with the offset leading to the band's middle,
    // hence the halves. With top 40, width 420 and height 260 the offset is 210, -170, and the
    // band covers 40 to 300 units below the top edge.
    engine::Object& band = AddRect(root, name + "Band", {0.0f, 1.0f}, {0.0f, 1.0f}, {width, height},
                                   {width / 2, -top - height / 2});
    engine::ui::Image& shade = band.AddComponent<engine::ui::Image>();
    shade.color = {0.0f, 0.0f, 0.0f, 0.55f};
    // Neither the band nor its text takes the pointer, so windows and buttons beneath an overlay
    // can still be clicked.
    shade.raycastTarget = false;
    engine::Object& box = AddFullScreenPanel(band, name);
    engine::ui::Text& text = box.AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.color = engine::Color::White();
    text.alignment = TextAlignment::TopLeft;
    text.raycastTarget = false;
    return text;
}

// A text field shaped like the tool buttons: its caption on the left, the typed text on the right.
engine::ui::InputField& AddToolField(engine::Object& frame, const std::string& name,
                                     const std::string& caption, float x, float y,
                                     std::vector<engine::ui::Selectable*>& column) {
    // Both anchors are the same point, so the field keeps a fixed 300 by 58, the size passed for
    // the tool buttons, and lines up with them in a column.
    engine::Object& object = AddRect(frame, name, {x, y}, {x, y}, {300.0f, 58.0f});
    engine::ui::Image& face = AddFrame(object, art::PlateSprite);
    engine::ui::InputField& field = object.AddComponent<engine::ui::InputField>();
    // The plate is the graphic that gets tinted, so the selected and highlighted colours show on
    // the whole field and not just on its text.
    field.targetGraphic = engine::Ref<engine::ui::Graphic>(&face);
    field.colors.selectedColor = {1.0f, 0.88f, 0.55f, 1.0f};
    field.colors.highlightedColor = {1.0f, 0.92f, 0.68f, 1.0f};
    field.characterLimit = MaxFieldCharacters;
    // Cream on the wooden plate, as the game's other wooden labels.
    AddTextBox(object, name + "Caption", caption, 20.0f, {0.07f, 0.0f}, {0.53f, 1.0f}, TextAlignment::Left,
               CreamOnWood)
        .raycastTarget = false;
    // The typed text and the placeholder fill the same box, from 0.54 to 0.96 of the width, so
    // typing begins where the hint stood. The caption ends at 0.53, so the two do not run into
    // each other.
    engine::ui::Text& typed = AddTextBox(object, name + "Text", "", 28.0f, {0.54f, 0.0f}, {0.96f, 1.0f},
                                         TextAlignment::Left, CreamOnWood);
    typed.raycastTarget = false;
    engine::ui::Text& hint = AddTextBox(object, name + "Placeholder", "type", 24.0f, {0.54f, 0.0f},
                                        {0.96f, 1.0f}, TextAlignment::Left, CreamOnWood);
    hint.color.a = 0.5f;
    hint.raycastTarget = false;
    field.textComponent = &typed;
    field.placeholder = &hint;
    column.push_back(&field);
    return field;
}

// Shows the first few of the item buttons the search left on; the grid closes the gaps.
void ShowFirstItems(engine::Object& grid) {
    // This only switches cells off and never on, so it relies on the search before it to bring
    // back cells that match again. If 20 of 30 cells are on, the first 12 stay and the other 8 go
    // off.
    int shown = 0;
    for (int i = 0; i < grid.transform.ChildCount(); ++i) {
        engine::Object& cell = grid.transform.GetChild(i)->GetObject();
        // The cell's own flag is what counts here, not whether it is really visible: during the
        // build the tools' root is still off, and a test that looked at the parents would find no
        // cell on.
        if (!cell.ActiveSelf()) continue;
        if (++shown > ShownItems) cell.SetActive(false);
    }
}

// The item search and, under it, a button for each pictured item of the database.
void AddItems(engine::Object& frame, DevWindowController& tools,
              std::vector<engine::ui::Selectable*>& column) {
    // The field joins the column list, while the item cells below join none, so focus links stop
    // at the search.
    engine::ui::InputField& search = AddToolField(frame, "ItemSearch", "Item search", 0.62f, 0.325f, column);
    engine::Object& grid = AddRect(frame, "scrollView_Items", {0.5f, 0.06f}, {0.76f, 0.27f});
    engine::ui::GridLayoutGroup& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = {64.0f, 64.0f};
    layout.spacing = {8.0f, 8.0f};
    layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
    layout.constraintCount = ShownItems / 2;
    const engine::Ref<DevWindowController> toolsRef(&tools);
    std::shared_ptr<ItemDataSaveController> items =
        engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    // The database is tested in the loop's condition, so if it failed to load the grid is simply
    // left empty.
    for (std::size_t i = 0; items && i < items->Items.size(); ++i) {
        // Empty entries and items without a picture get no cell. The numbers in the cell names can
        // therefore have gaps.
        if (!items->Items[i] || !items->Items[i]->Sprite()) continue;
        engine::Object& cell = AddRect(grid, "ItemDevButton" + std::to_string(i), {0.0f, 1.0f}, {0.0f, 1.0f});
        AddFrame(cell, art::CardSprite);
        engine::ui::Button& press = cell.AddComponent<engine::ui::Button>();
        PointerOnly(press);
        engine::Object& picture = AddRect(cell, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {50.0f, 50.0f});
        engine::ui::Image& image = picture.AddComponent<engine::ui::Image>();
        image.sprite = items->Items[i]->Sprite();
        image.raycastTarget = false;
        ItemDevButton& give = cell.AddComponent<ItemDevButton>();
        give.controller = toolsRef;
        // This is the item's position in the database list, not the cell's position in the grid.
        // The two drift apart as soon as one item is skipped above.
        give.index = static_cast<int>(i);
        give.ObjectImaje = &image;
        // The listener holds a plain reference because the component it calls sits on the same
        // object as the button, so the two share one lifetime.
        press.onClick.AddListener([&give] { give.GiveItem(); });
    }
    // Nothing has been typed yet, so without this first cut the grid would open with a cell for
    // every pictured item.
    ShowFirstItems(grid);
    const engine::Ref<engine::Object> gridRef(&grid);
    // The listener belongs to the search field but works on the controller and the grid, so it
    // holds references to both and does nothing if either is gone.
    search.onValueChanged.AddListener([toolsRef, gridRef](const std::string& text) {
        DevWindowController* live = toolsRef.Get();
        engine::Object* cells = gridRef.Get();
        if (!live || !cells) return;
        // The search has to run first, since it decides which cells are on and the next call trims
        // that result to twelve. In the other order the trim would work on the previous search's
        // cells.
        live->SearchItems(text);
        ShowFirstItems(*cells);
    });
}

// Left and right between two columns, row by row, so the keys and the pad reach every control.
void LinkRows(const std::vector<engine::ui::Selectable*>& left,
              const std::vector<engine::ui::Selectable*>& right) {
    // Pairs stop at the shorter column, and rows beyond it get no sideways link from here. Nine
    // controls on the left against eight in the middle give eight pairs; eight against six on the
    // right give six.
    for (std::size_t row = 0; row < left.size() && row < right.size(); ++row) {
        // The navigation is copied, changed on one side and written back, so links made earlier
        // survive. The middle column depends on this: it gets its left links in one call and its
        // right links in the next.
        engine::ui::Navigation fromLeft = left[row]->navigation;
        fromLeft.selectOnRight = engine::Ref<engine::ui::Selectable>(right[row]);
        left[row]->navigation = fromLeft;
        engine::ui::Navigation fromRight = right[row]->navigation;
        fromRight.selectOnLeft = engine::Ref<engine::ui::Selectable>(left[row]);
        right[row]->navigation = fromRight;
    }
}

void AddDevWindow(engine::Object& root, engine::Object& hubObject, GameController& hub) {
    ShadedWindow shown = AddShadedWindow(root, "DevWindow", "Developer", 1500.0f, 860.0f);
    DevWindowController& tools = root.AddComponent<DevWindowController>();
    tools.window = &shown.window;
    tools.questsData = engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
    tools.towerData = engine::Resources::Load<TowerData>(TowerDataPath);
    // The order matters, because the jump buttons below take their labels from a second list by
    // position.
    tools.scenes = {ForestScene, VillageScene, ZadHouseScene, "000_Lake", TowerHubScene};
    tools.puzzleScenes = {TowerHubScene};
    FillChapters(tools);
    const engine::Ref<DevWindowController> toolsRef(&tools);
    // Turns a controller method without arguments into a button listener. The controller is looked
    // up at each press, so a press after it is gone does nothing. GiveCoins and GiveHearts take an
    // amount and so have listeners written out below.
    auto call = [toolsRef](void (DevWindowController::*operation)()) {
        return [toolsRef, operation] {
            if (DevWindowController* live = toolsRef.Get()) (live->*operation)();
        };
    };
    engine::Object& frame = shown.frame;

    // Left column: the chapter shortcuts.
    std::vector<engine::ui::Selectable*> chapters;
    const struct {
        const char* name;
        const char* label;
        void (DevWindowController::*operation)();
    } shortcuts[] = {
        {"Chapter2Button", "Chapter 2", &DevWindowController::UnlockChapter2},
        {"Chapter3Button", "Chapter 3", &DevWindowController::UnlockChapter3},
        {"Chapter4Button", "Chapter 4", &DevWindowController::UnlockChapter4},
        {"Chapter4DayButton", "Chapter 4 (day)", &DevWindowController::UnlockChapter4WithoutNightMode},
        {"Chapter5Button", "Chapter 5", &DevWindowController::UnlockChapter5},
        {"EpilogueButton", "Epilogue", &DevWindowController::UnlockEpilogue}};
    // Rows start at 0.8 and step down by 0.095: the six shortcuts end at 0.325, then come the slot
    // buttons at 0.23 and 0.135. The middle column writes these same heights out as plain numbers,
    // so a change of step here must be made there too, or the rows that LinkRows joins no longer
    // stand side by side.
    float y = 0.8f;
    for (const auto& shortcut : shortcuts) {
        AddToolButton(frame, shortcut.name, shortcut.label, 0.14f, y, chapters)
            .onClick.AddListener(call(shortcut.operation));
        y -= 0.095f;
    }
    AddToolButton(frame, "SaveToSlotButton", "Save to slot", 0.14f, y, chapters)
        .onClick.AddListener([toolsRef] {
            if (DevWindowController* live = toolsRef.Get()) live->SaveToSlot();
        });
    y -= 0.095f;
    AddToolButton(frame, "EraseSlotButton", "Erase slot", 0.14f, y, chapters)
        .onClick.AddListener(call(&DevWindowController::EraseData));

    // Middle column: coins, hearts, the bag, the settings wipe and a floor.
    std::vector<engine::ui::Selectable*> gifts;
    AddToolButton(frame, "CoinsButton", "+100 coins", 0.38f, 0.8f, gifts).onClick.AddListener([toolsRef] {
        if (DevWindowController* live = toolsRef.Get()) live->GiveCoins(100);
    });
    AddToolButton(frame, "HeartsButton", "+1 heart", 0.38f, 0.705f, gifts).onClick.AddListener([toolsRef] {
        if (DevWindowController* live = toolsRef.Get()) live->GiveHearts(1);
    });
    AddToolButton(frame, "ClearBagButton", "Empty the bag", 0.38f, 0.61f, gifts)
        .onClick.AddListener(call(&DevWindowController::ClearInventory));
    // Erasing the settings takes two buttons, both calling this one component: the first calls the
    // erase and the second confirms it. The component sits on the tools' root, above the buttons
    // that refer to it.
    ChetsWindowController& settings = root.AddComponent<ChetsWindowController>();
    AddToolButton(frame, "EraseSettingsButton", "Erase settings", 0.38f, 0.515f, gifts)
        .onClick.AddListener([&settings] { settings.EraseStoredSettings(); });
    AddToolButton(frame, "ConfirmSettingsButton", "Confirm erase", 0.38f, 0.42f, gifts)
        .onClick.AddListener([&settings] { settings.ConfirmEraseStoredSettings(); });
    CompleteTowerFloor_Test& floor = root.AddComponent<CompleteTowerFloor_Test>();
    // The index comes from the tower data, but the button's label is fixed text, so a change of
    // that constant needs the label changed by hand.
    floor.RoomIndex = TowerData::FirstFloorIndex;
    floor.questName = "FirstFloor";
    AddToolButton(frame, "CompleteFloorButton", "Solve floor 14", 0.38f, 0.325f, gifts)
        .onClick.AddListener([&floor] { floor.CompletePuzzle(); });
    // The guide's two event indexes, each taken into the save when the tester presses Enter.
    engine::ui::InputField& eventIndex =
        AddToolField(frame, "CoronyaInputEventIndex", "Guide event", 0.38f, 0.23f, gifts);
    // Listening for the submit and not for each change keeps a half-typed index out of the save.
    // The text is stored in the controller first because the update call takes no argument.
    eventIndex.onSubmit.AddListener([toolsRef](const std::string& text) {
        if (DevWindowController* live = toolsRef.Get()) {
            live->CoronyaInputEventIndex = text;
            live->UpdateCoronyaEventIndex();
        }
    });
    engine::ui::InputField& mirrorIndex =
        AddToolField(frame, "CoronyaInputMirrorIndex", "Guide mirror", 0.38f, 0.135f, gifts);
    // Works like the event field above but fills its own member, so submitting one index leaves
    // the other as it was.
    mirrorIndex.onSubmit.AddListener([toolsRef](const std::string& text) {
        if (DevWindowController* live = toolsRef.Get()) {
            live->CoronyaInputMirrorIndex = text;
            live->UpdateCoronyaMirrorIndex();
        }
    });
    // Right column: the scene jumps, then the clock and the persistent test value.
    std::vector<engine::ui::Selectable*> jumps;
    // Back to the top row, since the left column has used this variable up.
    y = 0.8f;
    // Matched to the controller's scenes by position, so a scene put in the middle of that list
    // needs its label at the same place here. A sixth scene, having no label, would show its raw
    // scene name.
    const char* const sceneLabels[] = {"Forest", "Village", "Zad's house", "Lake", "Tower hub"};
    for (std::size_t i = 0; i < tools.scenes.size(); ++i) {
        const std::string& scene = tools.scenes[i];
        engine::ui::Button& jump = AddToolButton(
            frame, "Scene_" + scene, i < std::size(sceneLabels) ? sceneLabels[i] : scene, 0.62f, y, jumps);
        DebugLoadSceneButton& load = jump.GetObject().AddComponent<DebugLoadSceneButton>();
        load.sceneName = scene;
        jump.onClick.AddListener([toolsRef, &load] {
            // The window is closed before the load is asked for, so it does not stay open across
            // the change of scene.
            if (DevWindowController* live = toolsRef.Get()) live->CloseDevWindow();
            load.Load();
        });
        y -= 0.095f;
    }
    // This has to follow the jumps, as the search field joins their column as its sixth row. Five
    // jumps fill 0.8 down to 0.42, and the field's fixed height of 0.325 is the next step. Another
    // scene in the list would land on top of it.
    AddItems(frame, tools, jumps);
    engine::ui::Text& clock = AddTextBox(frame, "TimeDisplayer", "", 30.0f, {0.76f, 0.6f}, {0.98f, 0.8f});
    TimeDisplayer& time = clock.GetObject().AddComponent<TimeDisplayer>();
    time.txtTime = &clock;
    time.gameData = engine::Resources::Load<GameData>(GameDataPath);
    engine::ui::Text& value =
        AddTextBox(frame, "PersistentTestValue", "0", 30.0f, {0.76f, 0.45f}, {0.98f, 0.55f});
    // The component is handed the text it sits on, and the "0" stands there until it is first
    // written over.
    value.GetObject().AddComponent<ViewListener>().txtTestValue = &value;

    engine::ui::Button& close = AddButton(frame, "DevCloseButton", "Close", 0.87f, 0.09f, 220.0f, 70.0f);
    close.onClick.AddListener(call(&DevWindowController::CloseDevWindow));
    // Close stands at the lower right of the window but is chained as the last of the left column,
    // below the slot buttons, so the keys can reach it. As the ninth entry it has no partner in
    // the middle column.
    chapters.push_back(&close);
    // Chain only once the columns are complete, as a control added later would have no links. The
    // sideways links come after, because LinkRows adds to the navigation it finds on each control.
    ChainVertically(chapters);
    ChainVertically(gifts);
    ChainVertically(jumps);
    LinkRows(chapters, gifts);
    LinkRows(gifts, jumps);
    shown.window.StartButon = engine::Ref<engine::Object>(&chapters.front()->GetObject());
    // The window is listed with the hub's window controller if the hub has one; otherwise the
    // build goes on and the window is simply not listed.
    if (WindowsController* stack = hubObject.GetComponent<WindowsController>())
        stack->windows.push_back(engine::Ref<WindowManager>(&shown.window));
    (void)hub;
}

void AddOverlays(engine::Object& root) {
    // Over the screen's upper left, above the HUD: the frame rate, the hero's held keys, his input.
    engine::Object& overlays = AddFullScreenPanel(root, "DevOverlays");
    FPSDisplay& fps = overlays.AddComponent<FPSDisplay>();
    // The three bands are stacked by hand: this one covers 0 to 30 below the top edge, the held
    // keys 40 to 300 and the input 350 to 610. Making one taller means moving those under it.
    fps.label = &AddOverlayText(overlays, "FPSDisplay", 0.0f, 260.0f, 30.0f, 22.0f);
    DisplayCurrentPlayerActionCalls& keys = overlays.AddComponent<DisplayCurrentPlayerActionCalls>();
    keys.label = &AddOverlayText(overlays, "PlayerActionsCalls", 40.0f, 420.0f, 260.0f, 30.0f);
    DebugPlayerInput& input = overlays.AddComponent<DebugPlayerInput>();
    input.label = &AddOverlayText(overlays, "DebugPlayerInput", 350.0f, 900.0f, 260.0f, 22.0f);
    overlays.AddComponent<FPSSimulator>();
    overlays.AddComponent<WrongMaterialFinder>();

    // Ten taps on the clock's corner switch the held-keys overlay.
    engine::Object& secret =
        AddRect(root, "SecretButtons", {1.0f, 1.0f}, {1.0f, 1.0f}, {60.0f, 60.0f}, {-30.0f, -30.0f});
    secret.AddComponent<SecretButtonsController>();
    engine::Object& tap = AddFullScreenPanel(secret, "SecretButton");
    engine::ui::Image& hit = tap.AddComponent<engine::ui::Image>();
    // The picture is fully transparent but is still there to catch the pointer, which gives the
    // invisible button something to be hit on.
    hit.color = engine::Color::Clear();
    engine::ui::Button& tapButton = tap.AddComponent<engine::ui::Button>();
    // A hidden tap target: the keys and the pad never bring the focus to it.
    tapButton.navigation.mode = engine::ui::NavigationMode::None;
    SecretButton& element = tap.AddComponent<SecretButton>();
    element.elementCode = "a";
    tapButton.onClick.AddListener([&element] { element.OnPressed(); });

    engine::Object& aids = root.CreateChild("DevAids");
    aids.AddComponent<LifecycleCallbacksMessages>();
    aids.AddComponent<SceneChanger>();
    aids.AddComponent<PlayerTest>();
    aids.AddComponent<ZadAnimatorTest>();
    // The marker and the persistence test each get a child object of their own, so switching off
    // or removing either object leaves the other tools in place.
    root.CreateChild("DevOnlyMarker").AddComponent<DevelopmentModeOnlyObject>();
    root.CreateChild("PersistentManagerTest").AddComponent<PersistentManagerTest>();
}

} // namespace

// The canvas receives the tools as a child, while the hub object is only searched for its window
// controller.
void AddDevTools(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    engine::Object& root = AddFullScreenPanel(canvas, "DevelopmentTools");
    // Off before anything is added, so in a release build no part of it is ever made live.
    root.SetActive(false);
    // The overlays first, so the open window lies over them and they never cover its controls.
    AddOverlays(root);
    AddDevWindow(root, hubObject, hub);
    // Outside release builds this is the moment the components come to life, all together and with
    // their fields and links already filled in. In a release build the tree exists but stays off.
    root.SetActive(!engine::Application::IsReleaseBuild());
}

} // namespace content
