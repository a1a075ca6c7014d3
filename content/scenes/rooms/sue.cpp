/*
 * Builds a room of three parts in a row, each solved by turning lamps until the statues get the
 * light they want. A lamp's beam is a trigger that turns with the lamp; a statue has a trigger of
 * its own, and its eventToInvoke runs the controller's check for that part. Stone doors separate
 * the parts, and the reward waits in a cage in the last one. The room object stays inactive until
 * its references and listeners are in.
 */
#include "content/kit/PushRooms.h"

// Sue's room.
namespace content::pushrooms {

namespace {

// Three parts, south to north, walled apart at y = -3 and y = 1 with a doorway at x = 0 and 1.
art::GroundMap SueHall() {
    art::GroundMap map = Hall(44);
    // Rows count from the top, with y = 8 - row, so 7 is y = 1 and 11 is y = -3. Columns 10 and 11
    // are x = 0 and 1. Hall must supply at least 12 rows for these indexes to exist.
    for (int row : {7, 11}) {
        std::string line(21, '#');
        line[10] = line[11] = 'o';
        map.rows[static_cast<std::size_t>(row)] = line;
    }
    return map;
}

// Gives the colour part of the lamp and beam sprite names. Both blues share one picture, and a
// value not listed falls back to red.
const char* BeamLook(SueBeams::ColorLight colour) {
    switch (colour) {
    case SueBeams::ColorLight::Blue:
    case SueBeams::ColorLight::Blue2:
        return "Blue";
    case SueBeams::ColorLight::Yellow:
        return "Yellow";
    default:
        return "Red";
    }
}

// A lamp whose beam runs 4.5 cells east of it, or west once it is turned round.
LightsSuePuzzle& AddSueLight(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                             SueBeams::ColorLight colour, bool turned) {
    engine::Object& lamp = scene.CreateObject(name);
    lamp.transform.SetPosition(at);
    // A half turn about the vertical axis points local east to the west. The beam is a child, so
    // it swings round too; the stand's wall is a separate object and stays put.
    if (turned) lamp.transform.SetRotation(engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
    AddLook(lamp, std::string("Sue.Lamp.") + BeamLook(colour));
    AddWall(scene, name + "Stand", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.6f, 0.3f});
    engine::Object& beam = lamp.CreateChild("Beam");
    beam.tag = LightsSuePuzzle::BeamTag;
    beam.transform.SetLocalPosition({0.3f, 0.45f, 0.0f});
    engine::SpriteRenderer& ray = beam.AddComponent<engine::SpriteRenderer>();
    ray.sprite = art::Art(std::string("Fx.Beam.") + BeamLook(colour));
    ray.sortingOrder = 40;
    engine::BoxCollider2D& reach = beam.AddComponent<engine::BoxCollider2D>();
    // With the beam's own shift of 0.3, the trigger covers 0.3 to 4.7 east of the lamp. Its offset
    // is half its length, so it starts at the beam's origin and not around it.
    reach.size = {4.4f, 0.3f};
    reach.offset = {2.2f, 0.0f};
    reach.isTrigger = true;
    LightsSuePuzzle& light = lamp.AddComponent<LightsSuePuzzle>();
    light.colorLight = colour;
    const engine::Ref<LightsSuePuzzle> lightRef(&light);
    AddInteractable(lamp, {1.2f, 1.2f}).InteractionReceived.AddListener([lightRef] {
        // If the lamp is gone, neither the turn nor the sound happens.
        if (!lightRef) return;
        lightRef->ChangeDirection();
        TowerRoomStart::PlaySound("LV_00_TOWER_LEVER_DOWN");
    });
    return light;
}

StatueSuePuzzle& AddSueStatue(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                              SueBeams::LightsToActivate wish) {
    engine::Object& statue = scene.CreateObject(name);
    statue.transform.SetPosition(at);
    AddLook(statue, "Sue.Statue");
    AddWall(scene, name + "Plinth", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.8f, 0.3f});
    engine::Object& orb = statue.CreateChild("Orb");
    orb.transform.SetLocalPosition({0.0f, 1.75f, 0.0f});
    engine::SpriteRenderer& orbLook = orb.AddComponent<engine::SpriteRenderer>();
    orbLook.sprite = art::Art("Sue.Orb");
    // Above the beam's 40, so the orb is drawn over a ray that crosses it.
    orbLook.sortingOrder = 45;
    // The beam is made without a body, so the statue brings the one for their triggers to meet.
    // Kinematic keeps it from being pushed or falling.
    engine::Rigidbody2D& body = statue.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& area = statue.AddComponent<engine::BoxCollider2D>();
    area.size = {0.6f, 0.6f};
    // The same 0.45 height as the beam. A lamp and a statue must therefore share a y for the light
    // to hit: the beam is 0.3 high and this area 0.6.
    area.offset = {0.0f, 0.45f};
    area.isTrigger = true;
    StatueSuePuzzle& wants = statue.AddComponent<StatueSuePuzzle>();
    wants.lightsToActivate = wish;
    wants.rend = engine::Ref<engine::SpriteRenderer>(&orbLook);
    return wants;
}

} // namespace

