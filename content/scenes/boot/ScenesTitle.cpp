/*
 * Registers the title scene and builds it when it is loaded: cameras, music, intro cards, the menu
 * with its save slots, and the windows for the name, erasing, the settings and the language.
 * RegisterTitleScene must run first, since the scene reads the new-game data and the language
 * button's template that it puts in place. CinematicController is the centre: it holds handles to
 * nearly all the parts, and most menu buttons call it, while the windows open and close through
 * their WindowManager and share one WindowsController stack. The controller's object stays
 * inactive until the whole scene is wired.
 */
#include "content/scenes/boot/ScenesTitle.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/LocalizationContent.h"
#include "content/kit/ScenesUi.h"
#include "content/names/DataPaths.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/boot/ButtonLooksUi.h"
#include "content/sound/SynthClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/core/CinematicController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/LoadButtonMenu.h"
#include "foundation/localization/LanguagesButton.h"
#include "foundation/localization/LanguagesControllerWindow.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/CloseUIWindow.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "screens/name/InputNameController.h"
#include "screens/name/LetterButonController.h"
#include "screens/name/LetterSpaceController.h"
#include "tower/floors/TowerData.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {
constexpr engine::Color DaySky{0.16f, 0.32f, 0.45f, 1.0f};
// Tints the first four badges on a slot card; the fifth keeps the colours of its sprite.
constexpr engine::Color Badge{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color TitleShadow{0.1f, 0.07f, 0.12f, 0.85f};
constexpr float MenuMusicSeconds = 60.0f;
// Cards stand a quarter of the screen apart. On a canvas 1920 wide that is 480 units, a gap of 160
// between cards; at 4:3, 1663 wide, the gap shrinks to about 96, so a wider card soon makes
// neighbours touch.
constexpr float SlotCardWidth = 320.0f;
constexpr float SlotCardHeight = 250.0f;
// The key under which RegisterTitleScene registers the template and by which the language list
// asks for it. Both use this constant, so they can't drift apart.
constexpr const char* LanguageButtonTemplate = "LanguageButton";
// The canvas is 1920 x 1080 units at 16:9, 1663 x 1247 at 4:3 and 2217 x 935 at 21:9.
constexpr engine::Vector2 BackgroundCover{2217.0f, 1247.0f};

engine::ui::CanvasGroup& AddCard(engine::Object& canvas, const std::string& name, const std::string& text,
                                 float alpha) {
    engine::Object& card = AddFullScreenPanel(canvas, name);
    engine::ui::CanvasGroup& group = card.AddComponent<engine::ui::CanvasGroup>();
    // The group's alpha covers the card together with its text, so a fade needs to change one
    // value. The first card is built at 1 and the others at 0.
    group.SetAlpha(alpha);
    AddCentredText(card, name + "Text", text, 64.0f, 0.5f);
    return group;
}

// The drawn view behind the menu: sky, hills, the village on its hill and the tower. It keeps its
// shape and covers every screen from 4:3 to 21:9, cut at the edges rather than squashed.
engine::Object& AddBackground(engine::Object& canvas, const std::string& name, const char* view) {
    // Fixed in size and centred: 2217 is the canvas width at 21:9 and 1247 its height at 4:3, the
    // largest of each. At 16:9 that leaves 148.5 units cut off at the left and right, and 83.5 at
    // the top and bottom.
    engine::Object& background = AddRect(canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, BackgroundCover);
    engine::ui::Image& picture = background.AddComponent<engine::ui::Image>();
    picture.sprite = art::Art(view);
    picture.raycastTarget = false;
    // Both views start hidden. The controller holds the day view and the night view and can show
    // the one it wants.
    background.SetActive(false);
    return background;
}

// The game's name over the view, with a shadow so it reads on the day sky as on the night one.
engine::ui::Text& AddGameName(engine::Object& menu) {
    engine::Object& holder = AddRect(menu, "GameName", {0.2f, 0.66f}, {0.8f, 0.92f});
    // The shadow is created before the title so that it lies underneath; both fill the same
    // holder, with the same text and size.
    engine::ui::Text& shadow = AddTextBox(holder, "TitleShadow", "Zad", 180.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
                                          engine::ui::TextAlignment::Center, TitleShadow);
    engine::ui::RectTransform* offset = shadow.GetComponent<engine::ui::RectTransform>();
    // Moves the shadow 8 units right and 8 down. Its anchors still span the holder, so the offset
    // stays the same at any screen shape.
    offset->anchoredPosition = {8.0f, -8.0f};
    return AddTextBox(holder, "Title", "Zad", 180.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
                      engine::ui::TextAlignment::Center, engine::Color::White());
}

// The close-window input (Escape, the gamepad's East button) closes the window, as its Back does.
void CloseOnInput(WindowManager& window) {
    // The closer sits on the window's own object and the two refer to each other: the closer knows
    // which window to close, and the window knows its closer.
    CloseUIWindow& closer = window.GetObject().AddComponent<CloseUIWindow>();
    // The game data must already be in the resource store when the scene is built, as the asset is
    // looked up once, here.
    closer._gameData = engine::Resources::Load<GameData>(GameDataPath);
    closer._windowManager = engine::Ref<WindowManager>(&window);
    window.closedWindow = engine::Ref<CloseUIWindow>(&closer);
}

// Builds one save slot: a card that starts or loads the game, with its texts and badges, and an
// Erase button below. index counts from 1 and serves as the save's number, as part of the names
// and as the position, so slot 2 stands at x = 0.5.
LoadButtonMenu& AddSlotButton(engine::Object& menu, CinematicController& title, int index,
                              const std::shared_ptr<TowerData>& tower) {
    const std::string slot = std::to_string(index);
    const float x = 0.25f * static_cast<float>(index);
    engine::ui::Button& press =
        AddButton(menu, "SlotButton" + slot, "", x, 0.42f, SlotCardWidth, SlotCardHeight);
    engine::Object& object = press.GetObject();
    object.GetComponent<engine::ui::Image>()->sprite = art::Art(art::CardSprite);
    // Capturing title by reference ties the handler to the controller itself, not to this
    // function's parameter, so it stays valid after the return. The controller must live as long
    // as the button; both belong to this scene. index is copied.
    press.onClick.AddListener([&title, index] { title.StartGameLoad(index); });
    LoadButtonMenu& button = object.AddComponent<LoadButtonMenu>();
    button.Index = index;
    button.towerStructure = tower;
    // The texts start empty and the badges hidden; LoadButtonMenu gets a handle to each of them,
    // so it can fill them from the save with this index.
    button.saveNumber = engine::Ref<engine::ui::Text>(
        &AddTextBox(object, "SaveNumber", "", 40.0f, {0.1f, 0.74f}, {0.9f, 0.94f}));
    button.UserText = engine::Ref<engine::ui::Text>(
        &AddTextBox(object, "UserText", "", 44.0f, {0.06f, 0.48f}, {0.94f, 0.72f}));
    button.LevelText = engine::Ref<engine::ui::Text>(
        &AddTextBox(object, "LevelText", "", 34.0f, {0.1f, 0.3f}, {0.9f, 0.48f}));
    // badges and names run in step: entry i of one belongs to entry i of the other. A new badge
    // needs a line in both, a larger loop count and room in the row.
    engine::Ref<engine::Object>* badges[] = {&button.FishComplete, &button.FlowerComplete,
                                             &button.StartComplete, &button.DimontComplete,
                                             &button.HeartComplete};
    const char* names[] = {"FishComplete", "FlowerComplete", "StartComplete", "DimontComplete",
                           "HeartComplete"};
    for (int i = 0; i < 5; ++i) {
        // The five centres fall at 0.18, 0.34, 0.5, 0.66 and 0.82, so the row is centred on the
        // card.
        const float bx = 0.18f + 0.16f * static_cast<float>(i);
        engine::Object& badge = AddRect(object, names[i], {bx, 0.16f}, {bx, 0.16f}, {36.0f, 34.0f});
        engine::ui::Image& image = badge.AddComponent<engine::ui::Image>();
        image.sprite = art::Art(art::HeartSprite);
        if (i < 4) image.color = Badge;
        image.raycastTarget = false;
        badge.SetActive(false);
        *badges[i] = engine::Ref<engine::Object>(&badge);
    }
    // The Erase button is a child of the menu, not of the card, so a press on it isn't a press on
    // the slot. At 1080 units high the card ends near 329 and the button's top is at 248.
    engine::ui::Button& erase = AddButton(menu, "EraseButton" + slot, "Erase", x, 0.2f, 180.0f, 64.0f);
    Translate(LabelOf(erase), "Slot_Erase");
    // Passes on the number of the slot to erase. The confirm button in AddEraseWindow calls
    // EraseData without a number, so this call has to come first.
    erase.onClick.AddListener([&title, index] { title.SaveToDelete(index); });
    return button;
}

// The name window's keyboard: rows of eleven keys, "A" to "Z", "a" to "z", "1" to "9" and "0"; the
// window gives each key its label and its moves when it is first set up.
std::vector<engine::ui::Button*> AddNameKeyboard(engine::Object& frame, InputNameController& nameInput) {
    engine::Object& keyboard = AddRect(frame, "Keyboard", {0.06f, 0.25f}, {0.94f, 0.64f});
    // 26 capitals, 26 small letters and 10 digits; it must match the length of labels, which is
    // read at each k below.
    constexpr int Keys = 62;
    const std::string labels = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890";
    std::vector<engine::ui::Button*> keys;
    // 62 keys in rows of eleven need six rows: five full ones and a last one with seven keys.
    constexpr float RowHeight = 1.0f / 6.0f;
    constexpr float ColumnWidth = 1.0f / InputNameController::KeysPerRow;
    for (int k = 0; k < Keys; ++k) {
        // The half step puts the key in the middle of its cell, and y is turned round because rows
        // count from the top. For k = 51, "z", the column is 7 and the row 4, which gives x = 7.5
        // / 11, about 0.68, and y = 1 - 4.5 / 6 = 0.25.
        const float x = (static_cast<float>(k % InputNameController::KeysPerRow) + 0.5f) * ColumnWidth;
        const float y = 1.0f - (static_cast<float>(k / InputNameController::KeysPerRow) + 0.5f) * RowHeight;
        const std::string label(1, labels[static_cast<std::size_t>(k)]);
        engine::ui::Button& key = AddButton(keyboard, "LetterButon_" + label, label, x, y, 78.0f, 46.0f);
        keys.push_back(&key);
        LetterButonController& letter = key.GetObject().AddComponent<LetterButonController>();
        letter.displayText = engine::Ref<engine::ui::Text>(&LabelOf(key));
        const engine::Ref<LetterButonController> letterRef(&letter);
        // The press goes to the letter component of this same key, which already has the label, so
        // the handler needs no character of its own.
        key.onClick.AddListener([letterRef] {
            if (LetterButonController* pressed = letterRef.Get()) pressed->AddLetter();
        });
    }
    nameInput.keboard = engine::Ref<engine::Object>(&keyboard);
    // Tells the controller not to make keys itself, since they already stand on the keyboard.
    nameInput.spawnKeys = false;
    // The keys come back in the order of labels; AddNameWindow picks some of them by number.
    return keys;
}

// The moves of one control, set by hand.
void SetMoves(engine::ui::Button& button, engine::ui::Selectable* up, engine::ui::Selectable* down,
              engine::ui::Selectable* left, engine::ui::Selectable* right) {
    // Works on a copy of the button's navigation and writes it back whole, so settings other than
    // the mode and the four moves are kept. With the Explicit mode these four links are what
    // counts, and a null pointer means no move in that direction.
    engine::ui::Navigation moves = button.navigation;
    moves.mode = engine::ui::NavigationMode::Explicit;
    moves.selectOnUp = engine::Ref<engine::ui::Selectable>(up);
    moves.selectOnDown = engine::Ref<engine::ui::Selectable>(down);
    moves.selectOnLeft = engine::Ref<engine::ui::Selectable>(left);
    moves.selectOnRight = engine::Ref<engine::ui::Selectable>(right);
    button.navigation = moves;
}

WindowManager& AddNameWindow(engine::Object& windows, CinematicController& title) {
    ShadedWindow named = AddShadedWindow(windows, "NameWindow", "What is your name?", 1100.0f, 860.0f);
    Translate(named.title, "Name_Title");
    WindowManager& nameWindow = named.window;
    InputNameController& nameInput = nameWindow.GetObject().AddComponent<InputNameController>();
    // The starting save for a new game, placed in the store by RegisterTitleScene.
    nameInput.defaultSavedata = engine::Resources::Load<DefaultSavedata>(DefaultSavedataPath);
    nameInput.window = engine::Ref<WindowManager>(&nameWindow);
    nameInput.controllerButons = engine::Ref<CinematicController>(&title);
    engine::Object& field = AddRect(named.frame, "NameField", {0.1f, 0.7f}, {0.9f, 0.84f});
    AddFrame(field, art::CardSprite).raycastTarget = false;
    // One letter space per character of the name, in reading order.
    const float spaceWidth = 1.0f / static_cast<float>(nameInput.maxNameCharacters);
    // The spaces divide the field evenly. If a name had ten characters, space 3 would reach from
    // 0.3 to 0.4 of the field.
    for (int i = 0; i < nameInput.maxNameCharacters; ++i) {
        const float left = spaceWidth * static_cast<float>(i);
        engine::Object& space =
            AddRect(field, "LetterSpace" + std::to_string(i), {left, 0.0f}, {left + spaceWidth, 1.0f});
        LetterSpaceController& letter = space.AddComponent<LetterSpaceController>();
        letter.letterText = engine::Ref<engine::ui::Text>(
            &AddTextBox(space, "Letter", "", 52.0f, {0.0f, 0.22f}, {1.0f, 1.0f}));
        engine::ui::Image& underline =
            AddRect(space, "Underline", {0.15f, 0.12f}, {0.85f, 0.18f}).AddComponent<engine::ui::Image>();
        underline.color = InkOnParchment;
        underline.raycastTarget = false;
        // Added in reading order, so position i in the list is character i of the name.
        nameInput.nameSpaces.emplace_back(&letter);
    }
    nameInput.nameSection = &field.transform;
    const std::vector<engine::ui::Button*> keys = AddNameKeyboard(named.frame, nameInput);
    engine::ui::Text& error = AddTextBox(named.frame, "NameError", "The game could not be saved. Try again.",
                                         30.0f, {0.1f, 0.64f}, {0.9f, 0.7f});
    error.color = {0.7f, 0.1f, 0.08f, 1.0f};
    Translate(error, "Name_SaveFailed");
    // Hidden until a save fails; the controller holds the text and can show it.
    error.GetObject().SetActive(false);
    nameInput.errorText = engine::Ref<engine::ui::Text>(&error);
    Translate(AddTextBox(named.frame, "NameHint", "Type a name, then press Start", 30.0f, {0.1f, 0.17f},
                         {0.9f, 0.24f}),
              "Name_Hint");
    engine::ui::Button& erase =
        AddButton(named.frame, "EraseLetterButton", "Erase", 0.3f, 0.09f, 240.0f, 76.0f);
    Translate(LabelOf(erase), "Name_Erase");
    erase.onClick.AddListener([&nameInput] { nameInput.EraseLetter(); });
    engine::ui::Button& saveName =
        AddButton(named.frame, "SaveNameButton", "Start", 0.7f, 0.09f, 240.0f, 76.0f);
    Translate(LabelOf(saveName), "Name_Start");
    saveName.onClick.AddListener([&nameInput] { nameInput.SaveName(); });
    // The Start button is stored in two fields, here and in _okButton below. If another button
    // takes its place, both must change.
    nameInput.saveButton = engine::Ref<engine::ui::Button>(&saveName);
    nameInput._eraseButton = engine::Ref<engine::ui::Button>(&erase);
    nameInput._okButton = engine::Ref<engine::ui::Button>(&saveName);
    // The focus starts on Start, so Enter after typing on a real keyboard starts the game. Erase
    // sits under "z" and right of "0", Start under the last row.
    SetMoves(erase, keys[51], nullptr, keys[61], &saveName);
    SetMoves(saveName, keys[55], nullptr, &erase, nullptr);
    nameWindow.StartButon = engine::Ref<engine::Object>(&saveName.GetObject());
    CloseOnInput(nameWindow);
    // The controller gets both the window, to open and close it, and the name input that sits on
    // the same object.
    title.nameWindow = engine::Ref<WindowManager>(&nameWindow);
    title.nameInput = engine::Ref<InputNameController>(&nameInput);
    return nameWindow;
}

WindowManager& AddEraseWindow(engine::Object& windows, CinematicController& title) {
    ShadedWindow erase = AddShadedWindow(windows, "EraseWindow", "Erase", 900.0f, 480.0f);
    Translate(erase.title, "Slot_Erase");
    WindowManager& eraseWindow = erase.window;
    // Marks this window for its manager as the one that erases data.
    eraseWindow.isEraseData = true;
    Translate(AddTextBox(erase.frame, "EraseWarning", "Erase this journey? It cannot be undone.", 38.0f,
                         {0.1f, 0.48f}, {0.9f, 0.74f}),
              "Slot_EraseConfirm");
    engine::ui::Button& confirm =
        AddButton(erase.frame, "EraseConfirmButton", "Erase", 0.3f, 0.22f, 260.0f, 88.0f);
    Translate(LabelOf(confirm), "Slot_Erase");
    // The slot is erased first and the window closes afterwards. Back closes the same window
    // without calling EraseData, so the save is left as it was.
    confirm.onClick.AddListener([&title, &eraseWindow] {
        title.EraseData();
        eraseWindow.CloseWindow();
    });
    engine::ui::Button& cancel =
        AddButton(erase.frame, "EraseCancelButton", "Back", 0.7f, 0.22f, 260.0f, 88.0f);
    Translate(LabelOf(cancel), "Menu_Back");
    cancel.onClick.AddListener([&eraseWindow] { eraseWindow.CloseWindow(); });
    ChainHorizontally({&confirm, &cancel});
    // The focus starts on Back, so pressing Enter straight away doesn't erase a journey.
    eraseWindow.StartButon = engine::Ref<engine::Object>(&cancel.GetObject());
    title.eraseWindow = engine::Ref<WindowManager>(&eraseWindow);
    return eraseWindow;
}

// One language of the language list: the button's first child carries the engine button, whose
// label shows the language's name in both looks.
void BuildLanguageButton(engine::Object& root) {
    // The root needs its size before the button is placed, because the button's position is a
    // fraction of its parent.
    engine::ui::RectTransform& rect = root.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = {420.0f, 84.0f};
    LanguagesButton& entry = root.AddComponent<LanguagesButton>();
    engine::ui::Button& face = AddButton(root, "Button", "", 0.5f, 0.5f, 420.0f, 84.0f);
    entry.button = engine::Ref<engine::ui::Button>(&face);
    // Takes the button's first child as the label, which relies on AddButton creating the label as
    // the first child of the button.
    engine::ui::Text* label =
        face.GetObject().transform.GetChild(0)->GetObject().GetComponent<engine::ui::Text>();
    entry.lengText = engine::Ref<engine::ui::Text>(label);
    // Both looks share one text, so whatever is written last through either field is what the
    // player sees.
    entry.lengText_Selected = engine::Ref<engine::ui::Text>(label);
    face.onClick.Bind(engine::Ref<LanguagesButton>(&entry), &LanguagesButton::changeLanguage);
}

// The language list: one button per language of the settings, made from a template, with the
// window's own Yes and No below it.
WindowManager& AddLanguageWindow(engine::Object& windows) {
    ShadedWindow languages = AddShadedWindow(windows, "LanguageWindow", "Language", 900.0f, 640.0f);
    Translate(languages.title, "Menu_Language");
    WindowManager& window = languages.window;
    // The list's controller sits on the same object as the WindowManager. The Language button in
    // AddOptionsWindow relies on that when it looks for the controller from the window.
    LanguagesControllerWindow& list = window.GetObject().AddComponent<LanguagesControllerWindow>();
    list.settings = engine::Resources::Load<Localization::LocalizationSettings>(LocalizationSettingsPath);
    engine::Object& scroll = AddRect(languages.frame, "LanguageList", {0.12f, 0.34f}, {0.88f, 0.84f});
    engine::ui::VerticalLayoutGroup& column = scroll.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 16.0f;
    column.childAlignment = engine::ui::ChildAlignment::UpperCenter;
    // Without stretching, the buttons keep their own 420 by 84 units. Three of them with 16
    // between take 284 units of the list's 320, while a fourth would bring it to 384.
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    list.scrollView = engine::Ref<engine::Object>(&scroll);
    list.SelectButton = LanguageButtonTemplate;
    engine::ui::Button& yes =
        AddButton(languages.frame, "LanguageYesButton", "Yes", 0.3f, 0.17f, 240.0f, 84.0f);
    Translate(LabelOf(yes), "Common_Yes");
    engine::ui::Button& no =
        AddButton(languages.frame, "LanguageNoButton", "Back", 0.7f, 0.17f, 240.0f, 84.0f);
    Translate(LabelOf(no), "Menu_Back");
    list._yesButton = engine::Ref<engine::ui::Button>(&yes);
    list._noButton = engine::Ref<engine::ui::Button>(&no);
    const engine::Ref<LanguagesControllerWindow> listRef(&list);
    const engine::Ref<WindowManager> windowRef(&window);
    // The list and its window each have a state to close. Closing the list may already close the
    // window through eventCloseWindow below, so isItOpen is checked to avoid closing it twice.
    auto close = [listRef, windowRef] {
        if (LanguagesControllerWindow* shown = listRef.Get()) shown->CloseWindow();
        if (WindowManager* manager = windowRef.Get(); manager && manager->isItOpen) manager->CloseWindow();
    };
    // The chosen language is applied before closing, while the list still holds its choice in
    // internalIndex. Back runs the same close without applying anything.
    yes.onClick.AddListener([listRef, close] {
        if (LanguagesControllerWindow* shown = listRef.Get()) shown->yesChangeLanguage(shown->internalIndex);
        close();
    });
    no.onClick.AddListener(close);
    // A language button closes the list through the controller; the window follows it.
    list.eventCloseWindow.AddListener([windowRef] {
        if (WindowManager* manager = windowRef.Get(); manager && manager->isItOpen) manager->CloseWindow();
    });
    window.StartButon = engine::Ref<engine::Object>(&no.GetObject());
    CloseOnInput(window);
    return window;
}

// Volumes and the language, reached from the menu's Options.
WindowManager& AddOptionsWindow(engine::Object& windows, WindowManager& languageWindow) {
    ShadedWindow options = AddShadedWindow(windows, "OptionsWindow", "Settings", 1000.0f, 640.0f);
    Translate(options.title, "Menu_Settings");
    WindowManager& window = options.window;
    // The two names refer to the sliders in the scene, so their addresses can go into the focus
    // chain and the start field below.
    const auto [music, sfx] = AddVolumeSliders(window.GetObject(), options.frame, 0.7f, 0.53f);
    engine::ui::Button& language =
        AddButton(options.frame, "LanguageButton", "Language", 0.5f, 0.33f, 320.0f, 84.0f);
    Translate(LabelOf(language), "Menu_Language");
    const engine::Ref<WindowManager> languageRef(&languageWindow);
    // Opening takes two steps, just as closing does in AddLanguageWindow: the window's manager
    // first, then the list on the same object. setWindow runs before the list's own OpenWindow,
    // and this happens at each press, not once at build time.
    language.onClick.AddListener([languageRef] {
        WindowManager* languages = languageRef.Get();
        if (!languages) return;
        languages->OpenWindow();
        if (LanguagesControllerWindow* list = languages->GetComponent<LanguagesControllerWindow>()) {
            list->setWindow();
            list->OpenWindow();
        }
    });
    engine::ui::Button& back =
        AddButton(options.frame, "OptionsBackButton", "Back", 0.5f, 0.15f, 260.0f, 84.0f);
    Translate(LabelOf(back), "Menu_Back");
    const engine::Ref<WindowManager> windowRef(&window);
    back.onClick.AddListener([windowRef] {
        if (WindowManager* manager = windowRef.Get()) manager->CloseWindow();
    });
    // Sliders and buttons share one chain, from the music volume at the top down to Back.
    ChainVertically({&music, &sfx, &language, &back});
    window.StartButon = engine::Ref<engine::Object>(&music.GetObject());
    CloseOnInput(window);
    return window;
}

void BuildTitleScene(engine::Scene& scene) {
    // Two cameras are made and the second is switched off, so the scene starts with the cutscene
    // camera. The controller holds both and can change over.
    engine::Object& cutsceneCamera = AddMainCamera(scene, engine::Color::Black());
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
    // The clip goes to the controller and not to the audio source, so the music doesn't begin by
    // the source alone; the controller has both and decides when to play it.
    title.MainMenuMusic = sound::SynthClips::MusicOfLength("title", "MainMenuMusic", MenuMusicSeconds);

    // The last argument sets which canvas lies on top: backgrounds at -1, the menu at 0, windows
    // at 10, the black cut at 20 and the intro at 60. A new canvas has to find its place in that
    // order.
    engine::Object& backgrounds = AddScreenCanvas(scene, "BackgroundCanvas", -1);
    title.backgroundDay =
        engine::Ref<engine::Object>(&AddBackground(backgrounds, "BackgroundDay", "Title.Day"));
    title.backgroundNigth =
        engine::Ref<engine::Object>(&AddBackground(backgrounds, "BackgroundNight", "Title.Night"));

    // Above the hub's canvas (50), which holds the video: the cards fade in over the video.
    engine::Object& intro = AddScreenCanvas(scene, "IntroCanvas", 60);
    // The first card starts fully visible and the three producer cards transparent, so the intro
    // opens on it with no fade in.
    title.canvasQuillmossPresents = engine::Ref<engine::ui::CanvasGroup>(
        &AddCard(intro, "QuillmossPresents", "Quillmoss presents", 1.0f));
    title.canvasProducer1 =
        engine::Ref<engine::ui::CanvasGroup>(&AddCard(intro, "Producer1", "Produced by Quillmoss", 0.0f));
    title.canvasProducer2 =
        engine::Ref<engine::ui::CanvasGroup>(&AddCard(intro, "Producer2", "With the Zad team", 0.0f));
    title.canvasProducer3 =
        engine::Ref<engine::ui::CanvasGroup>(&AddCard(intro, "Producer3", "And everyone who played", 0.0f));
    engine::ui::Button& skip = AddButton(intro, "SkipButton", "Skip", 0.9f, 0.08f, 180.0f, 64.0f);
    Translate(LabelOf(skip), "Menu_Skip");
    skip.onClick.AddListener([&title] { title.ButtonPressed(); });
    title.canvasSkip = engine::Ref<engine::Object>(&skip.GetObject());

    // Loaded once and shared by all the slot cards.
    std::shared_ptr<TowerData> tower = engine::Resources::Load<TowerData>(TowerDataPath);
    engine::Object& menu = AddScreenCanvas(scene, "MenuCanvas", 0);
    // The controller gets the whole menu canvas, so it can show or hide the menu in one step.
    title.UIObject = engine::Ref<engine::Object>(&menu);
    engine::ui::Text& name = AddGameName(menu);
    title.UIElements.push_back(engine::Ref<TweenUtilities>(&name.GetObject().AddComponent<TweenUtilities>()));
    for (int index = 1; index <= TitleSlotCount; ++index)
        title.loadButons.push_back(engine::Ref<LoadButtonMenu>(&AddSlotButton(menu, title, index, tower)));
    // The first slot takes the focus. front() needs at least one slot in the list, so
    // TitleSlotCount must not drop to zero.
    title.MainButonFocus = engine::Ref<engine::Object>(&title.loadButons.front()->GetObject());
    // The button is made with the menu, but its handler is added further down, once the settings
    // window exists.
    engine::ui::Button& options = AddButton(menu, "OptionsButton", "Settings", 0.3f, 0.07f, 240.0f, 70.0f);
    Translate(LabelOf(options), "Menu_Settings");
    engine::ui::Button& credits = AddButton(menu, "CreditsButton", "Credits", 0.5f, 0.07f, 240.0f, 70.0f);
    Translate(LabelOf(credits), "Menu_Credits");
    credits.onClick.AddListener([&title] { title.GoToCreditsScene(); });
    engine::ui::Button& quit = AddButton(menu, "QuitButton", "Exit", 0.7f, 0.07f, 240.0f, 70.0f);
    Translate(LabelOf(quit), "Menu_Exit");
    quit.onClick.AddListener([&title] { title.CloseGame(); });

    engine::Object& windows = AddScreenCanvas(scene, "WindowsCanvas", 10);
    WindowManager& nameWindow = AddNameWindow(windows, title);
    WindowManager& eraseWindow = AddEraseWindow(windows, title);
    // Built before the settings window, which needs it for its Language button.
    WindowManager& languageWindow = AddLanguageWindow(windows);
    WindowManager& optionsWindow = AddOptionsWindow(windows, languageWindow);
    const engine::Ref<WindowManager> optionsRef(&optionsWindow);
    options.onClick.AddListener([optionsRef] {
        if (WindowManager* window = optionsRef.Get()) window->OpenWindow();
    });

    // The menu counts as an open window of the title's stack, so closing a window gives the focus
    // back to the first slot, or to the options under the language list, and keeps the menus' map.
    engine::Object& menuWindowObject = windows.CreateChild("MainMenuWindow");
    menuWindowObject.AddComponent<engine::ui::RectTransform>();
    WindowManager& menuWindow = menuWindowObject.AddComponent<WindowManager>();
    menuWindow.isItMainMenu = true;
    menuWindow.StartButon = title.MainButonFocus;
    // The menu comes first in the stack's list, followed by the windows that open over it. A new
    // window of this scene has to be added here too, or the stack won't know of it.
    WindowsController& stack = windows.AddComponent<WindowsController>();
    for (WindowManager* window : {&menuWindow, &nameWindow, &eraseWindow, &optionsWindow, &languageWindow})
        stack.windows.push_back(engine::Ref<WindowManager>(window));

    // The cut to the menu goes through black: the picture covers the change and then fades away.
    engine::Object& cut = AddScreenCanvas(scene, "CutCanvas", 20);
    engine::Object& bigCut = AddFullScreenImage(cut, "BigCut", engine::Color::Black());
    // Hidden at first, or the black image would cover the menu and its windows from the start.
    bigCut.SetActive(false);
    title.bigCut = engine::Ref<engine::Object>(&bigCut);
    // Called after the menu, the intro and the windows are built, so the scene's buttons are there
    // when it runs. Create any new button above this line.
    AddButtonBehaviours(scene);

    // Keep this as the last step. Handles such as the name window and the black cut are set late
    // in this function, and the controller may use them as soon as it starts.
    controllerObject.SetActive(true);
}
} // namespace

// Makes the scene known to the runtime without building it; BuildTitleScene runs when the scene is
// loaded. The data and the template go in first, so both are ready by then.
void RegisterTitleScene(engine::Runtime& runtime) {
    engine::ResourceStore& resources = runtime.GetResources();
    // A second call keeps the entry already stored, so changes made to it aren't lost. A fresh
    // entry starts at chapter 1.
    if (!resources.Contains(DefaultSavedataPath)) {
        std::shared_ptr<DefaultSavedata> newGame = std::make_shared<DefaultSavedata>();
        newGame->save.currentChapter = 1;
        resources.Add(DefaultSavedataPath, newGame);
    }
    // The same guard for the template: it is registered once, however often this function runs.
    if (!runtime.HasTemplate(LanguageButtonTemplate))
        runtime.RegisterTemplate(LanguageButtonTemplate, BuildLanguageButton);
    runtime.Scenes().RegisterScene(TitleScene, BuildTitleScene);
}

} // namespace content
