/*
 * Builds one playable puzzle hall in code and registers it as a scene together with its room and
 * gate data. The hero works northwards: a plate opens the first door, a statue slid into a hole
 * opens the second, and three lit bowls wake a beam whose end on an eye reveals a rune, which
 * solves the room. BuildBlocksHallScene makes the pieces and joins them with event listeners,
 * whose Ref handles are tested before use. Objects with components to configure are mostly built
 * inactive and switched on last, the room object last of them, so that nothing on it starts half
 * wired.
 */
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/Configurator.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/tools/MagnifyingGlass.h"
#include "tower/blocks/ButtonSwitch.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/DarkLevelController.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/FocusCatEyesEvent.h"
#include "tower/blocks/GroundHole.h"
#include "tower/blocks/HoleSwitch.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/MirrorBehavior.h"
#include "tower/blocks/Movable.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include "tower/blocks/PuzzleNamesScriptable.h"
#include "tower/blocks/RevealBookGoldenGlass.h"
#include "tower/blocks/RevealObjWithGlass.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

// These positions must agree with the cells drawn by BlocksHallGround. The inner walls lie along y
// = -2 and y = 2, so the plate at y = -6 is in the first chamber, the statue and its hole at y =
// 0.5 in the second, and the plinth, rune, bowls and beam pieces in the third. A door moved
// without its wall row no longer fills its gap.
constexpr engine::Vector3 Entry{0.0f, -8.0f, 0.0f};
constexpr engine::Vector3 PlateAt{-4.0f, -6.0f, 0.0f};
constexpr engine::Vector3 FirstDoorAt{0.5f, -2.0f, 0.0f};
constexpr engine::Vector3 LockedDoorAt{6.5f, -2.0f, 0.0f};
constexpr engine::Vector3 SecondDoorAt{0.5f, 2.0f, 0.0f};
constexpr engine::Vector3 StatueAt{-6.5f, 0.5f, 0.0f};
constexpr engine::Vector3 HoleAt{-3.0f, 0.5f, 0.0f};
constexpr engine::Vector3 PlinthAt{0.0f, 5.4f, 0.0f};
constexpr engine::Vector3 RuneAt{2.2f, 4.4f, 0.0f};
// The beam's path is three straight legs: the crystal and the east mirror share x = 8, the two
// mirrors share y = 6.8, and the west mirror and the eye share x = -8. Keep these shared values
// when moving a piece, or the legs no longer line up.
constexpr engine::Vector3 EmitterAt{8.0f, 3.0f, 0.0f};
constexpr engine::Vector3 FirstMirrorAt{8.0f, 6.8f, 0.0f};
constexpr engine::Vector3 SecondMirrorAt{-8.0f, 6.8f, 0.0f};
constexpr engine::Vector3 EyeAt{-8.0f, 3.4f, 0.0f};
constexpr engine::Vector3 BookAt{6.0f, 4.7f, 0.0f};
constexpr int BeamLayer = 9; // the mirrors and the eye: nothing else stops the beam
constexpr const char* RoomKey = "blockshall";
constexpr int BowlCount = 3;

// One stone hall in three chambers: the plate's, the statue's and the reward's, walled apart
// with a doorway in the middle of each wall and a locked one at the east end of the first.
art::GroundMap BlocksHallGround() {
    art::GroundMap map;
    map.origin = {-9.5f, -10.5f};
    map.seed = 68;
    // Each row is 19 characters wide: a floor row is one wall cell, 17 floor cells and one more
    // wall cell. A change of width has to be made in all of these strings and in the doorway
    // columns.
    const std::string wall(19, '#');
    const std::string floor = "#" + std::string(17, 'o') + "#";
    std::string inner = wall;
    // From the origin at x = -9.5 with cells one unit wide, columns 9 and 10 span -0.5 to 1.5.
    // Their centre is 0.5, the x of the plate's and the statue's doors.
    inner[9] = inner[10] = 'o'; // doorways two cells wide
    std::string innerWithSide = inner;
    // Columns 15 and 16 span 5.5 to 7.5, centred on 6.5, where the locked door stands.
    innerWithSide[15] = innerWithSide[16] = 'o';
    map.rows = {std::string(19, '+'), "+" + std::string(17, '^') + "+", wall};
    // Rows are listed from the top down. The 21 rows start at y = 10.5, so row 8 covers 2.5 down
    // to 1.5, centred on the statue door's y = 2, and row 12 covers -1.5 down to -2.5, centred on
    // the y = -2 of the plate door and the locked door.
    for (int row = 3; row < 20; ++row)
        map.rows.push_back(row == 8 ? inner : row == 12 ? innerWithSide : floor);
    map.rows.push_back(wall);
    return map;
}

