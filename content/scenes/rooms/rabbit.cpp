/*
 * Builds the rabbit room: two chambers split by a stone door, with two floor switches and two
 * bulbs in each, stones to weigh the switches down, a pair of clone pads and a hint lever. Each
 * switch is given its own bulb and the one RabbitPuzzleController, which also holds the bulbs, the
 * door, its camera and the reward. The bulbs share one animator controller kept in the resource
 * store. The room object is switched on last, when all these links are made.
 */
#include "content/kit/PushRooms.h"

// The rabbit room.
namespace content::pushrooms {

namespace {

// Looks in the store first and builds the state machine only when the path is unknown. The first
// bulb of a fresh store builds it, the next three get the same one back, so a change to it shows
// on all four.
std::shared_ptr<engine::AnimatorController> BulbLooks() {
    engine::ResourceStore& store = engine::Resources::Store();
    const char* path = "Animation/Rabbit.Bulb";
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    using Mode = engine::AnimatorConditionMode;
    auto looks = std::make_shared<engine::AnimatorController>();
    looks->name = "RabbitBulb";
    looks->AddParameter(RabbitPuzzleController::StartTurbineTrigger, engine::AnimatorParameterType::Trigger);
    looks->AddParameter(RabbitPuzzleController::StopTurbineTrigger, engine::AnimatorParameterType::Trigger);
    looks->AddState("Off", 1.0f, true).sprites = {engine::SpriteTrack::Evenly({art::Art("Rabbit.Bulb.Off")})};
    looks->AddState("Turning", 0.3f, true).sprites = {
        engine::SpriteTrack::Evenly({art::Art("Rabbit.Bulb.On"), art::Art("Rabbit.Bulb.Turn")})};
    // Both transitions start from any state, so either trigger works whatever the bulb is showing.
    // The trigger names are the controller's own constants; the parameters, these conditions and
    // the room must keep using the same ones.
    looks->AddAnyStateTransition("Turning").conditions.push_back(
        {RabbitPuzzleController::StartTurbineTrigger, Mode::If, 0.0f});
    looks->AddAnyStateTransition("Off").conditions.push_back(
        {RabbitPuzzleController::StopTurbineTrigger, Mode::If, 0.0f});
    // Agrees with the sprite AddBulb gives the renderer, so the look does not jump when the
    // animator takes over.
    looks->defaultState = "Off";
    store.Add(path, looks);
    return looks;
}

// Returns the animator because the caller needs it twice, for the room's field and for the switch
// that belongs to it. The bulb object keeps owning it.
engine::Animator& AddBulb(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& bulb = scene.CreateObject(name);
    bulb.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(bulb, "Rabbit.Bulb.Off");
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.5f, 0.3f});
    engine::Animator& animator = bulb.AddComponent<engine::Animator>();
    animator.controller = BulbLooks();
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    return animator;
}

// The plate is a trigger on a kinematic body: heroes and stones pass over it and nothing shoves it
// away.
void AddRabbitSwitch(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                     RabbitPuzzleController& room, engine::Animator& bulb) {
    engine::Object& plate = scene.CreateObject(name);
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Rabbit.Switch.Up");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    plate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.7f};
    area.isTrigger = true;
    RabbitSwitches& button = plate.AddComponent<RabbitSwitches>();
    button.idleSprite = art::Art("Rabbit.Switch.Up");
    button.pushedSprite = art::Art("Rabbit.Switch.Down");
    button.controller = engine::Ref<RabbitPuzzleController>(&room);
    button.bulbToActivate = engine::Ref<engine::Animator>(&bulb);
}

// A stone the hero pushes; its heart lies on the dropped items' layer, so a switch counts it as
// an item left there.
void AddWeightStone(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& stone = scene.CreateObject(name);
    stone.transform.SetPosition(at);
    stone.layer = PushableLayer;
    AddLook(stone, "Rock.Full", 0.0f);
    engine::Rigidbody2D& body = stone.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    stone.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.6f};
    PushableObject& push = stone.AddComponent<PushableObject>();
    push.rigidbody = engine::Ref<engine::Rigidbody2D>(&body);
    push.friction = 0.3f;
    // The layer belongs to the object, so the stone needs this child to be pushable and an item at
    // once. The heart is smaller than the stone: against a switch area of 0.9 by 0.7 it starts to
    // overlap when the centres are less than 0.45 + 0.2 = 0.65 apart across and 0.35 + 0.15 = 0.5
    // apart in height.
    engine::Object& weight = stone.CreateChild("Weight");
    weight.layer = RabbitSwitches::DroppedItemsLayer;
    engine::BoxCollider2D& heart = weight.AddComponent<engine::BoxCollider2D>();
    heart.size = {0.4f, 0.3f};
    heart.isTrigger = true;
}

} // namespace

void BuildRabbitPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, RabbitPuzzleScene, engine::Color(0.05f, 0.04f, 0.04f, 1.0f));
    art::BuildGround(scene, Hall(31, true));
    AddHallLight(scene, {0.62f, 0.6f, 0.6f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("RabbitPuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, RabbitPuzzleRoomIndex, "RabbitPuzzle");
    RabbitPuzzleController& room = roomObject.AddComponent<RabbitPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage parts =
        AddRecordedReward(scene, save, {0.0f, 4.3f, 0.0f}, RabbitPuzzleRewardItemId, true);
    // The reward shows from the start, but only the cage's opening lets the hero take it.
    if (engine::CapsuleCollider2D* area = parts.item.GetComponent<engine::CapsuleCollider2D>())
        area->SetEnabled(false);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);

    Door& door = AddStoneDoor(scene, "ChamberDoor", {0.5f, 0.0f, 0.0f}, {2.0f, 1.0f});
    room.door = engine::Ref<Door>(&door);
    // The view gets no position of its own, so it sits at the room object's origin, half a unit
    // west of the door's centre. It is left disabled so that it does not take the picture before
    // the room asks for it through virtualCam.
    engine::Object& doorView = roomObject.CreateChild("DoorCamera");
    engine::VirtualCamera& view = doorView.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 4.5f;
    view.priority = 30;
    view.SetEnabled(false);
    room.virtualCam = engine::Ref<engine::VirtualCamera>(&view);

    // The first chamber, south of the door; the second, north of it.
    engine::Animator& firstLeft = AddBulb(scene, "FirstLeftBulb", {-2.0f, -1.2f, 0.0f});
    engine::Animator& firstRight = AddBulb(scene, "FirstRightBulb", {3.0f, -1.2f, 0.0f});
    engine::Animator& secondLeft = AddBulb(scene, "SecondLeftBulb", {-6.0f, 4.4f, 0.0f});
    engine::Animator& secondRight = AddBulb(scene, "SecondRightBulb", {6.0f, 4.4f, 0.0f});
    room.leftBulb = engine::Ref<engine::Animator>(&firstLeft);
    room.rightBulb = engine::Ref<engine::Animator>(&firstRight);
    room.leftBulbSecondRoom = engine::Ref<engine::Animator>(&secondLeft);
    room.rightBulbSecondRoom = engine::Ref<engine::Animator>(&secondRight);
    // The bulb passed here must be the one stored for the same side and chamber above, or the
    // switch would light one bulb while the room counts on another.
    AddRabbitSwitch(scene, "FirstLeftSwitch", {-4.0f, -3.0f, 0.0f}, room, firstLeft);
    AddRabbitSwitch(scene, "FirstRightSwitch", {4.0f, -3.0f, 0.0f}, room, firstRight);
    AddRabbitSwitch(scene, "SecondLeftSwitch", {-4.0f, 3.4f, 0.0f}, room, secondLeft);
    AddRabbitSwitch(scene, "SecondRightSwitch", {4.0f, 3.4f, 0.0f}, room, secondRight);
    // Bags are not emptied in the tower, so the room lends its own weights: one beside each switch.
    AddWeightStone(scene, "WeightStoneSouthWest", {-6.2f, -3.0f, 0.0f});
    // Three stones start 2.2 from their switch and the north-east one 1.2 (2.8 against 4.0), all
    // beyond the 0.65 at which a heart begins to overlap, so no switch starts pressed by its
    // stone.
    AddWeightStone(scene, "WeightStoneSouthEast", {6.2f, -3.0f, 0.0f});
    AddWeightStone(scene, "WeightStoneNorthWest", {-1.8f, 3.4f, 0.0f});
    AddWeightStone(scene, "WeightStoneNorthEast", {2.8f, 3.4f, 0.0f});

    // The clone's pads: stepping on the west one calls him onto the east one, eight cells over, so
    // that he walks onto one switch as the hero walks onto the other: the door is seen to open.
    engine::Object& clone = AddHeroClone(scene);
    // The pads are as far apart as the first chamber's switches: from -7 the hero goes 3 east to
    // the switch at -4, while the clone goes from 1 to the one at 4. Moving a pad or a switch
    // alone breaks this match.
    engine::Object& callPad = AddPad(scene, "ClonePadCall", {-7.0f, -4.5f, 0.0f});
    engine::Object& spawnPad = AddPad(scene, "ClonePadSpawn", {1.0f, -4.5f, 0.0f});
    RabbitMultiplier& multiplier = callPad.AddComponent<RabbitMultiplier>();
    multiplier.clone = engine::Ref<engine::Object>(&clone);
    // This is a plain address and not a Ref, so the spawn pad has to live as long as the
    // multiplier.
    multiplier.multiplierToConnect = &spawnPad.transform;

    // The lever by the door lights the west bulb for a moment: a hint, it opens nothing.
    engine::Object& leverObject = scene.CreateObject("BulbLever");
    leverObject.transform.SetPosition({-8.0f, -1.5f, 0.0f});
    engine::SpriteRenderer& leverLook = AddLook(leverObject, "Lever.Up");
    AddWall(scene, "BulbLeverSocket", leverObject.transform.Position() + engine::Vector3{0.0f, 0.2f, 0.0f},
            {0.8f, 0.4f});
    Toggle& lever = leverObject.AddComponent<Toggle>();
    // Both states are set to match the Lever.Up picture the object was given.
    lever.initialState = Enums::OnOffStates::Off;
    lever.currentState = Enums::OnOffStates::Off;
    const engine::Ref<engine::SpriteRenderer> leverLookRef(&leverLook);
    const auto showLever = [leverLookRef](bool pulled) {
        if (leverLookRef) leverLookRef->sprite = art::Art(pulled ? "Lever.Pulled" : "Lever.Up");
    };
    // These two events change the picture alone; the pull itself goes through the interaction
    // listener below.
    lever.StartingTurnedOn.AddListener([showLever] { showLever(true); });
    lever.StartingTurnedOff.AddListener([showLever] { showLever(false); });
    const engine::Ref<RabbitPuzzleController> roomRef(&room);
    const engine::Ref<Toggle> leverRef(&lever);
    // The listener does not flip the lever: it hands the Toggle to the room, which works it along
    // with the bulb. Both Refs are tested because the call needs both objects.
    AddInteractable(leverObject, {1.2f, 1.2f}).InteractionReceived.AddListener([roomRef, leverRef] {
        if (roomRef && leverRef) roomRef->ActivateLeftFirstBulbFixedTime(leverRef.Get());
    });
    roomObject.SetActive(true);
}

} // namespace content::pushrooms
