/*
 * Builds a three-stage track puzzle in which a token runs along grooves and turning tiles send it
 * a new way until it meets the goal. A DirStage gathers each stage's parts under two hidden
 * groups, and ClockwiseLoop lays the loop that the stages share before each adds its own branch.
 * Plates turn tiles, and each goal asks the room controller for the next phase. The stage helpers
 * live only while the scene is being built; what remains are the scene objects and the references
 * given to the controller.
 */
#include "content/kit/WalkInRooms.h"

// The change-direction room.
namespace content::walkinrooms {

namespace {

// The hall is laid out around the spot where a solved room shows its reward.
constexpr engine::Vector3 DirCentre{ChangeDirectionPuzzleController::RewardX,
                                    ChangeDirectionPuzzleController::RewardY - 4.0f, 0.0f};

// Turns hall coordinates into world ones; the layout below is written in hall coordinates. The
// centre lies 4 below the reward spot, so DirAt(0, 4) is the reward spot itself.
engine::Vector3 DirAt(float x, float y) {
    return DirCentre + engine::Vector3{x, y, 0.0f};
}

// One stage's track: its tiles, grooves, token, goal and plates.
class DirStage {
public:
    // Both groups start hidden, so no stage is on view until its groups are switched on. Tiles and
    // grooves go into one group; points, token, goal and plates into the other.
    DirStage(engine::Scene& scene, int stage, ChangeDirectionPuzzleController& room)
        : scene(scene), room(room), number(std::to_string(stage)),
          tiles(AddGroup(scene, "Phase" + number + "Tiles", false)),
          objects(AddGroup(scene, "Phase" + number + "Object", false)) {}

    // A point a tile sends the token towards.
    engine::Ref<engine::Object> Point(const std::string& name, float x, float y) {
        // Only a position to aim at: it gets no look and no collider. Its name needs to be unique
        // only for the reader, since it is passed on by reference.
        engine::Object& point = objects.CreateChild(name);
        point.transform.SetPosition(DirAt(x, y));
        return engine::Ref<engine::Object>(&point);
    }

    // A groove from one point to another, along one axis.
    void Groove(float x0, float y0, float x1, float y1) {
        // The two ends must share an x or a y exactly. If the x values differ, the groove is laid
        // level at y0 and y1 is ignored.
        const bool vertical = x0 == x1;
        // The ends are sorted so that a groove may be given in the token's direction of travel:
        // (5, 2) to (5, -2) is laid from -2 up to 2.
        const float from = vertical ? std::min(y0, y1) : std::min(x0, x1);
        const float to = vertical ? std::max(y0, y1) : std::max(x0, x1);
        // One piece per unit with both ends included, so -2 to 2 gives five pieces. The 0.01 keeps
        // the last piece if the float steps land slightly above the end.
        for (float s = from; s <= to + 0.01f; s += 1.0f)
            AddFloorPiece(tiles, "Groove", vertical ? "ChangeDir.Rail.V" : "ChangeDir.Rail.H",
                          vertical ? DirAt(x0, s) : DirAt(s, y0), 4);
    }

    // Makes a trigger tile standing at the given angle, with a quarter turn more as its second
    // rotation. It decides nothing about the way until Map or MapTurned fills in its lists. The
    // token is read here, so Token must have been called first; otherwise the tile is bound to
    // nothing.
    ChangeDirPuzzleTrigger& Tile(const std::string& name, float x, float y, float angle) {
        engine::Object& tileObject = tiles.CreateChild(name);
        tileObject.transform.SetPosition(DirAt(x, y));
        tileObject.transform.SetEulerAngles({0.0f, 0.0f, angle});
        engine::SpriteRenderer& look = tileObject.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("ChangeDir.Tile");
        look.sortingLayerName = "Ground";
        // Tiles lie at 6, the goal at 7 and the token at 9 in the same layer, so the token is
        // drawn over whatever it passes.
        look.sortingOrder = 6;
        engine::BoxCollider2D& area = tileObject.AddComponent<engine::BoxCollider2D>();
        area.size = {0.4f, 0.4f};
        area.isTrigger = true;
        ChangeDirPuzzleTrigger& tile = tileObject.AddComponent<ChangeDirPuzzleTrigger>();
        tile.renderer = engine::Ref<engine::SpriteRenderer>(&look);
        tile.objToChange = engine::Ref<ObjToChangePathPuzzle>(token);
        // For a tile placed at 270 this gives 360, which looks the same as 0.
        tile.rotation2 = angle + 90.0f;
        return tile;
    }