// Moves the game's dark counter one step for a piece of progress, and does nothing when there is
// no GameController. A first run through the hall calls it five times if no bowl goes out: once
// for the plate, once for the statue and once for each of the three bowls.
void Step() {
    if (GameController* hub = GameController::Instance()) hub->IngreaseDarkCounter();
}

// The piece comes back active. A caller that adds components whose fields must be filled before
// they start, as AddBeam does for the eye, switches it off and on again itself.
engine::Object& AddPiece(engine::Scene& scene, const std::string& name, const char* look, engine::Vector3 at,
                         float feet = 0.0f) {
    engine::Object& piece = scene.CreateObject(name);
    piece.transform.SetPosition(at);
    AddLook(piece, look, feet);
    return piece;
}

// The plate before the first door: stepped on, the door opens and stays open.
void AddPlate(engine::Scene& scene, Door& door) {
    engine::Object& plate = scene.CreateObject("PressurePlate");
    plate.transform.SetPosition(PlateAt);
    plate.SetActive(false);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Plate.Up");
    look.sortingOrder = -1; // flush with the floor, under the hero's feet
    ButtonSwitch& button = AddPlateSwitch(plate, look);
    const engine::Ref<Door> doorRef(&door);
    button.OnButtonPressed.AddListener([doorRef] {
        // The door's locked flag serves as the latch. The first press opens the door and then sets
        // the flag, so a later press returns here and cannot step the counter twice. Restoring a
        // solved hall sets the same flag, which silences the plate there too.
        if (!doorRef || doorRef->locked) return;
        doorRef->Open();
        doorRef->locked = true;
        Step();
    });
    plate.SetActive(true);
}

