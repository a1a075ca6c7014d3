/*
 * Builds the title scene entirely in code and registers that builder with the runtime.
 * BuildTitleScene makes the controller first but keeps it inactive, then creates cameras,
 * canvases, intro cards, slot buttons and windows, storing a reference to each in the controller
 * or its windows as it goes, and switches the controller on last. Button presses travel back
 * through listeners that capture the controller or a window by reference, so those components must
 * outlive the buttons. RegisterTitleScene puts the tower data and the new-game save into the
 * resource store under the same paths the builder loads them from, so it has to run before the
 * scene is built.
 */
#include "content/ScenesTitle.h"
#include "content/ScenesBoot.h"
#include "content/ScenesUi.h"
#include "content/sound/SynthClips.h"
#include "content/art/ArtLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/LoadButtonMenu.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "screens/name/InputNameController.h"
#include "tower/floors/TowerData.h"
#include <memory>
#include <string>

namespace content {

namespace {
constexpr engine::Color DaySky{0.16f, 0.32f, 0.45f, 1.0f};
// Alpha 0.85 lets 15% of the menu behind an open window show through.
constexpr engine::Color Panel{0.1f, 0.1f, 0.12f, 0.85f};
constexpr engine::Color Badge{0.95f, 0.75f, 0.2f, 1.0f};
constexpr float MenuMusicSeconds = 60.0f;

// The CanvasGroup sits on the card's root and the text on a child, so one alpha value fades the
// whole card. `alpha` is only the starting value; the caller keeps the returned group to change it
// later.
engine::ui::CanvasGroup& AddCard(engine::Object& canvas, const std::string& name, const std::string& text,
                                 float alpha) {
    engine::Object& card = AddFullScreenPanel(canvas, name);
    engine::ui::CanvasGroup& group = card.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(alpha);
    AddCentredText(card, name + "Text", text, 64.0f, 0.5f);
    return group;
}

// The drawn view behind the menu: sky, hills, the village on its hill and the tower.
engine::Object& AddBackground(engine::Object& canvas, const std::string& name, const char* view) {
    engine::Object& background = AddFullScreenImage(canvas, name, engine::Color::White());
    background.GetComponent<engine::ui::Image>()->sprite = art::Art(view);
    background.SetActive(false);
    return background;
}

// A window with its panel hidden until opened.
WindowManager& AddWindow(engine::Object& canvas, const std::string& name, const std::string& title) {
    // The manager goes on the root and the tween on the panel below it. `window` therefore points
    // at the panel, and callers use window->GetObject() as the parent for a window's buttons and
    // text, so these show and hide with the panel.
    engine::Object& root = canvas.CreateChild(name);
    root.AddComponent<engine::ui::RectTransform>();
    engine::Object& panel = AddFullScreenImage(root, name + "Panel", Panel);
    AddCentredText(panel, name + "Title", title, 56.0f, 0.75f);
    WindowManager& window = root.AddComponent<WindowManager>();
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
    return window;
}

// Slots count from 1, and the same index goes into the object names, the position, LoadButtonMenu
// and both listeners. The press loads the slot, while the erase button below it only names the
// slot to delete.
LoadButtonMenu& AddSlotButton(engine::Object& menu, CinematicController& title, int index,
                              const std::shared_ptr<TowerData>& tower) {
    const std::string slot = std::to_string(index);
    // Slots 1, 2 and 3 land at 0.25, 0.5 and 0.75 of the width. A fourth would be centred on the
    // right edge at 1.0, so more slots need another spacing.
    const float x = 0.25f * static_cast<float>(index);
    engine::ui::Button& press = AddButton(menu, "SlotButton" + slot, "", x, 0.4f, 300.0f, 220.0f);
    engine::Object& object = press.GetObject();
    // `index` is captured by value because it is a local that ends with this call; `title` refers
    // to the component itself, which lives on.
    press.onClick.AddListener([&title, index] { title.StartGameLoad(index); });
    LoadButtonMenu& button = object.AddComponent<LoadButtonMenu>();
    button.Index = index;
    button.towerStructure = tower;
    button.saveNumber =
        engine::Ref<engine::ui::Text>(&AddCentredText(object, "SaveNumber", "", 36.0f, 0.85f));
    button.UserText = engine::Ref<engine::ui::Text>(&AddCentredText(object, "UserText", "", 36.0f, 0.6f));
    button.LevelText = engine::Ref<engine::ui::Text>(&AddCentredText(object, "LevelText", "", 30.0f, 0.4f));
    // Pointers to the button's own fields, paired by position with `names`. The two arrays must
    // keep the same order and length, or a badge ends up in another badge's field.
    engine::Ref<engine::Object>* badges[] = {&button.FishComplete, &button.FlowerComplete,
                                             &button.StartComplete, &button.DimontComplete,
                                             &button.HeartComplete};
    const char* names[] = {"FishComplete", "FlowerComplete", "StartComplete", "DimontComplete",
                           "HeartComplete"};
    for (int i = 0; i < 5; ++i) {
        engine::Object& badge = object.CreateChild(names[i]);
        engine::ui::RectTransform& rect = badge.AddComponent<engine::ui::RectTransform>();
        // The five badges sit at 0.15, 0.325, 0.5, 0.675 and 0.85 of the button's width. On a 300
        // wide button that is 52.5 apart, leaving 22.5 between badges 30 wide.
        const float bx = 0.15f + 0.175f * static_cast<float>(i);
        rect.anchorMin = {bx, 0.15f};
        rect.anchorMax = {bx, 0.15f};
        rect.sizeDelta = {30.0f, 30.0f};
        engine::ui::Image& image = badge.AddComponent<engine::ui::Image>();
        image.color = Badge;
        // The badge lies on top of the slot button, so it must not catch the pointer in its place.
        image.raycastTarget = false;
        badge.SetActive(false);
        *badges[i] = engine::Ref<engine::Object>(&badge);
    }
    // A child of the menu and not of the slot button, so it stays a separate control with its own
    // listener.
    engine::ui::Button& erase = AddButton(menu, "EraseButton" + slot, "Erase", x, 0.2f, 160.0f, 50.0f);
    erase.onClick.AddListener([&title, index] { title.SaveToDelete(index); });
    return button;
}

// The canvases stack by sorting order: backgrounds -1, menu 0, windows 10, the cut 20, intro 60. A
// new canvas needs a number that keeps windows above the menu and the cut above both.
void BuildTitleScene(engine::Scene& scene) {
    engine::Object& cutsceneCamera = AddMainCamera(scene, engine::Color::Black());
    // AddMainCamera gives both cameras the same name and tag, so they are renamed to tell them
    // apart. Only the cutscene camera starts active.
    cutsceneCamera.name = "CutsceneCamera";
    engine::Object& uiCamera = AddMainCamera(scene, DaySky);
    uiCamera.name = "UICamera";
    uiCamera.SetActive(false);

    engine::Object& controllerObject = scene.CreateObject("CinematicController");
    // Inactive while built, so the controller starts with every reference in place.
    controllerObject.SetActive(false);
    CinematicController& title = controllerObject.AddComponent<CinematicController>();
    title.cutsceneCamera = engine::Ref<engine::Object>(&cutsceneCamera);
    title.UICamera = engine::Ref<engine::Object>(&uiCamera);
    title.TimeToMove = 0.6f;
    title.startValue = 1.0f;
    title.EndValue = 0.0f;
    title.IdleTimeSetting = 120;

    engine::Object& music = scene.CreateObject("MainMenuMusic");
    title.mainMenuSource = engine::Ref<engine::AudioSource>(&music.AddComponent<engine::AudioSource>());
    title.MainMenuMusic = sound::SynthClips::MusicOfLength("title", "MainMenuMusic", MenuMusicSeconds);

    engine::Object& backgrounds = AddScreenCanvas(scene, "BackgroundCanvas", -1);
    title.backgroundDay =
        engine::Ref<engine::Object>(&AddBackground(backgrounds, "BackgroundDay", "Title.Day"));
    title.backgroundNigth =
        engine::Ref<engine::Object>(&AddBackground(backgrounds, "BackgroundNight", "Title.Night"));

    // Above the hub's canvas (50), which holds the video: the cards fade in over the video.
    engine::Object& intro = AddScreenCanvas(scene, "IntroCanvas", 60);
    // The first card starts fully visible and the other three fully transparent, so the intro
    // opens on this one.
    title.canvasQuillmossPresents = engine::Ref<engine::ui::CanvasGroup>(
        &AddCard(intro, "QuillmossPresents", "Quillmoss presents", 1.0f));
    title.canvasProducer1 =
        engine::Ref<engine::ui::CanvasGroup>(&AddCard(intro, "Producer1", "Produced by Quillmoss", 0.0f));
    title.canvasProducer2 =
        engine::Ref<engine::ui::CanvasGroup>(&AddCard(intro, "Producer2", "With the Zad team", 0.0f));
    title.canvasProducer3 =
        engine::Ref<engine::ui::CanvasGroup>(&AddCard(intro, "Producer3", "And everyone who played", 0.0f));
    engine::ui::Button& skip = AddButton(intro, "SkipButton", "Skip", 0.9f, 0.08f, 160.0f, 50.0f);
    skip.onClick.AddListener([&title] { title.ButtonPressed(); });
    title.canvasSkip = engine::Ref<engine::Object>(&skip.GetObject());

    // One TowerData is loaded here and shared by all the slot buttons through the shared pointer.
    std::shared_ptr<TowerData> tower = engine::Resources::Load<TowerData>(TowerDataPath);
    engine::Object& menu = AddScreenCanvas(scene, "MenuCanvas", 0);
    title.UIObject = engine::Ref<engine::Object>(&menu);
    engine::ui::Text& name = AddCentredText(menu, "Title", "Zad", 180.0f, 0.75f);
    title.UIElements.push_back(engine::Ref<TweenUtilities>(&name.GetObject().AddComponent<TweenUtilities>()));
    for (int index = 1; index <= TitleSlotCount; ++index)
        title.loadButons.push_back(engine::Ref<LoadButtonMenu>(&AddSlotButton(menu, title, index, tower)));
    // front() needs at least one slot, so TitleSlotCount must not be 0. The first element is slot
    // 1, because the loop above adds the slots in order.
    title.MainButonFocus = engine::Ref<engine::Object>(&title.loadButons.front()->GetObject());
    engine::ui::Button& credits = AddButton(menu, "CreditsButton", "Credits", 0.35f, 0.06f, 200.0f, 50.0f);
    credits.onClick.AddListener([&title] { title.GoToCreditsScene(); });
    engine::ui::Button& quit = AddButton(menu, "QuitButton", "Quit", 0.65f, 0.06f, 200.0f, 50.0f);
    quit.onClick.AddListener([&title] { title.CloseGame(); });

    engine::Object& windows = AddScreenCanvas(scene, "WindowsCanvas", 10);
    WindowManager& nameWindow = AddWindow(windows, "NameWindow", "What is your name?");
    // The name input shares the window's root object with its WindowManager, not the panel that
    // holds the letters and the button.
    InputNameController& nameInput = nameWindow.GetObject().AddComponent<InputNameController>();
    nameInput.defaultSavedata = engine::Resources::Load<DefaultSavedata>(DefaultSavedataPath);
    nameInput.window = engine::Ref<WindowManager>(&nameWindow);
    engine::ui::Button& saveName =
        AddButton(nameWindow.window->GetObject(), "SaveNameButton", "Start", 0.5f, 0.2f, 220.0f, 60.0f);
    saveName.onClick.AddListener([&nameInput] { nameInput.SaveName(); });
    nameInput.saveButton = engine::Ref<engine::ui::Button>(&saveName);
    engine::ui::Text& letters =
        AddCentredText(nameWindow.window->GetObject(), "NameLetters", "", 64.0f, 0.5f);
    nameInput.nameText = engine::Ref<engine::ui::Text>(&letters);
    // A plain pointer to the transform inside the letters' object, valid only while that object
    // exists. It belongs to the same object as nameText, so moving one moves the other.
    nameInput.nameSection = &letters.GetObject().transform;
    nameWindow.StartButon = engine::Ref<engine::Object>(&saveName.GetObject());
    title.nameWindow = engine::Ref<WindowManager>(&nameWindow);
    title.nameInput = engine::Ref<InputNameController>(&nameInput);

    WindowManager& eraseWindow = AddWindow(windows, "EraseWindow", "Erase this slot?");
    eraseWindow.isEraseData = true;
    engine::ui::Button& confirm =
        AddButton(eraseWindow.window->GetObject(), "EraseConfirmButton", "Erase", 0.35f, 0.3f, 200.0f, 60.0f);
    // EraseData takes no slot: the index was handed over earlier by the slot's erase button
    // through SaveToDelete. The data is erased before the window closes.
    confirm.onClick.AddListener([&title, &eraseWindow] {
        title.EraseData();
        eraseWindow.CloseWindow();
    });
    engine::ui::Button& cancel =
        AddButton(eraseWindow.window->GetObject(), "EraseCancelButton", "Keep", 0.65f, 0.3f, 200.0f, 60.0f);
    cancel.onClick.AddListener([&eraseWindow] { eraseWindow.CloseWindow(); });
    // Keep, not Erase, is the start button, so a press on it only closes the window and the slot
    // survives.
    eraseWindow.StartButon = engine::Ref<engine::Object>(&cancel.GetObject());
    title.eraseWindow = engine::Ref<WindowManager>(&eraseWindow);

    // The menu counts as an open window of the title's stack, so closing the name or erase window
    // gives the focus back to the first slot and keeps the menus' input map.
    engine::Object& menuWindowObject = windows.CreateChild("MainMenuWindow");
    menuWindowObject.AddComponent<engine::ui::RectTransform>();
    // Built by hand and not with AddWindow, as it has no panel or title of its own: `window` stays
    // unset, and the real menu is on the menu canvas.
    WindowManager& menuWindow = menuWindowObject.AddComponent<WindowManager>();
    menuWindow.isItMainMenu = true;
    menuWindow.StartButon = title.MainButonFocus;
    WindowsController& stack = windows.AddComponent<WindowsController>();
    for (WindowManager* window : {&menuWindow, &nameWindow, &eraseWindow})
        stack.windows.push_back(engine::Ref<WindowManager>(window));

    // A white full-screen image, off at the start. At order 20 it covers the menu and the windows
    // but stays under the intro's cards.
    engine::Object& cut = AddScreenCanvas(scene, "CutCanvas", 20);
    engine::Object& bigCut = AddFullScreenImage(cut, "BigCut", engine::Color::White());
    bigCut.SetActive(false);
    title.bigCut = engine::Ref<engine::Object>(&bigCut);

    // Must stay the last step: a reference assigned after it would not yet be set when the
    // controller starts.
    controllerObject.SetActive(true);
}
} // namespace

// Each resource is added only if its path is still free, so data registered earlier under that
// path is kept and a repeated call does not reset it.
void RegisterTitleScene(engine::Runtime& runtime) {
    engine::ResourceStore& resources = runtime.GetResources();
    if (!resources.Contains(TowerDataPath)) resources.Add(TowerDataPath, std::make_shared<TowerData>());
    if (!resources.Contains(DefaultSavedataPath)) {
        std::shared_ptr<DefaultSavedata> newGame = std::make_shared<DefaultSavedata>();
        newGame->save.currentChapter = 1;
        // Until the opening cutscene exists a new game starts straight in the forest.
        newGame->save.introCutscenePlayed = 1;
        resources.Add(DefaultSavedataPath, newGame);
    }
    runtime.Scenes().RegisterScene(TitleScene, BuildTitleScene);
}

} // namespace content
