/*
 * Builds the pieces that tower rooms and puzzle boards are put together from: rewards and their
 * records, hall maps, laser parts, fire bowls, plates and board clickables. Helpers create or
 * receive an object, add and link its components, and mostly hand back the part a room goes on to
 * set. Parts that meet in play agree through shared values: a beam's mask must hold the layer
 * given to its stops and mirrors, and clickables carry the tag the board pointer looks for.
 * Callbacks hold engine::Ref links and test them first, so a target that is gone is passed over.
 */
#include "content/kit/RoomKit.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/BoardPointerHome.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/Enums.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/boards/common/PointerBSPuzzleOnlyClick.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/turaco/TuracoMovement.h"
#include "puzzles/boards/unicorn/LaserEmitterUnicornPuzzle.h"
#include "tower/blocks/ButtonSwitch.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/MirrorBehavior.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <utility>

namespace content {

SavePuzzleController& AddRoomRecord(engine::Object& room, int roomIndex, const char* questName) {
    SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
    save.RoomIndex = roomIndex;
    save.questName = questName;
    return save;
}

// Ties the taking of the item to the room's record. The coin is hidden whatever itemShown says;
// the flag decides only whether the item is left as it was built or hidden too.
void RecordOnTake(const RewardCage& reward, SavePuzzleController& save, bool itemShown) {
    const engine::Ref<SavePuzzleController> saveRef(&save);
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    if (!itemShown) reward.item.SetActive(false);
    reward.coin.SetActive(false);
}

RewardCage AddRecordedReward(engine::Scene& scene, SavePuzzleController& save, engine::Vector3 plinthAt,
                             int itemId, bool itemShown) {
    const RewardCage reward = AddRewardCage(scene, plinthAt, itemId);
    RecordOnTake(reward, save, itemShown);
    return reward;
}

// Sets up the payer without its cage, item or coin: those links are filled by AddPaidReward, which
// a room calls with the controller returned here. The highlight camera is aimed at the same plinth
// position, so both calls should be given the same one.
PuzzleRewardController& AddRewardPayer(engine::Object& room, SavePuzzleController& save, const char* heroKey,
                                       engine::Vector3 plinthAt) {
    PuzzleRewardController& reward = room.AddComponent<PuzzleRewardController>();
    reward.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    reward.gameData = engine::Resources::Load<GameData>(GameDataPath);
    reward.heroKey = heroKey;
    reward.rewardPause = 1.5f;
    reward.releasePause = 0.5f;
    reward.highlightCamera = engine::Ref<engine::Object>(&AddCamera(room, "RoomCamera", plinthAt, 7.0f));
    return reward;
}

// The cage is built from what the payer already holds, and only the record is wired here. The item
// is read straight after AddCagedReward, so itemObject must be set by then. An item without an
// ItemSource is accepted, but taking it records nothing.
void AddPaidReward(engine::Scene& scene, PuzzleRewardController& reward, SavePuzzleController& save,
                   engine::Vector3 plinthAt) {
    AddCagedReward(scene, reward, plinthAt);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    if (ItemSource* item = reward.itemObject->GetComponent<ItemSource>())
        item->ItemCollected.AddListener([saveRef] {
            if (saveRef) saveRef->saveItemColected();
        });
}

// Takes the item's id instead, builds the cage around it and fills the payer's three links itself.
// Unlike RecordOnTake it does not hide the item or the coin; their visibility stays as
// AddRewardCage left it.
RewardCage AddPaidReward(engine::Scene& scene, PuzzleRewardController& reward, SavePuzzleController& save,
                         engine::Vector3 plinthAt, int itemId) {
    const RewardCage cage = AddRewardCage(scene, plinthAt, itemId);
    reward.cage = engine::Ref<CageItemPuzzles>(&cage.cage);
    reward.itemObject = engine::Ref<engine::Object>(&cage.item);
    reward.coinObject = engine::Ref<engine::Object>(&cage.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    cage.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    return cage;
}

engine::SpriteRenderer& AddPedestalGlow(engine::Object& pedestal) {
    engine::Object& foot = pedestal.CreateChild("Foot");
    // The foot's box is 0.6 high and centred 0.3 up, so its lower edge lies on the pedestal's
    // origin and only the base blocks the way.
    foot.transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
    foot.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    foot.AddComponent<engine::BoxCollider2D>().size = {1.2f, 0.6f};
    engine::Object& lit = pedestal.CreateChild("Lit");
    engine::SpriteRenderer& glow = AddLook(lit, "Fx.Tangram.PedestalLit", 0.05f); // drawn over the stone
    // Fully transparent at first; the caller gets the renderer back and lights the pedestal by
    // raising its alpha.
    glow.color.a = 0.0f;
    return glow;
}

// Width and height count floor cells only. The map gains a column on each side, three rows above
// and one below, so a 19 by 12 hall comes out 21 columns by 16 rows. Rows run from the top down,
// and the origin belongs to the bottom-left cell. AddBeamStops relies on there being exactly three
// rows at the top.
art::GroundMap WalledHall(engine::Vector2 origin, int width, int height, std::uint32_t seed, char floor) {
    art::GroundMap map;
    map.origin = origin;
    map.seed = seed;
    map.rows = {std::string(width + 2, '+'), "+" + std::string(width, '^') + "+",
                std::string(width + 2, '#')};
    for (int row = 0; row < height; ++row)
        map.rows.push_back("#" + std::string(width, floor) + "#");
    map.rows.push_back(std::string(width + 2, '#'));
    return map;
}

// A 19 by 12 hall cut by a wall across it. Floor fills rows 3 to 14, so replacing row 8 leaves
// five floor rows above the wall and six below. The new row must stay 21 characters long, like the
// others; its gap is at columns 10 and 11, counted from 0.
art::GroundMap SplitHall(engine::Vector2 origin, std::uint32_t seed) {
    art::GroundMap map = WalledHall(origin, 19, 12, seed);
    map.rows[8] = "##########oo#########";
    return map;
}

engine::SpriteRenderer& AddFloorPiece(engine::Object& parent, const std::string& name, const char* look,
                                      engine::Vector3 at, int order) {
    engine::Object& piece = parent.CreateChild(name);
    // A world position, although the piece is a child: the parent's own position does not shift it
    // at building time.
    piece.transform.SetPosition(at);
    engine::SpriteRenderer& renderer = piece.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = art::Art(look);
    renderer.sortingLayerName = "Ground";
    renderer.sortingOrder = order;
    return renderer;
}

engine::Object& AddGroup(engine::Scene& scene, const std::string& name, bool shown) {
    engine::Object& group = scene.CreateObject(name);
    group.SetActive(shown);
    return group;
}

// Hands back the beam's child object, not the stand, ready for AddLaserBeam. It sits 0.45 above
// the stand's origin, so the beam starts from there and not from the floor.
engine::Object& AddEmitterStand(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& emitter = scene.CreateObject(name);
    emitter.transform.SetPosition(at);
    AddLook(emitter, "Blocks.Emitter");
    // The foot is made through the scene at a world position and not as the emitter's child, so
    // moving the emitter later would leave it behind.
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.7f, 0.3f});
    engine::Object& beam = emitter.CreateChild("Beam");
    beam.transform.SetLocalPosition({0.0f, 0.45f, 0.0f});
    return beam;
}

