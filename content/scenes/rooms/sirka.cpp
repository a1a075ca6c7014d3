/*
 * Builds a hall with two button-and-torch puzzles, four pairs in the south and six further north,
 * and a strip behind a stone door that holds the reward and the way out. AddSirkaHalf lays out one
 * puzzle and returns its buttons and torches in matching order. BuildSirkaScene gives both sets to
 * the controller, along with colours, hint sprites, cameras, camera zones and the door. The room
 * object is inactive while these fields are filled and is switched on last.
 */
#include "content/kit/WalkInRooms.h"

// The Sirka room.
namespace content::walkinrooms {

namespace {

// A hall from (-9, -7) to (9, 6) with a wall across at y = 3; behind its door lies the reward.
art::GroundMap SirkaHall() {
    art::GroundMap map;
    map.origin = {-10.0f, -8.0f};
    map.seed = 38;
    // Rows run from the top down: y = 9 to 7 here, y = 6 to -7 from the loop, then y = -8, the
    // origin's row.
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int y = 6; y >= -7; --y) {
        std::string row = "#" + std::string(19, 'o') + "#";
        // The column is x + 10. Columns 1 to 8 and 12 to 19 turn to wall, which leaves 9 to 11, x
        // = -1 to 1, as a doorway three cells wide. RightDoor is given the same centre and width,
        // so the two must move together.
        if (y == 3)
            for (int x = -9; x <= 9; ++x)
                if (x < -1 || x > 1) row[static_cast<std::size_t>(x + 10)] = '#';
        map.rows.push_back(row);
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

// One loop fills both lists, so entry i of each belongs to the same pair, counted from the west.
struct SirkaHalfParts {
    std::vector<engine::Ref<SirkaButtonController>> buttons;
    std::vector<engine::Ref<SirkaTorchController>> torches;
};

SirkaHalfParts AddSirkaHalf(engine::Scene& scene, const std::string& name, int count, float buttonsY,
                            float torchesY, float spacing) {
    SirkaHalfParts parts;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0. Four at spacing 3 stand at -4.5, -1.5, 1.5 and 4.5; six at 2.8
        // run from -7 to 7. The division is done in floats, since an even count needs the half
        // step.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing;
        engine::Object& b = scene.CreateObject(name + "Button" + std::to_string(i));
        b.transform.SetPosition({x, buttonsY, 0.0f});
        // Inactive while its parts go in, so the controller does not start before its listener,
        // renderers and sprites are set.
        b.SetActive(false);
        engine::SpriteRenderer& look = b.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("Sirka.Button.Up");
        look.sortingLayerName = "Ground";
        look.sortingOrder = 6;
        b.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.5f};
        SirkaButtonController& button = b.AddComponent<SirkaButtonController>();
        button.PlayerIn = engine::Ref<CollisionListener>(&b.AddComponent<CollisionListener>());
        button.butonRenderer = engine::Ref<engine::SpriteRenderer>(&look);
        button.onSprite = art::Art("Sirka.Button.Down");
        button.offSprite = art::Art("Sirka.Button.Up");
        // The position is in room coordinates, 0.75 below the button, although the piece is made
        // under the button. The torch's hint further down uses a local position instead.
        engine::SpriteRenderer& hint =
            AddFloorPiece(b, "Hint", "Sirka.Hint.0", {x, buttonsY - 0.75f, 0.0f}, 7);
        button.hintRenderer = engine::Ref<engine::SpriteRenderer>(&hint);
        b.SetActive(true);
        parts.buttons.emplace_back(&button);

        engine::Object& t = scene.CreateObject(name + "Torch" + std::to_string(i));
        t.transform.SetPosition({x, torchesY, 0.0f});
        AddLook(t, "Sirka.Torch");
        AddWall(scene, name + "TorchFoot" + std::to_string(i), {x, torchesY + 0.1f, 0.0f}, {0.5f, 0.3f});
        SirkaTorchController& torch = t.AddComponent<SirkaTorchController>();
        // Band, flame and hint hang 0.75, 1.25 and 0.3 above the foot. The last number given to
        // AddLook follows that lift, 0.82 for the band at 0.75, so raising a piece means raising
        // its number too.
        engine::Object& band = t.CreateChild("Band");
        band.transform.SetLocalPosition({0.0f, 0.75f, 0.0f});
        // Each piece sorts at the stand's foot, just in front of it.
        engine::SpriteRenderer& bandLook = AddLook(band, "Sirka.Band", 0.82f);
        engine::Object& flame = t.CreateChild("Flame");
        flame.transform.SetLocalPosition({0.0f, 1.25f, 0.0f});
        engine::SpriteRenderer& fire = AddLook(flame, "Sirka.Flame", 1.23f);
        // The light sits on the flame object, so switching that one object shows or hides sprite
        // and light together. It is switched off below, so the torch begins unlit.
        engine::Light2D& light = flame.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.85f, 0.6f, 1.0f};
        light.pointLightOuterRadius = 2.2f;
        flame.SetActive(false);
        engine::Object& sign = t.CreateChild("Hint");
        sign.transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
        engine::SpriteRenderer& signLook = AddLook(sign, "Sirka.Hint.0", 0.37f);
        // Mind the field names: torch is the Flame child and not the stand, torchColor is the
        // band's renderer, and fireLigthComor is the flame's sprite and not its Light2D.
        torch.torch = engine::Ref<engine::Object>(&flame);
        torch.torchColor = engine::Ref<engine::SpriteRenderer>(&bandLook);
        torch.fireLigthComor = engine::Ref<engine::SpriteRenderer>(&fire);
        torch.hintRenderer = engine::Ref<engine::SpriteRenderer>(&signLook);
        parts.torches.emplace_back(&torch);
    }
    return parts;
}

} // namespace

