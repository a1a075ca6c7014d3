/*
 * Builds the tower's hub hall and gives the puzzle rooms their shared pieces: arrival points, pads
 * home, floor prizes and name banners. RegisterTowerHubScene must run before the hall is built, as
 * it fills the resource store with the rooms, the gates and the tower's data that the builders
 * later load by name. BuildTowerHubScene then creates the hall through many small helpers, each
 * writing references to its pieces into one TowerHubController, whose object stays switched off
 * until the last reference is in. Gate ids come from the same small functions at registration and
 * at loading, so both sides agree. Progress is read from and written to the save's Dungeonquest
 * records.
 */
#include "content/scenes/tower/ScenesTowerHub.h"
#include "content/scenes/tower/HubWolfCutscene.h"
#include "content/scenes/tower/ScenesTower0.h"
#include "content/scenes/tower/HubWolfEntrance.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/TowerWays.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/core/GameController.h"
#include "foundation/core/RoomData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/FadeRendererUtil.h"
#include "foundation/util/LineRendererDrawer.h"
#include "foundation/util/SpriteNumber.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "npc/speech/DialogObject.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blockers/HubToBlockerRoomCutscene.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include "tower/blocks/PuzzleNamesScriptable.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/CheckIfTowerFloorCompleted.h"
#include "tower/hub/DiscoveredRoomController.h"
#include "tower/hub/HubRewardTicketController.h"
#include "tower/hub/PedestalTicketController.h"
#include "tower/hub/PuzzleCounter.h"
#include "tower/hub/TowerBlockerCutscene.h"
#include "tower/hub/TowerHeartsDoorContoller.h"
#include "tower/hub/TowerHubController.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/savepoints/SavePoint.h"
#include "world/scenery/DepthSort.h"
#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string>