// Puts the line and the laser on one object, usually the one AddEmitterStand returns. The look's
// width is used at both ends, so the beam does not taper.
LaserController& AddLaserBeam(engine::Object& beam, const BeamLook& look) {
    engine::LineRenderer& line = beam.AddComponent<engine::LineRenderer>();
    line.startWidth = look.width;
    line.endWidth = look.width;
    line.startColor = look.start;
    line.endColor = look.end;
    line.sortingOrder = look.order;
    LaserController& laser = beam.AddComponent<LaserController>();
    laser.maxReflections = look.reflections;
    laser.maxLength = look.length;
    // The field is a bit mask, not a layer number: layer 3 becomes 1 << 3 = 8. Stops and mirrors
    // must be built with the same layer number, or the beam's mask does not include them.
    laser.laserLayer = 1 << look.layer;
    laser.disableParticles = true;
    return laser;
}

void AddBeamStops(engine::Scene& scene, const art::GroundMap& hall, int layer) {
    // The map's origin is the centre of its bottom-left cell; its third row from the top is the
    // wall's face, the lowest the top wall reaches.
    const float left = hall.origin.x, right = hall.origin.x + static_cast<float>(hall.Columns() - 1);
    // For a 21 by 16 map with its origin at 0,0 this gives left 0, right 20, bottom 0 and top 13,
    // the centres of the outer wall cells. Adding one cell makes the boxes span whole cells: width
    // 21, height 14, with the side walls centred at y 6.5.
    const float bottom = hall.origin.y, top = hall.origin.y + static_cast<float>(hall.Rows() - 3);
    const float width = right - left + 1.0f, height = top - bottom + 1.0f;
    const struct {
        engine::Vector2 at;
        engine::Vector2 size;
    } walls[] = {{{left, (top + bottom) * 0.5f}, {1.0f, height}},
                 {{right, (top + bottom) * 0.5f}, {1.0f, height}},
                 {{(left + right) * 0.5f, bottom}, {width, 1.0f}},
                 {{(left + right) * 0.5f, top}, {width, 1.0f}}};
    engine::Object& stops = scene.CreateObject("BeamStops");
    for (const auto& wall : walls) {
        engine::Object& stop = stops.CreateChild("BeamStop");
        // The layer lets the beam's mask find the stop, and the tag marks it as one for
        // LaserController; both are needed.
        stop.layer = layer;
        stop.tag = LaserController::StopTag;
        stop.transform.SetPosition({wall.at.x, wall.at.y, 0.0f});
        stop.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        stop.AddComponent<engine::BoxCollider2D>().size = wall.size; // inside the wall, out of anyone's way
    }
}

