#pragma once
#include "engine/core/CoreFwd.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
} // namespace engine
class GameController;
class InventoryWindowController;
class ItemSource;
class PlayerController;
class TowerData;
class TowerHeartsDoorContoller;
class TowerHubController;
class ViewInventoryItemPresentation;
class WindowsController;

// The pieces one scene's builder makes for the others: each is defined by the builder that makes
// it, named above it, which owns what the piece shows.
namespace content {

// Made by ScenesPersistent.
// The shared data assets, registered once; a later call keeps what is there.
void RegisterSharedData(engine::ResourceStore& store);

// The persistent hub with the services it carries. It claims its singleton slot when built.
engine::Object& BuildHub(engine::Scene& scene);
// The persistent hero, tag "Player".
engine::Object& BuildHero(engine::Scene& scene);

// Made by ScenesBag.
// A pickup placed in a scene. With a key it is taken once per game and stays gone after reloads.
ItemSource& AddWorldPickup(engine::Scene& scene, const std::string& name, int itemId, int quantity,
                           engine::Vector3 at, const std::string& oneTimeKey = {});
// A basket: using a stack from the bag while standing at it throws the stack away.
void AddTrashArea(engine::Scene& scene, const std::string& name, engine::Vector3 at);
// The hub's table of items left in the world.
void AddDroppedItemsTable(engine::Object& hubObject, GameController& hub);
// The bag window on the hub's canvas: the slot grid, the selected stack and the coins. The hub holds
// it as its bag window and the bag button opens it. It joins the given window stack, else the one
// above the canvas.
InventoryWindowController& AddBagWindow(engine::Object& canvas, GameController& hub,
                                        WindowsController* stack = nullptr);

// Made by LostBooks.
// A hidden book's digging spot in a zone of the overworld.
void AddLostBookSpot(engine::Scene& scene, int book, engine::Vector3 at);

// Made by ScenesHubUi.
// The hub's screens, built into its canvas. The dialogue box: a portrait, the speaker's name plate,
// the typed line and the next arrow, along the bottom of the screen.
void AddDialogueBox(engine::Object& hubObject, engine::Object& canvas, GameController& hub);
// The bag, the map and the journal: framed, titled windows that hold the hero and close as the
// full windows will; the map already shows its zone pages. One stack with the pause menu.
void AddGameWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub);
// The HUD in the top right corner: the hearts counter and the day clock.
void AddHud(engine::Object& mainCanves, GameController& hub);
// The pause menu: back to the game or to the title, and the two volumes.
void AddPauseWindow(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

// Made by ScenesShop.
// The store owners' windows on the hub's canvas: the shop (selling and buying, with its
// confirmation) and the bank with its options, deposit and withdraw panels and digit wheels.
void AddShopWindows(engine::Object& canvas, GameController& hub, WindowsController* stack = nullptr);

// Made by TouchControls.
// The phone's touch layer on the hub's canvas: the floating movement pad and the buttons that feed
// the virtual gamepad, in the layouts the hub switches between, plus the gamepad binding and the
// back key.
void AddTouchControls(engine::Object& layer);

// Made by TowerHud.
// The tower's pieces of the hub's HUD: the room-name banner and the dark meter.
void AddTowerHud(engine::Object& canvas, GameController& hub);
// The tower's yes/no windows on the hub: the ticket pedestal's and the fairy's.
void AddTowerWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub);

// Made by HouseChest.
// The hub's house chest window with its two confirmations, under the hub's canvas.
void AddHouseChestWindow(GameController& hub);
// Zad's storage chest, standing at `at` in his house; using it opens the window.
void AddHouseChest(engine::Scene& scene, engine::Vector3 at);

// Made by LostBooks.
// The hub's reading window for the books.
void AddLostBooksWindow(GameController& hub);
// In the village: Hanzo's house front with its door.
void AddHanzoHouseDoor(engine::Scene& village);

// Made by ScenesStage.
// The hub's balloon travel window, under its canvas, and the balloon under the hub.
void AddTravelWindow(GameController& hub);
// The forest's balloon stops (at the clearing and at the balloon's landing place) and its gate
// to the square.
void AddForestStageLinks(engine::Scene& forest);

// Made by ScenesVillage.
// The hub's pass-the-time window, under its canvas.
void AddPassTheTimeWindow(GameController& hub);
// The forest's gate to the village.
void AddForestVillageGate(engine::Scene& forest);

// Made by VillageCrafting.
// The hub's craft window on its canvas: a row of recipes, the chosen one's materials and its fee.
void AddCraftWindow(engine::Object& canvas, GameController& hub, WindowsController* stack = nullptr);
// The village's craft space: the bear carpenter at his workbench, east of the square's south side.
void AddVillageCrafting(engine::Scene& scene);

