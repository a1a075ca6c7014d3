/*
 * Builds the bear room in one pass and wires it to a single BearPuzzleController. Two emitters can
 * be turned so that their beams end on the statue's eyes, floor plates switch the coloured floors
 * and posts, and four rune plates in a separate window form the combination. The helpers create
 * the objects, the builder hands references to the controller, and the player's actions come back
 * through listeners that test their reference before calling it. The controller's object stays
 * inactive during this wiring and is switched on at the very end, so new parts have to be
 * connected before that point.
 */
#include "content/scenes/rooms/PushRoomsShared.h"
#include "puzzles/rooms/shared/ActivateSplashes.h"
#include "puzzles/rooms/shared/ActivateWithClone.h"
#include "puzzles/rooms/shared/PushableWithClone.h"
#include "puzzles/rooms/shared/RestartPlayerToPos.h"
#include "puzzles/rooms/shared/RestartPosition.h"
#include "puzzles/rooms/shared/TriggerEventClone.h"

// The bear room.
namespace content::pushrooms {

namespace {

constexpr int BearBeamLayer = 9; // the eyes and the wall the beams end on: nothing else stops a beam
// The eyes, the statue's foot wall and the third clue's x are all derived from this point, so
// moving it moves them together. The emitters work out their angles from the eye positions and
// follow as well, but the clue's height and the camera zones are fixed numbers.
constexpr engine::Vector3 BearStatueAt{0.5f, 2.9f, 0.0f};
constexpr engine::Vector3 RuneBoardAt{0.5f, -40.0f, 0.0f}; // far below the hall, under its own camera
// Distance between plate centres. The plates are 1.2 wide, so 1.35 leaves 0.15 between
// neighbouring tap areas; at less than 1.2 they would overlap and one click could fall on two
// plates.
constexpr float RuneSpacing = 1.35f;
constexpr engine::Vector3 CrackAt{4.6f, 4.3f, 0.0f};
constexpr engine::Vector3 ClonePlateAt{2.3f, 1.3f, 0.0f};
constexpr engine::Vector3 SpeakingTubeAt{2.3f, -1.3f, 0.0f};
constexpr engine::Vector3 PoolAt{-7.0f, 4.0f, 0.0f};
// Equal to PoolAt on purpose of the layout: the block starts on the pool and has to be shifted
// before the water is free. Change both together.
constexpr engine::Vector3 HeavyBlockAt{-7.0f, 4.0f, 0.0f};
constexpr engine::Vector3 HeavyBlockLeverAt{-8.3f, 2.4f, 0.0f};

// Makes one eye as a static target on the beam layer, with a pupil child that is handed to
// BearPuzzleEyes. The returned reference goes straight into the controller's leftEye or rightEye.
BearPuzzleEyes& AddBearEye(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& eyeObject = scene.CreateObject(name);
    eyeObject.transform.SetPosition(at);
    eyeObject.layer = BearBeamLayer;
    eyeObject.tag = LaserController::StopTag; // the beam ends on the eye it lights
    eyeObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    eyeObject.AddComponent<engine::BoxCollider2D>().size = {0.2f, 0.2f};
    engine::Object& pupil = eyeObject.CreateChild("Pupil");
    engine::SpriteRenderer& pupilLook = pupil.AddComponent<engine::SpriteRenderer>();
    pupilLook.sprite = art::Art("Fx.BearPupil");
    pupilLook.sortingOrder = 60;
    // The pupil starts hidden in two ways, with zero alpha and an inactive object. Showing it
    // takes both: activating the child alone would still draw nothing.
    pupilLook.color.a = 0.0f;
    pupil.SetActive(false);
    BearPuzzleEyes& eye = eyeObject.AddComponent<BearPuzzleEyes>();
    eye.pupilObject = engine::Ref<engine::Object>(&pupil);
    eye.pupilSprite = engine::Ref<engine::SpriteRenderer>(&pupilLook);
    eye.TimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return eye;
}

// An emitter on a turning foot: its lever aims the beam at its eye or straight up at the wall.
void AddBearEmitter(engine::Scene& scene, const std::string& name, engine::Vector3 at, engine::Vector3 eye,
                    engine::Vector3 leverAt) {
    engine::Object& beam = AddEmitterStand(scene, name, at);
    AddLaserBeam(beam,
                 {0.12f, {1.0f, 0.85f, 0.3f, 0.9f}, {1.0f, 0.95f, 0.6f, 0.9f}, 55, 1, 12.0f, BearBeamLayer});
    // The angle is measured from a point 0.45 above the foot, not from the foot itself. Changing
    // this offset changes the aim of both emitters.
    const engine::Vector3 from = at + engine::Vector3{0.0f, 0.45f, 0.0f};
    // Zero degrees is straight up and a positive angle turns to the left, hence the negated x
    // difference. For the west emitter the start is (-3, 1.75) and the left eye is at (0.3, 4.55),
    // so atan2(-3.3, 2.8) gives about -49.7 degrees, a lean to the right. The east emitter mirrors
    // it with about +49.7.
    const float aimed = std::atan2(-(eye.x - from.x), eye.y - from.y) * 180.0f / 3.14159265f;

    Toggle& lever = AddBankLever(scene, name + "Lever", leverAt);
    const engine::Ref<engine::Object> beamRef(&beam);
    // Both lever listeners copy this closure, which carries the angle computed once at build time.
    // An eye or emitter moved later would not change it. The reference is tested before each turn,
    // so a lever thrown after the beam is gone does nothing.
    const auto aim = [beamRef, aimed](bool atEye) {
        if (beamRef)
            beamRef->transform.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, atEye ? aimed : 0.0f));
    };
    lever.TurnedOn.AddListener([aim] { aim(true); });
    lever.TurnedOff.AddListener([aim] { aim(false); });
}