engine::Object& AddBeamMirror(engine::Scene& scene, const std::string& name, engine::Vector3 at, float angle,
                              int layer) {
    engine::Object& mirror = scene.CreateObject(name);
    mirror.layer = layer;
    mirror.transform.SetPosition(at);
    // Turns the whole object, so the collider lies at the same angle as the picture and the beam
    // meets the mirror where it is drawn.
    mirror.transform.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    engine::SpriteRenderer& look = mirror.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Mirror");
    look.sortingOrder = 4;
    mirror.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    mirror.AddComponent<engine::BoxCollider2D>().size = {1.4f, 0.3f};
    mirror.AddComponent<MirrorBehavior>().mirrorTop = engine::Ref<engine::SpriteRenderer>(&look);
    return mirror;
}

// Adds the solid body, the pupil and the controller to an eye whose own picture the caller
// supplies. The pupil starts fully transparent, and the controller gets both its object and its
// renderer to work with.
CatEyesController& AddCatEye(engine::Object& eyeObject) {
    eyeObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    eyeObject.AddComponent<engine::BoxCollider2D>().size = {1.2f, 1.0f};
    engine::Object& pupil = eyeObject.CreateChild("Pupil");
    pupil.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
    engine::SpriteRenderer& pupilLook = pupil.AddComponent<engine::SpriteRenderer>();
    pupilLook.sprite = art::Art("Blocks.Pupil");
    pupilLook.sortingOrder = 2;
    pupilLook.color.a = 0.0f;
    CatEyesController& eye = eyeObject.AddComponent<CatEyesController>();
    eye.pupilObject = engine::Ref<engine::Object>(&pupil);
    eye.pupilSprite = engine::Ref<engine::SpriteRenderer>(&pupilLook);
    eye.TimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return eye;
}