// Made by VillageDay.
// The hub's selfie catalogue and the window that shows side stories and selfies, in front of the
// screen's fader.
void AddSideStoriesWindow(engine::Object& canvas, GameController& hub);
// The bell on the village square that answers the dog's thanks.
void AddDogBell(engine::Scene& scene);
void AddDogBone(engine::Scene& scene, engine::Object& dog);
// Flowers by the dog's door, planted once its wood has come.
void AddDogFlowers(engine::Scene& scene);
// The pennant on the dog's door waves once its wood has come.
void AddDogPennant(engine::Scene& scene);
// The square's notice board: the dog's drawing, shown framed when the hero reads the board, and the
// owl's farewell note once the owl has left the village.
void AddNoticeBoard(engine::Scene& scene);

// Made by VillagersVillage.
// The hub's voice blips and speaker names: a DialogueSFXManager with the voices of the speakers,
// and the speakers added to the hub's speaker list (made when it has none).
void AddDialogueVoices(GameController& hub);
// The camera a villager's talk switches on, close over the hero, held by his quest scene.
void AddQuestCamera(engine::Object& heroObject, PlayerController& hero);
// The village's newer villagers: the dog, on the village's navigation mesh.
void AddVillagersVillage(engine::Scene& scene);

// Made by ScenesBlockerRoom.
// The hub's pieces of the blocker room's floors: the blocker door and the walk to it in place of the
// way up, and the way down back into the room. The hub's own ways are given to be swapped out.
struct HubWays {
    engine::Object& stairsUp;
    engine::Object& nextRoomDoor; // the way round the floor door's leaf
    engine::Object& stairsDown;
    engine::Object& downTrigger;
    engine::Object* heartDoorOpener;
};
void AddBlockerWays(engine::Scene& scene, engine::Object& hubRoot, TowerHubController& hub,
                    const HubWays& ways);
// The floors around the blocker room say so in the tower's data.
void MarkBlockerFloors(TowerData& tower);

// Made by ScenesTowerElevator.
// The elevator in the hub's north-west corner: its call pedestal opens the floor list, and the ride
// changes the hall around the cabin to the floor chosen. The hall's view shakes while the cabin rides.
void AddElevator(engine::Scene& scene, TowerHubController& hub, engine::Object* shakenView = nullptr);
// The list's entries, made as the list is built.
void RegisterElevatorTemplates(engine::Runtime& runtime);

// Made by VillageScenes.
// The caged mouse at `cageAt`, its house at `houseAt` and five wood pieces along the beach.
void AddMouseStory(engine::Scene& scene, engine::Vector3 cageAt, engine::Vector3 houseAt,
                   const engine::Vector3 (&woodAt)[5]);
// The platypus out at sea, its boat and paths, started by the hero on the shore once the levers
// are paid. `shore` is where the boat lands, `start` where the hero's walk onto the beach sets it off.
void AddPlatypusRescueBeach(engine::Scene& scene, engine::Vector3 shore, engine::Vector3 start);
void AddMolesDiscovery(engine::Scene& scene, engine::Vector3 at);
void AddVillageFountain(engine::Scene& scene, engine::Vector3 at);
void AddZadHouseOwlScene(engine::Scene& scene, engine::Vector3 finalPosition);
// Its house at the forest's east edge and the walk there at the end of the rescue.
void AddPlatypusHomeForest(engine::Scene& scene);

// Made by LakesUnlock.
// The mountain's waterfall, blocked by rocks until the earthquake song breaks them; it opens the lakes.
void AddMountainWaterfall(engine::Scene& scene, engine::Vector3 at);
// Where the lake meets the stream from the falls: dry until the lakes are open, running after.
void AddLakeInflow(engine::Scene& scene, engine::Vector3 at);

// Made by ScenesVillageTalk.
void AddVillageTalks(engine::Scene& scene);

// Made by StoryTriggers.
// The story's switches in the village: the musician's cutscene behind its gate (the save's
// instrument cinematic record asks for it) and the ghost that walks the square at night.
void AddVillageStoryTriggers(engine::Scene& scene);

// Made by VillageOwl.
void AddVillageOwl(engine::Scene& scene);

// Made by VillageRequests.
// The village's small requests: the Rabbit east of Zad's house asks for three apples and gives a
// stool for them (talk to it holding them); by the workbench the carpenter's sawhorse turns three
// wood into a stool for the hero who walks up to it carrying them.
void AddVillageRequests(engine::Scene& scene);

// Made by VillagersShop.
// The pig and its three counters: the stall (the general store), the buyer's crate beside it and
// the bank's strongbox on the other side.
void AddVillagersShop(engine::Scene& scene);

// Made by ForestGathering.
// The forest's gathering: a shakeable tree, a tree zone for the axe and a rock zone for the pickaxe,
// with the axe and the pickaxe lying nearby. Also gives the hero his gathering skills.
void AddForestGathering(engine::Scene& scene);

// Made by WorldChests.
// The forest's chest and pouch, a little off the path from the start.
void AddForestChests(engine::Scene& scene);

} // namespace content
