/*
 * Builds the hub's interface on a canvas: the dialogue box, the clock and hearts, the game windows
 * and the pause window. The public builders create the objects, give a controller references to
 * them and store references in the hub, whose fields then lead to the finished pieces. The map,
 * journal and pause windows also join one WindowsController on the hub's object, found or made by
 * HubStack. Parts that begin hidden are switched off only after they are built. The game windows
 * have to be built before the pause window, whose last step works on the finished buttons.
 */
#include "content/scenes/boot/ScenesHubUi.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/SoundTable.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/Speakers.h"
#include "content/names/DataPaths.h"
#include "content/scenes/boot/HubPictureWindows.h"
#include "content/scenes/boot/JournalPages.h"
#include "content/scenes/boot/MapPieces.h"
#include "content/scenes/boot/MapZonePages.h"
#include "content/scenes/boot/MusicWindowUi.h"
#include "content/scenes/boot/PhotoWindowUi.h"
#include "content/scenes/boot/HubToolsUi.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/DialogueBoxLayout.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/bag/InventoryWindowController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/hud/ViewTimeClock.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/map/CloudsZoneController.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include <memory>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

constexpr float DialogueWidth = 1500.0f;
constexpr float DialogueHeight = 260.0f;
constexpr float DialogueMargin = 24.0f;
constexpr float PortraitSide = 210.0f;
// 40 of margin, 210 of portrait and 30 of gap put the line's left edge at 280.
constexpr float LineLeft = 40.0f + PortraitSide + 30.0f; // beside the portrait

// Finds the window stack on the hub's object or adds it on first use. AddGameWindows and
// AddPauseWindow both ask here, so whichever runs first, their windows end up in one list.
WindowsController& HubStack(engine::Object& hubObject) {
    if (WindowsController* stack = hubObject.GetComponent<WindowsController>()) return *stack;
    return hubObject.AddComponent<WindowsController>();
}

// The keys of a window, at the foot of its frame, beside its close button.
void AddKeysHint(engine::Object& frame, const std::string& name, const std::string& text,
                 const std::string& key) {
    Translate(AddTextBox(frame, name, text, 30.0f, {0.07f, 0.04f}, {0.64f, 0.14f}, TextAlignment::Left), key);
}

// Builds the journal's frame, title and close button around its controller. The pages come last,
// because AddJournalPages receives the controller and by then it already holds its window and
// close button.
void AddJournalWindow(engine::Object& canvas, WindowsController& stack, GameController& hub) {
    ShadedWindow journal = AddShadedWindow(canvas, "JournalWindow", "Journal", 1100.0f, 680.0f);
    Translate(journal.title, "Menu_Journal");
    JornalWindowController& controller = journal.window.GetObject().AddComponent<JornalWindowController>();
    controller.window = engine::Ref<WindowManager>(&journal.window);
    engine::ui::Button& close =
        AddButton(journal.frame, "JournalCloseButton", "Close", 0.82f, 0.09f, 240.0f, 80.0f);
    Translate(LabelOf(close), "Menu_Close");
    // The click handler outlives this function, so it keeps a Ref and looks it up at each click;
    // if the controller is gone, the click does nothing.
    const engine::Ref<JornalWindowController> journalRef(&controller);
    close.onClick.AddListener([journalRef] {
        if (JornalWindowController* shown = journalRef.Get()) shown->CloseWindow();
    });
    controller.closeButton = engine::Ref<engine::Object>(&close.GetObject());
    AddKeysHint(journal.frame, "JournalHint", "Esc: close", "Window_CloseKey");
    ChainVertically({&close});
    journal.window.StartButon = engine::Ref<engine::Object>(&close.GetObject());
    hub.jornalWindow = engine::Ref<JornalWindowController>(&controller);
    stack.windows.push_back(engine::Ref<WindowManager>(&journal.window));
    AddJournalPages(journal.frame, controller);
}