// Builds the stand, glow, flame and light, then links the two tweens to the Chalice. With an empty
// use the bowl gets no interaction spot, and interactableModule stays unset.
Chalice& AddFireBowl(engine::Scene& scene, const std::string& name, engine::Vector3 at, bool big,
                     std::function<void(Chalice&)> use) {
    engine::Object& bowl = scene.CreateObject(name);
    bowl.transform.SetPosition(at);
    // Nothing below switches the bowl on again, so it comes back hidden with its links filled, and
    // the caller has to show it.
    bowl.SetActive(false);
    AddLook(bowl, "Blocks.Bowl");
    // The scale carries over to the children: the flame set 0.55 up stands 0.825 up on a big bowl.
    // The foot is not a child, so the next line sizes it separately.
    if (big) bowl.transform.SetLocalScale({1.5f, 1.5f, 1.0f});
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {big ? 1.0f : 0.7f, 0.3f});
    engine::Object& glowObject = bowl.CreateChild("Glow");
    glowObject.transform.SetLocalPosition({0.0f, 0.75f, 0.0f});
    engine::SpriteRenderer& glowLook = glowObject.AddComponent<engine::SpriteRenderer>();
    glowLook.sprite = art::Art("Fx.BowlGlow");
    glowLook.sortingOrder = 2;
    engine::Light2D& light = glowObject.AddComponent<engine::Light2D>();
    light.color = {1.0f, 0.7f, 0.4f, 1.0f};
    light.pointLightOuterRadius = big ? 4.5f : 3.0f;
    TweenUtilities& glow = glowObject.AddComponent<TweenUtilities>();
    TweenSettings swell;
    swell.tweenType = TweenType::Scale;
    // The glow starts at a fifth of its size and swells to full in half a second, while the flame
    // below grows from nothing.
    swell.initialValue = {0.2f, 0.2f, 1.0f};
    swell.endValue = {1.0f, 1.0f, 1.0f};
    swell.tweenDuration = 0.5f;
    glow.tweens.push_back(std::move(swell));
    engine::Object& flameObject = bowl.CreateChild("Flame");
    flameObject.transform.SetLocalPosition({0.0f, 0.55f, 0.0f});
    engine::SpriteRenderer& flameLook = flameObject.AddComponent<engine::SpriteRenderer>();
    flameLook.sprite = art::Art("Blocks.Flame");
    flameLook.sortingOrder = 3;
    TweenUtilities& fire = flameObject.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.0f, 0.0f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.4f;
    fire.tweens.push_back(std::move(grow));

    Chalice& chalice = bowl.AddComponent<Chalice>();
    chalice.fire = engine::Ref<TweenUtilities>(&fire);
    chalice.glow = engine::Ref<TweenUtilities>(&glow);
    // Equals the flame tween's 0.4 s; change the two together to keep the bowl's timing in step
    // with its fire.
    chalice.turnOnDuration = 0.4f;
    chalice.isItBigChalice = big;
    if (use) {
        engine::Object& module = bowl.CreateChild("LightSpot");
        module.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
        InteractionSource& source = AddInteractable(module, {1.4f, 1.4f});
        chalice.interactableModule = engine::Ref<engine::Object>(&module);
        const engine::Ref<Chalice> chaliceRef(&chalice);
        // The callback keeps its own copy of use, which therefore has to stay valid as long as the
        // bowl can be used, along with anything it captured.
        source.InteractionReceived.AddListener([chaliceRef, use] {
            if (chaliceRef) use(*chaliceRef);
        });
    }
    return chalice;
}

// Makes the given plate a switch and lets its state choose the picture. The sprite is set only
// when StateChanged fires, so the caller must give the look its first picture.
ButtonSwitch& AddPlateSwitch(engine::Object& plate, engine::SpriteRenderer& look) {
    plate.AddComponent<engine::BoxCollider2D>().size = {1.0f, 0.6f};
    CollisionListener& listener = plate.AddComponent<CollisionListener>();
    ButtonSwitch& button = plate.AddComponent<ButtonSwitch>();
    button.buttonCollision = engine::Ref<CollisionListener>(&listener);
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    button.StateChanged.AddListener([lookRef](Enums::OnOffStates state) {
        if (lookRef)
            lookRef->sprite =
                art::Art(state == Enums::OnOffStates::On ? "Blocks.Plate.Down" : "Blocks.Plate.Up");
    });
    return button;
}

// Stacks the runes for a plate that shows one at a time: rune 0 in the middle and the rest
// together one step below. With three runes the heights are 0, -1.05 and -1.05. That step equals
// displacement, so change both numbers together. Art must exist for each index from 0 to runes -
// 1.
PuzzleCombinationPlate& AddRunePlate(engine::Object& plateObject, int runes) {
    PuzzleCombinationPlate& plate = plateObject.AddComponent<PuzzleCombinationPlate>();
    plate.displacement = 1.05f;
    for (int rune = 0; rune < runes; ++rune) {
        engine::Object& runeObject = plateObject.CreateChild("Rune" + std::to_string(rune));
        runeObject.transform.SetLocalPosition(rune == 0 ? engine::Vector3{}
                                                        : engine::Vector3{0.0f, -1.05f, 0.0f});
        engine::SpriteRenderer& look = runeObject.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("Bear.Rune." + std::to_string(rune));
        look.sortingOrder = 2;
        plate.runes.emplace_back(&runeObject);
    }
    return plate;
}

// Makes an object answer the board pointer: the tag is the one AddBoardPointer sets as its target,
// and the box is the area to click. The caller adds its own listener to the component returned.
PointerInteractuable& AddBoardClickable(engine::Object& object, engine::Vector2 size) {
    object.tag = BoardClickTag;
    AddTrigger(object, size);
    return object.AddComponent<PointerInteractuable>();
}