// Assembles the window as one inactive object, so backdrop, panel and plates appear and disappear
// together. It also fills the controller's three references to the board, its camera and its
// logic, which is why the room has to exist before this is called.
PuzzleCombinationsLogic& AddRuneBoard(engine::Scene& scene, BearPuzzleController& room) {
    engine::Object& board = scene.CreateObject("RuneWindow");
    board.transform.SetPosition(RuneBoardAt);
    board.SetActive(false);
    engine::Object& backdrop = board.CreateChild("RuneBackdrop");
    backdrop.transform.SetLocalScale({4.0f, 3.0f, 1.0f});
    engine::SpriteRenderer& back = backdrop.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("Plinth");
    back.color = {0.2f, 0.18f, 0.2f, 1.0f};
    back.sortingOrder = -5;
    engine::Object& frame = board.CreateChild("RunePanel");
    engine::SpriteRenderer& frameLook = frame.AddComponent<engine::SpriteRenderer>();
    frameLook.sprite = art::Art("Bear.Panel");
    frameLook.sortingOrder = 5;
    PuzzleCombinationsLogic& logic = board.AddComponent<PuzzleCombinationsLogic>();
    for (int i = 0; i < 4; ++i) {
        engine::Object& plateObject = board.CreateChild("RunePlate" + std::to_string(i));
        // Subtracting 1.5 centres four plates on the board: the indices 0 to 3 give x offsets of
        // -2.025, -0.675, 0.675 and 2.025. With another number of plates the 1.5 has to become
        // half of the count less one.
        plateObject.transform.SetLocalPosition({RuneSpacing * (static_cast<float>(i) - 1.5f), 0.0f, 0.0f});
        engine::BoxCollider2D& area = plateObject.AddComponent<engine::BoxCollider2D>();
        area.size = {1.2f, 1.2f};
        area.isTrigger = true;
        PuzzleCombinationPlate& plate = AddRunePlate(plateObject, BearRunes::RuneCount);
        const engine::Ref<PuzzleCombinationPlate> plateRef(&plate);
        PointerInteractuable& tap = plateObject.AddComponent<PointerInteractuable>();
        tap.eventWhenPointerClicks.AddListener([plateRef] {
            if (plateRef) plateRef->MoveUp();
        });
        // Plates are stored left to right, so an index in this list is also a place in the
        // combination and matches the order in which the clue pictures are added.
        logic.plates.emplace_back(&plate);
    }
    logic.winningCombination = {0, 0, 0, 0}; // the room draws its own at every visit
    engine::Object& view = AddCamera(scene.CreateObject("RuneWindowCamera"), "View", RuneBoardAt, 2.6f);
    // Well above the 16 given to the section cameras, so the two kinds never tie.
    view.GetComponent<engine::VirtualCamera>()->priority = 40;
    room.puzzleCombination = engine::Ref<engine::Object>(&board);
    room.cameraPuzzleCombination = engine::Ref<engine::Object>(&view);
    room.puzzleCombinationsLogic = engine::Ref<PuzzleCombinationsLogic>(&logic);
    return logic;
}