void BuildSirkaScene(engine::Scene& scene) {
    PrepareRoom(scene, SirkaPuzzleScene, {0.0f, -6.5f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.5f, 0.48f, 0.58f, 1.0f});
    art::BuildGround(scene, SirkaHall());
    AddLamp(scene, {-5.0f, 5.6f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("SirkaRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, SirkaPuzzleRoomIndex, "SirkaPuzzle");
    SirkaPuzzleController& sirka = roomObject.AddComponent<SirkaPuzzleController>();
    sirka.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    const SirkaHalfParts small = AddSirkaHalf(scene, "Small", 4, -5.0f, -3.2f, 3.0f);
    const SirkaHalfParts big = AddSirkaHalf(scene, "Big", 6, 0.0f, 1.8f, 2.8f);
    sirka.butonsPuzzleOne = small.buttons;
    sirka.torchesPuzzleOne = small.torches;
    sirka.avalibleColors = {SirkaHalf::Colour::Blue, SirkaHalf::Colour::Red};
    sirka.butonsPuzzleTwo = big.buttons;
    sirka.torchesPuzzleTwo = big.torches;
    sirka.avalibleColorsTwo = {SirkaHalf::Colour::Green, SirkaHalf::Colour::Yellow,
                               SirkaHalf::Colour::Purpple};
    // The counts 4 and 6 repeat those passed to AddSirkaHalf, one hint sprite for each pair, so
    // they change together.
    for (int i = 0; i < 4; ++i)
        sirka.hintsPuzzleOne.push_back(art::Art("Sirka.Hint." + std::to_string(i)));
    for (int i = 0; i < 6; ++i)
        sirka.hintsPuzzleTwo.push_back(art::Art("Sirka.Hint." + std::to_string(i)));

    // A camera over each half, switched as Zad walks between them.
    sirka.cameraPuzzleOne =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraPuzzleOne", {0.0f, -4.3f, 0.0f}, 4.6f));
    sirka.cameraPuzzleTwo =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraPuzzleTwo", {0.0f, 1.4f, 0.0f}, 5.2f));
    // Must come after both fields are set, as it reads the cameras back through them. It relies on
    // AddCamera having put a VirtualCamera on each object.
    for (const engine::Ref<engine::Object>* half : {&sirka.cameraPuzzleOne, &sirka.cameraPuzzleTwo})
        (*half)->GetComponent<engine::VirtualCamera>()->priority = 16; // room views, under the close-ups
    sirka.cameraHighlightDoor =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraDoor", {0.0f, 3.0f, 0.0f}, 4.0f));
    sirka.cameraHighlight =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraReward", {0.0f, 5.0f, 0.0f}, 3.5f));
    auto zone = [&](const char* name, float y, float height) {
        engine::Object& area = roomObject.CreateChild(name);
        area.transform.SetPosition({0.0f, y, 0.0f});
        area.AddComponent<engine::BoxCollider2D>().size = {19.0f, height};
        return engine::Ref<CollisionListener>(&area.AddComponent<CollisionListener>());
    };
    // Two zones lie over each other in each half, one to turn its camera on and one to turn the
    // other off. The southern pair covers y = -7 to -3, the northern y = -1.5 to 2.5. Between them
    // lies a strip in no zone, so a hero pausing there triggers neither switch.
    sirka.camOneActiveListener = zone("CamOneOn", -5.0f, 4.0f);
    sirka.camTwoDectiveListener = zone("CamTwoOff", -5.0f, 4.0f);
    sirka.camTwoActiveListener = zone("CamTwoOn", 0.5f, 4.0f);
    sirka.camOneDectiveListener = zone("CamOneOff", 0.5f, 4.0f);

    Door& door = AddStoneDoor(scene, "RightDoor", {0.0f, 3.0f, 0.0f}, {3.0f, 1.0f});
    sirka.doorRigth = engine::Ref<Door>(&door);

    // The reward and the star below both lie north of the wall at y = 3, so the way to either
    // leads through RightDoor.
    const OpenReward reward = AddOpenReward(scene, {-3.0f, 5.4f, 0.0f}, SirkaPuzzleRewardItemId);
    sirka.item = engine::Ref<engine::Object>(&reward.item);
    sirka.coin = engine::Ref<engine::Object>(&reward.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });

    // The way on to the mountains, beside the reward.
    engine::Object& star = scene.CreateObject("MountainStar");
    star.transform.SetPosition({3.0f, 4.6f, 0.0f});
    AddLook(star, "Star.Map").sortingOrder = 1;
    const engine::Ref<SirkaPuzzleController> sirkaRef(&sirka);
    AddInteractable(star, {1.4f, 1.4f}).InteractionReceived.AddListener([sirkaRef] {
        if (sirkaRef) sirkaRef->EndPuzzleAndTeleport();
    });
    roomObject.SetActive(true);
}

} // namespace content::walkinrooms
