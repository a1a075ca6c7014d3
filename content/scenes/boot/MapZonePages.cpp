/*
 * Builds a page for each map zone with a marker for each of its villagers, and fills the map
 * controller's page fields and villager lists from one table. It then connects the zone buttons to
 * the map's Show methods and lays the tower pointer and the star pieces on the picture. The
 * buttons and the cloud covers are read from the map as they stand, so both must be in place
 * before AddMapZonePages is called. Markers, pages and stars start hidden.
 */
#include "content/scenes/boot/MapZonePages.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/JournalArt.h"
#include "content/art/VillageScenesArt.h"
#include "content/data/VillagerQuests.h"
#include "content/kit/ScenesUi.h"
#include "content/names/TowerRooms.h"
#include "content/scenes/overworld/VillagersVillage.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/map/MapWindowController.h"
#include <string>
#include <vector>

namespace content {

namespace {

using engine::ui::TextAlignment;

// Which marker of the map's own rules a villager is.
enum class Special { None, Earl, Hanzo, DidiSwamp, DidiJungle };

// One row of the table below. A null `quests` leaves the entry's quest list at its default, and
// `special` names an extra field of the map that should point at the same marker.
struct Villager {
    const char* look;  // the portrait's look
    const char* label; // the name under the marker
    int floor;         // the tower floor that frees the villager
    const char* quests = nullptr;
    Special special = Special::None;
};

// The two member pointers say which of the map's fields a zone fills, so a single loop serves
// every zone. A new zone needs its own page and list fields in MapWindowController.
struct Zone {
    const char* name;
    const char* title;
    engine::Ref<engine::Object> MapWindowController::*page;
    std::vector<NPCMapSettings> MapWindowController::*list;
    std::vector<Villager> villagers;
};

constexpr engine::Vector2 MarkerSize{150.0f, 150.0f};
constexpr engine::Vector2 BubbleSize{64.0f, 64.0f};

// The anchor point is a fraction of the parent and `offset` shifts the picture from it, which lets
// the pointer and the stars stand beside a place instead of on it.
engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, const std::string& sprite, engine::Vector2 offset = {}) {
    engine::Object& object = AddRect(parent, name, at, at, size, offset);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.sprite = art::Art(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A villager's head on the page, a bubble at its upper right (the marker's first child, holding
// the bubble's picture first) and the name below.
NPCMapSettings AddMarker(engine::Object& page, const std::string& zone, const Villager& who, float x) {
    // Zone and label together form the object names, which keeps Didi's swamp and jungle markers
    // apart.
    engine::Object& marker = AddRect(page, zone + who.label + "Marker", {x, 0.5f}, {x, 0.5f}, MarkerSize);
    engine::ui::Image& head = marker.AddComponent<engine::ui::Image>();
    head.sprite = art::Art(art::PortraitName(who.look));
    head.preserveAspect = true;
    head.raycastTarget = false;
    engine::Object& bubble =
        AddRect(marker, zone + who.label + "Bubble", {0.92f, 0.92f}, {0.92f, 0.92f}, BubbleSize);
    AddFrame(bubble, art::CardSprite).raycastTarget = false;
    engine::ui::Image& mark =
        AddPicture(bubble, zone + who.label + "BubbleMark", {0.5f, 0.5f}, {40.0f, 40.0f}, "Quest.Regular");
    // The bubble is hidden separately from the marker, so activating the marker alone shows the
    // head and name without it.
    bubble.SetActive(false);
    // The name's box reaches outside the marker: on 150 by 150 it is 240 wide, and its top lies 9
    // below the marker's lower edge.
    AddTextBox(marker, zone + who.label + "Name", who.label, 34.0f, {-0.3f, -0.42f}, {1.3f, -0.06f});
    marker.SetActive(false);
    NPCMapSettings entry;
    entry.mapImage = engine::Ref<engine::Object>(&marker);
    entry.towerIndexQuest = who.floor;
    if (who.quests) entry.quests = FindQuestList(who.quests);
    // This is the picture inside the bubble, not the bubble itself, so changing its sprite leaves
    // the card behind it alone.
    entry.dialogImage = engine::Ref<engine::ui::Image>(&mark);
    return entry;
}

// Returns the address of the map's own field so that the caller can assign to it, or null for a
// villager with no such field. A new Special value needs a case here, otherwise its marker is
// never stored.
engine::Ref<engine::Object>* SpecialSlot(MapWindowController& map, Special special) {
    switch (special) {
    case Special::Earl:
        return &map.earlMapImage;
    case Special::Hanzo:
        return &map.hanzoMapImage;
    case Special::DidiSwamp:
        return &map.didiSwampMapImage;
    case Special::DidiJungle:
        return &map.didiJungleMapImage;
    case Special::None:
        break;
    }
    return nullptr;
}

engine::Object& AddPage(engine::Object& holder, const Zone& zone) {
    engine::Object& page = AddFullScreenPanel(holder, std::string(zone.name) + "Page");
    AddFrame(AddRect(page, std::string(zone.name) + "PageCard", {0.1f, 0.26f}, {0.9f, 0.86f}),
             art::CardSprite)
        .raycastTarget = false;
    AddTextBox(page, std::string(zone.name) + "PageTitle", zone.title, 60.0f, {0.2f, 0.72f}, {0.8f, 0.84f});
    AddTextBox(page, std::string(zone.name) + "PageNote", "The villagers you free show here.", 30.0f,
               {0.14f, 0.27f}, {0.86f, 0.35f});
    // Pages fill the same holder and would overlap, so each waits inactive.
    page.SetActive(false);
    return page;
}

// The village's "new items" marks: the flower seller's and the general store's heads under a sticker.
void AddStoreMarkers(engine::Object& page, MapWindowController& map) {
    // The sticker and the two store marks are hidden one by one and stored in separate fields, so
    // each can be shown without the others. The marks stand at 0.29 and 0.71, evenly about the
    // sticker's middle.
    engine::Object& sticker =
        AddRect(page, "VillageStoreSticker", {0.5f, 0.66f}, {0.5f, 0.66f}, {360.0f, 56.0f});
    AddFrame(sticker, art::PlateSprite).raycastTarget = false;
    AddTextBox(sticker, "VillageStoreStickerText", "New in the stores!", 30.0f, {0.0f, 0.0f}, {1.0f, 1.0f},
               TextAlignment::Center, CreamOnWood);
    sticker.SetActive(false);
    map.stickerMapVillage = engine::Ref<engine::Object>(&sticker);
    engine::ui::Image& flowers =
        AddPicture(page, "VillageFlowerStoreMarker", {0.29f, 0.66f}, {70.0f, 70.0f}, art::PlantIconSprite);
    flowers.GetObject().SetActive(false);
    map.mindyLouNPC = engine::Ref<engine::Object>(&flowers.GetObject());
    engine::ui::Image& general = AddPicture(page, "VillageGeneralStoreMarker", {0.71f, 0.66f}, {70.0f, 70.0f},
                                            art::TreasureIconSprite);
    general.GetObject().SetActive(false);
    map.chickenNPC = engine::Ref<engine::Object>(&general.GetObject());
}

} // namespace

void AddMapZonePages(engine::Object& pages, engine::Object& picture, MapWindowController& map,
                     const engine::Vector2 (&places)[8]) {
    using M = MapWindowController;
    // The village must stay first, since the loop gives the store markers to the first row. Within
    // a row, the order of villagers is their order from left to right and in the map's list. Didi
    // appears in two zones with the same floor but a different Special, so each marker gets its
    // own field.
    const Zone zones[] = {
        {"Village",
         "The village",
         &M::villagePage,
         &M::npcVillage,
         {{"Owl", "Earl", LeverPuzzleRoomIndex, nullptr, Special::Earl},
          {"Dog", "Dog", DogPuzzleRoomIndex, DogId},
          {"Pig", "Pig", PigPuzzleRoomIndex},
          {"Cat", "Cat", CatLaserPuzzleRoomIndex}}},
        {"Forest",
         "The forest",
         &M::forestPage,
         &M::npcForest,
         {{"Rabbit", "Rabbit", RabbitPuzzleRoomIndex},
          {"Bear", "Bear", BearPuzzleRoomIndex},
          {"Beaver", "Beaver", BeaverPuzzleRoomIndex}}},
        {"Beach",
         "The beach",
         &M::beachPage,
         &M::npcBeach,
         {{art::PlatypusName, "Platypus", BoatPuzzleRoomIndex}, {"Parrot", "Parrot", ToucanPuzzleRoomIndex}}},
        {"Tower",
         "The tower",
         &M::towerPage,
         &M::npcTower,
         {{art::PistachioLook, "Pistachio", GlassPuzzleRoomIndex}}},
        {"Desert",
         "The desert",
         &M::desertPage,
         &M::npcDesert,
         {{"Elephant", "Elephant", HorsePuzzleRoomIndex}, {"Eagle", "Eagle", CrowPuzzleRoomIndex}}},
        {"Mountains",
         "The mountains",
         &M::mountainsPage,
         &M::npcMountains,
         {{art::MouseName, "Mouse", MousePuzzleRoomIndex}, {"Wolf", "Wolf", RaglanPuzzleRoomIndex}}},
        {"Swamp",
         "The swamp",
         &M::swampPage,
         &M::npcSwamp,
         {{"Chameleon", "Didi", DidiPuzzleRoomIndex, nullptr, Special::DidiSwamp},
          {art::HanzoLook, "Hanzo", BookPuzzleRoomIndex, nullptr, Special::Hanzo}}},
        {"Jungle",
         "The jungle",
         &M::junglePage,
         &M::npcJungle,
         {{"Chameleon", "Didi", DidiPuzzleRoomIndex, nullptr, Special::DidiJungle},
          {"Parrot", "Toucan", ToucanPuzzleRoomIndex}}},
    };
    for (const Zone& zone : zones) {
        engine::Object& page = AddPage(pages, zone);
        map.*zone.page = engine::Ref<engine::Object>(&page);
        std::vector<NPCMapSettings>& list = map.*zone.list;
        const float count = static_cast<float>(zone.villagers.size());
        float index = 0.0f;
        for (const Villager& who : zone.villagers) {
            // Markers share the middle 0.8 of the page, each centred in its part. Four villagers
            // stand at 0.2, 0.4, 0.6 and 0.8, two at 0.3 and 0.7, and a single one at 0.5.
            list.push_back(AddMarker(page, zone.name, who, (index + 0.5f) / count * 0.8f + 0.1f));
            // The Ref is copied out of the list at once, so the list may grow and move its entries
            // afterwards.
            if (engine::Ref<engine::Object>* slot = SpecialSlot(map, who.special))
                *slot = list.back().mapImage;
            index += 1.0f;
        }
        // The test compares addresses, so the loop variable must stay a reference; a copy of the
        // row would never match.
        if (&zone == &zones[0]) AddStoreMarkers(page, map);
    }
    map.regularDialogNpc = art::Art("Quest.Regular");
    map.goldenStarDialogNpc = art::Art("Quest.GoldenStar");
    map.silverStarDialogNpc = art::Art("Quest.SilverStar");

    const engine::Ref<MapWindowController> mapRef(&map);
    // Each row pairs a button already held by the map with the method its click calls.
    const struct {
        const engine::Ref<engine::Object>& button;
        void (MapWindowController::*show)();
    } buttons[] = {{map.buttonTowerSelect, &MapWindowController::ShowTower},
                   {map.buttonDesertSelect, &MapWindowController::ShowDesert},
                   {map.buttonMountainsSelect, &MapWindowController::ShowMountains},
                   {map.buttonSwampSelect, &MapWindowController::ShowSwamp},
                   {map.buttonJungleSelect, &MapWindowController::ShowJungle}};
    for (const auto& each : buttons) {
        engine::Object* object = each.button.Get();
        engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        // An empty slot, or an object without a Button, is passed over and the remaining buttons
        // are still connected.
        if (!button) continue;
        // The method pointer is copied into the listener because the table ends with this
        // function.
        button->onClick.AddListener([mapRef, show = each.show] {
            if (MapWindowController* open = mapRef.Get()) (open->*show)();
        });
    }

    // The pointer over the tower, until the guide's glass has shown it.
    const engine::Vector2 tower = places[1];
    engine::ui::Image& pointer =
        AddPicture(picture, "MapTowerIndicator", tower, {66.0f, 54.0f}, art::NextArrowSprite, {0.0f, 70.0f});
    map.towerIndicator = engine::Ref<engine::Object>(&pointer.GetObject());
    // The fragments lie in the beach, the jungle and the mountains; the whole star over the tower.
    const struct {
        // Being a reference, `slot` lets the loop write straight into the map's field even though
        // the row is const.
        engine::Ref<engine::Object>& slot;
        engine::Vector2 at;
        const char* name;
    } stars[] = {{map.beachStar, places[3], "MapStarBeach"},
                 {map.jungleStar, places[7], "MapStarJungle"},
                 {map.mountainsStar, places[5], "MapStarMountains"},
                 {map.fullStar, tower, "MapStarFull"}};
    for (const auto& star : stars) {
        // All four stars are shifted by the same {90, 40}, which keeps the full star clear of the
        // tower pointer, set at {0, 70} from the same place.
        engine::ui::Image& shown =
            AddPicture(picture, star.name, star.at, {56.0f, 56.0f}, art::FountainStarArt, {90.0f, 40.0f});
        shown.GetObject().SetActive(false);
        star.slot = engine::Ref<engine::Object>(&shown.GetObject());
    }
    // The covers are appended as they are now; one added to zoneClouds later would not reach
    // cloudsToDisable from here.
    for (const engine::Ref<engine::Object>& cover : map.zoneClouds)
        map.cloudsToDisable.push_back(cover);
}

} // namespace content