engine::Object& AddFloorColour(engine::Scene& scene, const std::string& name, const char* art, float fromX,
                               float toX) {
    engine::Object& floor = scene.CreateObject(name);
    // The upper bound is included. Counting in floats is exact here because the callers pass
    // halves and the step is one; a fractional step such as 0.1 could miss the last column.
    for (float x = fromX; x <= toX; x += 1.0f)
        for (float y = -5.5f; y <= -1.5f; y += 1.0f) {
            engine::Object& tile = floor.CreateChild("Tile");
            tile.transform.SetPosition({x, y, 0.0f});
            engine::SpriteRenderer& look = tile.AddComponent<engine::SpriteRenderer>();
            look.sprite = art::Art(art);
            look.sortingLayerName = "Ground";
            look.sortingOrder = 5;
        }
    floor.SetActive(false);
    return floor;
}

// A row of coloured posts the hero cannot pass while its colouring is on.
engine::Object& AddBarrier(engine::Scene& scene, const std::string& name, const char* art,
                           engine::Vector3 from, int posts, bool shown) {
    engine::Object& barrier = scene.CreateObject(name);
    // Posts stand one unit apart and their colliders are one unit wide, so a row has no gap. Two
    // posts from x 0 close the span from -0.5 to 1.5.
    for (int i = 0; i < posts; ++i) {
        engine::Object& post = barrier.CreateChild("Post");
        post.transform.SetPosition(from + engine::Vector3{static_cast<float>(i), 0.0f, 0.0f});
        AddLook(post, art, 0.1f);
        post.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.5f};
    }
    barrier.SetActive(shown);
    return barrier;
}

// Makes a floor plate that runs the given callback each time the player enters its trigger.
// Nothing is bound to leaving, so stepping off does not undo the effect.
void AddPlate(engine::Scene& scene, const std::string& name, engine::Vector3 at, const char* art,
              std::function<void()> stepped) {
    engine::Object& plate = scene.CreateObject(name);
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    CollisionListener& area = AddArea(plate, "Area", {}, {0.8f, 0.8f});
    area.SetAsTrigger(true);
    area.TriggerEnter.AddListener([stepped = std::move(stepped)](engine::Collider2D& other) {
        // The tag is read from the object that owns the touching collider. A collider on an
        // untagged child of the player would not count.
        if (other.GetObject().CompareTag("Player")) stepped();
    });
}