// The owl statue, pushed by a word from the hero along the floor into its hole; set in, it opens
// the second door for good.
void AddStatueAndHole(engine::Scene& scene, Door& door) {
    engine::Object& holeObject = scene.CreateObject("StatueHole");
    holeObject.transform.SetPosition(HoleAt);
    holeObject.SetActive(false);
    engine::Object& pit = holeObject.CreateChild("Pit");
    engine::SpriteRenderer& pitLook = pit.AddComponent<engine::SpriteRenderer>();
    pitLook.sprite = art::Art("Blocks.Hole");
    pitLook.sortingOrder = -1;
    engine::Object& rim = holeObject.CreateChild("HoleEdge"); // keeps the hero out of the open pit
    rim.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    rim.AddComponent<engine::BoxCollider2D>().size = {1.3f, 0.6f};
    GroundHole& hole = holeObject.AddComponent<GroundHole>();
    Configurator& looks = holeObject.AddComponent<Configurator>();
    // The hole has two looks: Outside lists the pit among its objects to enable, while Inside
    // lists nothing. The statue seen in the hole is a separate child, handed to HoleSwitch as
    // incrustedStatue.
    Configurator::WindowConfiguration outside;
    outside.configID = GroundHole::Outside;
    outside.objectsToEnable = {engine::Ref<engine::Object>(&pit)};
    Configurator::WindowConfiguration inside;
    inside.configID = GroundHole::Inside;
    looks.windowConfigurations = {outside, inside};
    hole.holeConfigurator = engine::Ref<Configurator>(&looks);
    hole.jumpColliders = {engine::Ref<engine::Object>(&rim)};

    engine::Object& set = holeObject.CreateChild("StatueSet");
    engine::SpriteRenderer& setLook = set.AddComponent<engine::SpriteRenderer>();
    setLook.sprite = art::Art("Blocks.Statue.Set");
    setLook.sortingOrder = 0;
    engine::BoxCollider2D& setArea = set.AddComponent<engine::BoxCollider2D>();
    setArea.size = {1.0f, 0.6f};
    setArea.isTrigger = true; // flush with the floor: walked over
    engine::Object& trigger = holeObject.CreateChild("HoleTrigger");
    // The trigger is 0.4 wide and the statue's base 0.3, so with both centred the two first touch
    // when their centres are 0.35 apart. The hole therefore answers only when the statue has
    // nearly arrived, not when its wider body reaches the rim.
    engine::BoxCollider2D& triggerArea = trigger.AddComponent<engine::BoxCollider2D>();
    triggerArea.size = {0.4f, 0.4f};
    CollisionListener& listener = trigger.AddComponent<CollisionListener>();
    listener.getAllCollisions = true;
    engine::Object& dust = holeObject.CreateChild("Dust");
    AddParticles(dust, "DustPuff", {}, {0.75f, 0.72f, 0.65f, 0.8f}, 30.0f, 0.8f, 0.6f);
    dust.SetActive(false);

    engine::Object& statue = scene.CreateObject("PushStatue");
    statue.transform.SetPosition(StatueAt);
    statue.SetActive(false);
    AddLook(statue, "Blocks.Statue");
    // A kinematic body is moved by script and not by contact, so the hero cannot shove the statue
    // off its line, and the static rim around the pit does not stop it on its way in.
    statue.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    statue.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.6f};
    engine::Object& connector = statue.CreateChild("StatueBase");
    engine::BoxCollider2D& base = connector.AddComponent<engine::BoxCollider2D>();
    base.size = {0.3f, 0.3f};
    base.isTrigger = true;
    Movable& slide = statue.AddComponent<Movable>();
    // Start and end share y = 0.5, so the slide is purely eastward: 3.5 units in 1.4 seconds, 2.5
    // units a second on average, slower at both ends because of the curve.
    slide.initialPosition = StatueAt;
    slide.finalPosition = HoleAt;
    slide.movementDuration = 1.4f;
    slide.movementCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Object& handle = statue.CreateChild("PushSpot");
    InteractionSource& push = AddInteractable(handle, {2.0f, 2.6f});
    const engine::Ref<Movable> slideRef(&slide);
    const engine::Ref<InteractionSource> pushRef(&push);
    push.InteractionReceived.AddListener([slideRef, pushRef] {
        // The push spot is disabled before the slide begins, so a second word from the hero cannot
        // start the movement again while the statue is under way.
        if (pushRef) pushRef->SetEnabled(false);
        if (slideRef) slideRef->MoveToFinalPositino();
    });

    HoleSwitch& switcher = holeObject.AddComponent<HoleSwitch>();
    switcher.gameData = engine::Resources::Load<GameData>(GameDataPath);
    switcher.incrustedStatue = engine::Ref<engine::Object>(&set);
    switcher.targetStatue = engine::Ref<engine::Object>(&statue);
    switcher.switchConnector = engine::Ref<engine::Object>(&connector);
    switcher.collider = engine::Ref<engine::Collider2D>(&setArea);
    // The camera belongs to the hole object, so its place is given relative to the hole: (0.5, 2)
    // minus (-3, 0.5) is (3.5, 1.5), which lands on the second door. Using SecondDoorAt alone
    // would shift the view by the hole's own position.
    switcher.camDoorFocus =
        engine::Ref<engine::Object>(&AddCamera(holeObject, "DoorFocus", SecondDoorAt - HoleAt, 5.0f));
    engine::Object& shake = holeObject.CreateChild("CameraShake");
    shake.SetActive(false);
    switcher.shakingCamera = engine::Ref<engine::Object>(&shake);
    switcher.door = engine::Ref<Door>(&door);
    switcher.completedQuestsData = engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
    switcher.collisionListener = engine::Ref<CollisionListener>(&listener);
    switcher.groundHole = engine::Ref<GroundHole>(&hole);
    switcher.dustParticles = engine::Ref<engine::Object>(&dust);
    switcher.recordId = BlocksHallHoleRecord;
    const engine::Ref<HoleSwitch> switchRef(&switcher);
    const engine::Ref<engine::Object> connectorRef(&connector);
    // Heard before the switch's own handler (it subscribes on start): the first arrival steps the meter.
    listener.TriggerEnter.AddListener([switchRef, connectorRef](engine::Collider2D& other) {
        // The listener hears every collider that enters, so the other object is compared with the
        // statue's base. The hero's collider, or the statue's own larger one, does not count as an
        // arrival.
        if (switchRef && !switchRef->IsDone() && &other.GetObject() == connectorRef.Get()) Step();
    });
    statue.SetActive(true);
    holeObject.SetActive(true);
}