// A place on the map picture, in fractions of it from its lower left corner.
struct MapPlace {
    float x;
    float y;
};
// As the roads run: the forest's road north into the village and on to the tower; from the forest
// by the lake east to the beach, then north through the desert and the mountains, west to the jungle
// and south to the swamp.
constexpr MapPlace VillagePlace{0.5f, 0.5f};
constexpr MapPlace ForestPlace{0.5f, 0.15f};
constexpr MapPlace TowerPlace{0.4f, 0.84f};
// In the order of MapWindowController::Zone: beach, desert, mountains, swamp, jungle.
constexpr MapPlace ZonePlaces[] = {
    {0.84f, 0.3f}, {0.84f, 0.66f}, {0.7f, 0.9f}, {0.16f, 0.42f}, {0.16f, 0.78f}};
// Read with the same index as ZonePlaces, and also matched by the covers and zoneButtons lists in
// AddMapWindow, so a change of order has to be made in all four. Each name is both the label and
// the start of the button's object name: "Beach" gives "BeachSelect".
constexpr const char* ZoneNames[] = {"Beach", "Desert", "Mountains", "Swamp", "Jungle"};
// The places scale with this size: the beach at {0.84, 0.3} lies 907.2 units from the picture's
// left edge and 216 above its foot.
constexpr float MapWidth = 1080.0f;
constexpr float MapHeight = 720.0f;

engine::ui::Button& AddMapButton(engine::Object& map, const std::string& name, const std::string& label,
                                 MapPlace at) {
    return AddButton(map, name, label, at.x, at.y, 200.0f, 60.0f);
}

