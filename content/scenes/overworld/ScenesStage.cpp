/*
 * Builds the village square as a scene, the balloon's travel window under the hub, and the
 * forest's side of the links to the square. RegisterStageScene hands the room, the gate records
 * and BuildStageScene to the runtime; the builder then places the ground, props and gate relative
 * to the balloon's arrival point. AddTravelWindow and AddForestStageLinks work instead on a hub or
 * a forest scene made elsewhere. Several helpers switch an object off, fill in its components and
 * switch it on last, so that activation finds the fields already set.
 */
#include "content/scenes/overworld/ScenesStage.h"
#include "content/scenes/overworld/DorothyScenes.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PropArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/data/SoundTable.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/WorldScenes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/BallonSounds.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/hours/AlwaysNightMode.h"
#include "world/hours/AutomaticLamp.h"
#include "world/hours/BellController.h"
#include "world/hours/EnableObjOnHour.h"
#include "world/hours/HouseTimeController.h"
#include "world/hours/TimeControlledLight.h"
#include "world/props/BerryBush.h"
#include "world/travel/TeleportWindowController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// BuildStageScene derives the square's centre from this pair, so changing either number shifts the
// ground, the props and the gate along with the balloon's stop.
constexpr float ArrivalX = -10.96f; // the balloon's arrival point in the square
constexpr float ArrivalY = 2.8f;
constexpr float BalloonSeconds = 3.0f;
constexpr float BalloonHang = 7.0f; // from the balloon's point to its basket
// Indexed by a stop's position in TeleportWindowController::Destinations, so the order has to
// match that table: the tower's scene takes its place from entry 0 and the swamp's from entry 6,
// as here. AddTravelWindow loops over the size of Destinations, not of this array, so a stop added
// there needs a name here too, or the read runs past the end.
constexpr const char* ZoneNames[] = {"Tower",  "Village",  "Forest", "Beach",
                                     "Desert", "Mountain", "Swamp",  "Jungle"};

// The square in its ring of trees: cobbles round the balloon's arrival point, a lane down to the
// forest gate, a pond by the bell. Cell centres on whole units from the square's centre.
art::GroundMap StageGround(engine::Vector3 centre) {
    // The centre passed in is the middle of the picture, while the map's origin is its lower left
    // cell.
    art::GroundMap map;
    // The picture is 59 columns by 37 rows, so its middle cell is column 29, row 18, counted from
    // zero. Taking 29 and 18 off the centre puts that cell on the square's centre. If rows or
    // columns are added or removed, these offsets must change too, or the drawn ground slides away
    // from the props.
    map.origin = {centre.x - 29.0f, centre.y - 18.0f};
    map.seed = 4;
    // Rows run from north to south and need equal lengths. The lane at the bottom fills columns 36
    // to 38; its middle, 37, lies eight right of column 29, which is the same eight units
    // BuildStageScene gives the forest gate. The border of T is 17 columns wide at each side and
    // ten rows deep above and below.
    map.rows = {
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTt........a..t...........tTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT....,....................TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT...,,.....r.,,........b..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT................ooo......TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT................ooo......TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT::::...oooooooooooo.....pTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT~~~:...oooooooooooo......TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT:~~:...oooooooooooo....,.TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT::::...oooooooooooo....,.TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT...====oooooooooooo......TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT...====oooooooooooo.....tTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.......ooooooooooo===....TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTt.................====...TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT...................===...TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.,,........,,......===b..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.............,.....===...TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTp..b...t.......a...===..tTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
    };
    return map;
}

// Fireflies over the square from 20:00 to 6:00.
void AddFireflies(engine::Scene& scene, engine::Vector3 position) {
    // The hour switch sits on an object of its own, so turning the fireflies off does not also
    // turn off the component that has to bring them back.
    engine::Object& switcher = scene.CreateObject("FirefliesByHour");
    engine::Object& fireflies = scene.CreateObject("Fireflies");
    fireflies.transform.SetPosition(position);
    fireflies.AddComponent<engine::Light2D>().color = {0.8f, 1.0f, 0.5f, 1.0f};
    EnableObjOnHour& hours = switcher.AddComponent<EnableObjOnHour>();
    // The enabling hour is later than the disabling one, so the span runs across midnight.
    hours.hourToEnable = 20;
    hours.hourToDisable = 6;
    hours.objsToEnable = {engine::Ref<engine::Object>(&fireflies)};
}