namespace content {

namespace {

constexpr const char* HubTowerGate = "Hub_Tower";       // the hub's way down, out to the terrace
constexpr const char* TowerHubGate = "Tower_Hub";       // the terrace's tower door
constexpr const char* HubPortalGate = "Hub_RoomPortal"; // where a room's way back arrives

// World places that several helpers share. Other pieces are set by offsets from them: the torches,
// the swirl and the returning hero's gate go with PortalAt, both doors and their glows with
// UpStairsAt, the item glow and number plate with PedestalAt. The villagers' walks and the bends
// of the pedestal's line are plain coordinates, so they must be moved by hand when one of these
// moves.
constexpr engine::Vector3 PortalAt{-36.0f, 57.2f, 0.0f};
constexpr engine::Vector3 StatueAt{-31.5f, 52.6f, 0.0f};
constexpr engine::Vector3 PedestalAt{-41.0f, 51.4f, 0.0f};
constexpr engine::Vector3 TicketAt{-39.6f, 56.2f, 0.0f};
constexpr engine::Vector3 UpStairsAt{-27.0f, 57.4f, 0.0f};
constexpr engine::Vector3 DownStairsAt{-46.0f, 51.0f, 0.0f};

// Floor index 12 gives "TowerRoom_12". The id names the gate inside the room where the hero
// arrives, and with "_Back" added it names the gate of the room's pad home. RegisterTowerHubScene
// adds data under both ids, and the builders load them with this same function.
std::string RoomGateId(int floorIndex) {
    return "TowerRoom_" + std::to_string(floorIndex);
}

// Ties a floor's save index to its room. The save index is not the floor's place in
// TowerData::Rooms: MakeTower has to turn one into the other with PositionOf.
struct FloorRoom {
    int floorIndex;
    const char* sceneName;
    // Zero means that the floor has no completion item: MakeTower then leaves CompletionItem as it
    // was, and FloorCompletionItemId hands the zero on to its callers.
    int rewardItemId;
};
// The floors whose rooms are built; every other floor's portal is shut.
constexpr FloorRoom BuiltRooms[] = {
    {LeverPuzzleRoomIndex, LeverPuzzleScene, LeverPuzzleRewardItemId},
    {BoatPuzzleRoomIndex, BoatPuzzleScene, BoatPuzzleRewardItemId},
    {IcePuzzleRoomIndex, IcePuzzleScene, IcePuzzleRewardItemId},
    {HelenaPuzzleRoomIndex, HelenaPuzzleScene, HelenaPuzzleRewardItemId},
    {ToucanPuzzleRoomIndex, ToucanPuzzleScene, SeaStarItemId},
    {DidiPuzzleRoomIndex, DidiPuzzleScene, DidiPuzzleRewardItemId},
    {HorsePuzzleRoomIndex, HorsePuzzleScene, HorsePuzzleRewardItemId},
    {DarkPuzzleRoomIndex, DarkPuzzleScene, DarkPuzzleRewardItemId},
    {PigPuzzleRoomIndex, PigPuzzleScene, PigPuzzleRewardItemId},
    {CrowPuzzleRoomIndex, CrowPuzzleScene, CrowPuzzleRewardItemId},
    {CatLaserPuzzleRoomIndex, CatLaserPuzzleScene, CatLaserPuzzleRewardItemId},
    {TangramPuzzleRoomIndex, TangramPuzzleScene, TangramPuzzleRewardItemId},
    {DuckPuzzleRoomIndex, DuckPuzzleScene, DuckPuzzleRewardItemId},
    {DicePuzzleRoomIndex, DicePuzzleScene, DicePuzzleRewardItemId},
    {BallPuzzleRoomIndex, BallPuzzleScene, BallPuzzleRewardItemId},
    {RabbitPuzzleRoomIndex, RabbitPuzzleScene, RabbitPuzzleRewardItemId},
    {BearPuzzleRoomIndex, BearPuzzleScene, BearPuzzleRewardItemId},
    {BeaverPuzzleRoomIndex, BeaverPuzzleScene, BeaverPuzzleRewardItemId},
    {SuePuzzleRoomIndex, SuePuzzleScene, SuePuzzleRewardItemId},
    {ChangeDirectionPuzzleRoomIndex, ChangeDirectionPuzzleScene, ChangeDirectionPuzzleRewardItemId},
    {MousePuzzleRoomIndex, MousePuzzleScene, WholeCheeseItemId},
    {SirkaPuzzleRoomIndex, SirkaPuzzleScene, SirkaPuzzleRewardItemId},
    {RaglanPuzzleRoomIndex, RaglanPuzzleScene, RaglanPuzzleRewardItemId},
    {BookPuzzleRoomIndex, BookPuzzleScene, GildedQuillItemId},
    {GlassPuzzleRoomIndex, GlassPuzzleScene, GlassPrismItemId},
    {NumberLockPuzzleRoomIndex, NumberLockPuzzleScene, NumberLockPuzzleRewardItemId},
    {BoardHallRoomIndex, BoardHallScene, BoardHallRewardItemId},
    {BatPuzzleRoomIndex, BatPuzzleScene, BatPuzzleRewardItemId},
    {RacoonPuzzleRoomIndex, RacoonPuzzleScene, SilverGearItemId},
    {BoardHall2RoomIndex, BoardHall2Scene, BoardHall2RewardItemId},
    {DogPuzzleRoomIndex, DogPuzzleScene, DogPuzzleRewardItemId},
    {FinalStageRoomIndex, FinalStageScene, FinalStageRewardItemId},
};

// The names of the rooms, as the banner shows them as a room starts: a floor's room by its floor's
// save index, the rooms off the floors by ids of their own, clear of every floor and record.
struct RoomName {
    // Compared by its text in RoomNameIndex, where the first match wins, so a scene listed twice
    // would show its first index.
    const char* sceneName;
    // Links the two halves of the banner: FillTowerRoomNames stores the key under this number, and
    // AddRoomNameBanner hands the same number to the room's trigger. Two rooms with one number
    // would be told apart by nothing.
    int index;
    const char* key;
};
// A room left out of this list gets no banner, because RoomNameIndex then returns -1. A new room
// on a floor needs an entry here as well as one in BuiltRooms.
constexpr RoomName RoomNames[] = {
    {LeverPuzzleScene, LeverPuzzleRoomIndex, "Tower_Room_Lever"},
    {BoardHall2Scene, BoardHall2RoomIndex, "Tower_Room_BoardHall2"},
    {BatPuzzleScene, BatPuzzleRoomIndex, "Tower_Room_Bat"},
    {DogPuzzleScene, DogPuzzleRoomIndex, "Tower_Room_Dog"},
    {RacoonPuzzleScene, RacoonPuzzleRoomIndex, "Tower_Room_Racoon"},
    {BoardHallScene, BoardHallRoomIndex, "Tower_Room_BoardHall"},
    {BoatPuzzleScene, BoatPuzzleRoomIndex, "Tower_Room_Boat"},
    {IcePuzzleScene, IcePuzzleRoomIndex, "Tower_Room_Ice"},
    {HelenaPuzzleScene, HelenaPuzzleRoomIndex, "Tower_Room_Helena"},
    {ToucanPuzzleScene, ToucanPuzzleRoomIndex, "Tower_Room_Toucan"},
    {DidiPuzzleScene, DidiPuzzleRoomIndex, "Tower_Room_Didi"},
    {HorsePuzzleScene, HorsePuzzleRoomIndex, "Tower_Room_Horse"},
    {DarkPuzzleScene, DarkPuzzleRoomIndex, "Tower_Room_Dark"},
    {PigPuzzleScene, PigPuzzleRoomIndex, "Tower_Room_Pig"},
    {CrowPuzzleScene, CrowPuzzleRoomIndex, "Tower_Room_Crow"},
    {CatLaserPuzzleScene, CatLaserPuzzleRoomIndex, "Tower_Room_CatLaser"},
    {TangramPuzzleScene, TangramPuzzleRoomIndex, "Tower_Room_Tangram"},
    {DuckPuzzleScene, DuckPuzzleRoomIndex, "Tower_Room_Duck"},
    {DicePuzzleScene, DicePuzzleRoomIndex, "Tower_Room_Dice"},
    {BallPuzzleScene, BallPuzzleRoomIndex, "Tower_Room_Ball"},
    {RabbitPuzzleScene, RabbitPuzzleRoomIndex, "Tower_Room_Rabbit"},
    {BearPuzzleScene, BearPuzzleRoomIndex, "Tower_Room_Bear"},
    {ChangeDirectionPuzzleScene, ChangeDirectionPuzzleRoomIndex, "Tower_Room_ChangeDirection"},
    {MousePuzzleScene, MousePuzzleRoomIndex, "Tower_Room_Mouse"},
    {SirkaPuzzleScene, SirkaPuzzleRoomIndex, "Tower_Room_Sirka"},
    {RaglanPuzzleScene, RaglanPuzzleRoomIndex, "Tower_Room_Raglan"},
    {BookPuzzleScene, BookPuzzleRoomIndex, "Tower_Room_Book"},
    {GlassPuzzleScene, GlassPuzzleRoomIndex, "Tower_Room_Glass"},
    {NumberLockPuzzleScene, NumberLockPuzzleRoomIndex, "Tower_Room_NumberLock"},
    {BeaverPuzzleScene, BeaverPuzzleRoomIndex, "Tower_Room_Beaver"},
    {SuePuzzleScene, SuePuzzleRoomIndex, "Tower_Room_Sue"},
    {FinalStageScene, FinalStageRoomIndex, "Tower_Room_FinalStage"},
    {BlockerRoomScene, BlockerRoomId, "Tower_Room_Blocker"},
    {BlocksHallScene, BlocksHallRoomIndex, "Tower_Room_Blocks"},
    {PotionPuzzleScene, PotionPuzzleRoomIndex, "Tower_Room_Potion"},
    {CowChickenHallScene, CowChickenHallRoomIndex, "Tower_Room_CowChicken"},
    {LucyPuzzleScene, LucyPuzzleRoomIndex, "Tower_Room_Lucy"},
    {MerlinPuzzleScene, MerlinPuzzleRoomIndex, "Tower_Room_Merlin"},
    {StoryPictureScene, 80, "Tower_Room_StoryPicture"},
    {GoldenGlassScene, 81, "Tower_Room_GoldenGlass"},
    {SlidePuzzleRoomScene, 82, "Tower_Room_SlidePuzzle"},
};

// The villagers trapped in the statues, one look each, taking turns up the tower (the owl first).
constexpr const char* TrappedVillagers[] = {"Owl", "Dog", "Cat", "Rabbit", "Bear", "Pig"};

// "Owl" gives "TowerVillager.Owl". RegisterVillagerTemplates files the builder under this name and
// MakeTower writes the same name into the floors, so a villager outside TrappedVillagers would
// name a template that is not registered here.
std::string VillagerTemplate(const char* who) {
    return std::string("TowerVillager.") + who;
}

// A trapped villager: an older villager walked by its mover, its bubbles over its head and its hearts
// under the name the journal knows it by (the copy's name loses its "(Clone)" when it is freed).
void BuildTrappedVillager(engine::Object& root, const char* who) {
    root.name = std::string(who) + "(Clone)";
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // The villager is steered along way points by its Movement, so its body is kinematic and is
    // not pulled by gravity or pushed by what it meets.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::Object& graphics = root.CreateChild("Graphics");
    engine::Animator& animator = graphics.AddComponent<engine::Animator>();
    animator.controller = SharedOlderVillagerAnimator(who);
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(who, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // The graphics are centred on the body, while depth is judged at the feet. Dividing the
    // distance in pixels by the pixels per unit turns it into the world units that the sorter
    // works in.
    graphics.AddComponent<DepthSort>().footOffset =
        static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit;
    Movement& mover = root.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    mover.visualContainer = engine::Ref<engine::Object>(&graphics);
    mover.animator = engine::Ref<engine::Animator>(&animator);
    mover.velocity = 2.0f;
    FacingParameter& facing = root.AddComponent<FacingParameter>();
    facing.movement = engine::Ref<Movement>(&mover);
    facing.animator = engine::Ref<engine::Animator>(&animator);
    // The bubbles object comes before both bubbles because the feelings and the speech hang on it.
    // NPCController is filled in after them, since it keeps references to both.
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    DialogController& speech = AddSpeechBubble(root, bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = who;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.movement = engine::Ref<Movement>(&mover);
    npc.dialogNPC = engine::Ref<DialogController>(&speech);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    npc.MoveToPlayerOnInteraction = false;
    FriendshipController& hearts = root.CreateChild("Friendship").AddComponent<FriendshipController>();
    npc.frindshipController = engine::Ref<FriendshipController>(&hearts);
}

void RegisterVillagerTemplates(engine::Runtime& runtime) {
    // The lambda copies the pointer held in who, not a reference to the loop's variable. The
    // pointer leads to a string literal, so it is still good when the template is built, long
    // after this loop has ended.
    for (const char* who : TrappedVillagers)
        AddTemplate(runtime, VillagerTemplate(who),
                    [who](engine::Object& root) { BuildTrappedVillager(root, who); });
}

std::string FreedSpeaker(const char* who) {
    // "Owl" becomes "NPC_OWL_TOWER". FreedLines puts this id into the dialogue and
    // AddRescueStaging files the villager's name under it, so both must go through this function.
    std::string id = std::string("NPC_") + who + "_TOWER";
    // The character goes through unsigned char first because toupper is undefined for negative
    // values, which a plain char can hold.
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

// What a freed villager says before it walks out: two lines of its own kind.
std::vector<TowerData::DialogsForTower> FreedLines(const char* who) {
    const std::shared_ptr<engine::Sprite> face = art::Art(art::FrameName(who, "Idle", art::Facing::Down, 0));
    // "Dog" gives the keys "Tower_Freed_Dog_A" and "Tower_Freed_Dog_B". A villager added to
    // TrappedVillagers therefore needs two texts under keys of this form.
    const std::string key = std::string("Tower_Freed_") + who + "_";
    return {{key + "A", face, FreedSpeaker(who)}, {key + "B", face, FreedSpeaker(who)}};
}

// The first visit is kept among the floors' records, under a number of its own.
// MarkHubFirstVisitSeen writes it and the FirstVisitRecord object in AddRescueStaging uses it, so
// the id and the label must be the same in both places.
constexpr int FirstVisitRecordId = 1101;
constexpr const char* FirstVisitRecordLabel = "CutsceneHub";

} // namespace

// Writes the first visit's record as already finished, so that the hub opens without treating the
// visit as new. It works on the current save in memory and must run before the hub's root object
// is switched on.
void MarkHubFirstVisitSeen() {
    auto& records = SaveData::current().Dungeonquest;
    // An existing record is left as it is, whatever its flags say, so repeated calls add no
    // duplicate.
    if (TowerQuestRecords::Exists(records, FirstVisitRecordId)) return;
    TowerQuestSaveData seen;
    seen.ID = FirstVisitRecordId;
    seen.QuestName = FirstVisitRecordLabel;
    // All three flags are set together, so the record reads as complete whichever of them is asked
    // about.
    seen.IsItDone = seen.ShowedStatue = seen.ItemColected = 1;
    records.push_back(seen);
}

// The name of an empty child object under the GameController. The child's being there is the whole
// flag: it carries no data, and it lasts as long as the controller's object keeps it.
constexpr const char* TowerJumpMark = "TowerDeveloperJump";

namespace {

// Looks through the controller's direct children for the mark by name. Without a GameController
// the answer is false, which is why BuildTowerHubScene tests for a missing controller separately.
bool JumpedIntoTower() {
    GameController* hub = GameController::Instance();
    if (!hub) return false;
    for (const engine::Transform* child : hub->GetObject().transform.Children())
        if (child->GetObject().name == TowerJumpMark) return true;
    return false;
}

} // namespace

// Leaves the mark that makes the next building of the hub count its first visit as seen. Without a
// GameController it does nothing, and a mark already there is not added twice.
void NoteTowerJump() {
    if (GameController* hub = GameController::Instance())
        if (!JumpedIntoTower()) hub->GetObject().CreateChild(TowerJumpMark);
}

namespace {

// The five stages climb the tower in bands of floors.
TowerData::Stages StageOf(int position) {
    // Each stage takes seven positions and the last one takes the rest: positions 0 to 6 give
    // stage 0, 7 to 13 give 1, 21 to 27 give 3, and position 40 would give 5 but is held at 4. The
    // cap keeps the result inside tables of five entries such as FloorTints.
    return static_cast<TowerData::Stages>(std::min(position / 7, 4));
}

// Indexed by the stage's number, so it needs one entry for each value from 0 to 4, in the stages'
// order.
const engine::Color FloorTints[] = {
    {0.95f, 0.9f, 0.82f, 1.0f}, {0.8f, 0.95f, 0.8f, 1.0f}, {0.85f, 0.9f, 1.0f, 1.0f},
    {1.0f, 0.92f, 0.75f, 1.0f}, {0.9f, 0.9f, 0.98f, 1.0f},
};

// Fills the tower in two passes. The first gives every position its looks and its villager, and
// the second adds scene, gate and prize to the floors whose rooms are in BuiltRooms. The blocker
// floors are marked once both are done, and the result is stored where BuildTowerHubScene loads
// it. The rooms' gate data must already be in the store.
std::shared_ptr<TowerData> MakeTower(engine::ResourceStore& store) {
    auto tower = std::make_shared<TowerData>();
    tower->name = "TowerData";
    for (std::size_t position = 0; position < tower->Rooms.size(); ++position) {
        TowerData::RoomData& floor = tower->Rooms[position];
        floor.stage = StageOf(static_cast<int>(position));
        floor.floorColor = FloorTints[static_cast<int>(floor.stage)];
        floor.heartDoorColor = {1.0f, 0.75f, 0.8f, 1.0f};
        floor.Statue_A = art::Art("Hub.Statue");
        floor.Statue_C = art::Art("Hub.Statue.Broken");
        floor.Door_Complete = art::Art("Hub.FloorDoor");
        // The villagers take turns by position: 0 is the owl, 1 the dog, 5 the pig, and 6 is the
        // owl again, as 6 % 6 = 0. Changing the list's length or order changes who stands on
        // nearly every floor.
        const char* who = TrappedVillagers[position % std::size(TrappedVillagers)];
        floor.NPC = VillagerTemplate(who);
        floor.Normal_Face = art::Art(art::PortraitName(who));
        // The glowing face is found by adding ".Glow" to the portrait's art name, so each trapped
        // villager needs both pictures.
        floor.Gloow_Face = art::Art(art::PortraitName(who) + ".Glow");
        // The first floor's owl has the heart-door tutorial instead.
        if (position > 0) floor.dialogs = FreedLines(who);
    }
    // Two floors hold more than one villager: one more on the third, two more on the seventh.
    if (tower->Rooms.size() > 6) {
        // Position 2 is the cat's by turn and position 6 the owl's, so the extra villagers named
        // here differ from the floor's own. The test for more than six floors covers both indexes.
        tower->Rooms[2].Exta_NPCS = {VillagerTemplate("Rabbit")};
        tower->Rooms[6].Exta_NPCS = {VillagerTemplate("Cat"), VillagerTemplate("Dog")};
    }
    for (const FloorRoom& room : BuiltRooms) {
        // BuiltRooms holds save indexes while Rooms is ordered by position. A save index that the
        // tower does not place gives a negative number and is passed over, which also keeps it
        // from becoming a huge unsigned index in the cast below.
        const int position = tower->PositionOf(room.floorIndex);
        if (position < 0) continue;
        TowerData::RoomData& floor = tower->Rooms[static_cast<std::size_t>(position)];
        floor.SceneName = room.sceneName;
        // This finds the gate because RegisterTowerHubScene adds all the rooms' gate data before
        // it calls MakeTower. Floors without a room keep the Gate they were created with.
        floor.Gate = engine::Resources::Load<GateData>(GatePath(RoomGateId(room.floorIndex).c_str()));
        if (room.rewardItemId) floor.CompletionItem = FindItem(room.rewardItemId);
    }
    MarkBlockerFloors(*tower);
    // The store and the caller share one tower object; it is not copied here.
    store.Add(TowerDataPath, tower);
    return tower;
}

// One stone hall for every floor, the stairs down at the west, up at the east.
art::GroundMap HubGround() {
    art::GroundMap map;
    // The corner from which the rows are laid out. With 24 columns of one unit each the hall runs
    // from x = -48 to x = -24, so its middle is x = -36, the x used for the carpet, the portal,
    // the hall's camera and the gate to the terrace.
    map.origin = {-48.0f, 46.0f};
    map.seed = 45;
    // Sixteen rows of 24 characters, the north wall first. The gap of two cells in the last two
    // rows, at columns 11 and 12, is the way out to the south: its middle is at x = -48 + 12 =
    // -36, where BackGate stands. Move the gap and the gate together.
    map.rows = {
        "++++++++++++++++++++++++", "+^^^^^^^^^^^^^^^^^^^^^^+", "########################",
        "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#",
        "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#",
        "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#",
        "#oooooooooooooooooooooo#", "#oooooooooooooooooooooo#", "###########oo###########",
        "###########oo###########",
    };
    return map;
}

// A flat piece of the floor (carpet, steps): drawn on the ground, under everyone walking over it.
engine::SpriteRenderer& FloorLook(engine::Object& object, const char* art) {
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = 20;
    return look;
}

// Adds a child with a look of its own, placed relative to its parent. It returns the renderer
// rather than the object, as the callers store that in the hub or set its colour.
engine::SpriteRenderer& Look(engine::Object& parent, const std::string& name, const char* art,
                             engine::Vector3 at, int order = 0) {
    engine::Object& object = parent.CreateChild(name);
    object.transform.SetLocalPosition(at);
    engine::SpriteRenderer& look = AddLook(object, art);
    // The order is added to the one AddLook chose, not put in its place, so the piece keeps its
    // usual sorting and is only lifted over its neighbours.
    look.sortingOrder += order;
    return look;
}

// Makes an object block the way with a body that does not move. The offset is the box's centre: a
// size of {2.0, 0.6} with an offset of {0, 0.3} covers the heights from 0 to 0.6 above the
// object's own place, so only its foot is solid. It adds a body each time, so call it once for an
// object.
void AddSolid(engine::Object& object, engine::Vector2 size, engine::Vector2 offset) {
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    engine::BoxCollider2D& box = object.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
}

// Brass digits on a plate or a sign (its feet at its own place), drawn just in front of it.
SpriteNumber& AddDigits(engine::Object& parent, engine::Vector3 at, int places) {
    engine::Object& number = parent.CreateChild("Digits");
    number.transform.SetLocalPosition(at);
    SpriteNumber& digits = number.AddComponent<SpriteNumber>();
    // The ten pictures are added in order, so that a digit's value is also its index in the list.
    for (int digit = 0; digit < 10; ++digit)
        digits.digits.push_back(art::Art("Hub.Digit." + std::to_string(digit)));
    // Seven pixels from one digit to the next, turned into world units.
    digits.spacing = 7.0f / art::PixelsPerUnit;
    // One child for each place, all starting on zero. Both callers ask for two places, enough for
    // numbers up to 99.
    for (int place = 0; place < places; ++place) {
        engine::Object& shown = number.CreateChild("Digit" + std::to_string(place));
        digits.places.emplace_back(&AddLook(shown, "Hub.Digit.0", at.y + 0.1f));
    }
    return digits;
}

void AddHubLights(engine::Scene& scene) {
    engine::Light2D& hall = scene.CreateObject("HubLight").AddComponent<engine::Light2D>();
    // The global light gives the whole hall a dim, bluish base, over which the warm lamps, the
    // statue and the ticket's glow stand out.
    hall.lightType = engine::Light2DType::Global;
    hall.color = {0.74f, 0.72f, 0.92f, 1.0f};
    // Eight units to either side of the hall's middle at x = -36.
    for (float x : {-44.0f, -28.0f}) {
        engine::Object& lamp = scene.CreateObject("HubLamp");
        lamp.transform.SetPosition({x, 58.4f, 0.0f});
        AddLook(lamp, "Lamp.On", 0.1f);
        engine::Light2D& glow = lamp.CreateChild("HubLampLight").AddComponent<engine::Light2D>();
        glow.color = {1.0f, 0.85f, 0.55f, 1.0f};
        glow.pointLightOuterRadius = 5.0f;
    }
}

// The way up: the stairs behind the floor's door (or its heart door), and the trigger at their top.
void AddWayUp(engine::Scene& scene, TowerHubController& hub, TowerHeartsDoorContoller& hearts) {
    // Builds both doors in front of the same stairs and fills the references of the heart doors'
    // controller. It comes before AddHallLooks, which hangs further pieces on the heart door made
    // here, and before the blocker ways, which are given several of these objects.
    engine::Object& stairs = scene.CreateObject("StairsUp");
    stairs.transform.SetPosition(UpStairsAt);
    FloorLook(stairs, "Hub.Stairs.Up");
    // The trigger is a child of the stairs, and BuildTowerHubScene relies on that: it finds the
    // stairs again as the parent of this listener's object.
    hub.goUpListener =
        engine::Ref<CollisionListener>(&AddArea(stairs, "GoUpTrigger", {0.0f, 0.9f, 0.0f}, {1.6f, 0.8f}));

    engine::Object& nextDoor = scene.CreateObject("NextRoomDoor");
    nextDoor.transform.SetPosition(UpStairsAt + engine::Vector3{0.0f, -1.2f, 0.0f});
    // The blocker floors hide the way, the hub shows the door and the door its leaf: one object each.
    engine::Object& way = nextDoor.CreateChild("FloorDoorWay");
    // The leaf must stay directly under FloorDoorWay, since BuildTowerHubScene takes the parent of
    // the door's object to be the way that blocker floors hide.
    engine::Object& leaf = way.CreateChild("FloorDoorLeaf");
    engine::SpriteRenderer& leafLook = AddLook(leaf, "Hub.FloorDoor");
    // The collider is on the leaf and not on the door's root, so switching the leaf off clears the
    // passage along with the picture.
    AddSolid(leaf, {2.0f, 0.6f}, {0.0f, 0.3f});
    Door& door = nextDoor.AddComponent<Door>();
    door.doorObject = engine::Ref<engine::Object>(&leaf);
    hub.roomDoor = engine::Ref<Door>(&door);
    hub.NextRoomDoor = engine::Ref<engine::Object>(&nextDoor);
    hub.Door_Complete = engine::Ref<engine::SpriteRenderer>(&leafLook);
    hub.objsCloseDoor.emplace_back(&leafLook);

    engine::Object& heartDoor = scene.CreateObject("HeartDoor");
    // The heart door stands on the very spot of the floor door, so the two would overlap if both
    // were shown. The hearts' controller is given both objects to choose between them.
    heartDoor.transform.SetPosition(UpStairsAt + engine::Vector3{0.0f, -1.2f, 0.0f});
    engine::Object& heartLeaf = heartDoor.CreateChild("HeartDoorLeaf");
    engine::SpriteRenderer& heartLook = AddLook(heartLeaf, "Hub.HeartDoor");
    AddSolid(heartLeaf, {2.0f, 0.6f}, {0.0f, 0.3f});
    Door& heartLock = heartDoor.AddComponent<Door>();
    heartLock.doorObject = engine::Ref<engine::Object>(&heartLeaf);
    hub.Door_HeartDoor.emplace_back(&heartLook);
    engine::Object& sign = scene.CreateObject("HeartDoorSign");
    sign.transform.SetPosition(UpStairsAt + engine::Vector3{-2.0f, -1.6f, 0.0f});
    AddLook(sign, "Hub.HeartSign");

    hearts.NextRoomDoor = engine::Ref<engine::Object>(&nextDoor);
    hearts.HeartDoor = engine::Ref<engine::Object>(&heartDoor);
    hearts.heartReq = engine::Ref<engine::Object>(&sign);
    hearts.heartDoorController = engine::Ref<Door>(&heartLock);
    // The sign's number is written on two digit places, wide enough for the largest heart count in
    // the conditions below, which is 20.
    hearts.textQntScen = engine::Ref<SpriteNumber>(&AddDigits(sign, {0.2f, 0.7f, 0.0f}, 2));
    hearts.hubcontroller = engine::Ref<TowerHubController>(&hub);
    engine::Object& trigger = heartDoor.CreateChild("HeartDoorTrigger");
    // This object is handed to the hearts' controller and, at the end of the build, also to
    // AddBlockerWays among the things on the way up.
    hearts.triggetCutscen = engine::Ref<engine::Object>(&trigger);
    hearts.checkDoorListener =
        engine::Ref<CollisionListener>(&AddArea(trigger, "CheckDoor", {0.0f, -1.0f, 0.0f}, {2.4f, 1.2f}));
    hearts.cameraScene =
        engine::Ref<engine::Object>(&AddCamera(heartDoor, "HeartDoorCamera", {0.0f, 0.5f, 0.0f}, 6.0f));
    // Before the shut door, the hearts counter rumbles while it asks for more hearts than there are.
    const engine::Ref<TowerHubController> hubRef(&hub);
    // The callbacks hold a Ref and test it before use, so they do nothing when it no longer leads
    // to a hub. This area covers the same ground as CheckDoor but is separate from it, as it also
    // has to report the hero's leaving.
    AddHeroArea(
        heartDoor, "HeartsNeeded", {0.0f, -1.0f, 0.0f}, {2.4f, 1.2f},
        [hubRef] {
            if (hubRef) hubRef->ActivateHeartsUIAnimation();
        },
        [hubRef] {
            if (hubRef) hubRef->DeactivateHeartsUIAnimation();
        });
    // Floors whose way up asks for friendship hearts.
    hearts.doorsConditions = {{1, 16, 3}, {2, 19, 6}, {3, 26, 10}, {4, 33, 15}, {5, 40, 20}};
}

void AddPortal(engine::Scene& scene, TowerHubController& hub) {
    engine::Object& portal = scene.CreateObject("FloorPortal");
    portal.transform.SetPosition(PortalAt);
    engine::SpriteRenderer& look = AddLook(portal, "Hub.Portal");
    // The material is made here and shared by the portal's renderer and the hub, so a colour the
    // hub sets on portalMat shows on the portal without the hub knowing the renderer.
    hub.portalMat = std::make_shared<engine::Material>();
    hub.portalMat->name = "PortalGlow";
    look.SetSharedMaterial(hub.portalMat);
    AddSolid(portal, {2.0f, 0.5f}, {0.0f, 0.25f});
    hub.normalColor = engine::Color::White();
    hub.completedColor = {1.0f, 0.9f, 0.55f, 1.0f};
    hub.portalTransform = engine::Ref<engine::Object>(&portal);
    InteractionSource& enter = AddInteractable(portal, {2.4f, 2.2f});
    // Using the portal goes straight to the hub, which starts the trip itself. The gate made
    // further down has no area to touch.
    enter.InteractionReceived.Bind(engine::Ref<TowerHubController>(&hub), &TowerHubController::GoToPuzzle);
    // A floor without a room shows its portal shut.
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    const engine::Ref<TowerHubController> hubRef(&hub);
    // The hub raises this event when its floor changes, and the listener then picks the picture to
    // match. The floor's own tints are not touched here, only the sprite.
    hub.OnFloorUpdatedEvent.AddListener([lookRef, hubRef] {
        if (!lookRef || !hubRef) return;
        // The portal counts as open when its gate exists and leads somewhere. This helper leaves
        // connectedGate unset, so until another gate is connected an update shows the portal
        // closed.
        const bool open = hubRef->PuzzleGate && hubRef->PuzzleGate->connectedGate;
        lookRef->sprite = art::Art(open ? "Hub.Portal" : "Hub.Portal.Closed");
    });
    engine::Object& swirl = portal.CreateChild("PortalSwirl");
    hub.particlesZadPortal = engine::Ref<engine::ParticleSystem>(
        &AddParticles(swirl, "Swirl", {}, {0.75f, 0.6f, 1.0f, 1.0f}, 30.0f, 1.2f, 1.0f, false));
    // Switched off only after the particle system has been built and its reference stored, so the
    // swirl waits for the hub to turn it on.
    swirl.SetActive(false);

    // The portal's gate: reached only from code, so it has no areas of its own.
    engine::Object& gateObject = scene.CreateObject("PuzzleGate");
    // In front of the portal, at y = 57.2 - 1.6 = 55.6. The portal's collider covers y from 57.2
    // to 57.7, so a hero who arrives here from a room does not stand inside it.
    gateObject.transform.SetPosition(PortalAt + engine::Vector3{0.0f, -1.6f, 0.0f});
    // The object is off while the Gate is added and filled, and goes on afterwards, so the gate
    // first runs with its data and connector in place. The other gates and the save stone built by
    // hand in this code follow the same order.
    gateObject.SetActive(false);
    Gate& gate = gateObject.AddComponent<Gate>();
    // The pads in the rooms name this same gate as their connectedGate, so it is both the start of
    // the trip and the place the hero comes back to.
    gate.gateData = engine::Resources::Load<GateData>(GatePath(HubPortalGate));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    gateObject.SetActive(true);
    hub.PuzzleGate = engine::Ref<Gate>(&gate);
}

// The story's portals in the hall's south corners, straight into two rooms of the climb; hidden until
// the story opens them, tinted by their room's record.
struct StoryPortal {
    // The save index of a floor that must also be in BuiltRooms, because the portal leads to
    // RoomGateId of this index and those gates are registered from that table.
    int floorIndex;
    engine::Vector3 at;
};
// Used twice: AddStoryPortals builds an object for each entry, and RegisterTowerHubScene adds gate
// data for each, so a new entry needs no further registration.
constexpr StoryPortal StoryPortals[] = {
    {LeverPuzzleRoomIndex, {-43.6f, 48.4f, 0.0f}},
    {BoatPuzzleRoomIndex, {-29.4f, 48.4f, 0.0f}},
};

// The gate on the hub's side of a story portal. It differs from RoomGateId of the same floor,
// which names the gate at the other end, in the room.
std::string StoryPortalGateId(int floorIndex) {
    return "Hub_StoryPortal_" + std::to_string(floorIndex);
}

// Call it after AddPortal and after the hero's material and shadow have been put into the hub,
// because completedColor, zadMat and shadowFader are copied from the hub once. If it ran sooner,
// the portals would keep the values from before.
void AddStoryPortals(engine::Scene& scene, const TowerHubController& hub) {
    for (const StoryPortal& way : StoryPortals) {
        engine::Object& root = scene.CreateObject("StoryPortal_" + std::to_string(way.floorIndex));
        root.transform.SetPosition(way.at);
        root.SetActive(false);
        CheckIfTowerFloorCompleted& portal = root.AddComponent<CheckIfTowerFloorCompleted>();
        portal.RoomIndex = way.floorIndex;
        // The picture, the collider and the interaction are all on this child, while the
        // controller is on the root. The portal can therefore be hidden, and stop blocking the
        // floor, while its controller goes on running.
        engine::Object& shown = root.CreateChild("StoryPortalLook");
        shown.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
        engine::SpriteRenderer& look = AddLook(shown, "Hub.Portal");
        // One material for each portal, as each is tinted by its own floor's record; a shared one
        // would give both the same colour.
        portal.portalMat = std::make_shared<engine::Material>();
        portal.portalMat->name = "StoryPortalGlow";
        look.SetSharedMaterial(portal.portalMat);
        AddSolid(shown, {1.4f, 0.4f}, {0.0f, 0.2f});
        InteractionSource& enter = AddInteractable(shown, {2.0f, 1.8f});
        enter.InteractionReceived.Bind(engine::Ref<CheckIfTowerFloorCompleted>(&portal),
                                       &CheckIfTowerFloorCompleted::GoToPuzzle);
        // The root is switched on below, but this child stays off, so the corner looks empty and
        // is free to walk over until the controller shows it.
        shown.SetActive(false);
        portal.objToDisable.emplace_back(&shown);
        portal.normalColor = {0.8f, 0.85f, 1.0f, 1.0f};
        portal.completedColor = hub.completedColor;
        portal.portalTransform = engine::Ref<engine::Object>(&root);
        portal.smokeParticles = SmokeTemplate;
        engine::Object& swirl = root.CreateChild("StoryPortalSwirl");
        portal.particlesZadPortal = engine::Ref<engine::ParticleSystem>(
            &AddParticles(swirl, "Swirl", {}, {0.75f, 0.6f, 1.0f, 1.0f}, 30.0f, 1.2f, 1.0f, false));
        swirl.SetActive(false);
        Gate& gate = root.AddComponent<Gate>();
        gate.gateData =
            engine::Resources::Load<GateData>(GatePath(StoryPortalGateId(way.floorIndex).c_str()));
        // Unlike the floor portal, whose target changes with the floor, a story portal is
        // connected to its one room here and for good.
        gate.connectedGate = engine::Resources::Load<GateData>(GatePath(RoomGateId(way.floorIndex).c_str()));
        gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
        portal.puzzleGate = engine::Ref<Gate>(&gate);
        portal.zadMat = hub.zadMat;
        portal.shadowFader = hub.shadowFader;
        root.SetActive(true);
    }
}

// The hall's save stone by the west wall: a save here remembers the floor, and a resume comes back
// to this floor in front of it.
void AddHubSaveStone(engine::Scene& scene) {
    engine::Object& stone = scene.CreateObject("HubSavePoint");
    stone.transform.SetPosition({-44.6f, 54.4f, 0.0f});
    // Kept off until the SavePoint has its index, its place in the tower and its camera, and goes
    // on at the end of the function.
    stone.SetActive(false);
    AddLook(stone, "SaveStone.Unlit", -0.3f);
    AddSolid(stone, {0.9f, 0.4f}, {0.0f, 0.2f});
    engine::Object& camera = AddCamera(stone, "HubSavePointCamera", {0.0f, 0.5f, 0.0f}, 5.0f);
    SavePoint& point = stone.AddComponent<SavePoint>();
    point.index = 1;
    point.isOnTower = true;
    point.spawnPosition = {0.0f, -1.2f, 0.0f};
    point.cameraObject = engine::Ref<engine::Object>(&camera);
    AddInteractable(stone, {1.5f, 1.5f})
        .InteractionReceived.Bind(engine::Ref<SavePoint>(&point), &SavePoint::Activate);
    stone.SetActive(true);
}

// The doorway north to the tower's proving hall, between the portal and the stairs up.
void AddBlocksHallDoorway(engine::Scene& scene) {
    AddNorthDoorway(scene, "DoorToBlocksHall", {-31.8f, 58.7f, 0.0f}, HubToBlocksHallGate,
                    BlocksHallToHubGate);
}

// Builds the statue, the glow before the door, the item pedestal and the floor's number.
// AddHallLooks uses the glowDoorGround made here and AddRescueStaging uses Statue_A, and both
// silently leave out the pieces that depend on them when they are not set, so this has to run
// first.
void AddStatue(engine::Scene& scene, TowerHubController& hub) {
    engine::Object& statue = scene.CreateObject("Statue");
    statue.transform.SetPosition(StatueAt);
    // The collider is on the statue's root, not on either look, so the statue blocks the way both
    // whole and broken.
    AddSolid(statue, {1.8f, 0.6f}, {0.0f, 0.3f});
    // The whole and the broken statue are two children on one spot, each with its own reference in
    // the hub, which shows one or the other by switching objects.
    engine::Object& whole = statue.CreateChild("StatueAnimated");
    hub.Statue_A = engine::Ref<engine::SpriteRenderer>(&AddLook(whole, "Hub.Statue"));
    engine::Object& broken = statue.CreateChild("StaticStatue");
    hub.Statue_D_Complete = engine::Ref<engine::SpriteRenderer>(&AddLook(broken, "Hub.Statue.Broken"));
    // A child of the whole statue, so its light goes out together with it when the broken one
    // takes its place.
    engine::Object& light = whole.CreateChild("MaskedStatue");
    light.transform.SetLocalPosition({0.0f, 1.2f, 0.0f});
    engine::Light2D& glow = light.AddComponent<engine::Light2D>();
    glow.color = {1.0f, 0.9f, 0.6f, 1.0f};
    glow.pointLightOuterRadius = 2.5f;
    hub.StatueAnimated = engine::Ref<engine::Object>(&whole);
    hub.StaticStatue = engine::Ref<engine::Object>(&broken);
    hub.masckedStatue = engine::Ref<engine::Object>(&light);
    engine::Object& spawn = statue.CreateChild("NPCSpanPos");
    // Freed villagers start a little south of the statue, at y = 52.6 - 1.2 = 51.4, clear of its
    // collider.
    spawn.transform.SetLocalPosition({0.0f, -1.2f, 0.0f});
    hub.NPCSpanPos = engine::Ref<engine::Object>(&spawn);
    hub.smokeParticles = SmokeTemplate;

    engine::Object& glowGround = scene.CreateObject("GlowDoorGround");
    glowGround.transform.SetPosition(UpStairsAt + engine::Vector3{0.0f, -2.0f, 0.0f});
    engine::Light2D& doorGlow = glowGround.AddComponent<engine::Light2D>();
    doorGlow.color = {1.0f, 0.85f, 0.5f, 1.0f};
    doorGlow.pointLightOuterRadius = 3.0f;
    hub.glowDoorGround = engine::Ref<engine::Object>(&glowGround);

    // The item pedestal: the hero uses the completion item standing at it.
    engine::Object& pedestal = scene.CreateObject("ItemPedestal");
    pedestal.transform.SetPosition(PedestalAt);
    // Five looks in the order of the stages, so the entry for a stage is found by its number. The
    // carpets, rocks, slim pedestals, door glows and wall tints are listed in the same order and
    // need an entry each when a stage is added.
    hub.pedestalArray = {art::Art("Hub.Pedestal.Stone"), art::Art("Hub.Pedestal.Moss"),
                         art::Art("Hub.Pedestal.Sand"), art::Art("Hub.Pedestal.Warm"),
                         art::Art("Hub.Pedestal.Snow")};
    hub.pedestal = engine::Ref<engine::SpriteRenderer>(&AddLook(pedestal, "Hub.Pedestal.Stone"));
    AddSolid(pedestal, {0.8f, 0.4f}, {0.0f, 0.2f});
    // The shadow and the given item hang at the same place over the pedestal. The orders 2 and 3
    // put both over the stone, and the item over its shadow.
    hub.inactiveSprite = engine::Ref<engine::SpriteRenderer>(
        &Look(pedestal, "ItemShadow", "Item.Crown", {0.0f, 1.75f, 0.0f}, 2));
    // Black at half strength turns the item's picture into a dark outline of what belongs on the
    // pedestal.
    hub.inactiveSprite->color = {0.0f, 0.0f, 0.0f, 0.5f};
    hub.activeSprite = engine::Ref<engine::SpriteRenderer>(
        &Look(pedestal, "ItemGiven", "Item.Crown", {0.0f, 1.75f, 0.0f}, 3));
    const engine::Ref<TowerHubController> hubRef(&hub);
    AddHeroArea(
        pedestal, "ItemBase", {0.0f, -0.6f, 0.0f}, {2.0f, 1.6f},
        [hubRef] {
            if (hubRef) hubRef->CheckIfPlayerEnterItemBase();
        },
        [hubRef] {
            if (hubRef) hubRef->CheckIfPlayerExitItemBase();
        });
    engine::Object& plate = scene.CreateObject("FloorNumber");
    plate.transform.SetPosition(PedestalAt + engine::Vector3{0.0f, 2.7f, 0.0f});
    AddLook(plate, "Hub.NumberPlate");
    hub.roomTextPedestal = engine::Ref<SpriteNumber>(&AddDigits(plate, {0.0f, 0.0f, 0.0f}, 2));
}

void AddTicketPedestal(engine::Scene& scene, TowerHubController& hub) {
    engine::Object& stand = scene.CreateObject("TicketPedestal");
    stand.transform.SetPosition(TicketAt);
    hub.ticketPedestal = engine::Ref<engine::SpriteRenderer>(&AddLook(stand, "Hub.TicketPedestal"));
    AddSolid(stand, {0.9f, 0.4f}, {0.0f, 0.2f});
    PedestalTicketController& ticket = stand.AddComponent<PedestalTicketController>();
    ticket.hubController = engine::Ref<TowerHubController>(&hub);
    // The same item id that the fairy gives out in AddFairy, so her ticket is the one this
    // pedestal takes.
    ticket.ticketItem = FindItem(ItemsInventory::ticketId);
    ticket.ticketSprite =
        engine::Ref<engine::SpriteRenderer>(&Look(stand, "Ticket", "Hub.Ticket", {0.0f, 1.05f, 0.0f}, 2));
    engine::Object& glow = stand.CreateChild("TicketGlow");
    glow.transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {0.9f, 0.8f, 0.4f, 1.0f};
    light.pointLightOuterRadius = 1.8f;
    ticket.glow = engine::Ref<engine::Object>(&glow);
    // The interaction is on a child of its own, handed over as interactionSource, so it can be
    // switched off while the pedestal stays in view and solid.
    engine::Object& spot = stand.CreateChild("TicketInteraction");
    InteractionSource& use = AddInteractable(spot, {1.6f, 1.6f});
    use.InteractionReceived.Bind(engine::Ref<PedestalTicketController>(&ticket),
                                 &PedestalTicketController::FishishPuzzle);
    ticket.interactionSource = engine::Ref<engine::Object>(&spot);
    hub.pedestalTicket = engine::Ref<PedestalTicketController>(&ticket);
}

// The fairy who offers a reward ticket once a floor's room has been hard going.
void AddFairy(engine::Scene& scene, engine::Object& root, TowerHubController& hub) {
    // The fairy's controller is added to the hub's root, which is still off, so it starts together
    // with the hub once its two bodies below are made.
    HubRewardTicketController& fairy = root.AddComponent<HubRewardTicketController>();
    fairy.hubController = engine::Ref<TowerHubController>(&hub);
    fairy.flyFrom = PortalAt + engine::Vector3{0.0f, 1.5f, 0.0f};
    fairy.coronyaDescriptionDialogKey = "Fairy_Ticket_Description";
    fairy.coronyaGiveTicketKey = "Fairy_Ticket_Given";
    fairy.coronyaCantGiveTicketKey = "Fairy_Ticket_CantGive";
    fairy.coronyaDeclinedGiveTicketKey = "Fairy_Ticket_Declined";
    fairy.coronyaHeadSprite = art::Art("Hub.Fairy.0");
    fairy.ticket = FindItem(ItemsInventory::ticketId);
    // She has two bodies, one that flies in from the portal and one that stands by the ticket
    // pedestal and can be spoken to. Both start hidden.
    engine::Object& flying = scene.CreateObject("FairyFlying");
    flying.transform.SetPosition(fairy.flyFrom);
    // The layer is changed from the one AddLook gave, so that she flies over the hall's pieces
    // instead of being sorted among them by depth.
    AddLook(flying, "Hub.Fairy.0").sortingLayerName = "Foreground";
    flying.SetActive(false);
    fairy.coronyaMoving = engine::Ref<engine::Object>(&flying);
    engine::Object& standing = scene.CreateObject("FairyInPlace");
    standing.transform.SetPosition(TicketAt + engine::Vector3{1.4f, -0.6f, 0.0f});
    AddLook(standing, "Hub.Fairy.1");
    InteractionSource& talk = AddInteractable(standing, {1.4f, 1.4f});
    talk.InteractionReceived.Bind(engine::Ref<HubRewardTicketController>(&fairy),
                                  &HubRewardTicketController::CoronyaInPlaceOnInteractionEvent);
    standing.SetActive(false);
    fairy.coronyaInPlaceObject = engine::Ref<engine::Object>(&standing);
    // The camera hangs on the standing fairy, so it can be active only while she is there.
    fairy.focusCameraObject =
        engine::Ref<engine::Object>(&AddCamera(standing, "FairyCamera", {0.0f, 0.5f, 0.0f}, 5.0f));
}

// The hall's second set of looks, re-skinned by stage like the first, and the torches by the portal
// that every floor change lights.
void AddHallLooks(engine::Scene& scene, TowerHubController& hub, TowerHeartsDoorContoller& hearts) {
    // Runs after AddWayUp and AddStatue: it reads hearts.HeartDoor, hub.Door_HeartDoor and
    // hub.glowDoorGround, and the blocks that need a missing one are skipped without a warning.
    engine::Object& carpetRight = scene.CreateObject("CarpetRight");
    carpetRight.transform.SetPosition({-27.0f, 52.2f, 0.0f});
    hub.carpetRight = engine::Ref<engine::SpriteRenderer>(&FloorLook(carpetRight, "Hub.Carpet.Red"));

    engine::Object& slim = scene.CreateObject("SlimPedestal");
    slim.transform.SetPosition(PortalAt + engine::Vector3{2.6f, -0.2f, 0.0f});
    hub.slimPedestal = engine::Ref<engine::SpriteRenderer>(&AddLook(slim, "Hub.SlimPedestal.Stone"));
    AddSolid(slim, {0.6f, 0.3f}, {0.0f, 0.15f});
    hub.slimPedestalArray = {art::Art("Hub.SlimPedestal.Stone"), art::Art("Hub.SlimPedestal.Moss"),
                             art::Art("Hub.SlimPedestal.Sand"), art::Art("Hub.SlimPedestal.Warm"),
                             art::Art("Hub.SlimPedestal.Snow")};
    // Starts with B where rock1Array starts with A and alternates the same way, so the hall's two
    // rocks look different at every stage.
    hub.rock2Array = {art::Art("Hub.Rock.B"), art::Art("Hub.Rock.A"), art::Art("Hub.Rock.B"),
                      art::Art("Hub.Rock.A"), art::Art("Hub.Rock.B")};

    // Each name is used in two art ids, "Fx.HubDoorGlow.Top." and "Fx.HubDoorGlow.Complete.", so
    // both lists stay in step and a stage's number fits either.
    static constexpr const char* Glows[] = {"Gold", "Green", "Blue", "Sand", "Snow"};
    for (const char* glow : Glows) {
        hub.doorGlowTopSprites.push_back(art::Art(std::string("Fx.HubDoorGlow.Top.") + glow));
        hub.doorGlowCompleteSprites.push_back(art::Art(std::string("Fx.HubDoorGlow.Complete.") + glow));
    }
    // Over the floor door's lintel always; round its whole frame once the floor is done.
    const engine::Vector3 doorAt = UpStairsAt + engine::Vector3{0.0f, -1.2f, 0.0f};
    engine::Object& top = scene.CreateObject("DoorGlowTop");
    top.transform.SetPosition(doorAt + engine::Vector3{0.0f, 2.45f, 0.0f});
    hub.doorGlowTop = engine::Ref<engine::SpriteRenderer>(&AddLook(top, "Fx.HubDoorGlow.Top.Gold", -2.6f));
    if (engine::Object* lit = hub.glowDoorGround.Get()) {
        // As a child of glowDoorGround the frame's glow is seen only while that object is on,
        // which ties it to the light on the ground before the door.
        engine::Object& frame = lit->CreateChild("DoorGlowComplete");
        // Set as a world position, so the parent's own offset from the stairs does not shift it:
        // the frame lands just below the door's place.
        frame.transform.SetPosition(doorAt + engine::Vector3{0.0f, -0.1f, 0.0f});
        hub.doorGlowComplete =
            engine::Ref<engine::SpriteRenderer>(&AddLook(frame, "Fx.HubDoorGlow.Complete.Gold", -0.2f));
    }
    // The heart door's own stairs and glows, shown with it.
    if (engine::Object* heartDoor = hearts.HeartDoor.Get()) {
        engine::Object& steps = heartDoor->CreateChild("StairsUpHeart");
        // The heart door stands 1.2 below UpStairsAt, so a local offset of +1.2 puts these steps
        // exactly on the ordinary stairs.
        steps.transform.SetLocalPosition({0.0f, 1.2f, 0.0f});
        hub.stairsUpHeart = engine::Ref<engine::SpriteRenderer>(&FloorLook(steps, "Hub.Stairs.UpHeart"));
        // One above the 20 that FloorLook gives the ordinary stairs, which lie at the same spot
        // and would otherwise compete with these for the top.
        hub.stairsUpHeart->sortingOrder = 21;
        // AddWayUp put the heart door's leaf first in this list, so the door is reskinned through
        // the renderer it already has.
        if (!hub.Door_HeartDoor.empty()) hub.doorUpHeart = hub.Door_HeartDoor.front();
        engine::Object& heartTop = heartDoor->CreateChild("DoorGlowTopHeart");
        heartTop.transform.SetLocalPosition({0.0f, 2.45f, 0.0f});
        hub.doorGlowTopHeart =
            engine::Ref<engine::SpriteRenderer>(&AddLook(heartTop, "Fx.HubDoorGlow.Top.Gold", -2.6f));
        hub.doorGlowTopHeart->color = {1.0f, 0.6f, 0.7f, 1.0f};
    }

    for (float dx : {-2.0f, 2.0f}) {
        engine::Object& torch = scene.CreateObject("PortalTorch");
        // With dx of -2 and 2 the torches stand 2.4 to either side of the portal, at x = -38.4 and
        // x = -33.6.
        torch.transform.SetPosition(PortalAt + engine::Vector3{dx * 1.2f, 1.0f, 0.0f});
        engine::SpriteRenderer& flame = AddLook(torch, "Torch.On.0", 0.0f);
        AddSolid(torch, {0.4f, 0.3f}, {0.0f, 0.15f});
        Toggle& toggle = torch.AddComponent<Toggle>();
        const engine::Ref<engine::SpriteRenderer> flameRef(&flame);
        // The flame is taken into the lambda as a Ref, and the lambda itself is copied into each
        // listener below, so nothing here refers to this loop's variables once the turn is over.
        auto light = [flameRef](bool on) {
            if (flameRef) flameRef->sprite = art::Art(on ? "Torch.On.0" : "Torch.Off");
        };
        // Four events for two pictures: the toggle may change while it runs or begin in a state,
        // and the flame must follow in both cases. With only TurnedOn and TurnedOff, a torch that
        // starts unlit would still show the lit picture it was made with.
        toggle.TurnedOn.AddListener([light] { light(true); });
        toggle.StartingTurnedOn.AddListener([light] { light(true); });
        toggle.TurnedOff.AddListener([light] { light(false); });
        toggle.StartingTurnedOff.AddListener([light] { light(false); });
        hub.torches.emplace_back(&toggle);
    }
}

// A walker over points of the hall, walking nobody until the hub gives it a villager.
WayPoint& AddHallPath(engine::Object& parent, const std::string& name,
                      std::initializer_list<engine::Vector3> points) {
    return AddWayPoints(parent.CreateChild(name), name, points);
}

// Whoever walks out of the hall leaves it at the end of his walk.
void LeaveAtTheEnd(WayPoint& path) {
    const engine::Ref<WayPoint> pathRef(&path);
    path.WayPointFinished.AddListener([pathRef] {
        // The walker is looked up when the walk ends, because the path has no target yet when this
        // listener is added. His object is switched off, not destroyed, so references to it stay
        // good.
        if (pathRef && pathRef->target) pathRef->target->GetObject().SetActive(false);
    });
}

void AddSpeaker(const char* id, const char* name) {
    // Gives a dialogue speaker id its shown name. An id already in the dictionary is skipped,
    // since the dictionary belongs to the GameController and the hub can be built again. Without a
    // controller or a dictionary nothing is added.
    if (GameController* hub = GameController::Instance())
        if (hub->NPCDictionary && !hub->NPCDictionary->Find(id))
            hub->NPCDictionary->currentNPCList.push_back({id, name});
}

// The statue's burst and the freed villagers: the cameras, the line from the pedestal to the door,
// the statue's state machine, the walks, the owl's heart-door tutorial and the wolf's visit.
void AddRescueStaging(engine::Scene& scene, engine::Object& root, TowerHubController& hub) {
    // Makes everything the hub needs once a statue breaks. It expects AddStatue to have run, and
    // the hero to exist if his walk to the heart door is to have a walker.
    engine::Object& shots = scene.CreateObject("RescueCameras");
    hub.cameraPedestal = engine::Ref<engine::Object>(
        &AddCamera(shots, "PedestalCamera", PedestalAt + engine::Vector3{0.0f, 1.2f, 0.0f}, 4.0f));
    hub.cameraShaking = engine::Ref<engine::Object>(
        &AddCamera(shots, "StatueShakingCamera", StatueAt + engine::Vector3{0.0f, 1.2f, 0.0f}, 4.5f));
    hub.cameraStatic = engine::Ref<engine::Object>(
        &AddCamera(shots, "StatueCamera", StatueAt + engine::Vector3{-2.0f, 0.0f, 0.0f}, 5.5f));
    hub.cameraDoor = engine::Ref<engine::Object>(
        &AddCamera(shots, "DoorCamera", UpStairsAt + engine::Vector3{0.0f, -1.5f, 0.0f}, 4.5f));
    // The hall's right side; the hall fits one view, so it differs from the whole view by a step.
    for (engine::Ref<engine::Object>* view : {&hub.rightRoomCamera, &hub.vCamRoomRight}) {
        // Both references get a camera of their own with the same view; only the name differs,
        // chosen by comparing which reference this turn fills. The view is one unit to the right
        // of HallView, x = -35 against -36, with the same size of 8.6.
        engine::Object& camera =
            AddCamera(shots, view == &hub.rightRoomCamera ? "RightRoomCamera" : "RoomRightCamera",
                      {-35.0f, 53.8f, 0.0f}, 8.6f);
        // One above HallView's 15, so this camera takes the view over while it is on, and the
        // hall's view returns when it goes off.
        camera.GetComponent<engine::VirtualCamera>()->priority = 16;
        *view = engine::Ref<engine::Object>(&camera);
    }

    engine::Object& lineObject = scene.CreateObject("PedestalLine");
    engine::LineRenderer& line = lineObject.AddComponent<engine::LineRenderer>();
    line.startColor = line.endColor = {1.0f, 0.85f, 0.4f, 1.0f};
    line.startWidth = line.endWidth = 0.14f;
    line.sortingLayerName = "Ground";
    line.sortingOrder = 30;
    // The line runs from beside the pedestal at (-40.2, 51.2), east to x = -33.5, north to y =
    // 55.2, east again to the stairs at x = -27, and north to y = 55.9 at the door. Its ends
    // follow PedestalAt and UpStairsAt, but the bend at x = -33.5 is fixed.
    line.SetPositions({PedestalAt + engine::Vector3{0.8f, -0.2f, 0.0f},
                       {-33.5f, PedestalAt.y - 0.2f, 0.0f},
                       {-33.5f, 55.2f, 0.0f},
                       {UpStairsAt.x, 55.2f, 0.0f},
                       {UpStairsAt.x, 55.9f, 0.0f}});
    LineRendererDrawer& drawer = lineObject.AddComponent<LineRendererDrawer>();
    drawer.lineRenderer = engine::Ref<engine::LineRenderer>(&line);
    drawer.durationBeteweenPoints = 0.2f;
    hub.LineEffect = engine::Ref<LineRendererDrawer>(&drawer);

    // The statue shakes and breaks on "Explote", and stands whole again on "Idle".
    if (engine::SpriteRenderer* whole = hub.Statue_A.Get()) {
        auto states = std::make_shared<engine::AnimatorController>();
        states->name = "HubStatue";
        // The triggers must keep this spelling and match the names used to set them off; the
        // transitions below refer to them by the same text.
        states->AddParameter("Explote", engine::AnimatorParameterType::Trigger);
        states->AddParameter("Idle", engine::AnimatorParameterType::Trigger);
        states->AddState("Idle");
        // Five pictures spread evenly over the state: the statue flickers between its usual and
        // its plain look and ends on the broken one.
        states->AddState("Explote", 1.0f, false).sprites = {engine::SpriteTrack::Evenly(
            {art::Art("Hub.Statue"), art::Art("Hub.Statue.Plain"), art::Art("Hub.Statue"),
             art::Art("Hub.Statue.Plain"), art::Art("Hub.Statue.Broken")})};
        // Both transitions start from any state, so the burst can be set off, and the statue made
        // whole again for the next floor, without regard to what it is playing.
        states->AddAnyStateTransition("Explote").conditions.push_back(
            {"Explote", engine::AnimatorConditionMode::If, 0.0f});
        states->AddAnyStateTransition("Idle").conditions.push_back(
            {"Idle", engine::AnimatorConditionMode::If, 0.0f});
        // The animator is on the whole statue's own object, beside the renderer it drives, so it
        // is switched on and off with that look.
        engine::Animator& animator = whole->GetObject().AddComponent<engine::Animator>();
        animator.controller = states;
        animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(whole);
        hub.statueAnimation = engine::Ref<engine::Animator>(&animator);
    }

    // The pedestal's glow grows as the item is laid on it.
    engine::Object& glow = scene.CreateObject("PedestalGlow");
    glow.transform.SetPosition(PedestalAt + engine::Vector3{0.0f, 1.55f, 0.0f});
    AddLook(glow, "Fx.HubDoorGlow.Top.Gold", -1.7f).sortingOrder += 1;
    TweenUtilities& grow = glow.AddComponent<TweenUtilities>();
    TweenSettings scale;
    scale.tweenType = TweenType::Scale;
    // Only the two flat axes grow; the third stays at 1 from start to end.
    scale.initialValue = {0.0f, 0.0f, 1.0f};
    scale.endValue = {0.7f, 0.7f, 1.0f};
    scale.tweenDuration = 1.0f;
    grow.tweens.push_back(std::move(scale));
    // Set to nothing at once, to match the tween's first value. Otherwise the glow would stand at
    // full size over the pedestal until the tween first ran.
    glow.transform.SetLocalScale({0.0f, 0.0f, 1.0f});
    hub.pedestalGlow = engine::Ref<TweenUtilities>(&grow);

    // The villagers' walks: to the carpet to talk, then down it and out of the hall.
    engine::Object& walks = scene.CreateObject("RescueWalks");
    hub.pathToTalk = engine::Ref<WayPoint>(&AddHallPath(walks, "PathToTalk", {{-34.4f, 50.6f, 0.0f}}));
    hub.pathToTalkExtra =
        engine::Ref<WayPoint>(&AddHallPath(walks, "PathToTalkExtra", {{-33.4f, 49.8f, 0.0f}}));
    // This walk ends at (-36, 46.7), inside the gap in the south wall, where LeaveAtTheEnd takes
    // the villager out of sight.
    WayPoint& exit = AddHallPath(walks, "PathToExit", {{-36.0f, 49.4f, 0.0f}, {-36.0f, 46.7f, 0.0f}});
    WayPoint& exitExtra =
        AddHallPath(walks, "PathToExitExtra", {{-35.2f, 49.0f, 0.0f}, {-35.4f, 46.7f, 0.0f}});
    LeaveAtTheEnd(exit);
    LeaveAtTheEnd(exitExtra);
    hub.pathToExit = engine::Ref<WayPoint>(&exit);
    hub.pathToExitExtra = engine::Ref<WayPoint>(&exitExtra);
    // Several extra villagers line up beside the talker: the first walks to the last place.
    hub.multiplePath = engine::Ref<WayPoint>(&AddHallPath(
        walks, "MultiplePath", {{-31.8f, 49.8f, 0.0f}, {-32.6f, 49.9f, 0.0f}, {-33.4f, 50.0f, 0.0f}}));
    for (int i = 0; i < 3; ++i) {
        // Three lanes 0.8 apart, each starting 0.3 lower than the one before: (-34.8, 49.4),
        // (-34.0, 49.1) and (-33.2, 48.8). Each then runs straight south to y = 46.7, so the
        // villagers do not walk through one another.
        const float x = -34.8f + static_cast<float>(i) * 0.8f;
        WayPoint& out = AddHallPath(walks, "PathForNPC" + std::to_string(i),
                                    {{x, 49.4f - static_cast<float>(i) * 0.3f, 0.0f}, {x, 46.7f, 0.0f}});
        LeaveAtTheEnd(out);
        hub.pathsForMultipleNPCs.emplace_back(&out);
    }

    // The owl's tutorial: it and the hero walk to the floor's door, and the lake waits beyond.
    hub.coronyaPath = engine::Ref<WayPoint>(
        &AddHallPath(walks, "CoronyaPath", {{-30.2f, 52.2f, 0.0f}, {-28.6f, 54.6f, 0.0f}}));
    WayPoint& heroWalk = AddHallPath(walks, "ZadPathToHeartDoor",
                                     {{-36.5f, 52.0f, 0.0f}, {-29.5f, 53.4f, 0.0f}, {-27.0f, 54.9f, 0.0f}});
    // The hero is known already, so his walk gets its target here, unlike the villagers' paths.
    // With no hero the path is left without a walker.
    if (PlayerController* hero = PlayerController::Instance())
        if (hero->movement) heroWalk.target = hero->movement;
    // The end of the hero's walk is what carries the tutorial on, so the hub must be bound here
    // before the walk is started.
    heroWalk.WayPointFinished.Bind(engine::Ref<TowerHubController>(&hub),
                                   &TowerHubController::ZadArrivedHeartTutorial);
    hub.zadPathToHeartDoor = engine::Ref<WayPoint>(&heroWalk);
    hub.earlHeadSprite = art::Art(art::FrameName("Owl", "Idle", art::Facing::Down, 0));
    // On the lake's east bank, past the footbridge: the pack's lake is smaller than the spot the
    // tutorial names, which would leave him off the ground.
    hub.owlTutorialLakeArrival = {8.0f, 0.0f};
    auto owlTalk = std::make_shared<DialogObject>();
    owlTalk->name = "OwlHeartDoor";
    owlTalk->speechName = "The heart door";
    owlTalk->Dialogs = {{DialogObject::Speaker::NPC, art::Art("Hub.HeartSign")},
                        {DialogObject::Speaker::NPC, art::Art("Emotion.Happy")}};
    hub.dialog = owlTalk;
    // Fills in the ids that the dialogues use: the tutorial's owl, and for each trapped villager
    // the id that FreedLines gives to its lines.
    AddSpeaker(TowerHubController::OwlSpeaker, "Owl");
    for (const char* who : TrappedVillagers)
        AddSpeaker(FreedSpeaker(who).c_str(), who);

    // The wolf, seen about floor 18's statue when floor 17's villagers are free.
    AddHubWolfCutscene(scene, root, hub, StatueAt);

    // The first visit's record, kept off the floors.
    engine::Object& firstVisit = root.CreateChild("FirstVisitRecord");
    SavePuzzleController& record = firstVisit.AddComponent<SavePuzzleController>();
    record.RoomIndex = FirstVisitRecordId;
    record.questName = FirstVisitRecordLabel;
    // Keeps the record on the RoomIndex set just above, so that it is not given the index of the
    // floor the hero is on.
    record.skipAssignIndexOnStart = true;
    hub.cutsceneSaveController = engine::Ref<SavePuzzleController>(&record);
}

// The blocker-room cutscene's helper: the hero's own controls are off from the statue's burst that
// starts the walk to the blocker door until the walk's end.
void AddBlockerCutscene(engine::Object& root, TowerHubController& hub) {
    // Runs after AddBlockerWays, because it needs the HubToBlockerRoomCutscene on the root and
    // takes the path, the gate and the door from it. Without that component nothing is added.
    HubToBlockerRoomCutscene* walk = root.GetComponent<HubToBlockerRoomCutscene>();
    if (!walk) return;
    TowerBlockerCutscene& cutscene = root.AddComponent<TowerBlockerCutscene>();
    cutscene.zadPath = walk->zadPath;
    cutscene.gateToBlocker = walk->gateToActivate;
    cutscene.blockerDoor = walk->doorData;
    const engine::Ref<HubToBlockerRoomCutscene> walkRef(walk);
    const engine::Ref<TowerBlockerCutscene> cutsceneRef(&cutscene);
    // Whether the walk applies is asked when the statue bursts, not now, as it can differ from one
    // floor to the next while the hall stays the same.
    hub.StatueExploded.AddListener([walkRef, cutsceneRef] {
        if (walkRef && cutsceneRef && walkRef->isCutsceneSuscribed) cutsceneRef->ActivateCutscene();
    });
    if (WayPoint* path = walk->zadPath.Get())
        path->WayPointFinished.Bind(cutsceneRef, &TowerBlockerCutscene::EndCutscene);
}

// Builds the hall in an order that matters: the GameController and hero first, then the hub with
// its pieces, then what copies values from the hub, and last of all the switch that starts it.
// Most helpers write into the hub, and some read what earlier ones wrote.
void BuildTowerHubScene(engine::Scene& scene) {
    // A developer's jump straight into the hub lands on the floor he asked for: its first visit counts
    // as seen. A hub reached in play keeps its video for the first time.
    const bool developerJump = !GameController::Instance();
    // The answer is kept in developerJump before BuildHub is called, since it rests on there being
    // no GameController yet and is needed again further down.
    if (developerJump) BuildHub(scene);
    // A hero who already exists is left where he is, for the gate he came through to place. A new
    // one is put just north of the south opening.
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition({-36.0f, 48.6f, 0.0f});
    AddRoomAndCameras(scene, RoomPath(TowerHubScene).c_str(), engine::Color(0.04f, 0.04f, 0.08f, 1.0f));
    // The whole hall in view, still: the follow camera showed more of the dark outside than of the hall.
    engine::Object& hallView = scene.CreateObject("HallView");
    hallView.transform.SetPosition({-36.0f, 53.8f, 0.0f});
    // An orthographic size is half the view's height, so the camera shows y from 53.8 - 8.6 = 45.2
    // to 62.4, a little more than the hall's sixteen rows from 46 to 62.
    hallView.AddComponent<engine::VirtualCamera>().orthographicSize = 8.6f;
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    engine::Object& ground = art::BuildGround(scene, HubGround());
    AddHubLights(scene);

    engine::Object& root = scene.CreateObject("TowerHub");
    root.SetActive(false); // every reference goes in before the hub starts
    TowerHubController& hub = root.AddComponent<TowerHubController>();
    hub.TowerStrcuture = engine::Resources::Load<TowerData>(TowerDataPath);
    const std::vector<engine::Tilemap*> maps = ground.GetComponentsInChildren<engine::Tilemap>();
    // The ground's first tilemap is taken as the floor and its last as the walls. The walls are
    // set only when there is a second map, so that one map is not tinted as both.
    if (!maps.empty()) hub.floorTiles = engine::Ref<engine::Tilemap>(maps.front());
    if (maps.size() > 1) hub.wallsTiles = engine::Ref<engine::Tilemap>(maps.back());
    hub.colorWallsTiles = {engine::Color::White(),
                           {0.85f, 1.0f, 0.85f, 1.0f},
                           {0.85f, 0.9f, 1.0f, 1.0f},
                           {1.0f, 0.92f, 0.78f, 1.0f},
                           {0.92f, 0.92f, 1.0f, 1.0f}};
    // A copy, so the wall tints have to be filled in first.
    hub.colorCloseDoors = hub.colorWallsTiles;

    engine::Object& carpet = scene.CreateObject("Carpet");
    carpet.transform.SetPosition({-36.0f, 49.5f, 0.0f});
    engine::SpriteRenderer& carpetLook = FloorLook(carpet, "Hub.Carpet.Red");
    hub.carpet = engine::Ref<engine::SpriteRenderer>(&carpetLook);
    hub.carpetArray = {art::Art("Hub.Carpet.Red"), art::Art("Hub.Carpet.Green"), art::Art("Hub.Carpet.Blue"),
                       art::Art("Hub.Carpet.Yellow"), art::Art("Hub.Carpet.Purple")};
    hub.rock1 = engine::Ref<engine::SpriteRenderer>(
        &AddLook(AddProp(scene, "Rock1", "Hub.Rock.A", {-45.0f, 57.0f, 0.0f}, {1.0f, 0.5f}), "Hub.Rock.A"));
    hub.rock1Array = {art::Art("Hub.Rock.A"), art::Art("Hub.Rock.B"), art::Art("Hub.Rock.A"),
                      art::Art("Hub.Rock.B"), art::Art("Hub.Rock.A")};
    engine::Object& rock2 = AddProp(scene, "Rock2", "Hub.Rock.B", {-26.5f, 48.5f, 0.0f}, {1.0f, 0.5f});
    hub.rock2 = engine::Ref<engine::SpriteRenderer>(rock2.GetComponentInChildren<engine::SpriteRenderer>());

    engine::Object& down = scene.CreateObject("StairsDown");
    down.transform.SetPosition(DownStairsAt);
    FloorLook(down, "Hub.Stairs.Down");
    hub.goDownListener =
        engine::Ref<CollisionListener>(&AddArea(down, "GoDownTrigger", {-0.6f, 0.6f, 0.0f}, {0.8f, 1.6f}));

    TowerHeartsDoorContoller& hearts = root.AddComponent<TowerHeartsDoorContoller>();
    hub.heartDoors = engine::Ref<TowerHeartsDoorContoller>(&hearts);
    // The order of these calls is part of the build. AddWayUp makes the heart door and AddStatue
    // the glow before the door, which AddHallLooks extends. AddStatue also makes the whole statue
    // that AddRescueStaging animates.
    AddWayUp(scene, hub, hearts);
    AddPortal(scene, hub);
    AddStatue(scene, hub);
    AddTicketPedestal(scene, hub);
    AddFairy(scene, root, hub);
    AddElevator(scene, hub, &hallView);
    AddHallLooks(scene, hub, hearts);
    AddRescueStaging(scene, root, hub);
    // The record must be in the save before the root is switched on at the end, because the hub's
    // start follows from that. It is written for a jump straight into this scene and for one noted
    // earlier by NoteTowerJump.
    if (developerJump || JumpedIntoTower()) MarkHubFirstVisitSeen();
    // The way round the floor door's leaf: its object stays on for the hub's opening (a routine) after
    // the burst, and the leaf stays as the floor's record left it.
    if (engine::Object* stairsUp = hub.goUpListener ? hub.goUpListener->GetObject().Parent() : nullptr)
        if (engine::Object* way =
                hub.roomDoor && hub.roomDoor->doorObject ? hub.roomDoor->doorObject->Parent() : nullptr;
            way && hub.goDownListener)
            AddBlockerWays(
                scene, root, hub,
                {*stairsUp, *way, down, hub.goDownListener->GetObject(), hearts.triggetCutscen.Get()});

    // Comes after the blocker ways, as it looks on the root for the cutscene component it works
    // with.
    AddBlockerCutscene(root, hub);

    // The gate stands at the south opening and faces south. It is the hub's end of the pair whose
    // other end AddTowerDoorEntry builds on the terrace.
    Gate& back = AddGate(scene, "BackGate", {-36.0f, 46.0f, 0.0f}, {0.0f, -1.0f}, HubTowerGate, TowerHubGate);
    hub.BackGate = engine::Ref<Gate>(&back);
    hub.GlassRoom = engine::Resources::Load<GateData>(GatePath(TowerHubGate));
    hub.HubBackRoom = hub.GlassRoom;

    if (PlayerController* hero = PlayerController::Instance()) {
        if (engine::Object* shadow = hero->GroundShadow()) {
            // Added only when the hero has a ground shadow. Otherwise shadowFader stays empty here
            // and in the story portals, which copy it.
            FadeRendererUtil& fader = root.AddComponent<FadeRendererUtil>();
            fader.SetTarget(shadow->GetComponent<engine::SpriteRenderer>());
            hub.shadowFader = engine::Ref<FadeRendererUtil>(&fader);
        }
        // The hero's look takes the hub's dissolve material while he is here.
        if (engine::SpriteRenderer* body =
                hero->GetObject().GetComponentInChildren<engine::SpriteRenderer>()) {
            // A material already on the hero is kept and shared, so coming back to the hub does
            // not replace the one made on an earlier visit.
            if (!body->GetSharedMaterial()) {
                auto mat = std::make_shared<engine::Material>();
                mat->name = "ZadDissolve";
                body->SetSharedMaterial(mat);
            }
            hub.zadMat = body->GetSharedMaterial();
        }
    }

    // Placed after the hero's shadow and material have been handed to the hub, because the story
    // portals copy both, along with the completed colour set in AddPortal.
    AddStoryPortals(scene, hub);
    AddBlocksHallDoorway(scene);
    AddTower0Doorway(scene);
    AddHubSaveStone(scene);
    AddHubWolfEntrance(scene);

    DiscoveredRoomController& discovered = root.AddComponent<DiscoveredRoomController>();
    discovered.towerController = engine::Ref<TowerHubController>(&hub);
    // Uses the same TowerData object as the hub, so both look at one set of floors.
    discovered.floorsData = hub.TowerStrcuture;
    // The last step. The hub and the other components on this root start from here, with all the
    // references above in place; a piece added to the hub after this would come too late for its
    // start.
    root.SetActive(true);
}

} // namespace

// Builds the terrace's end of the way into the tower. Its gate is TowerHubGate and leads to
// HubTowerGate, the reverse of BackGate in the hub. The hero goes in by using the door, and one
// coming out arrives at the child SpawnPoint, clear of the door.
void AddTowerDoorEntry(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& entry = scene.CreateObject("TowerDoorEntry");
    entry.transform.SetPosition(at);
    entry.SetActive(false);
    engine::Object& arrival = entry.CreateChild("SpawnPoint");
    arrival.transform.SetLocalPosition({0.0f, -1.6f, 0.0f}); // a step down the terrace from the door
    Gate& gate = entry.AddComponent<Gate>();
    gate.spawnPoint = engine::Ref<engine::Object>(&arrival);
    gate.gateData = engine::Resources::Load<GateData>(GatePath(TowerHubGate));
    gate.connectedGate = engine::Resources::Load<GateData>(GatePath(HubTowerGate));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    InteractionSource& use = AddInteractable(entry, {2.4f, 1.6f});
    use.InteractionReceived.Bind(engine::Ref<Gate>(&gate), &Gate::ActivateGate);
    entry.SetActive(true);
}

// Makes the gate that the hub's portal leads to: its id is the RoomGateId that MakeTower stores as
// the floor's Gate. It has no connectedGate and nothing to use or touch, so it serves only as a
// place to arrive.
void AddHubArrival(engine::Scene& scene, engine::Vector3 arrival, int floorIndex) {
    engine::Object& point = scene.CreateObject("FromHubPortal");
    point.transform.SetPosition(arrival);
    point.SetActive(false);
    Gate& gate = point.AddComponent<Gate>();
    gate.gateData = engine::Resources::Load<GateData>(GatePath(RoomGateId(floorIndex).c_str()));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    point.SetActive(true);
}

void AddChallengeCounter(engine::Scene& scene) {
    PuzzleCounter& counter = scene.CreateObject("PuzzleCounter").AddComponent<PuzzleCounter>();
    counter.hasTimer = true;
    counter.timerTime = ChallengeSeconds;
}

// Gives a room its counter, its arrival point and a pad back to the hub, all by the scene's name.
// For a scene that is not in BuiltRooms nothing is made, not even the counter.
void AddWayHomePad(engine::Scene& scene, const char* sceneName, engine::Vector3 arrival) {
    for (const FloorRoom& room : BuiltRooms) {
        // The view makes this a comparison of the text. Comparing the two pointers directly could
        // fail for equal names.
        if (std::string_view(room.sceneName) != sceneName) continue;
        AddChallengeCounter(scene);
        AddHubArrival(scene, arrival, room.floorIndex);
        engine::Object& pad = scene.CreateObject("WayHomePad");
        pad.transform.SetPosition(arrival);
        pad.SetActive(false);
        FloorLook(pad, "Hub.ReturnPad");
        Gate& gate = pad.AddComponent<Gate>();
        // For floor index 12 this is "TowerRoom_12_Back". The pad and the arrival point stand on
        // one spot but are two gates with two ids, because one is where the hero lands and the
        // other leads him out.
        const std::string backId = RoomGateId(room.floorIndex) + "_Back";
        gate.gateData = engine::Resources::Load<GateData>(GatePath(backId.c_str()));
        // Leads to the gate in front of the hub's portal, whichever room the hero leaves.
        gate.connectedGate = engine::Resources::Load<GateData>(GatePath(HubPortalGate));
        gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
        InteractionSource& use = AddInteractable(pad, {1.6f, 1.2f});
        use.InteractionReceived.Bind(engine::Ref<Gate>(&gate), &Gate::ActivateGate);
        pad.SetActive(true);
    }
}

// Looks up the prize by the floor's save index. The result is 0 both for a floor without a built
// room and for one whose room has no prize, so callers cannot tell the two apart.
int FloorCompletionItemId(int floorIndex) {
    for (const FloorRoom& room : BuiltRooms)
        if (room.floorIndex == floorIndex) return room.rewardItemId;
    return 0;
}

namespace {

// The floor's completion item is owed while the floor's statue stands and the bag holds none: a prize
// sold or dropped, or a room solved before it laid its prize out, gives it again.
bool PrizeOwed(int floorIndex) {
    // Once the record says that the statue has been shown, the prize has done its work and is not
    // given again, even if the bag is empty.
    if (TowerQuestRecords::IsStatueShown(SaveData::current().Dungeonquest, floorIndex)) return false;
    const std::shared_ptr<ItemData> item = FindItem(FloorCompletionItemId(floorIndex));
    const PlayerController* hero = PlayerController::Instance();
    // A floor without an item is owed nothing. With no hero or no bag to look in, the item counts
    // as missing, so the prize is owed.
    return item && !(hero && hero->inventory && hero->inventory->ContainsItemData(item.get()));
}

} // namespace

// Lays the prize out hidden or shown and returns the function that reveals it, to be called when
// the room is solved. That function asks only whether the prize is owed, not whether the floor is
// done, so the caller must choose the moment. It holds copies of the Ref and the index, so it can
// be kept after this call.
std::function<void()> AddFloorPrize(engine::Scene& scene, int floorIndex, engine::Vector3 at) {
    ItemSource& prize = AddWorldPickup(scene, "FloorPrize", FloorCompletionItemId(floorIndex), 1, at);
    prize.isItQuestItem = true; // it never expires where it lies
    prize.isItPuzzleItem = true;
    // Taking the prize is noted in the floor's record at once, in the current save.
    prize.ItemCollected.AddListener(
        [floorIndex] { TowerQuestRecords::MarkItemTaken(SaveData::current().Dungeonquest, floorIndex); });
    engine::Object& object = prize.GetObject();
    // On entering the room the prize is in view only if the floor is done and still owes it. A
    // hero who solved the room and sold the item finds it here again; one who carries it finds
    // nothing.
    object.SetActive(TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, floorIndex) &&
                     PrizeOwed(floorIndex));
    const engine::Ref<engine::Object> shown(&object);
    return [shown, floorIndex] {
        // This can show the prize but does not hide it, and a second call while the hero carries
        // the item changes nothing.
        if (shown && PrizeOwed(floorIndex)) shown->SetActive(true);
    };
}

// Puts the prize straight into the bag, for a room that does not lay it out. Repeated calls are
// harmless: once the bag holds the item, PrizeOwed is false.
void GiveFloorPrize(int floorIndex) {
    if (!PrizeOwed(floorIndex)) return;
    PlayerController* hero = PlayerController::Instance();
    if (!hero || !hero->inventory) return;
    // When the bag has no room the prize is not lost for good. Nothing is recorded, so PrizeOwed
    // stays true and a later call tries again.
    if (!hero->inventory->AddItem(FindItem(FloorCompletionItemId(floorIndex)), 1, false, true))
        engine::Log::Warning("Backpack is full: the prize of floor " + std::to_string(floorIndex) +
                             " stays out of the bag");
}

// Returns -1 when the scene has no name in the list, a value that AddRoomNameBanner takes to mean
// no banner.
int RoomNameIndex(const char* sceneName) {
    for (const RoomName& room : RoomNames)
        if (std::string_view(room.sceneName) == sceneName) return room.index;
    return -1;
}

void FillTowerRoomNames(PuzzleNamesScriptable& names) {
    // Emptied first, so filling the same object again does not double the names.
    names.puzzleNames.clear();
    for (const RoomName& room : RoomNames)
        names.puzzleNames.push_back({room.index, room.key});
}

void AddRoomNameBanner(engine::Scene& scene, const char* sceneName) {
    const int index = RoomNameIndex(sceneName);
    // An unnamed room is left without a banner object, rather than with one pointing at an index
    // that has no text.
    if (index < 0) return;
    PuzzleNameDisplayTrigger& banner =
        scene.CreateObject("RoomNameBanner").AddComponent<PuzzleNameDisplayTrigger>();
    // Each room names its own index: a floor's room its floor's, whatever floor the hero last stood on
    // (some rooms leave the current floor alone), a room off the floors its own.
    banner.overWritteRoomIndex = true;
    // Takes effect through overWritteRoomIndex, set above, and must match the index that
    // FillTowerRoomNames stored with the room's key.
    banner.newIndex = index;
}

// Must run before any of these scenes is built, since their builders load gate data by name.
// Within it, the rooms' gates come before MakeTower, which loads them into the floors.
void RegisterTowerHubScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    // The hub has two gates of its own: the one to the terrace, paired with the tower's door, and
    // the portal's, which has no fixed partner because its target changes with the floor.
    RegisterZoneRoom(store, TowerHubScene, ZoneWay{HubTowerGate, TowerHubGate},
                     ZoneWay{HubPortalGate, nullptr});
    // The second argument is the room in which the gate stands, so the tower door's gate is filed
    // under the exterior and not under the hub.
    AddGateData(store, TowerHubGate, RoomPath(TowerExteriorScene).c_str());
    for (const FloorRoom& room : BuiltRooms) {
        const std::string path = RoomPath(room.sceneName);
        AddRoomData(store, path, room.sceneName);
        // Each room gets two gates in the same scene: the plain id where the hero arrives and the
        // "_Back" id of the pad that takes him home.
        AddGateData(store, RoomGateId(room.floorIndex).c_str(), path.c_str());
        AddGateData(store, (RoomGateId(room.floorIndex) + "_Back").c_str(), path.c_str());
    }
    AddGateData(store, HubToBlocksHallGate, RoomPath(TowerHubScene).c_str());
    for (const StoryPortal& way : StoryPortals)
        AddGateData(store, StoryPortalGateId(way.floorIndex).c_str(), RoomPath(TowerHubScene).c_str());
    RegisterVillagerTemplates(runtime);
    RegisterElevatorTemplates(runtime);
    // A tower already in the store is kept, so registering again does not replace data that others
    // may hold. This comes after the loop over BuiltRooms because MakeTower looks up the gates
    // added there.
    if (!store.Contains(TowerDataPath)) MakeTower(store);
    // Only hands over the builder; the hall itself is built when the scene is loaded.
    runtime.Scenes().RegisterScene(TowerHubScene, BuildTowerHubScene);
}

} // namespace content