// Builds two panels in one frame: the full map with its place buttons, and the zone pages, which
// start hidden. One controller holds both panels, and the buttons wired here call its methods to
// move between them.
void AddMapWindow(engine::Object& canvas, WindowsController& stack, GameController& hub) {
    ShadedWindow shown = AddShadedWindow(canvas, "MapWindow", "Map", 1240.0f, 900.0f);
    Translate(shown.title, "Menu_Map");
    MapWindowController& map = shown.window.GetObject().AddComponent<MapWindowController>();
    map.window = engine::Ref<WindowManager>(&shown.window);
    const engine::Ref<MapWindowController> mapRef(&map);
    // Turns a controller method into a click handler. The Ref and the method pointer are copied
    // into the handler, so it can be used after this function returns:
    // on(&MapWindowController::ShowForest) gives a handler that calls ShowForest if the controller
    // still exists.
    auto on = [mapRef](void (MapWindowController::*step)()) {
        return [mapRef, step] {
            if (MapWindowController* open = mapRef.Get()) (open->*step)();
        };
    };

    engine::Object& full = AddFullScreenPanel(shown.frame, "FullMap");
    map.fullMapPage = engine::Ref<engine::Object>(&full);
    // Clouds, place buttons and the hero marker are all made as children of this picture, so their
    // fractions are measured on the map itself and they move with it if it is shifted in the
    // frame.
    engine::Object& picture =
        AddRect(full, "MapPicture", {0.5f, 0.5f}, {0.5f, 0.5f}, {MapWidth, MapHeight}, {0.0f, 10.0f});
    engine::ui::Image& drawn = picture.AddComponent<engine::ui::Image>();
    drawn.sprite = art::Art(art::MapSprite);
    drawn.raycastTarget = false;
    // AddZoneClouds receives one slot per zone as its last argument. The five named fields are set
    // from these slots, so the loop has to run before them.
    CloudsZoneController* covers[MapWindowController::ZoneCount] = {};
    for (int i = 0; i < MapWindowController::ZoneCount; ++i)
        map.zoneClouds.emplace_back(
            &AddZoneClouds(picture, ZoneNames[i], {ZonePlaces[i].x, ZonePlaces[i].y}, covers[i]));
    map.cloudsBeachZone = engine::Ref<CloudsZoneController>(covers[0]);
    map.cloudsDesertZone = engine::Ref<CloudsZoneController>(covers[1]);
    map.cloudsMountainsZone = engine::Ref<CloudsZoneController>(covers[2]);
    map.cloudsSwampZone = engine::Ref<CloudsZoneController>(covers[3]);
    map.cloudsJungleZone = engine::Ref<CloudsZoneController>(covers[4]);
    // Pointers to the controller's named fields, in zone order, let the loop below fill them by
    // index.
    engine::Ref<engine::Object>* zoneButtons[] = {&map.buttonBeachSelect, &map.buttonDesertSelect,
                                                  &map.buttonMountainsSelect, &map.buttonSwampSelect,
                                                  &map.buttonJungleSelect};
    for (int i = 0; i < MapWindowController::ZoneCount; ++i) {
        engine::ui::Button& button =
            AddMapButton(picture, std::string(ZoneNames[i]) + "Select", ZoneNames[i], ZonePlaces[i]);
        *zoneButtons[i] = engine::Ref<engine::Object>(&button.GetObject());
        // Zone buttons start hidden, unlike the village, forest and tower buttons below.
        button.GetObject().SetActive(false);
    }
    // Reads the button back through the field that the loop has just filled, so this has to stay
    // after the loop.
    map.buttonBeachSelect->GetComponent<engine::ui::Button>()->onClick.AddListener(
        on(&MapWindowController::ShowBeach));
    engine::ui::Button& village = AddMapButton(picture, "VillageSelect", "Village", VillagePlace);
    village.onClick.AddListener(on(&MapWindowController::ShowVillage));
    map.buttonVillageSelect = engine::Ref<engine::Object>(&village.GetObject());
    engine::ui::Button& forest = AddMapButton(picture, "ForestSelect", "Forest", ForestPlace);
    forest.onClick.AddListener(on(&MapWindowController::ShowForest));
    map.buttonForestSelect = engine::Ref<engine::Object>(&forest.GetObject());
    engine::ui::Button& tower = AddMapButton(picture, "TowerSelect", "Tower", TowerPlace);
    map.buttonTowerSelect = engine::Ref<engine::Object>(&tower.GetObject());
    // This order differs from the zone order: village, tower and forest come first, so zone i is
    // at i + 3. The desert, zone 1, is entry 4. Tower stands before forest here, though the
    // buttons are made the other way round.
    const engine::Vector2 heroSpots[] = {
        {VillagePlace.x, VillagePlace.y},   {TowerPlace.x, TowerPlace.y},
        {ForestPlace.x, ForestPlace.y},     {ZonePlaces[0].x, ZonePlaces[0].y},
        {ZonePlaces[1].x, ZonePlaces[1].y}, {ZonePlaces[2].x, ZonePlaces[2].y},
        {ZonePlaces[3].x, ZonePlaces[3].y}, {ZonePlaces[4].x, ZonePlaces[4].y}};
    AddHeroMarker(picture, map, {MapWidth, MapHeight}, heroSpots);
    // A child of the frame and not of either panel, so switching between the full map and the zone
    // pages does not hide it.
    engine::ui::Button& exit = AddButton(shown.frame, "MapExitButton", "Close", 0.86f, 0.06f, 220.0f, 76.0f);
    Translate(LabelOf(exit), "Menu_Close");
    exit.onClick.AddListener(on(&MapWindowController::CloseWindow));
    map.buttonExit = engine::Ref<engine::Object>(&exit.GetObject());

    engine::Object& pages = AddFullScreenPanel(shown.frame, "ZonePages");
    map.zonePages = engine::Ref<engine::Object>(&pages);
    // Takes the map picture and the hero spots as well, so both have to be ready before the pages
    // are built.
    AddMapZonePages(pages, picture, map, heroSpots);
    engine::ui::Button& back = AddButton(pages, "MapBackButton", "Full map", 0.5f, 0.16f, 280.0f, 80.0f);
    back.onClick.AddListener(on(&MapWindowController::ReturnToFullMap));
    map.buttonExitFullMap = engine::Ref<engine::Object>(&back.GetObject());
    pages.SetActive(false);

    shown.window.StartButon = engine::Ref<engine::Object>(&exit.GetObject());
    hub.mapController = engine::Ref<MapWindowController>(&map);
    stack.windows.push_back(engine::Ref<WindowManager>(&shown.window));
}

} // namespace