// Always-night mode: the house stays open, the night lanterns burn and the market stall is packed away.
void AddNightDress(engine::Scene& scene, engine::Vector3 stallAt, HouseTimeController& house) {
    // The stall starts visible and the lanterns start hidden, which is the ordinary look of the
    // square; the mode component swaps the two.
    engine::Object& stall = scene.CreateObject("MarketStall");
    stall.transform.SetPosition(stallAt);
    AddLook(stall, "Stall", -0.2f);
    engine::Object& lanterns = scene.CreateObject("NightLanterns");
    for (int i = 0; i < 3; ++i) {
        engine::Object& lantern = lanterns.CreateChild("NightLantern" + std::to_string(i + 1));
        // The lanterns hang in a line two units above the stall's point, at x offsets -2, 0 and 2
        // for i = 0, 1 and 2.
        lantern.transform.SetPosition(stallAt +
                                      engine::Vector3{-2.0f + 2.0f * static_cast<float>(i), 2.0f, 0.0f});
        lantern.AddComponent<engine::Light2D>().color = {0.6f, 0.5f, 1.0f, 1.0f};
        AddLook(lantern, "Lamp.On", 0.1f);
    }
    // Switching off the parent hides the three lanterns together, so the mode needs a single
    // reference to show them.
    lanterns.SetActive(false);
    engine::Object& dressObject = scene.CreateObject("AlwaysNightMode");
    // Kept off until the three lists below are filled, so that nothing run on activation meets
    // them empty.
    dressObject.SetActive(false);
    AlwaysNightMode& dress = dressObject.AddComponent<AlwaysNightMode>();
    dress.objsToEnable = {engine::Ref<engine::Object>(&lanterns)};
    dress.objsToDisable = {engine::Ref<engine::Object>(&stall)};
    dress.houseTimeControllers = {engine::Ref<HouseTimeController>(&house)};
    dressObject.SetActive(true);
}

// The returned controller is what AddNightDress needs to hold the house open, so the house must be
// built before the night dress.
HouseTimeController& AddHouse(engine::Scene& scene, engine::Vector3 position) {
    return AddTimedHouse(scene, "House", position, {4.0f, 2.0f});
}

void AddBell(engine::Scene& scene, engine::Vector3 position) {
    engine::Object& bell = scene.CreateObject("VillageBell");
    bell.tag = "VillageBell";
    bell.transform.SetPosition(position);
    AddLook(bell, "Bell.Still", -0.4f);
    // The solid post is a separate wall object given the bell's own position, so the swinging
    // picture and the obstacle are independent of each other.
    AddWall(scene, "BellPost", position, {0.8f, 0.8f});
    AddBellSwing(bell, "VillageBell", 3);
}

