/*
 * Loads the villagers' quests from embedded text into the resource store, and builds two pieces of
 * interface in code: the give-item window on a canvas and the reward balloon on the hero. The
 * quest reader resolves names in the text through callbacks, so what they look up has to exist
 * before the read. The two builders create the objects, hand references to them to a controller,
 * and leave the visible parts switched off.
 */
#include "content/data/VillagerQuests.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/WindowArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/scenes/overworld/VillageDay.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/config/QuestContentReader.h"
#include "quests/events/WorldEvent.h"
#include "quests/give/NPCInteractionWindow.h"
#include "screens/reward/PlayerRewardController.h"

namespace content {

namespace {

// content/text/Quests.txt, embedded at configure time.
constexpr const char* QuestsText =
#include "content/QuestsText.inc"
    ;

constexpr float PanelScale = 6.0f; // screen pixels per art pixel
// Sets the width of the panel and of the scroll bar as well as the number of cells.
constexpr int CellsShown = 6;
constexpr float PopUpHeight = 1.3f; // over the hero's head

// Both anchors sit on the same point, so the rectangle does not stretch with its parent and
// sizeDelta is its real size. An anchor of {0.5, 0.2} is centred across and a fifth of the way up.
engine::ui::RectTransform& AddRect(engine::Object& object, engine::Vector2 anchor, engine::Vector2 size) {
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    return rect;
}

} // namespace

// Registration and lookup both build the path here, so they cannot drift apart.
std::string QuestListPath(const std::string& villagerKey) {
    return "Quests/" + villagerKey;
}

void RegisterVillagerQuests(engine::ResourceStore& store) {
    // Comes before the read, whose worldEvent callback loads from this same store.
    RegisterVillageEvents(store);
    QuestContentReader reader;
    QuestContentReader::Links links;
    links.item = [](int id) { return FindItem(id); };
    links.sprite = [](const std::string& name) { return art::ArtLibrary::Shared().Find(name); };
    // Capturing the store by reference is enough, since `links` is a local and goes away before
    // the store does.
    links.worldEvent = [&store](const std::string& name) {
        return store.Load<WorldEvent>("WorldEvents/" + name);
    };
    reader.Read(QuestsText, links, "Quests.txt");
    // Problems are logged and loading goes on: the lists and quests the reader did produce are
    // still stored below.
    if (reader.problems > 0)
        engine::Log::Error("Quests.txt has " + std::to_string(reader.problems) +
                           " lines that did not read as written");
    for (const auto& [key, list] : reader.lists)
        store.Add(QuestListPath(key), list);
    // Quests are also stored singly by id, in a Config folder that keeps them apart from the
    // villagers' lists under the same Quests prefix.
    for (const std::shared_ptr<QuestConfiguration>& quest : reader.quests)
        store.Add("Quests/Config/" + quest->id, quest);
}

std::shared_ptr<NPC_AllQuestsConfiguration> FindQuestList(const std::string& villagerKey) {
    return engine::Resources::Load<NPC_AllQuestsConfiguration>(QuestListPath(villagerKey));
}

// Sets the hub's quest markers, then builds the window's objects, and connects them to the
// controller at the end. The controller sits on the full-screen root, while the frame, cells, bar
// and buttons hang under its Panel child.
void AddGiveItemWindow(engine::Object& canvas, GameController& hub) {
    hub.regularQuestSprite = art::Art("Quest.Regular");
    hub.goldQuestSprite = art::Art("Quest.GoldenStar");
    hub.silverQuestSprite = art::Art("Quest.SilverStar");

    engine::Object& root = AddFullScreenPanel(canvas, "NPCInteractionWindow");
    NPCInteractionWindow& window = root.AddComponent<NPCInteractionWindow>();
    // Six screen pixels per art pixel, reduced to 0.6 of that, gives 3.6. The panel, the cells,
    // the selection box and the bar's length follow from this value; the title's height and the
    // buttons are fixed sizes.
    const float cell = art::CellPixels * PanelScale * 0.6f;
    window.cellSize = cell;
    window.cellSpacing = cell * 1.15f;
    window.cellSprite = art::Art("Window.Cell");

    // Low on the screen, so the hero and the villager stay in sight above it. Top to bottom: the
    // title, the row of cells, the scroll bar and the buttons, each in its own band.
    window.cellsShown = CellsShown;
    engine::Object& panel = root.CreateChild("Panel");
    // Six spacings and 0.6 of one to spare. At 1.15 cells per spacing the panel is 7.59 cells
    // wide, and it is 3.6 cells high.
    const float width = window.cellSpacing * (CellsShown + 0.6f);
    const float height = cell * 3.6f;
    AddRect(panel, {0.5f, 0.2f}, {width, height});
    // The frame, the title and the selection box are taken out of pointer hits so that they do not
    // catch presses meant for something else.
    AddFrame(panel, art::PanelSprite).raycastTarget = false;

    engine::Object& title = panel.CreateChild("Title");
    AddRect(title, {0.5f, 0.88f}, {width, 40.0f});
    engine::ui::Text& text = title.AddComponent<engine::ui::Text>();
    text.text = "Give an item";
    text.fontSize = 28.0f;
    text.alignment = engine::ui::TextAlignment::Center;
    text.color = engine::Color{0.25f, 0.15f, 0.08f, 1.0f};
    text.raycastTarget = false;

    engine::Object& cells = panel.CreateChild("Container");
    AddRect(cells, {0.5f, 0.56f}, {width, cell});
    engine::Object& selection = cells.CreateChild("SelectionBox");
    // A quarter larger than a cell, so it reaches an eighth of a cell past each edge when centred
    // on one.
    AddRect(selection, {0.5f, 0.5f}, {cell * 1.25f, cell * 1.25f});
    engine::ui::Image& boxImage = selection.AddComponent<engine::ui::Image>();
    boxImage.sprite = art::Art("Window.Selection");
    boxImage.raycastTarget = false;
    selection.SetActive(false);

    // The bar draws its own track and handle.
    engine::Object& track = panel.CreateChild("ScrollBar");
    AddRect(track, {0.5f, 0.31f}, {window.cellSpacing * CellsShown, 12.0f});
    engine::ui::Scrollbar& bar = track.AddComponent<engine::ui::Scrollbar>();
    bar.direction = engine::ui::ScrollbarDirection::LeftToRight;
    PointerOnly(bar);
    track.SetActive(false);

    // For the pointer and touch: give the selected item, or leave.
    NPCInteractionWindow* give = &window;
    engine::ui::Button& giveButton = AddButton(panel, "GiveButton", "Give", 0.38f, 0.13f, 120.0f, 40.0f);
    // Both listeners hold a plain pointer to the window component. The buttons are descendants of
    // the object that carries it.
    giveButton.onClick.AddListener([give] { give->Confirm(); });
    engine::ui::Button& exitButton = AddButton(panel, "ExitButton", "Exit", 0.62f, 0.13f, 120.0f, 40.0f);
    exitButton.onClick.AddListener([give] { give->CloseWindow(); });
    ChainHorizontally({&giveButton, &exitButton});

    window.scrollBar = engine::Ref<engine::ui::Scrollbar>(&bar);
    window.ExitButton = engine::Ref<engine::ui::Selectable>(&exitButton);
    window.interactionWindow = engine::Ref<engine::Object>(&panel);
    window.container = engine::Ref<engine::Object>(&cells);
    window.selectionBox = engine::Ref<engine::Object>(&selection);
    // Switches off the panel alone, not the root, so the controller's own object is not
    // deactivated with it.
    panel.SetActive(false);
    // The hub keeps one window: a second call would replace this reference and leave the earlier
    // window on its canvas.
    hub.npcInteractionWindow = engine::Ref<NPCInteractionWindow>(&window);
}

// The pop-up has two parts: the balloon and its picture are world sprites that move with the hero
// as his children, and the amount is text on a canvas. Both start switched off, while the holder
// with the controller is left active.
void AddRewardPopUp(engine::Object& heroObject, PlayerController& hero) {
    engine::Object& holder = heroObject.CreateChild("PlayerReward");
    PlayerRewardController& reward = holder.AddComponent<PlayerRewardController>();
    reward.moneySprite = art::Art("Item.Coins");
    reward.heartSprite = art::Art(art::HeartSprite);
    engine::Object& bubble = holder.CreateChild("RewardBubble");
    bubble.transform.SetLocalPosition({0.0f, PopUpHeight, 0.0f});
    engine::SpriteRenderer& balloon = bubble.AddComponent<engine::SpriteRenderer>();
    balloon.sprite = art::Art("Bubble.Quick");
    balloon.sortingLayerName = "Foreground";
    balloon.sortingOrder = 10;
    engine::Object& shown = bubble.CreateChild("Picture");
    // Offsets in art pixels, divided into world units: 7 pixels left of the balloon's origin and
    // 13 above it.
    shown.transform.SetLocalPosition({-7.0f / art::PixelsPerUnit, 13.0f / art::PixelsPerUnit, 0.0f});
    // Item icons are a little larger than the balloon's window.
    shown.transform.SetLocalScale({0.8f, 0.8f, 1.0f});
    engine::SpriteRenderer& picture = shown.AddComponent<engine::SpriteRenderer>();
    picture.sortingLayerName = "Foreground";
    // One above the balloon's 10 in the same sorting layer, so the picture is drawn over it.
    picture.sortingOrder = 11;
    bubble.SetActive(false);
    reward.containerReward = engine::Ref<engine::Object>(&bubble);
    reward.spriteReward = engine::Ref<engine::SpriteRenderer>(&picture);

    // The amount beside the balloon, on a screen layer of its own that follows the balloon.
    engine::Object& layer = holder.CreateChild("RewardAmountCanvas");
    layer.AddComponent<engine::ui::RectTransform>();
    layer.AddComponent<engine::ui::Canvas>().sortingOrder = 6;
    engine::Object& plate = AddRect(layer, "RewardAmount", {0.5f, 0.5f}, {0.5f, 0.5f}, {120.0f, 64.0f});
    // The dereference relies on AddRect having put a RectTransform on the plate.
    engine::ui::RectTransform& plateRect = *plate.GetComponent<engine::ui::RectTransform>();
    // A pivot outside the rectangle pushes the plate away from its anchored point: the left edge
    // lands 0.3 * 120 = 36 units to the right and the lower edge 0.1 * 64 = 6.4 units above.
    plateRect.pivot = {-0.3f, -0.1f}; // beside the balloon's round body, clear of its picture
    AddFrame(plate, art::PlateSprite).raycastTarget = false;
    engine::ui::Text& amount = AddTextBox(plate, "RewardAmountText", "", 44.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
                                          engine::ui::TextAlignment::Center, CreamOnWood);
    reward.quantityText = engine::Ref<engine::ui::Text>(&amount);
    reward.quantityPlace = engine::Ref<engine::ui::RectTransform>(&plateRect);
    plate.SetActive(false);
    hero.playerReward = engine::Ref<PlayerRewardController>(&reward);
}

} // namespace content