void AddDialogueBox(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    hub.NPCDictionary = engine::Resources::Load<NPCInfoDictionary>(HubSpeakersPath);
    // Anchored to the middle of the canvas's foot. The centre is raised by 24 + 130 = 154, which
    // leaves the box's lower edge 24 above the canvas's.
    engine::Object& box =
        AddRect(canvas, "NpcDialogWindow", {0.5f, 0.0f}, {0.5f, 0.0f}, {DialogueWidth, DialogueHeight},
                {0.0f, DialogueMargin + DialogueHeight / 2.0f});
    AddFrame(box, art::PanelSprite).raycastTarget = false;
    hub.npcDialogWindow = engine::Ref<engine::Object>(&box);

    // Centred 40 + 105 = 145 from the box's left side, so the portrait covers 40 to 250 and ends
    // 30 short of the line.
    engine::Object& portrait = AddRect(box, "NpcDialogImage", {0.0f, 0.5f}, {0.0f, 0.5f},
                                       {PortraitSide, PortraitSide}, {40.0f + PortraitSide / 2.0f, 0.0f});
    engine::ui::Image& face = portrait.AddComponent<engine::ui::Image>();
    // Portraits that are not square are fitted into the square without being stretched.
    face.preserveAspect = true;
    face.raycastTarget = false;
    portrait.SetActive(false);
    hub.npcDialogImage = engine::Ref<engine::ui::Image>(&face);

    engine::Object& line = AddRect(box, "NpcDialogText", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::ui::RectTransform& lineRect = *line.GetComponent<engine::ui::RectTransform>();
    // The line's anchors span the whole box, so the offsets act as margins: 280 left, 44 below,
    // 116 right and 54 above. That leaves 1500 - 280 - 116 = 1104 by 260 - 44 - 54 = 162 for the
    // words.
    lineRect.SetOffsetMin({LineLeft, 44.0f});
    lineRect.SetOffsetMax({-116.0f, -54.0f});
    engine::ui::Text& text = line.AddComponent<engine::ui::Text>();
    text.fontSize = 46.0f;
    text.alignment = TextAlignment::TopLeft;
    text.color = InkOnParchment;
    text.raycastTarget = false;
    hub.npcDialogTextElement = engine::Ref<engine::ui::Text>(&text);
    TextTranslate& translate = line.AddComponent<TextTranslate>();
    // The translator's target is the same Text that the hub holds directly, so two hub fields lead
    // to one line on the screen.
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&text), {}, ""});
    hub.npcDialogText = engine::Ref<TextTranslate>(&translate);

    // Hung on the box's upper left corner, its left edge at 40 in line with the portrait's. It is
    // 84 high with its centre 4 above the box's edge, so 38 of it reaches into the box, which the
    // line's upper margin of 54 clears.
    engine::Object& plate = AddRect(box, "NpcDialogNamePlate", {0.0f, 1.0f}, {0.0f, 1.0f}, {380.0f, 84.0f},
                                    {40.0f + 190.0f, 4.0f});
    AddFrame(plate, art::PlateSprite).raycastTarget = false;
    engine::ui::Text& name = AddTextBox(plate, "NpcDialogName", "", 42.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
                                        TextAlignment::Center, CreamOnWood);
    hub.npcDialogName = engine::Ref<engine::ui::Text>(&name);

    // Covers 43 to 109 from the box's right side, inside the 116 that the line leaves free there.
    // A wider arrow needs a wider margin.
    engine::Object& arrow = AddRect(box, "NpcDialogInteractionArrow", {1.0f, 0.0f}, {1.0f, 0.0f},
                                    {66.0f, 54.0f}, {-76.0f, 58.0f});
    engine::ui::Image& next = arrow.AddComponent<engine::ui::Image>();
    next.sprite = art::Art(art::NextArrowSprite);
    next.raycastTarget = false;
    arrow.SetActive(false);
    hub.npcDialogInteractionArrow = engine::Ref<engine::Object>(&arrow);

    // On the hub's object, which stays active while the box comes and goes.
    DialogueBoxLayout& layout = hubObject.AddComponent<DialogueBoxLayout>();
    layout.portrait = engine::Ref<engine::Object>(&portrait);
    // The same 280 that the line was given above. Both take it from LineLeft, so the starting
    // layout and the layout beside a portrait agree.
    layout.lineLeftBesidePortrait = LineLeft;
    layout.line = engine::Ref<engine::ui::RectTransform>(&lineRect);
    layout.namePlate = engine::Ref<engine::Object>(&plate);
    layout.name = engine::Ref<engine::ui::Text>(&name);
    // Hides the whole box; the portrait and the arrow were also switched off one by one, so
    // showing the box again does not by itself show them.
    box.SetActive(false);
}