PointerBSPuzzleOnlyClick& AddBoardPointer(engine::Object& board, engine::Vector3 at, int order) {
    engine::SpriteRenderer& look = AddFlat(board, "Pointer", "Tangram.Pointer", at, order);
    engine::Object& pointer = look.GetObject();
    pointer.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddTrigger(pointer, {0.2f, 0.2f});
    PointerBSPuzzleOnlyClick& click = pointer.AddComponent<PointerBSPuzzleOnlyClick>();
    click.tagObjToCollide = BoardClickTag;
    click.mobileSpeed = 3.0f;
    BoardPointerHome& home = pointer.AddComponent<BoardPointerHome>();
    home.board = engine::Ref<engine::Object>(&board);
    // The same point the picture was placed at, so the home position and the starting position
    // agree.
    home.home = at;
    return click;
}

// Makes the bird a board is played with, tagged "Player" and moved as a kinematic body. It comes
// back hidden, so the board has to switch it on when play begins.
TuracoMovement& AddBoardBird(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& birdObject = scene.CreateObject(name);
    birdObject.tag = "Player";
    birdObject.transform.SetPosition(at);
    engine::SpriteRenderer& birdLook = birdObject.AddComponent<engine::SpriteRenderer>();
    birdLook.sprite = art::Art("BoardHall.Turaco");
    birdLook.sortingOrder = 4;
    birdObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddTrigger(birdObject, {0.3f, 0.3f});
    TuracoMovement& bird = birdObject.AddComponent<TuracoMovement>();
    bird.speed = 3.0f;
    birdObject.SetActive(false);
    return bird;
}

void AddBoardRims(engine::Object& board) {
    const struct {
        engine::Vector3 at;
        engine::Vector2 size;
    } rims[] = {{{0, 3.9f, 0}, {11.0f, 0.4f}},
                {{0, -3.9f, 0}, {11.0f, 0.4f}},
                {{-5.3f, 0, 0}, {0.4f, 8.2f}},
                {{5.3f, 0, 0}, {0.4f, 8.2f}}};
    for (const auto& rim : rims) {
        engine::Object& edge = board.CreateChild("Rim");
        edge.tag = "Finish";
        edge.transform.SetLocalPosition(rim.at);
        AddTrigger(edge, rim.size);
    }
}

// Builds one emitter of a laser board. A start emitter only gets a box, while the others can also
// be clicked, which calls Interact on them. Both kinds begin with the off picture.
LaserEmitterUnicornPuzzle& AddBoardEmitter(engine::Object& parent, const std::string& name,
                                           engine::Vector3 at, float degrees, bool start,
                                           engine::Color colour, int layer) {
    engine::SpriteRenderer& look = AddFlat(parent, name, "BoardHall.Emitter.Off", at, 1);
    engine::Object& object = look.GetObject();
    object.layer = layer;
    // Set as a world angle, so a turned parent does not add to it.
    object.transform.SetEulerAngles({0.0f, 0.0f, degrees});
    engine::LineRenderer& beam = object.AddComponent<engine::LineRenderer>();
    beam.startWidth = beam.endWidth = 0.12f;
    beam.startColor = beam.endColor = colour;
    LaserEmitterUnicornPuzzle& laser = object.AddComponent<LaserEmitterUnicornPuzzle>();
    laser.link.isStartLaser = start;
    // The mask holds the emitter's own layer, so emitters meant to reach one another must be built
    // with the same layer number.
    laser.layerToCollide = 1 << layer;
    laser.offSprite = art::Art("BoardHall.Emitter.Off");
    laser.onSprite = art::Art("BoardHall.Emitter.On");
    laser.renderer = engine::Ref<engine::SpriteRenderer>(&look);
    laser.lineRenderer = engine::Ref<engine::LineRenderer>(&beam);
    if (start) {
        object.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    } else {
        PointerInteractuable& click = AddBoardClickable(object, {0.8f, 0.8f});
        // AddBoardClickable made this box a trigger; here it becomes solid, like the start
        // emitter's. The pointer's own box is still a trigger, so the two overlap without pushing.
        click.GetObject().GetComponent<engine::BoxCollider2D>()->isTrigger = false;
        const engine::Ref<LaserEmitterUnicornPuzzle> laserRef(&laser);
        click.eventWhenPointerClicks.AddListener([laserRef] {
            if (laserRef) laserRef->Interact();
        });
    }
    return laser;
}

} // namespace content