// Builds a bush with three berry pictures, a wide trigger around it and a smaller child that takes
// the interaction and calls CollectBerries. The object stays off until the pictures and the
// interaction child have been handed to the BerryBush component.
void AddBerryBush(engine::Scene& scene, engine::Vector3 position) {
    engine::Object& bushObject = scene.CreateObject("BerryBush");
    bushObject.transform.SetPosition(position);
    bushObject.SetActive(false);
    // The bush and its berries sort as one, by the bush's foot.
    AddLook(bushObject, "Bush.Plain", 0.4f);
    bushObject.AddComponent<engine::SortingGroup>();
    // This trigger is 2.5 units square against 1.2 for the interaction child, so the hero enters
    // it before he is close enough to pick.
    engine::BoxCollider2D& hintArea = bushObject.AddComponent<engine::BoxCollider2D>();
    hintArea.size = {2.5f, 2.5f};
    hintArea.isTrigger = true;
    BerryBush& bush = bushObject.AddComponent<BerryBush>();
    // The ID is a fixed string, so calling this method twice would give both bushes the same one;
    // a second bush needs its own.
    bush.bushID = "000_Stage_BerryBush_01";
    bush.gameData = engine::Resources::Load<GameData>(GameDataPath);
    bush.berryData = FindItem(BerryItemId);
    bush.quantity = 3;
    bush._resetTime = 6;
    engine::Object& berries = bushObject.CreateChild("AllBerries");
    bush.allBerriesElements = engine::Ref<engine::Object>(&berries);
    const engine::Vector3 spots[] = {{-0.3f, 0.2f, 0.0f}, {0.3f, 0.25f, 0.0f}, {0.0f, -0.2f, 0.0f}};
    // The component keeps its pictures in three separately named fields, so the loop writes
    // through pointers to them: i = 0 fills berryOne with the berry at (-0.3, 0.2), i = 2 fills
    // berryThree with the one at (0, -0.2). Both arrays need an entry for each turn of the loop.
    engine::Ref<engine::Object>* pictures[] = {&bush.berryOne, &bush.berryTwo, &bush.berryThree};
    for (int i = 0; i < 3; ++i) {
        engine::Object& berry = berries.CreateChild("Berry" + std::to_string(i + 1));
        berry.transform.SetLocalPosition(spots[i]);
        berry.AddComponent<engine::SpriteRenderer>().sprite = art::Art("Berry");
        *pictures[i] = engine::Ref<engine::Object>(&berry);
    }
    engine::Object& target = bushObject.CreateChild("Interaction");
    // The listener keeps a Ref and tests it on each call instead of holding a bare reference, so
    // an interaction that arrives after the bush is gone does nothing.
    const engine::Ref<BerryBush> bushRef(&bush);
    AddInteractable(target, {1.2f, 1.2f}).InteractionReceived.AddListener([bushRef] {
        if (bushRef) bushRef->CollectBerries();
    });
    bush.interactonSource = engine::Ref<engine::Object>(&target);
    bushObject.SetActive(true);
}

// Later steps build on earlier ones here: the centre comes before what is placed from it, and the
// house before the night dress that takes its controller.
void BuildStageScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, StageRoomDataPath, engine::Color(0.06f, 0.16f, 0.1f, 1.0f));

    // The square around the balloon's arrival point.
    const engine::Vector3 centre{ArrivalX + 2.0f, ArrivalY + 1.0f, 0.0f};
    art::BuildGround(scene, StageGround(centre));

    AddDaylight(scene, "SquareDaylight");
    AddDayNightMusic(scene);
    HouseTimeController& house = AddHouse(scene, centre + engine::Vector3{5.0f, 5.5f, 0.0f});
    AddFireflies(scene, centre + engine::Vector3{-3.0f, -2.0f, 0.0f});
    AddNightDress(scene, centre + engine::Vector3{6.0f, -2.0f, 0.0f}, house);
    AddLamp(scene, centre + engine::Vector3{2.0f, 2.0f, 0.0f});
    AddBell(scene, centre + engine::Vector3{-6.0f, 5.0f, 0.0f});
    AddBerryBush(scene, centre + engine::Vector3{-7.0f, -4.0f, 0.0f});
    // Placed from the arrival point itself, 2.5 units to its left, so the stop stands beside the
    // landing place and not on it.
    AddBalloonStop(scene, "BalloonStop", {ArrivalX - 2.5f, ArrivalY, 0.0f});
    // The gate stands over the lane at (-0.96, -3.7) and faces south; its arch is 1.9 units
    // further down the same lane. The gate's own ID comes first and its partner's second, and
    // AddForestStageLinks passes the same two the other way round.
    AddGate(scene, "GateToForest", centre + engine::Vector3{8.0f, -7.5f, 0.0f}, {0.0f, -1.0f},
            StageToForestGate, ForestToStageGate);
    AddGateArch(scene, "GateToForestArch", centre + engine::Vector3{8.0f, -9.4f, 0.0f});
    AddDorothyInstrumentCutscene(scene);
}