// Places the clock and the hearts by the canvas's upper right corner, so they keep their distance
// from it at other canvas sizes.
void AddHud(engine::Object& mainCanves, GameController& hub) {
    engine::Object& clock =
        AddRect(mainCanves, "ClockUI", {1.0f, 1.0f}, {1.0f, 1.0f}, {160.0f, 160.0f}, {-110.0f, -110.0f});
    engine::ui::Image& dial = clock.AddComponent<engine::ui::Image>();
    dial.sprite = art::Art(art::ClockDialSprite);
    dial.raycastTarget = false;
    // The hand turns about the dial's centre, its pivot near its foot.
    engine::Object& hand = AddRect(clock, "ClockHand", {0.5f, 0.5f}, {0.5f, 0.5f}, {31.0f, 80.0f});
    engine::ui::RectTransform& handRect = *hand.GetComponent<engine::ui::RectTransform>();
    // The pivot is 2.5/18 of the hand's height, about 11 of its 80 units above its lower edge. An
    // anchored position places the pivot, so this point lies on the dial's centre.
    handRect.pivot = {0.5f, 2.5f / 18.0f};
    engine::ui::Image& needle = hand.AddComponent<engine::ui::Image>();
    needle.sprite = art::Art(art::ClockHandSprite);
    needle.raycastTarget = false;
    ViewTimeClock& view = clock.AddComponent<ViewTimeClock>();
    view.gameData = engine::Resources::Load<GameData>(GameDataPath);
    view.handPivot = &hand.transform;
    hub.clockUI = engine::Ref<engine::Object>(&clock);

    // Under the clock, at the screen's right edge: clear of the board windows, which reach close
    // to the clock's left.
    engine::Object& hearts =
        AddRect(mainCanves, "HeartsUI", {1.0f, 1.0f}, {1.0f, 1.0f}, {190.0f, 90.0f}, {-115.0f, -250.0f});
    // The counter is on the outer object and only the container inside it is switched off below.
    // The counter's own object therefore stays active and can show the container again.
    HeartsControllerUI& counter = hearts.AddComponent<HeartsControllerUI>();
    engine::Object& container = AddFullScreenPanel(hearts, "HeartsContainer");
    AddFrame(container, art::PlateSprite).raycastTarget = false;
    engine::Object& heart =
        AddRect(container, "Heart", {0.0f, 0.5f}, {0.0f, 0.5f}, {64.0f, 60.0f}, {48.0f, 0.0f});
    heart.AddComponent<engine::ui::Image>().sprite = art::Art(art::HeartSprite);
    // The rumble of a heart door that asks for more hearts than the player has.
    TweenUtilities& rumble = heart.AddComponent<TweenUtilities>();
    // Swings the heart between 42 and 54, six units to either side of its place at 48. Seven
    // passes of 0.06 seconds take 0.42 seconds, and an odd number of yoyo passes ends at 54, away
    // from that place.
    TweenSettings shake;
    shake.tweenType = TweenType::Position;
    shake.useLayoutRect = true;
    shake.initialValue = {42.0f, 0.0f, 0.0f};
    shake.endValue = {54.0f, 0.0f, 0.0f};
    shake.tweenDuration = 0.06f;
    shake.loopType = engine::LoopType::Yoyo;
    shake.loops = 7;
    rumble.tweens.push_back(std::move(shake));
    // Puts the heart back at 48 after the shake. The delay repeats the shake's length, 0.06 x 7 =
    // 0.42 seconds, so a change to the shake's duration or loops has to be made here too, or the
    // two would overlap or leave a pause.
    TweenSettings rest;
    rest.tweenType = TweenType::Position;
    rest.useLayoutRect = true;
    rest.initialValue = {48.0f, 0.0f, 0.0f};
    rest.endValue = {48.0f, 0.0f, 0.0f};
    rest.tweenDuration = 0.01f;
    rest.delay = 0.06f * 7.0f;
    rumble.tweens.push_back(std::move(rest));
    hub.tweenHeartUI = engine::Ref<TweenUtilities>(&rumble);
    counter.heartsText =
        engine::Ref<engine::ui::Text>(&AddTextBox(container, "HeartsText", "0", 48.0f, {0.42f, 0.0f},
                                                  {0.95f, 1.0f}, TextAlignment::Center, CreamOnWood));
    counter.heartsContainer = engine::Ref<engine::Object>(&container);
    container.SetActive(false);
    hub.heartsUI = engine::Ref<engine::Object>(&hearts);
}