// A fire bowl lit by a word from the hero: its flame grows out of its glow, and it stays lit.
Chalice& AddBowl(engine::Scene& scene, int index, engine::Vector3 at) {
    Chalice& chalice = AddFireBowl(scene, "FireBowl" + std::to_string(index), at, false, [](Chalice& bowl) {
        // A bowl that already burns ignores the word. Otherwise its interaction is switched off
        // before the flame is lit, so one bowl cannot be asked twice.
        if (bowl.currentState == Enums::OnOffStates::On) return;
        bowl.EnableInteraction(false);
        bowl.TurnOn();
    });
    chalice.isItBigChalice = index == 0;
    chalice.GetObject().SetActive(true);
    return chalice;
}

// Puts the mirror on BeamLayer, the same layer the eye and the laser use. A mirror on another
// layer would not turn the beam.
engine::Object& AddMirror(engine::Scene& scene, const std::string& name, engine::Vector3 at, float angle) {
    engine::Object& mirror = AddBeamMirror(scene, name, at, angle, BeamLayer);
    return mirror;
}

// The crystal that wakes once every bowl burns, its two mirrors and the eye they lead it to.
engine::Object& AddBeam(engine::Scene& scene, CatEyesController*& eyeOut) {
    AddMirror(scene, "MirrorEast", FirstMirrorAt, -45.0f);
    AddMirror(scene, "MirrorWest", SecondMirrorAt, 45.0f);

    engine::Object& eyeObject = AddPiece(scene, "EyeTarget", "Blocks.Eye", EyeAt);
    eyeObject.SetActive(false);
    eyeObject.layer = BeamLayer;
    eyeObject.tag = LaserController::StopTag; // the beam ends on it, so it stays open
    CatEyesController& eye = AddCatEye(eyeObject);
    eyeObject.AddComponent<FocusCatEyesEvent>().timeToFocus = 1.0f;
    eyeObject.SetActive(true);
    // The caller needs both the beam and the eye, so the beam is returned and the eye goes out
    // through the reference. It is set on every path, which lets the builder use the pointer
    // without a test.
    eyeOut = &eye;

    engine::Object& emitter = AddPiece(scene, "BeamCrystal", "Blocks.Emitter", EmitterAt);
    AddWall(scene, "BeamCrystalFoot", EmitterAt + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.7f, 0.3f});
    engine::Object& beam = emitter.CreateChild("Beam");
    beam.transform.SetLocalPosition({0.0f, 0.45f, 0.0f});
    beam.SetActive(false); // until every bowl burns
    AddLaserBeam(beam, {0.14f, {1.0f, 0.25f, 0.2f, 0.9f}, {1.0f, 0.55f, 0.3f, 0.9f}, 6, 3, 20.0f, BeamLayer});
    return beam;
}

