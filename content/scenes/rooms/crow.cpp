/*
 * Builds a hall with two side chambers whose doorways are closed by barriers, a floor that exists
 * in several looks, and three torches. Looks and barriers are all made at once, as groups that are
 * shown or hidden, and the controller receives a reference to each. The coloured plates and the
 * torches point back to that controller, and the cage's start event sends the room its release
 * message. The room object stays off until everything is wired.
 */
#include "content/kit/CloneRooms.h"

// The crow's room.
namespace content::clonerooms {

namespace {

constexpr engine::Vector3 CrowFloorAt{0.0f, -1.0f, 0.0f};

// Everything that changes look hangs under such a parent, so one SetActive call swaps a whole set,
// colliders included.
engine::Object& Group(engine::Scene& scene, const std::string& name, bool shown) {
    engine::Object& group = scene.CreateObject(name);
    group.SetActive(shown);
    return group;
}

// A barrier post standing in a doorway, solid while its group is shown.
void AddPost(engine::Scene& scene, engine::Object& group, const char* look, engine::Vector3 at) {
    engine::Object& post = group.CreateChild("Post");
    post.transform.SetPosition(at);
    AddLook(post, look);
    // The solid part is a child of the post, so it moves with it and goes when the group is
    // hidden. Its body is static, as the post never moves by itself.
    engine::Object& solid = post.CreateChild("PostSolid");
    solid.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    solid.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    solid.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
    (void)scene;
}

// Two posts, each with a solid 1 by 1, stand one above the other at y -1 and 0. Together they
// close the doorway from -1.5 to 0.5 without a gap.
void AddDoorway(engine::Scene& scene, engine::Object& group, const char* look, float x) {
    AddPost(scene, group, look, {x, -1.0f, 0.0f});
    AddPost(scene, group, look, {x, 0.0f, 0.0f});
}

// Makes a floor plate that carries its colour and a reference to the controller. Its art is picked
// from the same colour value, so look and effect cannot disagree.
void AddColourPlate(engine::Object& holder, CrowPuzzleController& crow,
                    ColorColiderController::TypeOfColider colour, engine::Vector3 at) {
    engine::Object& plate =
        AddFloorPiece(holder, "ColourPlate",
                      colour == ColorColiderController::TypeOfColider::Red ? "Crow.Plate.Red"
                                                                           : "Crow.Plate.Green",
                      at, 6)
            .GetObject();
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.6f};
    // A trigger, so the plate notices whoever steps on it without blocking the way.
    area.isTrigger = true;
    ColorColiderController& trigger = plate.AddComponent<ColorColiderController>();
    trigger.ColorCol = colour;
    trigger.controller = engine::Ref<CrowPuzzleController>(&crow);
}

} // namespace

void BuildCrowPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, CrowPuzzleScene, engine::Color(0.04f, 0.03f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(28, true));
    AddHallLight(scene, {0.62f, 0.58f, 0.7f, 1.0f});
    AddHallLamp(scene, {-3.6f, 4.6f, 0.0f});
    AddHallLamp(scene, {3.6f, 4.6f, 0.0f});

    engine::Object& room = scene.CreateObject("CrowPuzzleRoom");
    room.SetActive(false);
    CrowPuzzleController& crow = room.AddComponent<CrowPuzzleController>();
    crow.RoomIndex = CrowPuzzleRoomIndex;
    // Copied into the reward's callback and into each torch, so it is made before either.
    const engine::Ref<CrowPuzzleController> crowRef(&crow);
    const RewardCage parts = AddReward(
        scene, {0.0f, 2.4f, 0.0f}, CrowPuzzleRewardItemId,
        [crowRef] {
            if (crowRef) crowRef->saveItemColected();
        },
        true);
    crow.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    crow.KeyItem = engine::Ref<engine::Object>(&parts.item);
    crow.coin = engine::Ref<engine::Object>(&parts.coin);
    crow.cameraItem = Camera(room, "ItemCamera", {0.0f, 2.8f, 0.0f}, 4.5f);
    AddStatue(scene, "Crow.Statue", {-2.4f, 4.0f, 0.0f});

    // The floor in its three looks, each with its painted eyes.
    auto floor = [&](const char* name, const char* look, bool shown) -> engine::Object& {
        engine::Object& group = Group(scene, name, shown);
        AddFloorPiece(group, std::string(name) + "Patch", look, CrowFloorAt, 5);
        return group;
    };
    // The eyes are placed relative to the floor's centre, at (-2, -0.5) and (2, -0.5), and one
    // order above the patch so that they show on it.
    auto eyes = [&](const char* name, const char* look, bool shown) -> engine::Object& {
        engine::Object& group = Group(scene, name, shown);
        AddFloorPiece(group, std::string(name) + "Left", look,
                      CrowFloorAt + engine::Vector3{-2.0f, 0.5f, 0.0f}, 6);
        AddFloorPiece(group, std::string(name) + "Right", look,
                      CrowFloorAt + engine::Vector3{2.0f, 0.5f, 0.0f}, 6);
        return group;
    };
    // As built, one floor and one pair of eyes are on view: red, with the eyes closed. A changed
    // starting look has to be changed in both sets, and in the corners if they are to match.
    crow.RedTiles = engine::Ref<engine::Object>(&floor("RedTiles", "Crow.Floor.Red", true));
    crow.GreenTiles = engine::Ref<engine::Object>(&floor("GreenTiles", "Crow.Floor.Green", false));
    crow.completeTiles = engine::Ref<engine::Object>(&floor("CompleteTiles", "Crow.Floor.Done", false));
    crow.RedClosedEyes = engine::Ref<engine::Object>(&eyes("RedClosedEyes", "Crow.Eyes.Red.Closed", true));
    crow.RedOpenEyes = engine::Ref<engine::Object>(&eyes("RedOpenEyes", "Crow.Eyes.Red.Open", false));
    crow.GreenClosedEyes =
        engine::Ref<engine::Object>(&eyes("GreenClosedEyes", "Crow.Eyes.Green.Closed", false));
    crow.GreenOpenEyes = engine::Ref<engine::Object>(&eyes("GreenOpenEyes", "Crow.Eyes.Green.Open", false));

    // The doorways: stone at first, then red on the west and green on the east by the floor's colour.
    engine::Object& initial = Group(scene, "InitialColiders", true);
    AddDoorway(scene, initial, "Crow.Barrier.Stone", -5.0f);
    AddDoorway(scene, initial, "Crow.Barrier.Stone", 5.0f);
    // Holds only the west doorway, as the green group holds only the east one. With the stone
    // hidden and red alone shown, the east side is open.
    engine::Object& red = Group(scene, "RedColiders", false);
    AddDoorway(scene, red, "Crow.Barrier.Red", -5.0f);
    engine::Object& green = Group(scene, "GreenColiders", false);
    AddDoorway(scene, green, "Crow.Barrier.Green", 5.0f);
    crow.InitialColiders = engine::Ref<engine::Object>(&initial);
    crow.RedColiders = engine::Ref<engine::Object>(&red);
    crow.GreenColiders = engine::Ref<engine::Object>(&green);

    // The floor's corner pieces, one set per look.
    auto corners = [&](const char* name, const char* look, bool shown) -> engine::Object& {
        engine::Object& group = Group(scene, name, shown);
        for (float x : {-4.3f, 4.3f})
            for (float y : {-3.3f, 1.6f}) {
                engine::Object& piece = AddPiece(group, "Corner", look, {x, y, 0.0f}, 0);
                piece.transform.SetLocalScale({0.6f, 0.6f, 1.0f});
            }
        return group;
    };
    crow.cornerNormal = engine::Ref<engine::Object>(&corners("CornerNormal", "Crow.Barrier.Stone", true));
    crow.cornerRed = engine::Ref<engine::Object>(&corners("CornerRed", "Crow.Barrier.Red", false));
    crow.cornerGreen = engine::Ref<engine::Object>(&corners("CornerGreen", "Crow.Barrier.Green", false));

    // Both plates share one parent, so the controller can switch them on or off together through a
    // single reference.
    engine::Object& plates = Group(scene, "ColourTriggers", true);
    AddColourPlate(plates, crow, ColorColiderController::TypeOfColider::Red, {-2.5f, -5.0f, 0.0f});
    AddColourPlate(plates, crow, ColorColiderController::TypeOfColider::Green, {2.5f, -5.0f, 0.0f});
    crow.collorChangeController = engine::Ref<engine::Object>(&plates);

    // The three torches: one in each side chamber and one by the statue.
    const engine::Vector3 torchesAt[3] = {{-7.5f, 2.0f, 0.0f}, {7.5f, 2.0f, 0.0f}, {3.2f, 3.6f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        CrowTorchController* torchPtr = nullptr;
        // The bowl wants its callback before the torch exists, because the torch is added to the
        // bowl's own object. The callback therefore captures this empty slot, which is filled a
        // few lines further down. A new slot is made on each pass, so each bowl finds its own
        // torch.
        auto holder = std::make_shared<engine::Ref<CrowTorchController>>();
        Chalice& bowl =
            AddFireBowl(scene, "Torch" + std::to_string(i), torchesAt[i], false, [holder](Chalice&) {
                // The slot is read when the bowl is used, not when the callback is made; while it
                // is still empty, nothing happens.
                if (CrowTorchController* torch = holder->Get()) torch->turnLigthOn();
            });
        CrowTorchController& torch = bowl.GetObject().AddComponent<CrowTorchController>();
        torchPtr = &torch;
        *holder = engine::Ref<CrowTorchController>(torchPtr);
        // The torch gets its bowl, controller and interaction source before the bowl's object is
        // switched on below.
        torch.torch = engine::Ref<Chalice>(&bowl);
        torch.controller = crowRef;
        torch.interqactionScource = bowl.interactableModule;
        // Kept in the order of the positions above: west, east, statue.
        crow.roomTorches.emplace_back(&torch);
        bowl.GetObject().SetActive(true);
    }
    // The reward's view plays as the cage starts down.
    const engine::Ref<engine::Object> roomRef(&room);
    // Sent by message name to the room object, so the listener needs only the object and not the
    // controller's type.
    parts.cage.OnCageStart.AddListener([roomRef] {
        if (roomRef) roomRef->SendMessage(CrowPuzzleController::ReleaseItemMessage);
    });
    // Lucy's room of the dark double lies beyond the west chamber's north wall.
    AddNorthDoorway(scene, "DoorToLucyRoom", {-7.0f, 5.6f, 0.0f}, CrowToLucyGate, LucyToCrowGate);
    // Last, so that the controller starts with all its groups and three torches in place.
    room.SetActive(true);
}

} // namespace content::clonerooms
