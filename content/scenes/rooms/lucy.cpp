/*
 * Builds the scene for a three-phase puzzle that the hero and his double play as a pair. Switches,
 * plates and bars are grouped by phase, and their callbacks decide nothing themselves: they call
 * the room's LucyPuzzleController, which is handed references to the groups, switches and cameras
 * it works with. One SavePuzzleController is shared by that controller and the reward. The room
 * object stays inactive through all the wiring and is activated as the last step, right after the
 * double.
 */
#include "content/kit/MirrorRooms.h"

// Lucy's room.
namespace content::mirrorrooms {

namespace {

// The plate doesn't know whether a phase is complete. It reports through check once its zone
// fires, and the controller decides. The returned zone belongs to the plate's object, so callers
// store it as a Ref and don't own it.
TriggerEventCollisionStay& AddHoldSwitch(engine::Object& phase, const std::string& name, engine::Vector3 at,
                                         std::function<void()> check) {
    engine::Object& plate = FloorPiece(phase, name, "Blocks.Plate.Up", at, 6);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    // Centred on the plate, the area reaches 0.6 to each side: a switch at (-2, -2) covers -2.6 to
    // -1.4 on both axes.
    area.size = {1.2f, 1.2f};
    area.isTrigger = true;
    TriggerEventCollisionStay& zone = plate.AddComponent<TriggerEventCollisionStay>();
    zone.tagName = "Player";
    zone.secondsToActivate = 0.5f;
    zone.triggerEvent.AddListener(std::move(check));
    return zone;
}

} // namespace

void BuildLucyPuzzleScene(engine::Scene& scene) {
    PrepareMirrorRoom(scene, LucyPuzzleScene, engine::Color(0.04f, 0.03f, 0.07f, 1.0f),
                      engine::Color(0.6f, 0.55f, 0.72f, 1.0f));
    art::BuildGround(scene, MirrorHall(52));
    AddNorthDoorway(scene, "DoorToCrowRoom", DoorwayAt, LucyToCrowGate, CrowToLucyGate);

    engine::Object& roomObject = scene.CreateObject("LucyPuzzleRoom");
    roomObject.SetActive(false); // the scene's references go in before the room starts
    // This one record serves both the controller and the reward in the final layout. A second
    // record here would split the room's progress between two components.
    SavePuzzleController& save = AddRoomRecord(roomObject, LucyPuzzleRoomIndex, "LucyPuzzle");
    save.skipAssignIndexOnStart = true; // an annex: the crow's floor stays the current one
    LucyPuzzleController& room = roomObject.AddComponent<LucyPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.playerStartPos = ZadStart;
    room.darkZadStartPos = DarkStart;
    room.smokeEffect = SmokeTemplate;
    // The pack's jungle lies around its balloon landing: the exit lands Zad there, on its ground.
    room.arrivalX = TeleportWindowController::Destinations[7].x;
    room.arrivalY = TeleportWindowController::Destinations[7].y;
    // The callbacks below outlive this function, so they capture this Ref by value and test it
    // before calling the room. If it no longer points at a controller, stepping on a plate does
    // nothing.
    const engine::Ref<LucyPuzzleController> roomRef(&room);

    DarkZad& twin = AddDarkZad(scene, DarkStart);
    room.darkZad = engine::Ref<DarkZad>(&twin);
    room.raycastZad = engine::Ref<engine::Object>(&AddHeroProbe(scene));

    // The first phase: two switches, one for each of the pair, and a bar across the double's straight
    // way, so the pair must go round it.
    engine::Object& first = AddGroup(scene, "Phase0", false);
    // The floor marks live in a group of their own beside the phase's working parts, because the
    // controller takes the two in separate lists.
    engine::Object& firstTiles = AddGroup(scene, "Phase0Tiles", false);
    FloorPiece(firstTiles, "Phase0Mark", "Crow.Floor.Red", {0.0f, 0.0f, 0.0f}, 4);
    // Both switches call the same check, since either one can be the last to be held. The
    // controller also gets both zones. Their places mirror each other through the hall's centre:
    // (-2, -2) and (2, 2).
    room.switch1FirstPhase = engine::Ref<TriggerEventCollisionStay>(
        &AddHoldSwitch(first, "FirstSwitchA", {-2.0f, -2.0f, 0.0f}, [roomRef] {
            if (roomRef) roomRef->CheckFirstPhaseCompleted();
        }));
    room.switch2FirstPhase = engine::Ref<TriggerEventCollisionStay>(
        &AddHoldSwitch(first, "FirstSwitchB", {2.0f, 2.0f, 0.0f}, [roomRef] {
            if (roomRef) roomRef->CheckFirstPhaseCompleted();
        }));
    AddBar(first, "FirstBar", {6.0f, 0.0f, 0.0f}, 3);

    // The second phase: one switch across the hall, with the eye floor on the way.
    engine::Object& second = AddGroup(scene, "Phase1", false);
    engine::Object& secondTiles = AddGroup(scene, "Phase1Tiles", false);
    FloorPiece(secondTiles, "Phase1Mark", "Crow.Floor.Green", {0.0f, 0.0f, 0.0f}, 4);
    room.switch1SecondPhase = engine::Ref<TriggerEventCollisionStay>(
        &AddHoldSwitch(second, "SecondSwitch", {3.0f, -2.0f, 0.0f}, [roomRef] {
            if (roomRef) roomRef->CheckSecondPhaseCompleted();
        }));
    // A crate beside the start: pulled out of the way, it slows Zad and his double alike.
    engine::Object& crate = second.CreateChild("Crate");
    // At 0.8 wide, the crate fills x from -5.5 to -4.7 and y from 2.4 to 3.2. Its collider isn't a
    // trigger, so it blocks the way until it is moved.
    crate.transform.SetPosition({-5.1f, 2.8f, 0.0f});
    crate.layer = PushableLayer;
    AddLook(crate, "Rock.Full", 0.0f);
    engine::Rigidbody2D& crateBody = crate.AddComponent<engine::Rigidbody2D>();
    // A kinematic body isn't shoved by contacts or forces, so the crate moves when code moves it
    // and not when somebody walks into it.
    crateBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    PushableObject& pushable = crate.AddComponent<PushableObject>();
    pushable.rigidbody = engine::Ref<engine::Rigidbody2D>(&crateBody);
    pushable.friction = 0.3f;
    engine::Object& eyesOpen = AddGroup(scene, "EyesOpenedTiles", false);
    engine::Object& eyesClosed = AddGroup(scene, "EyesClosedTiles", true);
    engine::Object& eyesOpenSolid = AddGroup(scene, "EyesOpenedColliders", false);
    engine::Object& eyesClosedSolid = AddGroup(scene, "EyesClosedColliders", true);
    // AddGroup makes these four at scene level. Under the second phase they disappear with it,
    // whatever their own active state, so the eye bars can't block the hall in another phase.
    eyesOpen.transform.SetParent(&second.transform);
    eyesClosed.transform.SetParent(&second.transform);
    eyesOpenSolid.transform.SetParent(&second.transform);
    eyesClosedSolid.transform.SetParent(&second.transform);
    // The open and closed looks share the same two spots, so swapping the groups reads as the same
    // eyes opening or shutting.
    for (float x : {-3.0f, 3.0f}) {
        FloorPiece(eyesOpen, "EyeOpen", "Crow.Eyes.Red.Open", {x, 3.0f, 0.0f}, 5);
        FloorPiece(eyesClosed, "EyeClosed", "Crow.Eyes.Red.Closed", {x, 3.0f, 0.0f}, 5);
    }
    // Closed, the eyes wall off the top corridor; open, the bottom one.
    AddBar(eyesClosedSolid, "EyesClosedBar", {0.0f, 3.6f, 0.0f}, 1);
    AddBar(eyesOpenSolid, "EyesOpenBar", {0.0f, -3.6f, 0.0f}, 1);
    // Looks and colliders are separate groups but describe one state. They must be switched
    // together: closed eyes go with the bar at y 3.6, open eyes with the one at y -3.6. Otherwise
    // the floor would show the wrong corridor as free.
    room.tilesFloorEyesOpened = engine::Ref<engine::Object>(&eyesOpen);
    room.tilesFloorEyesClosed = engine::Ref<engine::Object>(&eyesClosed);
    room.collidersEyesOpened = engine::Ref<engine::Object>(&eyesOpenSolid);
    room.collidersEyesClosed = engine::Ref<engine::Object>(&eyesClosedSolid);
    // The opener lies at the bottom left and the closer at the top right. Stepping on the opener
    // asks for the bottom bar in place of the top one, and the closer reverses that. IsHero keeps
    // other colliders that enter, such as the crate's, from changing the eyes.
    AddPlate(second, "EyesOpener", "Crow.Plate.Red", {-6.0f, -4.0f, 0.0f}, {0.9f, 0.6f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->TurnOnEyesOpened();
        });
    AddPlate(second, "EyesCloser", "Crow.Plate.Green", {6.0f, 4.0f, 0.0f}, {0.9f, 0.6f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->TurnOnEyesClosed();
        });

    // The third phase: the plate that finishes the room.
    engine::Object& third = AddGroup(scene, "Phase2", false);
    engine::Object& thirdTiles = AddGroup(scene, "Phase2Tiles", false);
    FloorPiece(thirdTiles, "Phase2Mark", "Crow.Floor.Done", {0.0f, 0.0f, 0.0f}, 4);
    // This plate calls FinishPuzzle and doesn't teleport. Leaving is a separate step, taken at the
    // portal in the final layout.
    AddPlate(third, "FinishPlate", "Blocks.Plate.Up", {-6.0f, -3.0f, 0.0f}, {1.2f, 1.2f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->FinishPuzzle();
        });
    // Both lists hold the phases in the same order, so index 1 is the second phase's parts in one
    // and its floor mark in the other. A new phase needs an entry at the same index in both.
    room.phasesPuzzles = {engine::Ref<engine::Object>(&first), engine::Ref<engine::Object>(&second),
                          engine::Ref<engine::Object>(&third)};
    room.floorTilesPhases = {engine::Ref<engine::Object>(&firstTiles),
                             engine::Ref<engine::Object>(&secondTiles),
                             engine::Ref<engine::Object>(&thirdTiles)};

    // The room's walls while it plays, and the finished layout with the reward and the way out.
    engine::Object& wallsNormal = AddGroup(scene, "GridWallsNormal", true);
    AddBar(wallsNormal, "MiddlePillar", {0.0f, 0.6f, 0.0f}, 1);
    engine::Object& decorations = AddGroup(scene, "Decorations", true);
    for (float x : {-7.0f, 7.0f})
        FloorPiece(decorations, "Rune", "Blocks.Rune", {x, -5.0f, 0.0f}, 5);
    // The reward and the portal are built under this group, so they appear and vanish with the
    // final walls and can't be reached while the group is inactive.
    engine::Object& wallsFinal = AddGroup(scene, "GridWallsFinal", false);
    const OpenReward reward =
        AddOpenReward(wallsFinal, RewardAt, LucyPuzzleRewardItemId, engine::Ref<SavePuzzleController>(&save));
    AddPlate(wallsFinal, "JunglePortal", "Hub.ReturnPad", {5.0f, -3.0f, 0.0f}, {1.2f, 1.2f})
        .TriggerEnter.AddListener([roomRef](engine::Collider2D& other) {
            if (roomRef && IsHero(other)) roomRef->EndPuzzleAndTeleport();
        });
    room.gridWallsNormal = engine::Ref<engine::Object>(&wallsNormal);
    room.gridWallsFinal = engine::Ref<engine::Object>(&wallsFinal);
    room.decorations = engine::Ref<engine::Object>(&decorations);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.highlightCamera =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "RewardCamera", RewardAt, 4.0f));
    engine::Object& oneRoom = AddCamera(roomObject, "OneRoomCamera", {0.0f, 0.4f, 0.0f}, 6.6f);
    // Relies on AddCamera putting a VirtualCamera on the object it returns, since the result is
    // used at once.
    oneRoom.GetComponent<engine::VirtualCamera>()->priority = 16;
    room.oneRoomCamera = engine::Ref<engine::Object>(&oneRoom);
    room.imageFog = {engine::Ref<engine::ui::Image>(&AddFog(scene, "LucyFog"))};

    // By now the references, lists and callbacks are in place. The double goes first, so it is
    // already active when the room starts.
    twin.GetObject().SetActive(true);
    roomObject.SetActive(true);
}

} // namespace content::mirrorrooms