// The rune before the plinth, hidden to the eye until the stone eye sees it (or the glass finds it).
RevealObjWithGlass& AddRune(engine::Scene& scene, engine::Object& room) {
    engine::Object& rune = scene.CreateObject("HiddenRune");
    rune.transform.SetPosition(RuneAt);
    rune.SetActive(false);
    rune.tag = MagnifyingGlass::HiddenTag;
    engine::SpriteRenderer& look = rune.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Rune");
    look.sortingOrder = -1;
    // The rune starts fully transparent but active, with a trigger collider of its own, so it can
    // be found while it cannot be seen.
    look.color.a = 0.0f;
    engine::BoxCollider2D& seen = rune.AddComponent<engine::BoxCollider2D>();
    seen.size = {1.0f, 1.0f};
    seen.isTrigger = true;
    RevealObjWithGlass& reveal = rune.AddComponent<RevealObjWithGlass>();
    reveal.renderers = {engine::Ref<engine::SpriteRenderer>(&look)};
    reveal.vCamHighlight = engine::Ref<engine::Object>(&AddCamera(room, "RuneCamera", RuneAt, 4.0f));
    rune.SetActive(true);
    return reveal;
}

// The book stand in the reward chamber's corner, there only for the golden glass; once found it
// stays found.
void AddGoldenBook(engine::Scene& scene, engine::Object& room) {
    engine::Object& place = scene.CreateObject("GoldenBookPlace");
    // The component sits on this separate object, which is switched on at the end, because the
    // stand itself starts inactive and could not run it.
    place.SetActive(false);
    engine::Object& stand = scene.CreateObject("GoldenBookStand");
    stand.transform.SetPosition(BookAt);
    stand.SetActive(false);
    engine::Object& pedestalObject = stand.CreateChild("GoldenBookPedestal");
    engine::SpriteRenderer& look = pedestalObject.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.BookPedestal");
    look.color.a = 0.0f;
    // The foot is a solid block kept apart from the stand and off until the book is found.
    // Otherwise the hero would bump into something that cannot be seen yet.
    engine::Object& foot = scene.CreateObject("GoldenBookFoot");
    foot.transform.SetPosition(BookAt + engine::Vector3{0.0f, 0.2f, 0.0f});
    foot.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    foot.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.4f};
    foot.SetActive(false);
    engine::Object& spot = stand.CreateChild("GoldenBookSpot");
    spot.SetActive(false);
    RevealBookGoldenGlass& book = place.AddComponent<RevealBookGoldenGlass>();
    book.pedestal = engine::Ref<engine::SpriteRenderer>(&look);
    book.vCamPedestal = engine::Ref<engine::Object>(&AddCamera(room, "BookCamera", BookAt, 4.0f));
    book.interactionSource = engine::Ref<engine::Object>(&spot);
    book.colObject = engine::Ref<engine::Object>(&foot);
    const engine::Ref<engine::Object> footRef(&foot);
    book.eventRevealBook.AddListener([footRef] {
        if (footRef) footRef->SetActive(true);
    });
    place.SetActive(true);
}

void AddHallLights(engine::Scene& scene) {
    AddHallLight(scene, {0.62f, 0.6f, 0.82f, 1.0f});
    // Both lamps stand at y = -5, in the first chamber. The bowls are in the third, so the middle
    // chamber has no light source of its own beyond the hall's overall light.
    for (float side : {-5.0f, 4.0f})
        AddHallLamp(scene, {side, -5.0f, 0.0f}, "HallLamp", 4.0f);
}

// The way back: a glowing pad where the hub's doorway sets the hero down.
void AddWayBackToHub(engine::Scene& scene) {
    // The pad lies on Entry, the same point where a hero built by this scene is placed, so arrival
    // and return share one spot.
    AddGatePad(scene, "WayBackToHub", Entry, BlocksHallToHubGate, HubToBlocksHallGate);
}

