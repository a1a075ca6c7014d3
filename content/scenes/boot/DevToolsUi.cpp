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
#include "engine/ui/Image.h"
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
    if (auto dog = engine::Resources::Load<QuestConfiguration>("Quests/Config/DOG_Q1"))
        tools.infoChapter2.newQuestsToComplete.push_back(dog);
    tools.infoChapter3.towerFloorsToComplete = 10;
    tools.infoChapter3.numberOfHearts = 10;
    tools.infoChapter3.unlockSong = true;
    tools.infoChapter3.songToUnlock = Enums::TypeOgSong::Windy;
    tools.infoChapter3.coronyaMessageEventIndex = "05";
    tools.infoChapter4.towerFloorsToComplete = 18;
    tools.infoChapter4.numberOfHearts = 18;
    tools.infoChapter4.coronyaMessageEventIndex = "08";
    tools.infoChapter5.towerFloorsToComplete = 24;
    tools.infoChapter5.coronyaMessageEventIndex = "10";
    const struct {
        CompletionStuffForChapter& chapter;
        int item;
    } gifts[] = {{tools.infoChapter2, 45},
                 {tools.infoChapter3, 46},
                 {tools.infoChapter4, 62},
                 {tools.infoChapter5, 47}};
    for (const auto& gift : gifts)
        if (std::shared_ptr<ItemData> item = Item(gift.item)) gift.chapter.itemsToGive.push_back(item);
    tools.indexStarPuzzles = {46, 47, 48};
    tools.indexFinalBattles = {50};
}

engine::ui::Button& AddToolButton(engine::Object& frame, const std::string& name, const std::string& label,
                                  float x, float y, std::vector<engine::ui::Selectable*>& column) {
    engine::ui::Button& button = AddButton(frame, name, label, x, y, 300.0f, 58.0f);
    column.push_back(&button);
    return button;
}

// White on a dark band, readable over any window.
engine::ui::Text& AddOverlayText(engine::Object& root, const std::string& name, float top, float width,
                                 float height, float fontSize) {
    engine::Object& band = AddRect(root, name + "Band", {0.0f, 1.0f}, {0.0f, 1.0f}, {width, height},
                                   {width / 2, -top - height / 2});
    engine::ui::Image& shade = band.AddComponent<engine::ui::Image>();
    shade.color = {0.0f, 0.0f, 0.0f, 0.55f};
    shade.raycastTarget = false;
    engine::Object& box = AddFullScreenPanel(band, name);
    engine::ui::Text& text = box.AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.color = engine::Color::White();
    text.alignment = TextAlignment::TopLeft;
    text.raycastTarget = false;
    return text;
}