void BuildSuePuzzleScene(engine::Scene& scene) {
    using Colour = SueBeams::ColorLight;
    using Wish = SueBeams::LightsToActivate;
    PrepareRoom(scene, SuePuzzleScene, engine::Color(0.04f, 0.03f, 0.05f, 1.0f));
    art::BuildGround(scene, SueHall());
    AddHallLight(scene, {0.5f, 0.5f, 0.56f, 1.0f});

    engine::Object& roomObject = scene.CreateObject("SuePuzzleRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, SuePuzzleRoomIndex, "SuePuzzle");
    SuePuzzleController& room = roomObject.AddComponent<SuePuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    const RewardCage parts = AddRecordedReward(scene, save, {-5.3f, 4.4f, 0.0f}, SuePuzzleRewardItemId);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    room.item = engine::Ref<engine::Object>(&parts.item);
    room.coin = engine::Ref<engine::Object>(&parts.coin);
    room.cameraHighlight =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "RewardCamera", {-5.3f, 4.4f, 0.0f}, 3.5f));

    // Both doors are centred at x = 0.5 and two wide, filling the doorway cells x = 0 and 1 that
    // SueHall cuts.
    Door& first = AddStoneDoor(scene, "FirstDoor", {0.5f, -3.0f, 0.0f}, {2.0f, 1.0f});
    Door& second = AddStoneDoor(scene, "SecondDoor", {0.5f, 1.0f, 0.0f}, {2.0f, 1.0f});
    room.doorPuzzle1 = engine::Ref<Door>(&first);
    room.doorPuzzle2 = engine::Ref<Door>(&second);
    const engine::Ref<SuePuzzleController> roomRef(&room);

    // First part: the red lamp faces the wall; turned round it lights the statue that wants red.
    AddSueLight(scene, "FirstRedLamp", {-6.5f, -4.6f, 0.0f}, Colour::Red, true);
    // The lamp at x = -6.5 first shines west. Turned, it covers x = -6.2 to -1.8, which takes in
    // the statue's area from -3.3 to -2.7.
    StatueSuePuzzle& firstStatue = AddSueStatue(scene, "FirstStatue", {-3.0f, -4.6f, 0.0f}, Wish::OnlyRed);
    room.statuePuzzle1 = engine::Ref<StatueSuePuzzle>(&firstStatue);
    firstStatue.eventToInvoke.AddListener([roomRef] {
        if (roomRef) roomRef->CheckFirstPuzzleCompleted();
    });

    // Second part: yellow spoils the red the statue wants; the red lamp faces away.
    AddSueLight(scene, "SecondYellowLamp", {-1.5f, -1.2f, 0.0f}, Colour::Yellow, false);
    AddSueLight(scene, "SecondRedLamp", {7.5f, -1.2f, 0.0f}, Colour::Red, false);
    // The red lamp at x = 7.5 first shines east. Turned, it covers x = 2.8 to 7.2, and the
    // statue's area runs from 3.2 to 3.8.
    StatueSuePuzzle& secondStatue = AddSueStatue(scene, "SecondStatue", {3.5f, -1.2f, 0.0f}, Wish::OnlyRed);
    room.statuePuzzle2 = engine::Ref<StatueSuePuzzle>(&secondStatue);
    secondStatue.eventToInvoke.AddListener([roomRef] {
        if (roomRef) roomRef->CheckSecondPuzzleCompleted();
    });

    // Third part: the west statue wants red and blue, the east one blue alone; the blue lamp between
    // them serves one at a time.
    AddSueLight(scene, "ThirdRedLamp", {-7.5f, 3.0f, 0.0f}, Colour::Red, true);
    AddSueLight(scene, "ThirdBlueLamp", {-0.5f, 3.0f, 0.0f}, Colour::Blue, false);
    AddSueLight(scene, "ThirdFarBlueLamp", {8.0f, 3.0f, 0.0f}, Colour::Blue, false);
    // At first the middle blue lamp shines east, over x = -0.2 to 4.2, and so on the east statue.
    // Turned west it covers -5.2 to -0.8 and reaches the west statue at -3.5, where the turned red
    // lamp ends at -2.8. The far blue lamp, turned, then reaches down to 3.3 and lights the east
    // statue in its place.
    StatueSuePuzzle& westStatue =
        AddSueStatue(scene, "ThirdWestStatue", {-3.5f, 3.0f, 0.0f}, Wish::RedAndBlue);
    StatueSuePuzzle& eastStatue = AddSueStatue(scene, "ThirdEastStatue", {3.5f, 3.0f, 0.0f}, Wish::OnlyBlue);
    // Either statue's event runs the same check, since this part needs both; the list gives the
    // controller the pair to look at.
    for (StatueSuePuzzle* statue : {&westStatue, &eastStatue}) {
        room.statuesPuzzle3.emplace_back(statue);
        statue->eventToInvoke.AddListener([roomRef] {
            if (roomRef) roomRef->CheckThirdPuzzleCompleted();
        });
    }

    // Each part under its own camera, switched as the hero walks into it.
    room.cameraPuzzle1 =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "FirstCamera", {0.5f, -2.6f, 0.0f}, 4.6f));
    room.cameraPuzzle2 =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "SecondCamera", {0.5f, 0.0f, 0.0f}, 4.6f));
    room.cameraPuzzle3 =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "ThirdCamera", {0.5f, 3.2f, 0.0f}, 4.6f));
    for (const engine::Ref<engine::Object>* camera :
         {&room.cameraPuzzle1, &room.cameraPuzzle2, &room.cameraPuzzle3})
        if (engine::VirtualCamera* view = (*camera)->GetComponent<engine::VirtualCamera>())
            view->priority = 16;
    // The zones cover y = -6.25 to -3.75, -2 to 0 and 1.95 to 4.45. The doorway rows at y = -3 and
    // y = 1 lie in none of them, so standing in a doorway does not flip the view back and forth.
    AddCameraZone(scene, "FirstZone", {0.5f, -5.0f, 0.0f}, {19.0f, 2.5f}, [roomRef] {
        if (roomRef) roomRef->TurnCameraPuzzle1();
    });
    AddCameraZone(scene, "SecondZone", {0.5f, -1.0f, 0.0f}, {19.0f, 2.0f}, [roomRef] {
        if (roomRef) roomRef->TurnCameraPuzzle2();
    });
    AddCameraZone(scene, "ThirdZone", {0.5f, 3.2f, 0.0f}, {19.0f, 2.5f}, [roomRef] {
        if (roomRef) roomRef->TurnCameraPuzzle3();
    });
    roomObject.SetActive(true);
}

} // namespace content::pushrooms