// A destination button with its cloud over it, in a row of four per line.
void AddZoneButton(engine::Object& panel, TeleportWindowController& travel, int index) {
    // Index 6, the swamp, gives 6 % 4 = 2, so x = 0.6, and falls in the lower row at y = 0.42. The
    // formula yields two rows of four; an index of 8 or more would land on top of the lower row.
    const float x = 0.2f + 0.2f * static_cast<float>(index % 4);
    const float y = index < 4 ? 0.62f : 0.42f;
    engine::ui::Button& button =
        AddButton(panel, std::string("Zone") + ZoneNames[index], ZoneNames[index], x, y, 220.0f, 90.0f);
    const engine::Ref<TeleportWindowController> travelRef(&travel);
    button.onClick.AddListener([travelRef, index] {
        if (travelRef) travelRef->ChooseZone(index);
    });
    // Buttons and clouds are appended once per call, so entry i of both lists belongs to zone i as
    // long as this method is called in index order from 0.
    travel.teleportButtons.emplace_back(&button.GetObject());
    engine::Object& cloud = panel.CreateChild(std::string("Cloud") + ZoneNames[index]);
    engine::ui::RectTransform& rect = cloud.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {x, y};
    // Ten units more than the button in each direction and anchored at the same fractions of the
    // panel, so no edge of the button shows around the cloud.
    rect.sizeDelta = {230.0f, 100.0f};
    engine::ui::Image& puff = cloud.AddComponent<engine::ui::Image>();
    puff.sprite = art::Art("Fx.Cloud");
    // The stop's name shows faintly through its cloud, so the player sees what is still to open.
    AddTextBox(cloud, std::string("CloudLabel") + ZoneNames[index], ZoneNames[index], 30.0f, {0.0f, 0.0f},
               {1.0f, 1.0f}, engine::ui::TextAlignment::Center, {0.45f, 0.52f, 0.62f, 1.0f});
    // The window puts clouds over the zones still locked when it opens.
    cloud.SetActive(false);
    travel.cloudsZones.emplace_back(&cloud);
}

} // namespace

// Both gate records are added here, each with the room its gate stands in, although the forest's
// gate itself is placed by AddForestStageLinks.
void RegisterStageScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, StageRoomDataPath, StageScene);
    AddGateConnector(store);
    AddGateData(store, ForestToStageGate, ForestRoomDataPath);
    AddGateData(store, StageToForestGate, StageRoomDataPath);
    RegisterOverworldScene(runtime, StageScene, BuildStageScene);
}