// Assembles the hall in dependency order: the game and hero, then the view and ground, then the
// room's record and reward, then doors before the pieces that open them, and finally the listeners
// that tie the pieces together.
void BuildBlocksHallScene(engine::Scene& scene) {
    // Without a GameController the scene was entered directly and not through the hub, so the
    // hub's objects are built first and the jump is noted. This has to precede the rest, which
    // looks the controller up through Instance.
    if (!GameController::Instance()) {
        BuildHub(scene);
        NoteTowerJump();
    }
    // Only a hero created here is placed at Entry. One who already exists keeps the position he
    // has.
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    AddRoomFraming(
        scene, AddRoomAndCameras(scene, BlocksHallRoomDataPath, engine::Color(0.05f, 0.05f, 0.09f, 1.0f)));
    art::BuildGround(scene, BlocksHallGround());
    AddHallLights(scene);
    AddWayBackToHub(scene);

    engine::Object& room = scene.CreateObject("BlocksHallRoom");
    // The room carries the record, the reward payer and the name banner. It stays inactive until
    // the last line, so these cannot start, or report a solved hall, before their listeners are
    // attached.
    room.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(room, BlocksHallRoomIndex, "BlocksHall");
    // The hall is on no floor: the hub it leads back to stays the floor it was entered from.
    save.skipAssignIndexOnStart = true;
    PuzzleRewardController& reward = AddRewardPayer(room, save, RoomKey, PlinthAt);
    PuzzleNameDisplayTrigger& banner = room.AddComponent<PuzzleNameDisplayTrigger>();
    banner.overWritteRoomIndex = true; // the hall is on no floor of the tower's list
    banner.newIndex = BlocksHallRoomIndex;
    AddCagedReward(scene, reward, PlinthAt);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    // itemObject is used without a test, so the reward payer and the cage must both have been made
    // by now. An object without an ItemSource is tolerated and simply gets no item and no
    // listener.
    if (ItemSource* item = reward.itemObject->GetComponent<ItemSource>()) {
        item->SetItem(FindItem(BlocksHallRewardItemId));
        item->ItemCollected.AddListener([saveRef] {
            if (saveRef) saveRef->saveItemColected();
        });
    }

    // Each door is 2 by 1, matching a gap two cells wide in a wall one cell thick.
    Door& first = AddStoneDoor(scene, "PlateDoor", FirstDoorAt, {2.0f, 1.0f});
    Door& locked = AddStoneDoor(scene, "LockedDoor", LockedDoorAt, {2.0f, 1.0f});
    locked.locked = true; // nothing in this hall opens it
    engine::Object& padlock = locked.GetObject().CreateChild("Padlock");
    padlock.transform.SetLocalPosition({0.0f, 0.9f, 0.0f});
    AddLook(padlock, "Blocks.Padlock", 1.0f); // its feet at the door's, a little nearer
    Door& second = AddStoneDoor(scene, "StatueDoor", SecondDoorAt, {2.0f, 1.0f});
    AddPlate(scene, first);
    AddStatueAndHole(scene, second);

    CatEyesController* eye = nullptr;
    engine::Object& beam = AddBeam(scene, eye);
    const engine::Ref<engine::Object> beamRef(&beam);
    // Counted by the events, one up per lighting and one down per putting out: exact once armed.
    // The bowls say "out" as they are created, so counting starts when the hall's pieces have.
    auto lit = std::make_shared<int>(0);
    // The count and this flag are held by shared pointers because the listeners outlive this
    // function. The bowls' listeners and the rune's start listener must all see the same two
    // values.
    auto armed = std::make_shared<bool>(false);
    std::vector<engine::Ref<Chalice>> bowls;
    // All three bowls stand at y = 3.6, north of the statue's door, so they are out of reach until
    // the statue is in its hole. The first in the list is the one AddBowl marks as the big
    // chalice.
    const engine::Vector3 bowlsAt[BowlCount] = {{-6.0f, 3.6f, 0.0f}, {-3.5f, 3.6f, 0.0f}, {4.0f, 3.6f, 0.0f}};
    for (int i = 0; i < BowlCount; ++i) {
        Chalice& bowl = AddBowl(scene, i, bowlsAt[i]);
        bowls.emplace_back(&bowl);
        bowl.ChaliceTurnedOn.AddListener([lit, armed, beamRef] {
            if (!*armed) return;
            ++*lit;
            Step();
            // Lighting the bowls one after another takes the count through 1 and 2 to 3, which
            // equals BowlCount and wakes the beam. A bowl going out lowers the count, but no
            // listener here switches the beam off again.
            if (*lit == BowlCount && beamRef) beamRef->SetActive(true);
        });
        bowl.ChaliceTurnedOff.AddListener([lit, armed] {
            if (*armed) --*lit;
        });
    }

    RevealObjWithGlass& rune = AddRune(scene, room);
    AddGoldenBook(scene, room);
    // Until this runs, the bowls' listeners leave the count alone. Zeroing it before arming makes
    // the first counted lighting number 1.
    rune.eventOnStart.AddListener([lit, armed] {
        *lit = 0;
        *armed = true;
    });
    const engine::Ref<RevealObjWithGlass> runeRef(&rune);
    const engine::Ref<PuzzleRewardController> rewardRef(&reward);
    eye->eventWhenTurnOn.AddListener([runeRef] {
        // The rune is revealed only while its lerpAmount is still zero. If the glass has already
        // begun to uncover it, or the hall was restored, the eye does not start the reveal again.
        if (runeRef && runeRef->lerpAmount <= 0.0f) runeRef->RevealObj();
    });
    // The room is solved by the rune's reveal and not by the eye, so finding the rune with the
    // glass pays the reward as well, even with the bowls unlit.
    rune.eventOnReveal.AddListener([rewardRef] {
        if (rewardRef) rewardRef->PuzzleSolved();
    });

    // Coming back to the solved hall: its doors stand open, its bowls burn and the beam shines.
    const engine::Ref<Door> firstRef(&first);
    // Only the plate's door is opened here. The statue's door belongs to HoleSwitch, which has a
    // record id of its own.
    reward.OnRestoredSolved.AddListener([firstRef, bowls, beamRef, runeRef] {
        if (firstRef) {
            firstRef->OpenImmediately();
            firstRef->locked = true;
        }
        for (const engine::Ref<Chalice>& bowl : bowls)
            if (bowl) {
                bowl->EnableInteraction(false);
                bowl->TurnOnImmediately();
            }
        // This comes before the beam is switched on. When the beam then reaches the eye, the eye's
        // listener finds lerpAmount at 1 and does not reveal the rune or solve the room a second
        // time.
        if (runeRef) runeRef->lerpAmount = 1.0f;
        // The beam is switched on directly, so a restored hall does not depend on how many bowls
        // the counter has seen.
        if (beamRef) beamRef->SetActive(true);
    });
    room.SetActive(true);
}

} // namespace

void RegisterTowerBlocksRoom(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, BlocksHallRoomDataPath, BlocksHallScene);
    // The list of names is shared by the tower's rooms under one path, so it is filled only if no
    // earlier registration has put it there.
    if (!store.Contains(TowerRoomNamesPath)) {
        auto names = std::make_shared<PuzzleNamesScriptable>();
        FillTowerRoomNames(*names);
        store.Add(TowerRoomNamesPath, names);
    }
    AddGateData(store, BlocksHallToHubGate, BlocksHallRoomDataPath);
    // Only the builder function is stored here; the hall's objects are made when the scene is
    // built.
    runtime.Scenes().RegisterScene(BlocksHallScene, BuildBlocksHallScene);
}

} // namespace content
