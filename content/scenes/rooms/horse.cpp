#include "content/scenes/rooms/MovementRoomsShared.h"

// The horse run.
namespace content::movementrooms {

namespace {

constexpr engine::Vector3 HorseEntry{-15.0f, 0.0f, 0.0f};
constexpr engine::Vector2 HorseCourseStart{-15.0f, 0.0f};
constexpr engine::Vector3 HorsePlinth{16.0f, 1.0f, 0.0f};

// A long hall; the reward's end lies further than a walk before the hall's lamps go out.
art::GroundMap HorseGround() {
    return WalledHall({-18.0f, -4.0f}, 35, 7, 25);
}

} // namespace

void BuildHorsePuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, HorsePuzzleScene, HorseEntry, engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, HorseGround());
    AddRoomView(scene, {0.0f, 2.6f, 0.0f}, 10.5f);
    AddHallLight(scene, {0.76f, 0.72f, 0.88f, 1.0f});
    AddHallLamp(scene, {-17.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {0.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {17.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("HorsePuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward = AddCagedReward(scene, room, HorsePuzzleRoomIndex, "HorsePuzzle",
                                             HorsePuzzleRewardItemId, HorsePlinth);
    HorsePuzzleController& horse = room.AddComponent<HorsePuzzleController>();
    horse.timerToStopRunning = 5.0f;
    horse.initialPos = HorseCourseStart;
    horse.particlesToSpawn = SmokeTemplate;
    horse.savePuzzleController = reward.save;
    horse.item = reward.item;
    horse.coin = reward.coin;
    const engine::Ref<HorsePuzzleController> horseRef(&horse);

    engine::Object& plate = scene.CreateObject("HorseshoePlate");
    plate.transform.SetPosition({-12.0f, 0.0f, 0.0f});
    AddFloorLook(plate, "Horseshoe.Plate", -5);
    AddTrigger(scene, "StartRun", {-12.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, [horseRef] {
        if (horseRef && !horseRef->isRunning()) horseRef->StartRunning();
    });
    // Rocks across the hall: galloping into one is a fall back to the start.
    const engine::Vector3 rocks[] = {{-5.0f, 1.8f, 0.0f}, {-5.0f, -2.2f, 0.0f}, {3.0f, 0.0f, 0.0f},
                                     {3.0f, 2.4f, 0.0f},  {3.0f, -2.4f, 0.0f},  {10.0f, 1.6f, 0.0f}};
    for (const engine::Vector3& at : rocks) {
        engine::Object& rock = scene.CreateObject("HorseRock");
        rock.transform.SetPosition(at);
        AddLook(rock, "Rock.Full", 0.3f);
        AddTrigger(scene, "HorseRockHit", at, {1.2f, 1.0f}, [horseRef] {
            if (horseRef && horseRef->isRunning()) horseRef->Restart();
        });
    }
    // The finish counts only at a gallop; a walk there is too late for the hall's lamps.
    const RoomReward paid = reward;
    AddTrigger(scene, "FinishRun", {13.0f, -0.5f, 0.0f}, {1.0f, 7.0f}, [horseRef, paid] {
        if (!horseRef) return;
        if (!horseRef->isRunning()) {
            horseRef->Restart();
            return;
        }
        horseRef->resetRunning();
        PayRoom(paid);
    });
    room.SetActive(true);
}

} // namespace content::movementrooms