// Where the clone lends a hand: standing on the plate before the rune pedestal he opens the speaking
// tube in the first section, from which the hero reaches the rune window; beside the heavy block he
// helps the hero shift it off the pool, where the water splashes round the hero. The lever by the
// block puts it back where it stood.
void AddCloneHelps(engine::Scene& scene, BearPuzzleController& room) {
    // The listener below outlives this function, so it keeps a reference object by value and not
    // the room parameter, which is gone once the function returns.
    const engine::Ref<BearPuzzleController> roomRef(&room);
    engine::Object& tube = scene.CreateObject("SpeakingTube");
    tube.transform.SetPosition(SpeakingTubeAt);
    AddLook(tube, "Blocks.Padlock", 0.1f);
    AddWall(scene, "SpeakingTubeFoot", SpeakingTubeAt + engine::Vector3{0.0f, 0.1f, 0.0f}, {0.6f, 0.3f});
    engine::Object& mouth = tube.CreateChild("Mouth");
    // Uses the same controller call as the rune pedestal in the second section, so the window
    // behaves alike from both places.
    AddInteractable(mouth, {1.4f, 1.4f}).InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzleCombination();
    });
    mouth.SetActive(false); // only while the clone stands on his plate

    engine::Object& plate = scene.CreateObject("ClonePlate");
    plate.transform.SetPosition(ClonePlateAt);
    engine::SpriteRenderer& plateLook = AddLook(plate, "Blocks.Plate.Up", 0.0f);
    plateLook.sortingLayerName = "Ground";
    plateLook.sortingOrder = 10;
    engine::BoxCollider2D& plateArea = plate.AddComponent<engine::BoxCollider2D>();
    plateArea.size = {1.2f, 0.8f};
    plateArea.isTrigger = true;
    // The component is given the mouth object and not the tube, so what it switches is the
    // interaction area alone; the tube's look and its wall stay in place.
    plate.AddComponent<ActivateWithClone>().interactionSource = engine::Ref<engine::Object>(&mouth);

    engine::Object& pool = scene.CreateObject("Pool");
    pool.transform.SetPosition(PoolAt);
    // Only x is doubled, which widens the water picture. Children of the pool would be stretched
    // with it.
    pool.transform.SetLocalScale({2.0f, 1.0f, 1.0f});
    engine::SpriteRenderer& water = AddLook(pool, "Fx.BearFloor.Green", 0.0f);
    water.color = {0.35f, 0.6f, 1.0f, 0.85f};
    water.sortingLayerName = "Ground";
    water.sortingOrder = 8;
    engine::BoxCollider2D& wade = pool.AddComponent<engine::BoxCollider2D>();
    wade.size = {0.9f, 0.8f};
    wade.isTrigger = true;
    ActivateSplashes& splashes = pool.AddComponent<ActivateSplashes>();
    // Runs once for the left and once for the right splash, placed 0.7 to either side of the
    // pool's centre, at x -7.7 and -6.3. They are separate scene objects, not children, so the
    // pool's doubled width does not distort them.
    for (const float side : {-1.0f, 1.0f}) {
        engine::Object& splash = scene.CreateObject(side < 0.0f ? "SplashLeft" : "SplashRight");
        splash.transform.SetPosition(PoolAt + engine::Vector3{0.7f * side, 0.3f, 0.0f});
        AddLook(splash, "Fx.Splash", 0.05f).sortingOrder = 20;
        splash.SetActive(false);
        (side < 0.0f ? splashes.leftSplash : splashes.rightSplash) = engine::Ref<engine::Object>(&splash);
    }

    engine::Object& block = scene.CreateObject("HeavyBlock");
    block.transform.SetPosition(HeavyBlockAt);
    AddLook(block, "Beaver.Block", 0.0f);
    engine::Rigidbody2D& body = block.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    block.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.8f};
    block.AddComponent<PushableObject>().rigidbody = engine::Ref<engine::Rigidbody2D>(&body);
    // The block carries two boxes: the solid one, 1.0 by 0.8, stops the hero, while this trigger
    // is larger and notices who stands beside it. It reaches 0.8 past the solid box at each side
    // and 0.7 above and below. Turning it solid would keep the hero from reaching the block.
    engine::BoxCollider2D& beside = block.AddComponent<engine::BoxCollider2D>();
    beside.size = {2.6f, 2.2f};
    beside.isTrigger = true;
    block.AddComponent<PushableWithClone>();
    RestartPosition& home = block.AddComponent<RestartPosition>();
    home.particles = SmokeTemplate;
    const engine::Ref<RestartPosition> homeRef(&home);
    Toggle& lever = AddBankLever(scene, "HeavyBlockLever", HeavyBlockLeverAt);
    // Both directions of the lever do the same thing, so it works as a push button: no throw is
    // wasted on merely setting the lever back.
    for (engine::Event<>* thrown : {&lever.TurnedOn, &lever.TurnedOff})
        thrown->AddListener([homeRef] {
            if (homeRef) homeRef->Restart();
        });
}

} // namespace

