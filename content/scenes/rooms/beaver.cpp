/*
 * Builds the beaver room, where water, a dam block and two banks of levers drive four turbines,
 * each paired with a statue. The helpers make animated objects that share their animation
 * controllers, and the builder stores them in one BeaverPuzzleController together with the door,
 * the reward and the splashes. The sluice and the dam block order the lower turbines on or off
 * directly, while the levers of the second room only ask the controller to check their bank. As
 * the controller's object is inactive until the last statement, the references and listeners are
 * in place before it runs.
 */
#include "content/kit/PushRooms.h"

// The beaver room.
namespace content::pushrooms {

namespace {

// A turbine or its statue: still, or turning from "StartTurbine" until "StopTurbine".
std::shared_ptr<engine::AnimatorController> TurbineLooks(const char* path, std::vector<const char*> still,
                                                         std::vector<const char*> turning) {
    engine::ResourceStore& store = engine::Resources::Store();
    // The path is the key of a shared copy: the first call builds the controller and later calls
    // with that path return it, ignoring their frame lists. Four turbines thus use one controller.
    // A different set of frames needs a path of its own, or it would silently show the old ones.
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    using Mode = engine::AnimatorConditionMode;
    auto looks = std::make_shared<engine::AnimatorController>();
    looks->name = path;
    looks->AddParameter(BeaverPuzzleController::StartTurbineTrigger, engine::AnimatorParameterType::Trigger);
    looks->AddParameter(BeaverPuzzleController::StopTurbineTrigger, engine::AnimatorParameterType::Trigger);
    std::vector<std::shared_ptr<engine::Sprite>> stillFrames, turningFrames;
    for (const char* name : still)
        stillFrames.push_back(art::Art(name));
    for (const char* name : turning)
        turningFrames.push_back(art::Art(name));
    looks->AddState("Still", 1.0f, true).sprites = {engine::SpriteTrack::Evenly(stillFrames)};
    // The frames are spread evenly over the state's length, so the turbine's two turning pictures
    // get 0.2 each of the 0.4. The statue has a single picture here and just changes its look.
    looks->AddState("Turning", 0.4f, true).sprites = {engine::SpriteTrack::Evenly(turningFrames)};
    // Both transitions start from any state, so a trigger works whatever is playing, and the names
    // have to match the parameters added above.
    looks->AddAnyStateTransition("Turning").conditions.push_back(
        {BeaverPuzzleController::StartTurbineTrigger, Mode::If, 0.0f});
    looks->AddAnyStateTransition("Still").conditions.push_back(
        {BeaverPuzzleController::StopTurbineTrigger, Mode::If, 0.0f});
    looks->defaultState = "Still";
    store.Add(path, looks);
    return looks;
}

// Puts up a picture with a wall at its foot and an animator that writes to the same renderer. The
// first look is shown until the animator sets a frame, so it should be the picture of the still
// state.
engine::Animator& AddAnimated(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                              std::shared_ptr<engine::AnimatorController> looks, const char* firstLook,
                              engine::Vector2 foot) {
    engine::Object& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(object, firstLook);
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.2f, 0.0f}, foot);
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = std::move(looks);
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    return animator;
}

// Holds references, not copies, so a pair is only usable while both scene objects exist, and it
// cannot be reassigned after it is made.
struct TurbinePair {
    engine::Animator& turbine;
    engine::Animator& statue;
};

TurbinePair AddTurbine(engine::Scene& scene, const std::string& name, engine::Vector3 at, float statueSide) {
    engine::Animator& turbine = AddAnimated(scene, name, at,
                                            TurbineLooks("Animation/Beaver.Turbine", {"Beaver.Turbine.0"},
                                                         {"Beaver.Turbine.1", "Beaver.Turbine.2"}),
                                            "Beaver.Turbine.0", {1.2f, 0.4f});
    engine::Animator& statue =
        AddAnimated(scene, name + "Statue", at + engine::Vector3{statueSide * 1.5f, 0.0f, 0.0f},
                    TurbineLooks("Animation/Beaver.Statue", {"Beaver.Statue"}, {"Beaver.Statue.Awake"}),
                    "Beaver.Statue", {0.8f, 0.4f});
    return {turbine, statue};
}