    // Sets the token on its first leg: the heading and the target point must agree, as nothing
    // here works one out from the other. It also fills the pointer that Tile and Goal use, so it
    // comes before both and is called once per stage.
    void Token(float x, float y, Dir heading, engine::Ref<engine::Object> towards) {
        engine::Object& tokenObject = objects.CreateChild("Token");
        tokenObject.tag = ObjToChangePathPuzzle::TokenTag;
        tokenObject.transform.SetPosition(DirAt(x, y));
        engine::SpriteRenderer& look = tokenObject.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("ChangeDir.Token");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 9;
        engine::Light2D& glow = tokenObject.AddComponent<engine::Light2D>();
        glow.color = {0.5f, 0.9f, 1.0f, 1.0f};
        glow.pointLightOuterRadius = 1.8f;
        // Kinematic, so that gravity and collisions do not push it off the groove. Of token, tiles
        // and goal, it is the only one given a body here.
        tokenObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& body = tokenObject.AddComponent<engine::BoxCollider2D>();
        body.size = {0.3f, 0.3f};
        body.isTrigger = true;
        ObjToChangePathPuzzle& orb = tokenObject.AddComponent<ObjToChangePathPuzzle>();
        orb.speed = 3.0f;
        orb.currentDir = heading;
        orb.target = std::move(towards);
        token = &orb;
    }

    // The ring at the end of the track; the token meeting it raises its event.
    void Goal(float x, float y, std::function<void()> reached) {
        engine::Object& goal = objects.CreateChild("Goal");
        goal.tag = ObjToChangePathPuzzle::TokenTag;
        goal.transform.SetPosition(DirAt(x, y));
        engine::SpriteRenderer& look = goal.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("ChangeDir.Goal");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 7;
        engine::BoxCollider2D& area = goal.AddComponent<engine::BoxCollider2D>();
        area.size = {0.4f, 0.4f};
        area.isTrigger = true;
        // The callback is hung on the token, not on the ring, so the token must exist by now: the
        // pointer is followed without a test.
        token->eventWhenReachEnd.AddListener(std::move(reached));
    }

    // The plate sits in the stage's object group, so it is hidden along with the stage and cannot
    // be seen outside it.
    void Plate(const std::string& name, float x, float y, std::function<void()> pressed) {
        AddPlate(objects, name, DirAt(x, y), std::move(pressed));
    }

    engine::Ref<engine::Object> TilesRef() { return engine::Ref<engine::Object>(&tiles); }
    engine::Ref<engine::Object> ObjectsRef() { return engine::Ref<engine::Object>(&objects); }

