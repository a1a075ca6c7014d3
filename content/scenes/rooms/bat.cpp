#include "content/kit/BatRacoonRooms.h"

// The bat echo room.
namespace content::batracoon {

namespace {

// Three chambers one above the other: the first from y -4 to 2, the second from 4 to 10, the third
// from 12 to 17, with a doorway on the west between the first two and on the east above.
constexpr engine::Vector3 BatEntry{0.0f, -3.0f, 0.0f};
constexpr engine::Vector3 FirstDoorAt{-7.5f, 3.0f, 0.0f};
constexpr engine::Vector3 SecondDoorAt{7.5f, 11.0f, 0.0f};
constexpr engine::Vector3 BatPlinthAt{-2.0f, 13.4f, 0.0f};

art::GroundMap BatHall() {
    art::GroundMap map;
    map.origin = {-10.0f, -5.0f};
    map.seed = 16;
    const std::string floor = "#" + std::string(19, 'o') + "#";
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int y = 17; y >= -4; --y) {
        if (y == 11)
            map.rows.push_back("#################oo##");
        else if (y == 3)
            map.rows.push_back("##oo#################");
        else
            map.rows.push_back(floor);
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

struct Way {
    const char* name;
    engine::Vector2 direction;
    float ringTurn;
};
// In the stone's emitter order: up, down, left, right.
constexpr Way Ways[] = {{"SoundUp", {0.0f, 1.0f}, 90.0f},
                        {"SoundDown", {0.0f, -1.0f}, 270.0f},
                        {"SoundLeft", {-1.0f, 0.0f}, 180.0f},
                        {"SoundRight", {1.0f, 0.0f}, 0.0f}};
constexpr int RingsPerWay = 4;

// A perch with its bat (a source that always sounds) or an echo stone, with its four emitters.
SoundEmitterPuzzle& AddSoundStone(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                  bool source) {
    engine::Object& stone = scene.CreateObject(name);
    stone.transform.SetPosition(at);
    stone.SetActive(false);
    AddLook(stone, source ? "Bat.Perch" : "Bat.Stone", source ? 0.0f : 0.1f);
    stone.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    stone.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
    SoundEmitterPuzzle& emitter = stone.AddComponent<SoundEmitterPuzzle>();
    emitter.isAlwaysActive = source;
    for (std::size_t i = 0; i < std::size(Ways); ++i) {
        const Way& way = Ways[i];
        engine::ParticleSystem& sound =
            AddParticles(stone, way.name, {0.0f, 0.0f, 0.0f}, {0.55f, 0.95f, 1.0f, 0.9f}, 10.0f, 0.9f, 0.45f);
        sound.looping = true;
        engine::Object& holder = sound.GetObject();
        holder.AddComponent<SoundParticlesCollision>();
        SoundParticleRay& ray = holder.AddComponent<SoundParticleRay>();
        ray.direction = way.direction;
        for (int r = 0; r < RingsPerWay; ++r) {
            engine::Object& ring = holder.CreateChild("Ring");
            ring.transform.SetEulerAngles({0.0f, 0.0f, way.ringTurn});
            AddLook(ring, "Fx.Bat.Ring", 0.0f).sortingOrder = 5;
            ring.SetActive(false);
            ray.pulses.emplace_back(&ring);
        }
        emitter.soundDir[i] = engine::Ref<engine::ParticleSystem>(&sound);
    }
    return emitter;
}

// An echo stone the hero slides between two spots by using it.
void AddSlidingStone(engine::Scene& scene, const std::string& name, engine::Vector3 from,
                     engine::Vector3 to) {
    SoundEmitterPuzzle& emitter = AddSoundStone(scene, name, from, false);
    engine::Object& stone = emitter.GetObject();
    Movable& slide = stone.AddComponent<Movable>();
    slide.initialPosition = from;
    slide.finalPosition = to;
    slide.movementDuration = 0.6f;
    engine::Object& use = stone.CreateChild("Use");
    const engine::Ref<Movable> slideRef(&slide);
    auto moved = std::make_shared<bool>(false);
    AddInteractable(use, {1.4f, 1.4f}).InteractionReceived.AddListener([slideRef, moved] {
        Movable* m = slideRef.Get();
        if (!m) return;
        if (*moved)
            m->MoveToStartingPosition();
        else
            m->MoveToFinalPositino();
        *moved = !*moved;
    });
    stone.SetActive(true);
}

engine::Ref<SoundReceiver> AddReceiver(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                       void (BatPuzzleController::*check)(), BatPuzzleController& room) {
    engine::Object& horn = scene.CreateObject(name);
    horn.transform.SetPosition(at);
    AddLook(horn, "Bat.Receiver", 0.1f);
    horn.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    horn.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
    engine::Object& lit = horn.CreateChild("Lit");
    AddLook(lit, "Bat.Receiver.Lit", 0.11f);
    engine::Object& glow = lit.CreateChild("Glow");
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {0.5f, 0.95f, 1.0f, 1.0f};
    light.pointLightOuterRadius = 2.2f;
    lit.SetActive(false);
    SoundReceiver& receiver = horn.AddComponent<SoundReceiver>();
    receiver.litLook = engine::Ref<engine::Object>(&lit);
    receiver.eventWhenActivated.Bind(engine::Ref<BatPuzzleController>(&room), check);
    return engine::Ref<SoundReceiver>(&receiver);
}

} // namespace

void BuildBatScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, BatPuzzleScene, BatEntry, {0.02f, 0.02f, 0.05f, 1.0f});
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.5f, 0.5f, 0.66f, 1.0f}; // a dim cave: the sound is what glows
    art::BuildGround(scene, BatHall());
    AddLamp(scene, {-8.5f, -3.6f, 0.0f});
    AddLamp(scene, {8.5f, 4.4f, 0.0f});
    AddLamp(scene, {-8.5f, 12.4f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("BatRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, BatPuzzleRoomIndex, "BatPuzzle");
    BatPuzzleController& room = roomObject.AddComponent<BatPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.highlightCamera = engine::Ref<engine::Object>(&AddCamera(roomObject, "HighlightCamera", {}, 4.5f));
    room.doorFistRoom = engine::Ref<Door>(&AddStoneDoor(scene, "FirstDoor", FirstDoorAt, {2.0f, 1.0f}));
    room.doorSecondRoom = engine::Ref<Door>(&AddStoneDoor(scene, "SecondDoor", SecondDoorAt, {2.0f, 1.0f}));

    // The first chamber: the bat's sound runs left and right; a stone slid up into it on each side
    // sends it on up to that side's receiver.
    AddSoundStone(scene, "FirstBat", {0.0f, 0.0f, 0.0f}, true).GetObject().SetActive(true);
    AddSlidingStone(scene, "FirstLeftStone", {-5.0f, -2.0f, 0.0f}, {-5.0f, 0.0f, 0.0f});
    AddSlidingStone(scene, "FirstRightStone", {5.0f, -2.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    room.leftReceiverFirstRoom = AddReceiver(scene, "FirstLeftReceiver", {-5.0f, 2.0f, 0.0f},
                                             &BatPuzzleController::CheckFirstRoomCompleted, room);
    room.rightReceiverFirstRoom = AddReceiver(scene, "FirstRightReceiver", {5.0f, 2.0f, 0.0f},
                                              &BatPuzzleController::CheckFirstRoomCompleted, room);

    // The second: on the right the sound needs two stones, the second turning it across to the
    // receiver by the east wall.
    AddSoundStone(scene, "SecondBat", {0.0f, 6.0f, 0.0f}, true).GetObject().SetActive(true);
    AddSlidingStone(scene, "SecondLeftStone", {-5.0f, 8.0f, 0.0f}, {-5.0f, 6.0f, 0.0f});
    AddSlidingStone(scene, "SecondRightStone", {4.0f, 4.0f, 0.0f}, {4.0f, 6.0f, 0.0f});
    AddSlidingStone(scene, "SecondHighStone", {2.0f, 9.0f, 0.0f}, {4.0f, 9.0f, 0.0f});
    room.leftReceiverSecondRoom = AddReceiver(scene, "SecondLeftReceiver", {-5.0f, 10.0f, 0.0f},
                                              &BatPuzzleController::CheckSecondRoomCompleted, room);
    room.rightReceiverSecondRoom = AddReceiver(scene, "SecondRightReceiver", {9.0f, 9.0f, 0.0f},
                                               &BatPuzzleController::CheckSecondRoomCompleted, room);

    // The third: the bat's sound up through one stone reaches the east receiver, and that stone's
    // echo west can wake the left stone as well as the bat's own sound can.
    AddSoundStone(scene, "ThirdBat", {3.0f, 13.0f, 0.0f}, true).GetObject().SetActive(true);
    AddSlidingStone(scene, "ThirdLeftStone", {-5.0f, 16.0f, 0.0f}, {-5.0f, 13.0f, 0.0f});
    AddSlidingStone(scene, "ThirdHighStone", {1.0f, 16.0f, 0.0f}, {3.0f, 16.0f, 0.0f});
    room.leftReceiverThirdRoom = AddReceiver(scene, "ThirdLeftReceiver", {-5.0f, 17.0f, 0.0f},
                                             &BatPuzzleController::CheckThirdRoomCompleted, room);
    room.rightReceiverThirdRoom = AddReceiver(scene, "ThirdRightReceiver", {9.0f, 16.0f, 0.0f},
                                              &BatPuzzleController::CheckThirdRoomCompleted, room);

    const RewardCage reward = AddRecordedReward(scene, save, BatPlinthAt, BatPuzzleRewardItemId);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&reward.cage);
    roomObject.SetActive(true);
}

} // namespace content::batracoon