// The splash gets no position here and starts inactive; it has to be placed before it is shown, or
// it appears at its default spot.
engine::Object& AddSplash(engine::Scene& scene, const std::string& name) {
    engine::Object& splash = scene.CreateObject(name);
    engine::SpriteRenderer& look = splash.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Fx.Splash");
    look.sortingOrder = 30;
    splash.SetActive(false);
    return splash;
}

} // namespace

void BuildBeaverPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BeaverPuzzleScene, engine::Color(0.03f, 0.05f, 0.06f, 1.0f));
    art::GroundMap ground = Hall(43, true);
    // The mill race across the first room, shallow enough to wade.
    ground.rows[11] = "#" + std::string(19, 'm') + "#";
    art::BuildGround(scene, ground);
    AddHallLight(scene, {0.58f, 0.62f, 0.66f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("BeaverPuzzleRoom");
    roomObject.SetActive(false);
    // The controller's own object is the water area, so it is moved to the race: one unit high
    // around y -2.5, the trigger covers y -3.0 to -2.0. Anything made as its child, such as the
    // door camera, is placed relative to this point.
    roomObject.transform.SetPosition({0.0f, -2.5f, 0.0f});
    roomObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& water = roomObject.AddComponent<engine::BoxCollider2D>();
    water.size = {19.0f, 1.0f};
    water.isTrigger = true;
    SavePuzzleController& save = AddRoomRecord(roomObject, BeaverPuzzleRoomIndex, "BeaverPuzzle");
    BeaverPuzzleController& room = roomObject.AddComponent<BeaverPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage parts = AddRecordedReward(scene, save, {0.5f, 3.8f, 0.0f}, BeaverPuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);
    room.rightSplash = engine::Ref<engine::Object>(&AddSplash(scene, "RightSplash"));
    room.leftSplash = engine::Ref<engine::Object>(&AddSplash(scene, "LeftSplash"));

    Door& door = AddStoneDoor(scene, "MillDoor", {0.5f, 0.0f, 0.0f}, {2.0f, 1.0f});
    room.doorFirstRoom = engine::Ref<Door>(&door);
    engine::Object& doorView = roomObject.CreateChild("DoorCamera");
    engine::VirtualCamera& view = doorView.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 4.5f;
    view.priority = 30;
    doorView.SetActive(false);
    room.cameraHighlight = engine::Ref<engine::Object>(&doorView);

    // The lower turbines on the first room's north wall, the upper ones on the second room's.
    const TurbinePair lowerLeft = AddTurbine(scene, "LowerLeftTurbine", {-5.5f, -1.0f, 0.0f}, -1.0f);
    const TurbinePair lowerRight = AddTurbine(scene, "LowerRightTurbine", {6.5f, -1.0f, 0.0f}, 1.0f);
    const TurbinePair upperLeft = AddTurbine(scene, "UpperLeftTurbine", {-5.5f, 4.6f, 0.0f}, -1.0f);
    const TurbinePair upperRight = AddTurbine(scene, "UpperRightTurbine", {6.5f, 4.6f, 0.0f}, 1.0f);
    room.LeftTurbine = engine::Ref<engine::Animator>(&lowerLeft.turbine);
    room.LeftTurbineStarue = engine::Ref<engine::Animator>(&lowerLeft.statue);
    room.RigthTurbine = engine::Ref<engine::Animator>(&lowerRight.turbine);
    room.RigthTurbineStarue = engine::Ref<engine::Animator>(&lowerRight.statue);
    room.LeftTurbineUp = engine::Ref<engine::Animator>(&upperLeft.turbine);
    room.LeftTurbineStarueUp = engine::Ref<engine::Animator>(&upperLeft.statue);
    room.RightTurbineUp = engine::Ref<engine::Animator>(&upperRight.turbine);
    room.RightTurbineStarueUp = engine::Ref<engine::Animator>(&upperRight.statue);
    const engine::Ref<BeaverPuzzleController> roomRef(&room);

    // The sluice lets the water in and out.
    Toggle& sluice = AddBankLever(scene, "Sluice", {-3.0f, -4.2f, 0.0f});
    sluice.normalCallbacksAtStart = false;
    // The sluice governs the lower left turbine alone. Turning the lever off undoes it, so water
    // and turbine follow the lever both ways.
    sluice.TurnedOn.AddListener([roomRef] {
        if (roomRef) roomRef->TurnLeftTurbineOn();
    });
    sluice.TurnedOff.AddListener([roomRef] {
        if (roomRef) roomRef->TurnLeftTurbineOff();
    });

    // The dam block slides into the race, onto the stone that holds it, and back out, at each use:
    // in place it turns the right turbine (its start waits out the slide).
    engine::Object& rest = scene.CreateObject("DamRest");
    rest.transform.SetPosition({4.0f, -2.5f, 0.0f});
    engine::SpriteRenderer& restLook = rest.AddComponent<engine::SpriteRenderer>();
    restLook.sprite = art::Art("Rabbit.Switch.Down");
    restLook.sortingLayerName = "Ground";
    restLook.sortingOrder = 10;
    engine::Object& block = scene.CreateObject("DamBlock");
    block.transform.SetPosition({4.0f, -4.0f, 0.0f});
    AddLook(block, "Beaver.Block", 0.5f);
    block.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    block.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.5f};
    Movable& slide = block.AddComponent<Movable>();
    // Repeats the block's position set above, and the final position repeats that of the rest
    // stone. Moving either object means changing both places, or the block would jump at its first
    // slide or stop beside its stone.
    slide.initialPosition = {4.0f, -4.0f, 0.0f};
    slide.finalPosition = {4.0f, -2.5f, 0.0f};
    slide.movementDuration = 0.8f;
    const engine::Ref<Movable> slideRef(&slide);
    // Starts false because the block begins outside the race. It is shared through a pointer so
    // that copies of the listener keep one common state instead of each counting its own uses.
    auto inRace = std::make_shared<bool>(false);
    AddInteractable(block, {1.4f, 1.4f}).InteractionReceived.AddListener([slideRef, roomRef, inRace] {
        // Tested before the flag flips, so a use that can move nothing does not leave the flag out
        // of step with the block.
        if (!slideRef || !roomRef) return;
        *inRace = !*inRace;
        // The flag tells the last order given, not where the block is during its slide. The first
        // use sets it to true, sending the block from y -4.0 to -2.5 and starting the turbine; the
        // second sets it to false and reverses both.
        if (*inRace) {
            slideRef->MoveToFinalPositino();
            roomRef->TurnRigthTurbineOn();
        } else {
            slideRef->MoveToStartingPosition();
            roomRef->TurnRigthTurbineOff();
        }
    });

    // The lever banks of the second room: three on the west, five on the east.
    Toggle* left[3] = {};
    // Levers stand 1.5 apart, here at x -7.5, -6.0 and -4.5. The names count from one while the
    // index counts from zero, so LeftLever1 is left[0] and becomes toggleLeft1.
    for (int i = 0; i < 3; ++i)
        left[i] = &AddBankLever(scene, "LeftLever" + std::to_string(i + 1),
                                {-7.5f + 1.5f * static_cast<float>(i), 2.4f, 0.0f});
    Toggle* right[5] = {};
    // Same spacing from x 2.5, so the fifth lever ends at 8.5.
    for (int i = 0; i < 5; ++i)
        right[i] = &AddBankLever(scene, "RightLever" + std::to_string(i + 1),
                                 {2.5f + 1.5f * static_cast<float>(i), 2.4f, 0.0f});
    room.toggleLeft1 = engine::Ref<Toggle>(left[0]);
    room.toggleLeft2 = engine::Ref<Toggle>(left[1]);
    room.toggleLeft3 = engine::Ref<Toggle>(left[2]);
    room.toggleRight1 = engine::Ref<Toggle>(right[0]);
    room.toggleRight2 = engine::Ref<Toggle>(right[1]);
    room.toggleRight3 = engine::Ref<Toggle>(right[2]);
    room.toggleRight4 = engine::Ref<Toggle>(right[3]);
    room.toggleRight5 = engine::Ref<Toggle>(right[4]);
    // Each lever reports any change, on or off, without saying which one it was, so the check has
    // to look at the bank as a whole. The two banks are kept apart, and a lever on the west does
    // not trigger the check for the east.
    for (Toggle* lever : left)
        lever->Toggled.AddListener([roomRef] {
            if (roomRef) roomRef->CheckLeftUpTurbine();
        });
    for (Toggle* lever : right)
        lever->Toggled.AddListener([roomRef] {
            if (roomRef) roomRef->CheckRightUpTurbine();
        });
    // Comes after the levers are assigned, since the controller's checks depend on those
    // references.
    roomObject.SetActive(true);
}

} // namespace content::pushrooms