    engine::Scene& scene;
    ChangeDirectionPuzzleController& room;
    // Must stay declared above the two groups. Members are set up in the order of declaration, and
    // the group names are built from this text.
    std::string number;
    engine::Object& tiles;
    engine::Object& objects;
    // Null until Token has run. The scene object owns the component; this is only a borrowed
    // pointer for use while building.
    ObjToChangePathPuzzle* token = nullptr;
};

using TileRef = engine::Ref<ChangeDirPuzzleTrigger>;

// Fills the way a tile sends the token once turned. The lists run in parallel: a token arriving
// with heading in[i] leaves with out[i] towards to[i], so they must be of equal length.
void MapTurned(ChangeDirPuzzleTrigger& tile, std::vector<Dir> in, std::vector<Dir> out,
               std::vector<engine::Ref<engine::Object>> to) {
    tile.newInput = std::move(in);
    tile.newOutput = std::move(out);
    tile.newTarget = std::move(to);
}

// The four corners of a loop from (-5, -2) to (5, 2), the token going round clockwise; a turned
// corner keeps going round so that only the tiles the stage means to turn change the way.
struct Loop {
    // The tiles belong to the scene and these pointers are borrowed, so that a stage can add
    // turned ways to a corner after the loop is laid. The references below are the corner points,
    // for sending a token back onto the loop.
    ChangeDirPuzzleTrigger* topLeft;
    ChangeDirPuzzleTrigger* topRight;
    ChangeDirPuzzleTrigger* bottomRight;
    ChangeDirPuzzleTrigger* bottomLeft;
    engine::Ref<engine::Object> tl, tr, br, bl;
};

// Lays the loop with its token halfway up the left side. The token climbs to (-5, 2), runs right
// to (5, 2), down to (5, -2), left to (-5, -2) and up again. Each tile sits on the point the
// previous leg aims at and names the next one. Only the unturned ways are set, so a corner that a
// stage turns also needs MapTurned.
Loop ClockwiseLoop(DirStage& stage) {
    Loop loop{};
    // All four points come before the tiles because the ways form a ring: each tile needs the
    // point after it, and the last one leads back to the first.
    loop.tl = stage.Point("ToTopLeft", -5.0f, 2.0f);
    loop.tr = stage.Point("ToTopRight", 5.0f, 2.0f);
    loop.br = stage.Point("ToBottomRight", 5.0f, -2.0f);
    loop.bl = stage.Point("ToBottomLeft", -5.0f, -2.0f);
    // Placed before the tiles, which bind to the token as they are made.
    stage.Token(-5.0f, 0.0f, Dir::Up, loop.tl);
    stage.Groove(-5.0f, -2.0f, -5.0f, 2.0f);
    stage.Groove(-5.0f, 2.0f, 5.0f, 2.0f);
    stage.Groove(5.0f, 2.0f, 5.0f, -2.0f);
    stage.Groove(5.0f, -2.0f, -5.0f, -2.0f);
    // The angles drop by a quarter turn per corner, 0, 270, 180 and 90, following the way out:
    // right, down, left, up.
    loop.topLeft = &stage.Tile("TileTopLeft", -5.0f, 2.0f, 0.0f);
    Map(*loop.topLeft, {Dir::Up}, {Dir::Right}, {loop.tr});
    loop.topRight = &stage.Tile("TileTopRight", 5.0f, 2.0f, 270.0f);
    Map(*loop.topRight, {Dir::Right}, {Dir::Down}, {loop.br});
    loop.bottomRight = &stage.Tile("TileBottomRight", 5.0f, -2.0f, 180.0f);
    Map(*loop.bottomRight, {Dir::Down}, {Dir::Left}, {loop.bl});
    loop.bottomLeft = &stage.Tile("TileBottomLeft", -5.0f, -2.0f, 90.0f);
    Map(*loop.bottomLeft, {Dir::Left}, {Dir::Up}, {loop.tl});
    return loop;
}

} // namespace

// Lays the hall, then the three stages in order, then the finished room's decoration and the
// reward. Each stage hands its two groups and its list of turning tiles to the controller.
void BuildChangeDirectionScene(engine::Scene& scene) {
    const engine::Vector3 entry = DirAt(0.0f, -4.0f);
    PrepareRoom(scene, ChangeDirectionPuzzleScene, entry, {0.04f, 0.03f, 0.06f, 1.0f},
                {0.7f, 0.68f, 0.8f, 1.0f});
    art::BuildGround(scene, Hall({DirCentre.x, DirCentre.y}, 19, 12, 36));
    AddLamp(scene, DirAt(-3.6f, 4.6f));
    AddLamp(scene, DirAt(3.6f, 4.6f));

    engine::Object& roomObject = scene.CreateObject("ChangeDirectionRoom");
    roomObject.SetActive(false);
    roomObject.transform.SetPosition(entry); // where Zad stands as each stage begins
    SavePuzzleController& save =
        AddRoomRecord(roomObject, ChangeDirectionPuzzleRoomIndex, "ChangeDirectionPuzzle");
    ChangeDirectionPuzzleController& room = roomObject.AddComponent<ChangeDirectionPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.acertSound =
        sound::SynthClips::Sound(sound::SoundRecipes::For("LV_02_TOWER_PUZZLE_SOLVED"), "ChangeDirAcert");
    room.imageFog = {engine::Ref<engine::ui::Image>(&AddFog(scene, "ChangeDirFog"))};
    const engine::Ref<ChangeDirectionPuzzleController> roomRef(&room);

    // The whole track in view while the stages play; the reward in view once finished.
    engine::Object& stageCamera = AddCamera(roomObject, "CameraPhase1", {0.0f, 3.7f, 0.0f}, 7.4f);
    stageCamera.GetComponent<engine::VirtualCamera>()->priority = 15;
    room.cameraPhase1 = engine::Ref<engine::Object>(&stageCamera);
    room.cameraPhaseFinal =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraPhaseFinal", {0.0f, 6.5f, 0.0f}, 5.5f));

    // Stage 1: one plate turns the top-right corner out to the goal.
    DirStage one(scene, 1, room);
    const Loop first = ClockwiseLoop(one);
    const engine::Ref<engine::Object> goalOne = one.Point("ToGoal", 8.0f, 2.0f);
    // Unturned, this corner sends the token down and round again. Turned, it lets the token run
    // straight on from (5, 2) to the goal at (8, 2).
    MapTurned(*first.topRight, {Dir::Right}, {Dir::Right}, {goalOne});
    // The turned way repeats the unturned one, so the corner would keep the token on the loop in
    // either position.
    MapTurned(*first.topLeft, {Dir::Up}, {Dir::Right}, {first.tr});
    one.Groove(5.0f, 2.0f, 8.0f, 2.0f);
    one.Goal(8.0f, 2.0f, [roomRef] {
        if (roomRef) roomRef->ChangeToPhase2();
    });
    one.Plate("StagePlate", 2.0f, -4.2f, [roomRef] {
        if (roomRef) roomRef->RotatePiecesPhase1();
    });
    room.phase1Tiles = one.TilesRef();
    room.phase1Object = one.ObjectsRef();
    room.piecesToRotatePhase1 = {TileRef(first.topRight)};

    // Stage 2: the corner leads onto a side loop, and a second tile there leads up to the goal;
    // each tile has its own plate.
    DirStage two(scene, 2, room);
    const Loop second = ClockwiseLoop(two);
    const engine::Ref<engine::Object> sideTop = two.Point("ToSideTop", 8.0f, 2.0f);
    const engine::Ref<engine::Object> sideBottom = two.Point("ToSideBottom", 8.0f, -2.0f);
    const engine::Ref<engine::Object> goalTwo = two.Point("ToGoal", 8.0f, 4.0f);
    MapTurned(*second.topRight, {Dir::Right}, {Dir::Right}, {sideTop});
    // A second entry, added to all three lists so that they stay in step. A token coming down the
    // right side still turns left, and one coming in from the side loop at (8, -2) carries on left
    // to the same point.
    second.bottomRight->input.push_back(Dir::Left); // back from the side loop, on round
    second.bottomRight->output.push_back(Dir::Left);
    second.bottomRight->target.push_back(second.bl);
    two.Groove(5.0f, 2.0f, 8.0f, 2.0f);
    two.Groove(8.0f, 2.0f, 8.0f, -2.0f);
    two.Groove(8.0f, -2.0f, 5.0f, -2.0f);
    two.Groove(8.0f, 2.0f, 8.0f, 4.0f);
    // Unturned, it sends the token down the side loop and back to the main one; turned, up to the
    // goal at (8, 4).
    ChangeDirPuzzleTrigger& sideCorner = two.Tile("TileSideTop", 8.0f, 2.0f, 270.0f);
    Map(sideCorner, {Dir::Right}, {Dir::Down}, {sideBottom});
    MapTurned(sideCorner, {Dir::Right}, {Dir::Up}, {goalTwo});
    ChangeDirPuzzleTrigger& sideLow = two.Tile("TileSideBottom", 8.0f, -2.0f, 180.0f);
    // Aims at the main loop's bottom-right point, where the extra entry added above takes the
    // token on.
    Map(sideLow, {Dir::Down}, {Dir::Left}, {second.br});
    two.Goal(8.0f, 4.0f, [roomRef] {
        if (roomRef) roomRef->ChangeToPhase3();
    });
    // The plates' listeners capture these references, not the stage or the loop, which are locals
    // and are gone when the function returns.
    const TileRef cornerRef(second.topRight);
    const TileRef sideRef(&sideCorner);
    two.Plate("CornerPlate", -2.0f, -4.2f, [cornerRef] {
        if (cornerRef) cornerRef->Rotate();
    });
    // Both tiles must be turned to win. With only the corner turned, the token circles through the
    // side loop; with only this one turned, it never leaves the main loop and so never gets here.
    two.Plate("SidePlate", 2.0f, -4.2f, [sideRef] {
        if (sideRef) sideRef->Rotate();
    });
    room.phase2Tiles = two.TilesRef();
    room.phase2Object = two.ObjectsRef();
    room.piecesToRotatePhase2 = {cornerRef, sideRef};

    // Stage 3: one plate turns the top corner and the middle tile; turned, the middle tile sends
    // the token down into the loop's heart.
    DirStage three(scene, 3, room);
    const Loop third = ClockwiseLoop(three);
    const engine::Ref<engine::Object> goalThree = three.Point("ToGoal", 0.0f, 0.0f);
    three.Groove(0.0f, 2.0f, 0.0f, 0.0f);
    // The plate turns this corner along with the middle tile, so its turned way must still lead
    // right; the token has to come along the top side to reach the middle.
    MapTurned(*third.topLeft, {Dir::Up}, {Dir::Right}, {third.tr});
    ChangeDirPuzzleTrigger& cut = three.Tile("TileMiddle", 0.0f, 2.0f, 0.0f);
    // Only a turned way is given. It takes a token heading right at (0, 2) down to the goal at (0,
    // 0).
    MapTurned(cut, {Dir::Right}, {Dir::Down}, {goalThree});
    three.Goal(0.0f, 0.0f, [roomRef] {
        if (roomRef) roomRef->ChangeToFinalPhase();
    });
    three.Plate("StagePlate", 2.0f, -4.2f, [roomRef] {
        if (roomRef) roomRef->RotatePiecesPhase3();
    });
    room.phase3Tiles = three.TilesRef();
    room.phase3Object = three.ObjectsRef();
    room.piecesToRotatePhase3 = {TileRef(third.topLeft), TileRef(&cut)};

    // The finished room: a mosaic floor, banners on the wall and pillars in the corners.
    engine::Object& ground = AddGroup(scene, "GroundTiles", false);
    // Steps of 2 give five columns and three rows, fifteen pieces. The values are exact in
    // floating point, so the last column and row are not lost.
    for (float x = -4.0f; x <= 4.0f; x += 2.0f)
        for (float y = -3.0f; y <= 1.0f; y += 2.0f)
            AddFloorPiece(ground, "Mosaic", "ChangeDir.Mosaic", DirAt(x, y), 3);
    engine::Object& walls = AddGroup(scene, "WallTiles", false);
    for (float x : {-7.0f, -1.8f, 1.8f, 7.0f}) {
        engine::Object& banner = walls.CreateChild("Banner");
        banner.transform.SetPosition(DirAt(x, 6.3f));
        AddLook(banner, "ChangeDir.Banner");
    }
    engine::Object& corners = AddGroup(scene, "CornerTiles", false);
    for (float x : {-8.0f, 8.0f})
        for (float y : {-5.0f, 4.0f}) {
            engine::Object& pillar = corners.CreateChild("Pillar");
            pillar.transform.SetPosition(DirAt(x, y));
            AddLook(pillar, "ChangeDir.Pillar");
        }
    room.groundTiles = engine::Ref<engine::Object>(&ground);
    room.wallTiles = engine::Ref<engine::Object>(&walls);
    room.cornerTiles = engine::Ref<engine::Object>(&corners);

    // The hall's centre was set 4 below the reward spot, so this offset comes back to it.
    const OpenReward reward = AddOpenReward(scene, DirAt(0.0f, 4.0f), ChangeDirectionPuzzleRewardItemId);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    // Comes last, when the stages, decoration and reward are all in the controller's fields.
    roomObject.SetActive(true);
}

} // namespace content::walkinrooms
