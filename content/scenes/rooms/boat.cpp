#include "content/kit/MovementRooms.h"

// The lily pond.
namespace content::movementrooms {

namespace {

constexpr engine::Vector3 PondEntry{-12.5f, -1.0f, 0.0f};
constexpr engine::Vector3 BoatMoored{-8.0f, -1.0f, 0.0f};
constexpr engine::Vector3 BoatAtFarBank{7.6f, -1.0f, 0.0f}; // where a crash on the way back puts it
constexpr engine::Vector3 PondPlinth{12.0f, 1.0f, 0.0f};
constexpr float PondBoatSpeed = 3.0f;

// A hall of stone round a pond; a bank of cobbles on either side.
art::GroundMap PondGround() {
    art::GroundMap map;
    map.origin = {-15.0f, -7.0f};
    map.seed = 20;
    map.rows = {
        "+++++++++++++++++++++++++++++++", "+^^^^^^^^^^^^^^^^^^^^^^^^^^^^^+",
        "###############################", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#", "#ooooo~~~~~~~~~~~~~~~~~~~ooooo#",
        "###############################",
    };
    return map;
}

void AddLilies(engine::Scene& scene) {
    const struct {
        float x, y;
        const char* art;
    } pads[] = {
        {-6.0f, 3.2f, "Lily.Flower"}, {-3.5f, -5.2f, "Lily.Pad"},   {-1.0f, 2.6f, "Lily.Pad"},
        {1.8f, -4.6f, "Lily.Flower"}, {4.4f, 3.6f, "Lily.Pad"},     {6.5f, -5.4f, "Lily.Pad"},
        {-7.2f, -4.0f, "Lily.Pad"},   {3.0f, 1.2f, "Lily.Flower"},  {-4.6f, 0.9f, "Lily.Pad"},
        {0.4f, -2.9f, "Lily.Pad"},    {5.8f, -0.4f, "Lily.Flower"}, {-2.2f, 4.1f, "Lily.Flower"},
        {-6.8f, 1.8f, "Lily.Pad"},
    };
    for (const auto& pad : pads) {
        engine::Object& lily = scene.CreateObject("Lily");
        lily.transform.SetPosition({pad.x, pad.y, 0.0f});
        AddFloorLook(lily, pad.art, -5); // flat on the water, under everything standing
    }
}

// Thickets over sunken rocks across the boat's way: riding into one is a crash.
void AddThickets(engine::Scene& scene, BoatLilyPuzzleController& pond) {
    const engine::Ref<BoatLilyPuzzleController> pondRef(&pond);
    // Two rows across the pond: the first open at the top, the second at the bottom.
    const engine::Vector3 thickets[] = {
        {-4.0f, -1.0f, 0.0f}, {-4.0f, -2.8f, 0.0f}, {-4.0f, -4.6f, 0.0f}, {-4.0f, -6.2f, 0.0f},
        {2.0f, 3.8f, 0.0f},   {2.0f, 2.0f, 0.0f},   {2.0f, 0.2f, 0.0f},
    };
    for (const engine::Vector3& at : thickets) {
        engine::Object& thicket = scene.CreateObject("LilyThicket");
        thicket.transform.SetPosition(at);
        AddFloorLook(thicket, "Lily.Thicket", -4);
        AddTrigger(scene, "LilyThicketArea", at, {1.6f, 1.4f}, [pondRef] {
            if (pondRef && pondRef->Trip().IsMoving()) pondRef->Restart();
        });
    }
}

} // namespace

void BuildBoatPuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, BoatPuzzleScene, PondEntry, engine::Color(0.05f, 0.06f, 0.1f, 1.0f));
    art::BuildGround(scene, PondGround());
    AddRoomView(scene, {0.0f, 0.9f, 0.0f}, 9.0f);
    AddHallLight(scene, {0.74f, 0.76f, 0.92f, 1.0f});
    AddHallLamp(scene, {-13.5f, 3.2f, 0.0f});
    AddHallLamp(scene, {13.5f, -5.0f, 0.0f});
    AddLilies(scene);

    engine::Object& room = scene.CreateObject("BoatPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    const RoomReward reward =
        AddCagedReward(scene, room, BoatPuzzleRoomIndex, "BoatPuzzle", BoatPuzzleRewardItemId, PondPlinth);

    engine::Object& boat = scene.CreateObject("Boat");
    boat.transform.SetPosition(BoatMoored);
    engine::Object& boatLook = boat.CreateChild("BoatLook");
    boatLook.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    AddFloorLook(boatLook, "Boat.Rowing", -3); // Zad stands in it, drawn over the hull
    engine::Rigidbody2D& boatBody = boat.AddComponent<engine::Rigidbody2D>();
    boatBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    InteractionSource& boarding = AddInteractable(boat, {3.2f, 2.0f});

    BoatLilyPuzzleController& pond = room.AddComponent<BoatLilyPuzzleController>();
    pond.boat = engine::Ref<engine::Object>(&boat);
    pond.boatRb2D = engine::Ref<engine::Rigidbody2D>(&boatBody);
    pond.boatSpeed = PondBoatSpeed;
    pond.cameraBoat =
        engine::Ref<engine::Object>(&AddFixedCamera(room, "CameraBoat", {0.0f, -1.0f, 0.0f}, 8.5f));
    pond.cameraBoatBack =
        engine::Ref<engine::Object>(&AddFixedCamera(room, "CameraBoatBack", {0.0f, -1.0f, 0.0f}, 8.5f));
    pond.initialPosBoat = BoatMoored;
    pond.posWhenBoatArrived = BoatAtFarBank;
    pond.smokeTemplate = SmokeTemplate;
    pond.savePuzzleController = reward.save;
    pond.item = reward.item;
    pond.coin = reward.coin;
    pond.cagePuzzle = reward.cage;

    const engine::Ref<BoatLilyPuzzleController> pondRef(&pond);
    boarding.InteractionReceived.AddListener([pondRef] {
        if (pondRef) pondRef->GetInBoat();
    });
    // The banks count only for a boat under way towards them: Zad boards and steps out inside them.
    // The first landing on the far side reveals the reward.
    AddTrigger(scene, "FarBank", {8.9f, -1.0f, 0.0f}, {1.2f, 12.0f}, [pondRef] {
        if (!pondRef || !pondRef->Trip().IsMoving() || pondRef->Trip().Arrived()) return;
        pondRef->BoatArrived();
        if (!pondRef->Trip().Flipped()) pondRef->RevealItem();
    });
    AddTrigger(scene, "StartBank", {-9.2f, -1.0f, 0.0f}, {0.6f, 12.0f}, [pondRef] {
        if (pondRef && pondRef->Trip().IsMoving() && pondRef->Trip().Arrived()) pondRef->BoatArrivedToStart();
    });
    AddThickets(scene, pond);
    room.SetActive(true);
}

} // namespace content::movementrooms
