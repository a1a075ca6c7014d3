#include "content/kit/MovementRooms.h"

// The ice room.
namespace content::movementrooms {

namespace {

constexpr engine::Vector3 IceEntry{-6.0f, -5.6f, 0.0f};
constexpr engine::Vector3 IcePlinth{6.0f, 3.0f, 0.0f};

// A band of ice between a strip of cobbles at the door and one under the reward, with a channel of
// water between the ice and the reward; where the path will cross it the ice is broken.
constexpr float IceTop = 1.5f;
constexpr engine::Vector3 IceCrossing{-7.5f, 2.0f, 0.0f}; // the two cells the path freezes over
art::GroundMap IceGround() {
    art::GroundMap map;
    map.origin = {-9.0f, -7.0f};
    map.seed = 21;
    map.rows = {
        "+++++++++++++++++++", "+^^^^^^^^^^^^^^^^^+", "###################", "#ooooooooooooooooo#",
        "#ooooooooooooooooo#", "#**~~~~~~~~~~~~~~~#", "#*****************#", "#*****************#",
        "#*****************#", "#*****************#", "#*****************#", "#*****************#",
        "#ooooooooooooooooo#", "#ooooooooooooooooo#", "###################",
    };
    return map;
}

// Rocks frozen into the ice: sliding into one stops Zad at its side.
void AddIceRock(engine::Scene& scene, IcePuzzleController& ice, engine::Vector3 at) {
    engine::Object& rock = scene.CreateObject("IceRock");
    rock.transform.SetPosition(at);
    AddLook(rock, "Rock.Full", 0.3f);
    AddWall(scene, "IceRockWall", at, {0.9f, 0.7f});
    const engine::Ref<IcePuzzleController> iceRef(&ice);
    AddTrigger(scene, "IceRockStop", at, {1.3f, 1.1f}, [iceRef] {
        if (iceRef && iceRef->Slide().IsSliding()) iceRef->StopSliding();
    });
}

} // namespace

void BuildIcePuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, IcePuzzleScene, IceEntry, engine::Color(0.05f, 0.06f, 0.1f, 1.0f));
    art::BuildGround(scene, IceGround());
    AddRoomView(scene, {0.0f, 0.8f, 0.0f}, 8.8f);
    AddHallLight(scene, {0.78f, 0.82f, 0.96f, 1.0f});
    AddHallLamp(scene, {-8.0f, 3.3f, 0.0f});
    AddHallLamp(scene, {8.0f, -6.0f, 0.0f});

    engine::Object& room = scene.CreateObject("IcePuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward =
        AddCagedReward(scene, room, IcePuzzleRoomIndex, "IcePuzzle", IcePuzzleRewardItemId, IcePlinth);
    PuzzleRewardController& payer = room.AddComponent<PuzzleRewardController>();
    payer.savePuzzleController = reward.save;
    payer.cage = reward.cage;
    payer.itemObject = reward.item;
    payer.coinObject = reward.coin;
    payer.gameData = engine::Resources::Load<GameData>(GameDataPath);
    payer.heroKey = "icepuzzle";
    payer.rewardPause = 1.0f;

    // The ice area, with the room on it; one section, whose start is the door's strip.
    engine::Object& iceArea = scene.CreateObject("IceArea");
    iceArea.SetActive(false);
    iceArea.transform.SetPosition({0.0f, -1.5f, 0.0f});
    engine::BoxCollider2D& area = iceArea.AddComponent<engine::BoxCollider2D>();
    area.size = {17.0f, 6.0f};
    area.isTrigger = true;
    IcePuzzleController& ice = iceArea.AddComponent<IcePuzzleController>();
    ice.playerPosToResetPhase1 = IceEntry;
    ice.playerPosToResetPhase2 = IceEntry;
    ice.playerPosToResetPhase3 = IceEntry;
    ice.smokeEffect = SmokeTemplate;
    const engine::Ref<IcePuzzleController> iceRef(&ice);

    // The holes at the foot of the ice leave one way up; the rocks show the turns.
    for (float x : {-7.6f, -4.0f, -1.0f, 2.0f, 5.0f, 7.6f}) {
        const engine::Vector3 at{x, -2.5f, 0.0f};
        engine::Object& hole = scene.CreateObject("IceHole");
        hole.transform.SetPosition(at);
        AddFloorLook(hole, "Ice.Hole", -5);
        AddTrigger(scene, "IceHoleFall", at, {1.0f, 0.7f}, [iceRef] {
            if (iceRef) iceRef->ResetPlayerCurrentPhase();
        });
    }
    for (const engine::Vector3& at : {engine::Vector3{-6.0f, 0.2f, 0.0f}, engine::Vector3{3.0f, -0.9f, 0.0f},
                                      engine::Vector3{-2.0f, 0.8f, 0.0f}, engine::Vector3{6.5f, 0.6f, 0.0f}})
        AddIceRock(scene, ice, at);
    // The snow at either end of the band and along the channel's bank throws a slide back a step and
    // holds Zad a moment.
    auto bankStop = [&scene, iceRef](const char* name, engine::Vector3 at, engine::Vector2 size) {
        AddTrigger(scene, name, at, size, [iceRef] {
            if (iceRef && iceRef->Slide().IsSliding()) iceRef->GetObject().SendMessage("StopSlidingSlowly");
        });
    };
    for (float x : {-8.3f, 8.3f})
        bankStop("IceWallStop", {x, -1.5f, 0.0f}, {0.6f, 6.0f});
    bankStop("IceBankStop", {1.0f, IceTop - 0.2f, 0.0f}, {15.0f, 0.4f});

    // The broken ice where the path will cross: stops a slide and bars the way until it freezes over.
    engine::Object& gap = scene.CreateObject("IceCrossingBroken");
    gap.transform.SetPosition(IceCrossing);
    for (float dx : {-0.5f, 0.5f}) {
        engine::Object& hole = gap.CreateChild("IceCrossingHole");
        hole.transform.SetLocalPosition({dx, 0.0f, 0.0f});
        AddFloorLook(hole, "Ice.Hole", -5);
    }
    gap.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    gap.AddComponent<engine::BoxCollider2D>().size = {2.0f, 1.0f};
    engine::Object& gapStop = gap.CreateChild("IceCrossingStop");
    gapStop.transform.SetLocalPosition({0.0f, -0.7f, 0.0f});
    engine::BoxCollider2D& gapArea = gapStop.AddComponent<engine::BoxCollider2D>();
    gapArea.size = {2.0f, 0.4f};
    gapArea.isTrigger = true;
    gapStop.AddComponent<TriggerEvent>().eventToTrigger.AddListener([iceRef] {
        if (iceRef && iceRef->Slide().IsSliding()) iceRef->GetObject().SendMessage("StopSlidingSlowly");
    });
    ice.collidersBeforePath = engine::Ref<engine::Object>(&gap);

    // The path: slabs of clear ice over the crossing, shown slowly under their own camera.
    engine::Object& path = scene.CreateObject("IcePath");
    path.transform.SetPosition(IceCrossing + engine::Vector3{-1.0f, -0.5f, 0.0f}); // the map's cell corner
    engine::Tilemap& slabs = path.AddComponent<engine::Tilemap>();
    for (int x : {0, 1})
        slabs.SetTile({x, 0, 0}, art::Art("Ice.Path"));
    engine::TilemapRenderer& slabsLook = path.AddComponent<engine::TilemapRenderer>();
    slabsLook.sortingLayerName = "Ground";
    slabsLook.sortingOrder = 25;
    path.SetActive(false);
    ice.path = engine::Ref<engine::Object>(&path);
    ice.pathCamera = engine::Ref<engine::Object>(
        &AddFixedCamera(room, "CameraIcePath", IceCrossing + engine::Vector3{3.0f, -1.0f, 0.0f}, 5.5f));

    // The top strip counts only once the path is there.
    engine::Object& afterPath = scene.CreateObject("IceAfterPath");
    const engine::Ref<PuzzleRewardController> payerRef(&payer);
    engine::Object& finish = afterPath.CreateChild("IceFinish");
    finish.transform.SetPosition({0.0f, 3.0f, 0.0f});
    engine::BoxCollider2D& finishArea = finish.AddComponent<engine::BoxCollider2D>();
    finishArea.size = {17.0f, 0.8f};
    finishArea.isTrigger = true;
    finish.AddComponent<TriggerEvent>().eventToTrigger.AddListener([payerRef] {
        if (payerRef) payerRef->PuzzleSolved();
    });
    afterPath.SetActive(false);
    ice.collidersAfterPath = engine::Ref<engine::Object>(&afterPath);

    // The plate in the ice's far corner, reached only by a slide: it freezes the crossing over.
    engine::Object& plate = scene.CreateObject("IcePathPlate");
    plate.transform.SetPosition({-7.5f, 0.9f, 0.0f});
    plate.transform.SetLocalScale({0.8f, 0.8f, 1.0f});
    AddFloorLook(plate, "Ice.Path", -4);
    auto unlocked = std::make_shared<bool>(false);
    AddTrigger(scene, "IcePathPlateArea", {-7.5f, 0.9f, 0.0f}, {2.0f, 0.8f}, [iceRef, unlocked] {
        if (!iceRef || *unlocked) return;
        *unlocked = true;
        iceRef->UnlockFinalPath();
        iceRef->GetObject().SendMessage("RevealPathSlowly");
    });
    room.SetActive(true);
    iceArea.SetActive(true);
}

} // namespace content::movementrooms