// Fetches the stack first so that the windows built here can share it. The map and the journal
// each add themselves at its end, so the order of these calls is also their order in the list.
void AddGameWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    WindowsController& stack = HubStack(hubObject);
    AddBagWindow(canvas, hub, &stack);
    AddMapWindow(canvas, stack, hub);
    AddJournalWindow(canvas, stack, hub);
    AddFlowerStoreWindow(canvas, stack, hub);
    AddMusicWindow(canvas, stack, hub);
    AddPhotoWindow(canvas, stack, hub);
    AddPictureWindows(hubObject, canvas, hub);
}

// Builds the pause window with its volume sliders and two buttons, and adds it to the same stack
// as the game windows when given the same hub object.
void AddPauseWindow(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    ShadedWindow paused = AddShadedWindow(canvas, "PauseWindow", "Pause", 900.0f, 720.0f);
    Translate(paused.title, "Pause_Title");
    WindowManager& window = paused.window;
    PauseWindowController& pause = window.GetObject().AddComponent<PauseWindowController>();
    pause.window = engine::Ref<WindowManager>(&window);
    pause.mixer = engine::Resources::Load<engine::AudioMixer>(MixerPath);

    const auto [music, sfx] = AddVolumeSliders(window.GetObject(), paused.frame, 0.76f, 0.6f);

    engine::ui::Button& resume =
        AddButton(paused.frame, "ResumeButton", "Resume", 0.5f, 0.38f, 380.0f, 84.0f);
    Translate(LabelOf(resume), "Pause_Resume");
    // The captured name is itself a reference, so the handler refers to the controller and not to
    // a local variable of this function. The controller sits on the window that holds this button.
    resume.onClick.AddListener([&pause] { pause.CloseWindowPause(); });
    engine::ui::Button& title =
        AddButton(paused.frame, "GoToMenuButton", "Title menu", 0.5f, 0.2f, 380.0f, 84.0f);
    Translate(LabelOf(title), "Pause_ToTitle");
    title.onClick.AddListener([&pause] { pause.GoToMenu(); });
    // Listed from the top down, with Resume at 0.38 above the title button at 0.2, so the chain
    // follows the order on the screen. A new control has to be put in at its own height.
    ChainVertically({&music, &sfx, &resume, &title});
    // Resume is the start button although the music slider heads the chain.
    window.StartButon = engine::Ref<engine::Object>(&resume.GetObject());
    hub.pauseWindow = engine::Ref<PauseWindowController>(&pause);
    HubStack(hubObject).windows.push_back(engine::Ref<WindowManager>(&window));
    AddHubToolsAndButtonLooks(hubObject, canvas, hub); // last: every window's buttons are built
}

} // namespace content