void AddTravelWindow(GameController& hub) {
    engine::Object* canvas = hub.Canvas.Get();
    // Without a canvas nothing is built at all: no window, no balloon, and the hub's
    // teleportController stays as it was. The canvas must therefore be set before this call.
    if (!canvas) return;
    // The window's root spans the screen, so its panel and buttons are laid out over the whole of it.
    engine::Object& root = AddFullScreenPanel(*canvas, "TeleportWindow");
    root.SetActive(false); // whoever opens the window switches it on
    engine::Object& panel = AddFullScreenImage(root, "TeleportPanel", {0.45f, 0.7f, 0.9f, 0.9f});
    AddCentredText(panel, "TeleportTitle", "Where to?", 64.0f, 0.85f);
    WindowManager& window = root.AddComponent<WindowManager>();
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());

    TeleportWindowController& travel = root.AddComponent<TeleportWindowController>();
    travel.teleportWindow = engine::Ref<WindowManager>(&window);
    // Runs in the order of Destinations, so buttons, clouds and pictures share one index; stop 0
    // gets the picture View.Travel.0.
    for (int i = 0; i < static_cast<int>(TeleportWindowController::Destinations.size()); ++i) {
        AddZoneButton(panel, travel, i);
        travel.zoneImages.push_back(art::Art("View.Travel." + std::to_string(i)));
    }
    // Has to follow the loop, because front() on a list that is still empty is undefined. The
    // first button is the one for stop 0.
    window.StartButon = travel.teleportButtons.front();
    // The village is named by hand and the rest is read from the destination table, so a stop
    // added there joins this list without an edit here.
    travel.onlyScenes = {VillageScene};
    for (const TeleportWindowController::Destination& destination : TeleportWindowController::Destinations)
        travel.onlyScenes.emplace_back(destination.scene);

    // The confirmation: hidden at scale 0, shown by its tween.
    engine::Object& confirmation = AddFullScreenImage(panel, "Confirmation", {0.1f, 0.1f, 0.15f, 0.85f});
    confirmation.transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    AddCentredText(confirmation, "ConfirmationText", "Fly there?", 56.0f, 0.7f);
    engine::Object& picture = confirmation.CreateChild("ZoneImage");
    engine::ui::RectTransform& pictureRect = picture.AddComponent<engine::ui::RectTransform>();
    pictureRect.anchorMin = pictureRect.anchorMax = {0.5f, 0.5f};
    pictureRect.sizeDelta = {320.0f, 180.0f};
    // The image gets no sprite at this point; which picture belongs in it depends on the zone
    // chosen later.
    travel.confirmationZoneImage = engine::Ref<engine::ui::Image>(&picture.AddComponent<engine::ui::Image>());
    TweenUtilities& show = confirmation.AddComponent<TweenUtilities>();
    TweenSettings grow;
    // Takes the panel from the zero scale set above to full size in 0.2 seconds.
    grow.tweenType = TweenType::Scale;
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.2f;
    show.tweens.push_back(std::move(grow));
    travel.confirmationTween = engine::Ref<TweenUtilities>(&show);
    // One Ref serves both buttons; each listener copies it and checks it before calling the
    // controller.
    const engine::Ref<TeleportWindowController> travelRef(&travel);
    engine::ui::Button& go = AddButton(confirmation, "GoButton", "Fly", 0.4f, 0.25f, 200.0f, 70.0f);
    go.onClick.AddListener([travelRef] {
        if (travelRef) travelRef->TeleportToZone();
    });
    engine::ui::Button& back = AddButton(confirmation, "BackButton", "Back", 0.6f, 0.25f, 200.0f, 70.0f);
    back.onClick.AddListener([travelRef] {
        if (travelRef) travelRef->ReturnToMap();
    });
    travel.startButtonSelection = engine::Ref<engine::Object>(&go.GetObject());

    // The balloon flies in the world, so it hangs under the hub rather than its canvas.
    engine::Object& balloon = hub.GetObject().CreateChild("Balloon");
    // The trip moves the balloon between points seven units above the hero; its basket hangs that far
    // below, so it touches down beside him and lifts off from there.
    engine::Object& envelope = balloon.CreateChild("Envelope");
    // With the balloon object at height 9.8, the picture hangs at 2.8, which is the square's
    // ArrivalY. Code that moves the balloon has to aim seven units above the spot where it should
    // touch down.
    envelope.transform.SetLocalPosition({0.0f, -BalloonHang, 0.0f});
    // It flies over everything.
    engine::SpriteRenderer& sky = envelope.AddComponent<engine::SpriteRenderer>();
    sky.sprite = art::Art("Balloon");
    sky.sortingLayerName = "Foreground";
    TweenUtilities& flight = balloon.AddComponent<TweenUtilities>();
    TweenSettings move;
    // The kind of tween and its three seconds are fixed here, but no end value is given, since the
    // target differs from trip to trip and must be set before the flight plays.
    move.tweenType = TweenType::Position;
    move.tweenDuration = BalloonSeconds;
    flight.tweens.push_back(std::move(move));
    // Its burner roars as it comes and goes, called by its flight's animation.
    balloon.AddComponent<BallonSounds>();
    balloon.SetActive(false);
    travel.balloonForScene = engine::Ref<TweenUtilities>(&flight);

    hub.teleportController = engine::Ref<TeleportWindowController>(&travel);
    // The windows stack is optional: if the hub has none, the window is still reachable through
    // teleportController.
    if (WindowsController* stack = hub.GetObject().GetComponent<WindowsController>())
        stack->windows.push_back(engine::Ref<WindowManager>(&window));
}

// Adds to a forest scene that is built elsewhere, so the positions are the forest's own
// coordinates and must be checked against its ground map when that changes.
void AddForestStageLinks(engine::Scene& forest) {
    AddBalloonStop(forest, "BalloonStop", {2.0f, -30.0f, 0.0f});
    // The balloon lands west of the clearing's wall; a small pad with its own stop lets him fly on.
    // Its walls are the forest's trees, in the forest's ground map.
    const engine::Vector3 landing{-23.14f, -27.7f, 0.0f};
    // Comes to (-21.14, -26.2), up and to the right of the landing point, so the hero does not
    // come down on the stop itself.
    AddBalloonStop(forest, "LandingBalloonStop", landing + engine::Vector3{2.0f, 1.5f, 0.0f});
    // The mirror of the square's gate: it faces north, and the two IDs are swapped. The arch
    // stands a little over one unit beyond it, again on the far side from the room.
    AddGate(forest, "GateToStage", {9.0f, -17.6f, 0.0f}, {0.0f, 1.0f}, ForestToStageGate, StageToForestGate);
    AddGateArch(forest, "GateToStageArch", {8.88f, -16.45f, 0.0f});
}

} // namespace content
