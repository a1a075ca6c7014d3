/*
 * Builds a hall where two beams, each by way of a mirror that can be turned, have to reach the two
 * eyes beside a cat statue. Eyes, mirrors, beams and beam stops share one layer, and each mirror
 * stands straight above its emitter and level with its eye. The room controller gets the eyes, the
 * reward and the camera while its object is off, and the object goes on once the room is laid out.
 */
#include "content/scenes/rooms/CloneRoomsShared.h"

// The cat statue's laser room.
namespace content::clonerooms {

namespace {

// Shared by the eyes and the mirrors: a beam leaving the west mirror at (-7.5, 2.4) must run level
// to meet the eye at (-1.8, 2.4). Changing the height in one place only would break that line.
constexpr float EyeY = 2.4f;

CatEyesController& AddEye(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& eyeObject = scene.CreateObject(name);
    eyeObject.transform.SetPosition(at);
    AddLook(eyeObject, "Blocks.Eye");
    eyeObject.layer = BeamLayer;
    eyeObject.tag = LaserController::StopTag; // the beam ends on it, so it stays open
    CatEyesController& eye = AddCatEye(eyeObject);
    eyeObject.AddComponent<FocusCatEyesEvent>().timeToFocus = 1.0f;
    return eye;
}

void AddEmitter(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& beam = AddEmitterStand(scene, name, at);
    AddLaserBeam(beam, {0.14f, {1.0f, 0.25f, 0.2f, 0.9f}, {1.0f, 0.55f, 0.3f, 0.9f}, 6, 3, 20.0f, BeamLayer});
}

// A mirror on a pivot: each use turns it a quarter round, between sending the beam on to its eye
// and off into the wall.
void AddTurningMirror(engine::Scene& scene, const std::string& name, engine::Vector3 at, float angle) {
    engine::Object& mirror = AddBeamMirror(scene, name, at, angle, BeamLayer);
    AddWall(scene, name + "Pivot", at, {0.6f, 0.4f});
    engine::Object& spot = scene.CreateObject(name + "TurnSpot");
    spot.transform.SetPosition(at + engine::Vector3{0.0f, -0.8f, 0.0f});
    InteractionSource& source = AddInteractable(spot, {1.6f, 1.6f});
    const engine::Ref<engine::Object> mirrorRef(&mirror);
    // Held through a shared pointer so that copies of the listener work on one flag. Each mirror
    // gets its own, so turning one leaves the other alone.
    auto turned = std::make_shared<bool>(false);
    source.InteractionReceived.AddListener([mirrorRef, angle, turned] {
        if (!mirrorRef) return;
        *turned = !*turned;
        // The rotation is set outright from the starting angle, not added to the current one, so
        // repeated use cannot drift. The west mirror goes from -45 to 45 and back to -45; the east
        // one from 45 to 135 and back.
        mirrorRef->transform.SetRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, *turned ? angle + 90.0f : angle));
        // The sound is optional: with no audio manager the mirror still turns.
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_00_TOWER_LEVER_DOWN");
    });
}

} // namespace

void BuildCatLaserPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, CatLaserPuzzleScene, engine::Color(0.04f, 0.03f, 0.06f, 1.0f));
    // Kept in a variable because the ground and the beam stops must be made from the same map;
    // otherwise beams would end somewhere other than at the walls on view.
    const art::GroundMap hall = Hall(29, false);
    art::BuildGround(scene, hall);
    AddBeamStops(scene, hall, BeamLayer);
    AddHallLight(scene, {0.55f, 0.52f, 0.68f, 1.0f});
    AddHallLamp(scene, {-4.0f, 4.6f, 0.0f});
    AddHallLamp(scene, {4.0f, 4.6f, 0.0f});

    engine::Object& room = scene.CreateObject("CatLaserRoom");
    room.SetActive(false);
    LaserRoomController& cat = room.AddComponent<LaserRoomController>();
    cat.RoomIndex = CatLaserPuzzleRoomIndex;
    cat.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // Made ahead of the reward, whose collection callback captures it.
    const engine::Ref<LaserRoomController> catRef(&cat);
    const RewardCage parts = AddReward(
        scene, {0.0f, -2.2f, 0.0f}, CatLaserPuzzleRewardItemId,
        [catRef] {
            if (catRef) catRef->saveItemColected();
        },
        false);
    cat.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    cat.KeyItem = engine::Ref<engine::Object>(&parts.item);
    cat.Coin = engine::Ref<engine::Object>(&parts.coin);
    cat.cameraTutorial = Camera(room, "StatueCamera", {0.0f, 3.0f, 0.0f}, 5.0f);

    AddStatue(scene, "Cat.Statue", {0.0f, 4.1f, 0.0f});
    cat.LeftEye = engine::Ref<CatEyesController>(&AddEye(scene, "LeftEye", {-1.8f, EyeY, 0.0f}));
    cat.RigthEye = engine::Ref<CatEyesController>(&AddEye(scene, "RightEye", {1.8f, EyeY, 0.0f}));
    AddEmitter(scene, "WestCrystal", {-7.5f, -4.5f, 0.0f});
    AddEmitter(scene, "EastCrystal", {7.5f, -4.5f, 0.0f});
    // Turned once, each mirror sends its beam across to the eye on its side.
    AddTurningMirror(scene, "WestMirror", {-7.5f, EyeY, 0.0f}, -45.0f);
    // The starting angle mirrors the west one, since this beam has to turn west towards its eye
    // instead of east.
    AddTurningMirror(scene, "EastMirror", {7.5f, EyeY, 0.0f}, 45.0f);

    engine::Object& sign = scene.CreateObject("HelpSign");
    sign.transform.SetPosition({-3.0f, -4.6f, 0.0f});
    AddLook(sign, "Sign");
    AddWall(scene, "HelpSignFoot", sign.transform.Position() + engine::Vector3{0.0f, 0.2f, 0.0f},
            {0.6f, 0.4f});
    AddInteractable(sign, {1.4f, 1.4f}).InteractionReceived.AddListener([catRef] {
        if (catRef) catRef->OpenWindowSigns();
    });
    // Merlin's room of the dark double lies beyond the north wall, west of the statue.
    AddNorthDoorway(scene, "DoorToMerlinRoom", {-6.0f, 5.6f, 0.0f}, CatLaserToMerlinGate,
                    MerlinToCatLaserGate);
    room.SetActive(true);
}

} // namespace content::clonerooms