void AddDevWindow(engine::Object& root, engine::Object& hubObject, GameController& hub) {
    ShadedWindow shown = AddShadedWindow(root, "DevWindow", "Developer", 1500.0f, 860.0f);
    DevWindowController& tools = root.AddComponent<DevWindowController>();
    tools.window = &shown.window;
    tools.questsData = engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
    tools.towerData = engine::Resources::Load<TowerData>(TowerDataPath);
    tools.scenes = {ForestScene, VillageScene, ZadHouseScene, "000_Lake", TowerHubScene};
    tools.puzzleScenes = {TowerHubScene};
    FillChapters(tools);
    const engine::Ref<DevWindowController> toolsRef(&tools);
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
    ChetsWindowController& settings = root.AddComponent<ChetsWindowController>();
    AddToolButton(frame, "EraseSettingsButton", "Erase settings", 0.38f, 0.515f, gifts)
        .onClick.AddListener([&settings] { settings.EraseStoredSettings(); });
    AddToolButton(frame, "ConfirmSettingsButton", "Confirm erase", 0.38f, 0.42f, gifts)
        .onClick.AddListener([&settings] { settings.ConfirmEraseStoredSettings(); });
    CompleteTowerFloor_Test& floor = root.AddComponent<CompleteTowerFloor_Test>();
    floor.RoomIndex = TowerData::FirstFloorIndex;
    floor.questName = "FirstFloor";
    AddToolButton(frame, "CompleteFloorButton", "Solve floor 14", 0.38f, 0.325f, gifts)
        .onClick.AddListener([&floor] { floor.CompletePuzzle(); });
    // The items: one button per item of the first few in the database, showing its picture.
    std::shared_ptr<ItemDataSaveController> items =
        engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    std::vector<std::size_t> pictured;
    for (std::size_t i = 0; items && i < items->Items.size() && pictured.size() < 5; ++i)
        if (items->Items[i] && items->Items[i]->Sprite()) pictured.push_back(i);
    for (std::size_t shown = 0; shown < pictured.size(); ++shown) {
        const std::size_t i = pictured[shown];
        const float x = 0.3f + 0.055f * static_cast<float>(shown);
        engine::Object& cell =
            AddRect(frame, "ItemDevButton" + std::to_string(i), {x, 0.2f}, {x, 0.2f}, {72.0f, 72.0f});
        AddFrame(cell, art::CardSprite);
        engine::ui::Button& press = cell.AddComponent<engine::ui::Button>();
        engine::Object& picture = AddRect(cell, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {56.0f, 56.0f});
        engine::ui::Image& image = picture.AddComponent<engine::ui::Image>();
        image.sprite = items->Items[i]->Sprite();
        image.raycastTarget = false;
        ItemDevButton& give = cell.AddComponent<ItemDevButton>();
        give.controller = toolsRef;
        give.index = static_cast<int>(i);
        give.ObjectImaje = &image;
        press.onClick.AddListener([&give] { give.GiveItem(); });
    }

    // Right column: the scene jumps, then the clock and the persistent test value.
    std::vector<engine::ui::Selectable*> jumps;
    y = 0.8f;
    const char* const sceneLabels[] = {"Forest", "Village", "Zad's house", "Lake", "Tower hub"};
    for (std::size_t i = 0; i < tools.scenes.size(); ++i) {
        const std::string& scene = tools.scenes[i];
        engine::ui::Button& jump = AddToolButton(
            frame, "Scene_" + scene, i < std::size(sceneLabels) ? sceneLabels[i] : scene, 0.62f, y, jumps);
        DebugLoadSceneButton& load = jump.GetObject().AddComponent<DebugLoadSceneButton>();
        load.sceneName = scene;
        jump.onClick.AddListener([toolsRef, &load] {
            if (DevWindowController* live = toolsRef.Get()) live->CloseDevWindow();
            load.Load();
        });
        y -= 0.095f;
    }
    engine::ui::Text& clock = AddTextBox(frame, "TimeDisplayer", "", 30.0f, {0.76f, 0.6f}, {0.98f, 0.8f});
    TimeDisplayer& time = clock.GetObject().AddComponent<TimeDisplayer>();
    time.txtTime = &clock;
    time.gameData = engine::Resources::Load<GameData>(GameDataPath);
    engine::ui::Text& value =
        AddTextBox(frame, "PersistentTestValue", "0", 30.0f, {0.76f, 0.45f}, {0.98f, 0.55f});
    value.GetObject().AddComponent<ViewListener>().txtTestValue = &value;

    engine::ui::Button& close = AddButton(frame, "DevCloseButton", "Close", 0.87f, 0.09f, 220.0f, 70.0f);
    close.onClick.AddListener(call(&DevWindowController::CloseDevWindow));
    chapters.push_back(&close);
    ChainVertically(chapters);
    ChainVertically(gifts);
    ChainVertically(jumps);
    shown.window.StartButon = engine::Ref<engine::Object>(&chapters.front()->GetObject());
    if (WindowsController* stack = hubObject.GetComponent<WindowsController>())
        stack->windows.push_back(engine::Ref<WindowManager>(&shown.window));
    (void)hub;
}

void AddOverlays(engine::Object& root) {
    // Over the screen's upper left, above the HUD: the frame rate, the hero's held keys, his input.
    engine::Object& overlays = AddFullScreenPanel(root, "DevOverlays");
    FPSDisplay& fps = overlays.AddComponent<FPSDisplay>();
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
    root.CreateChild("DevOnlyMarker").AddComponent<DevelopmentModeOnlyObject>();
    root.CreateChild("PersistentManagerTest").AddComponent<PersistentManagerTest>();
}

} // namespace

void AddDevTools(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    engine::Object& root = AddFullScreenPanel(canvas, "DevelopmentTools");
    // Off before anything is added, so in a release build no part of it is ever made live.
    root.SetActive(false);
    AddDevWindow(root, hubObject, hub);
    AddOverlays(root);
    root.SetActive(!engine::Application::IsReleaseBuild());
}

} // namespace content