// The order of the steps matters in places. The room comes first because later parts store
// references in it, restartPos is filled before the crack reads its second entry, and the eye
// positions are known before the emitters are aimed at them.
void BuildBearPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, BearPuzzleScene, engine::Color(0.04f, 0.04f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(35, true));
    AddHallLight(scene, {0.56f, 0.56f, 0.6f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("BearPuzzleRoom");
    // Switched off before the record and controller are added, so they are not active while their
    // references are still empty.
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, BearPuzzleRoomIndex, "BearPuzzle");
    BearPuzzleController& room = roomObject.AddComponent<BearPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.humoTemplate = SmokeTemplate;
    // One entry for each section, first the entry of the hall and then the second section's
    // doorway. The crack further down reads index 1, so the order has to stay.
    room.restartPos = {Entry, {0.5f, 1.2f, 0.0f}};
    const engine::Ref<BearPuzzleController> roomRef(&room);

    // The reward lies free on its plinth once the runes are set.
    const engine::Vector3 plinthAt{6.5f, 2.4f, 0.0f};
    engine::Object& plinth = scene.CreateObject("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    AddWall(scene, "RewardPlinthWall", plinthAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.4f, 0.6f});
    engine::Object& item = scene.CreateObject("RewardItem");
    item.transform.SetPosition(plinthAt + engine::Vector3{0.0f, 0.95f, 0.0f});
    engine::SpriteRenderer& itemLook = item.AddComponent<engine::SpriteRenderer>();
    const std::shared_ptr<ItemData> reward = FindItem(BearPuzzleRewardItemId);
    // The lookup can come back empty; the crown picture then stands in, so the renderer is not
    // left reading through a null pointer.
    itemLook.sprite = reward ? reward->sprite : art::Art("Item.Crown");
    itemLook.sortingOrder = 1;
    engine::CapsuleCollider2D& pickUp = item.AddComponent<engine::CapsuleCollider2D>();
    // Larger than the plinth's wall so that the hero can touch it from outside. The wall spans y
    // 2.4 to 3.0 and is 1.4 wide; the capsule, centred at y 3.35, reaches down to 2.05 and is 1.6
    // wide, which leaves 0.35 in front and 0.1 at each side.
    pickUp.size = {1.6f, 2.6f};
    pickUp.isTrigger = true;
    ItemSource& source = item.AddComponent<ItemSource>();
    source.SetItem(reward);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
        engine::Log::Info("Room " + std::to_string(BearPuzzleRoomIndex) + ": reward taken");
    });
    item.SetActive(false);
    room.item = engine::Ref<engine::Object>(&item);

    // The statue, its eyes and the beams that light them.
    engine::Object& statue = scene.CreateObject("BearStatue");
    statue.transform.SetPosition(BearStatueAt);
    AddLook(statue, "Bear.Statue");
    AddWall(scene, "BearStatueFoot", BearStatueAt + engine::Vector3{0.0f, 0.4f, 0.0f}, {1.6f, 0.8f});
    // The eyes come out at (0.3, 4.55) and (0.7, 4.55). Their boxes are 0.2 wide, which leaves 0.2
    // between them, and each emitter aims at the eye on its own side, so a beam meets its target
    // before it could cross to the other.
    const engine::Vector3 leftEyeAt = BearStatueAt + engine::Vector3{-0.2f, 1.65f, 0.0f};
    const engine::Vector3 rightEyeAt = BearStatueAt + engine::Vector3{0.2f, 1.65f, 0.0f};
    room.leftEye = engine::Ref<BearPuzzleEyes>(&AddBearEye(scene, "BearLeftEye", leftEyeAt));
    room.rightEye = engine::Ref<BearPuzzleEyes>(&AddBearEye(scene, "BearRightEye", rightEyeAt));
    AddBearEmitter(scene, "WestEmitter", {-3.0f, 1.3f, 0.0f}, leftEyeAt, {-4.5f, 1.6f, 0.0f});
    AddBearEmitter(scene, "EastEmitter", {4.0f, 1.3f, 0.0f}, rightEyeAt, {5.5f, 1.6f, 0.0f});
    engine::Object& beamStop = scene.CreateObject("BeamStopWall");
    // The lower edge lies at y 6.0, above the eyes at 4.55, so the wall catches beams pointed
    // straight up without shielding the eyes. It spans x -9.5 to 9.5, which takes in both
    // emitters.
    beamStop.transform.SetPosition({0.0f, 6.2f, 0.0f});
    beamStop.layer = BearBeamLayer;
    beamStop.tag = LaserController::StopTag;
    beamStop.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    beamStop.AddComponent<engine::BoxCollider2D>().size = {19.0f, 0.4f};

    // The clue pictures along the north wall, left to right in the order of the plates; the third
    // stands over the statue and shows only once both its eyes are lit.
    const float clueX[4] = {-7.0f, -3.5f, BearStatueAt.x, 4.5f};
    const float clueY[4] = {5.2f, 5.2f, 6.1f, 5.2f};
    for (int i = 0; i < 4; ++i) {
        engine::Object& clue = scene.CreateObject("Clue" + std::to_string(i));
        clue.transform.SetPosition({clueX[i], clueY[i], 0.0f});
        engine::SpriteRenderer& plaque = clue.AddComponent<engine::SpriteRenderer>();
        plaque.sprite = art::Art("Bear.ClueTablet");
        plaque.sortingOrder = 50;
        // The picture gets no sprite here; the controller holds its renderer and the list of rune
        // pictures. Being a child of the tablet, it is hidden along with it when the third clue is
        // switched off.
        engine::Object& picture = clue.CreateChild("Picture");
        engine::SpriteRenderer& look = picture.AddComponent<engine::SpriteRenderer>();
        look.sortingOrder = 51;
        room.cluesPuzzles.emplace_back(&look);
        if (i == static_cast<int>(BearPuzzleController::ThirdClue)) clue.SetActive(false);
    }
    // The position in this list is the rune's number, so the pictures have to be added in
    // ascending order without gaps.
    for (int rune = 0; rune < BearRunes::RuneCount; ++rune)
        room.hintSolutions.push_back(art::Art("Bear.Clue." + std::to_string(rune)));

    // The rune plates' pedestal, and the window it opens.
    AddRuneBoard(scene, room);
    engine::Object& blocker = scene.CreateObject("RuneBlocker");
    blocker.SetActive(false);
    room.blocker = engine::Ref<engine::Object>(&blocker);
    engine::Object& pedestal = scene.CreateObject("RunePedestal");
    pedestal.transform.SetPosition({2.3f, 2.6f, 0.0f});
    AddLook(pedestal, "Tangram.Pedestal");
    AddWall(scene, "RunePedestalFoot", {2.3f, 2.8f, 0.0f}, {1.2f, 0.5f});
    AddInteractable(pedestal, {1.4f, 1.4f}).InteractionReceived.AddListener([roomRef] {
        if (roomRef) roomRef->OpenPuzzleCombination();
    });

    // The first section's floors: either plate lifts the stone posts from the doorway, and its
    // colour closes off the other half.
    room.collidersNormalFloor = engine::Ref<engine::Object>(
        &AddBarrier(scene, "StartBarrier", "Crow.Barrier.Stone", {0.0f, -1.2f, 0.0f}, 2, true));
    // The red floor covers the west half, where the red plate lies, and the red post stands at x 2
    // on the east side. Green is the mirror case, with its floor in the east and its post at x -1.
    room.redFloor =
        engine::Ref<engine::Object>(&AddFloorColour(scene, "RedFloor", "Fx.BearFloor.Red", -8.5f, -0.5f));
    room.greenFloor =
        engine::Ref<engine::Object>(&AddFloorColour(scene, "GreenFloor", "Fx.BearFloor.Green", 1.5f, 8.5f));
    room.collidersRedFloor = engine::Ref<engine::Object>(
        &AddBarrier(scene, "RedBarrier", "Crow.Barrier.Red", {2.0f, -3.5f, 0.0f}, 1, false));
    room.collidersGreenFloor = engine::Ref<engine::Object>(
        &AddBarrier(scene, "GreenBarrier", "Crow.Barrier.Green", {-1.0f, -3.5f, 0.0f}, 1, false));
    AddPlate(scene, "RedPlate", {-5.0f, -4.5f, 0.0f}, "Crow.Plate.Red", [roomRef] {
        if (roomRef) roomRef->ActivateRedFloor();
    });
    AddPlate(scene, "GreenPlate", {6.0f, -4.5f, 0.0f}, "Crow.Plate.Green", [roomRef] {
        if (roomRef) roomRef->ActivateGreenFloor();
    });

    // The second section's pit sends the hero back to its doorway.
    engine::Object& pit = scene.CreateObject("BearPit");
    pit.transform.SetPosition({-1.5f, 3.3f, 0.0f});
    engine::SpriteRenderer& pitLook = pit.AddComponent<engine::SpriteRenderer>();
    pitLook.sprite = art::Art("Blocks.Hole");
    pitLook.sortingLayerName = "Ground";
    pitLook.sortingOrder = 10;
    engine::BoxCollider2D& fall = pit.AddComponent<engine::BoxCollider2D>();
    fall.size = {0.7f, 0.6f};
    fall.isTrigger = true;
    // The pit tells the two visitors apart: the hero and the clone each have an event, and each
    // leads to a different restart in the controller.
    TriggerEventClone& pitZone = pit.AddComponent<TriggerEventClone>();
    pitZone.eventToInvokePlayer.AddListener([roomRef] {
        if (roomRef) roomRef->RestartPlayerToPos();
    });
    pitZone.eventToInvokeClone.AddListener([roomRef] {
        if (roomRef) roomRef->RestartClone();
    });

    // A crack by the reward's plinth: whoever steps in starts the section again; the clone vanishes.
    engine::Object& crack = scene.CreateObject("BearCrack");
    crack.transform.SetPosition(CrackAt);
    engine::SpriteRenderer& crackLook = crack.AddComponent<engine::SpriteRenderer>();
    crackLook.sprite = art::Art("Blocks.Hole");
    crackLook.sortingLayerName = "Ground";
    crackLook.sortingOrder = 10;
    engine::BoxCollider2D& crackArea = crack.AddComponent<engine::BoxCollider2D>();
    crackArea.size = {0.7f, 0.6f};
    crackArea.isTrigger = true;
    RestartPlayerToPos& hazard = crack.AddComponent<RestartPlayerToPos>();
    // The crack does not call the controller. It gets its target here, at build time, so the
    // position has to be set before this line.
    hazard.posToRestart = room.restartPos[1];
    hazard.particlesHumoTemplate = SmokeTemplate;

    // The clone: the pad in the first section calls him to the second.
    engine::Object& clone = AddHeroClone(scene);
    room.zadClone = engine::Ref<ZadClone>(clone.GetComponent<ZadClone>());
    engine::Object& callPad = AddPad(scene, "ClonePadCall", {-7.5f, -2.0f, 0.0f});
    engine::Object& spawnPad = AddPad(scene, "ClonePadSpawn", {-7.5f, 1.2f, 0.0f});
    // Sits on the pad in the first section and is told about the other pad, so the link runs one
    // way, from the call pad to the spawn pad.
    RabbitMultiplier& multiplier = callPad.AddComponent<RabbitMultiplier>();
    multiplier.clone = engine::Ref<engine::Object>(&clone);
    multiplier.multiplierToConnect = &spawnPad.transform;

    AddCloneHelps(scene, room);

    // A camera for each section, switched as the hero crosses into it.
    for (int section = 0; section < 2; ++section) {
        engine::Object& view = AddCamera(roomObject, "SectionCamera" + std::to_string(section),
                                         {0.5f, section == 0 ? -2.4f : 2.6f, 0.0f}, 4.8f);
        view.GetComponent<engine::VirtualCamera>()->priority = 16;
        // Only the first section's camera starts active, which fits a hero who enters there. The
        // list index is the section number that the zone below passes on.
        view.SetActive(section == 0);
        room.camerasPuzzle.emplace_back(&view);
        // The zones keep clear of the statue's eyes, which light for anything in their area.
        AddCameraZone(scene, "SectionZone" + std::to_string(section),
                      {0.5f, section == 0 ? -3.5f : 2.0f, 0.0f}, {19.0f, 3.0f}, [roomRef, section] {
                          if (roomRef) roomRef->ActivatePuzzleCamera(section);
                      });
    }
    // Last step by necessity: the controller now finds its eyes, clues, floors, cameras and clone
    // already assigned.
    roomObject.SetActive(true);
}

} // namespace content::pushrooms
