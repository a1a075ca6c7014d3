#include "content/kit/TowerWays.h"
#include "content/scenes/rooms/MovementRoomsShared.h"

// The toucan room.
namespace content::movementrooms {

namespace {

constexpr engine::Vector3 ToucanEntry{-9.0f, 0.0f, 0.0f};

art::GroundMap ToucanGround() {
    // Seven cells of dark down the hall's middle.
    art::GroundMap map = WalledHall({-12.0f, -5.0f}, 23, 7, 23);
    for (std::size_t row = 3; row < 10; ++row)
        map.rows[row].replace(9, 7, 7, ' ');
    return map;
}

} // namespace

void BuildToucanPuzzleScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, ToucanPuzzleScene, ToucanEntry, engine::Color(0.02f, 0.02f, 0.05f, 1.0f));
    art::BuildGround(scene, ToucanGround());
    AddRoomView(scene, {0.0f, 0.0f, 0.0f}, 7.2f);
    AddHallLight(scene, {0.7f, 0.7f, 0.88f, 1.0f});
    AddHallLamp(scene, {-11.0f, 2.4f, 0.0f});
    AddHallLamp(scene, {11.0f, 2.4f, 0.0f});

    engine::Object& room = scene.CreateObject("ToucanPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(room, ToucanPuzzleRoomIndex, "ToucanPuzzle");
    TucanPuzzleController& toucan = room.AddComponent<TucanPuzzleController>();
    toucan.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    // The reveal lever and the light it spreads over the dark, from the near edge out.
    engine::Object& glow = scene.CreateObject("RevealMask");
    glow.transform.SetPosition({-3.5f, -0.5f, 0.0f});
    glow.transform.SetLocalScale({0.2f, 1.0f, 1.0f});
    AddFloorLook(glow, "Fx.Reveal", -2); // over the bridge it shows
    engine::Object& leverObject = scene.CreateObject("RevealLever");
    leverObject.transform.SetPosition({-6.0f, -2.5f, 0.0f});
    AddLook(leverObject, "Lever.Up");
    engine::BoxCollider2D& leverArea = leverObject.AddComponent<engine::BoxCollider2D>();
    leverArea.size = {1.8f, 1.8f};
    leverArea.isTrigger = true;
    LeverToucanPuzzle& reveal = leverObject.AddComponent<LeverToucanPuzzle>();
    reveal.mask = engine::Ref<engine::Object>(&glow);
    reveal.speedToReveal = 2.0f;

    // The bridge over the dark and the floor lever that raises and lowers it.
    engine::Object& bridgeRoot = scene.CreateObject("Bridge");
    BrideTucanController& bridge = bridgeRoot.AddComponent<BrideTucanController>();
    engine::Object& deck = bridgeRoot.CreateChild("BridgeDeck");
    deck.transform.SetPosition({0.0f, -0.5f, 0.0f});
    AddFloorLook(deck, "Bridge.Rope", -5);
    TweenUtilities& rise = deck.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.05f, 1.0f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.8f;
    rise.tweens.push_back(std::move(grow));
    bridge.bridgeObject = engine::Ref<engine::Object>(&deck);
    bridge.bridge = engine::Ref<TweenUtilities>(&rise);
    const engine::Ref<BrideTucanController> bridgeRef(&bridge);
    const engine::Ref<engine::Object> deckRef(&deck);

    engine::Object& floorLever = scene.CreateObject("BridgeLever");
    floorLever.transform.SetPosition({-5.0f, 2.2f, 0.0f});
    engine::SpriteRenderer& floorLook = AddLook(floorLever, "Lever.Up");
    AddWall(scene, "BridgeLeverSocket", {-5.0f, 2.4f, 0.0f}, {0.8f, 0.4f});
    InteractionSource& pull = AddInteractable(floorLever, {1.4f, 1.4f});
    auto raised = std::make_shared<bool>(false);
    const engine::Ref<engine::SpriteRenderer> floorLookRef(&floorLook);
    pull.InteractionReceived.AddListener([bridgeRef, floorLookRef, raised] {
        *raised = !*raised;
        if (floorLookRef) floorLookRef->sprite = art::Art(*raised ? "Lever.Pulled" : "Lever.Up");
        if (!bridgeRef) return;
        if (*raised)
            bridgeRef->OpenBridge();
        else
            bridgeRef->CloseBridge();
    });
    bridge.CloseBridge(); // the lever's first state, applied silently

    // The dark between the floors: stepping into it is a fall back to the door, except on the bridge.
    auto fall = [] {
        if (PlayerController* hero = PlayerController::Instance()) {
            if (AudioManagerController* sound = AudioManagerController::Instance())
                sound->PlaySFX("LV_05_TOWER_TELEPORT_PLATE_01");
            hero->GetTransform().SetPosition(ToucanEntry);
            engine::Instantiate(SmokeTemplate, ToucanEntry);
        }
    };
    AddTrigger(scene, "DarkAbove", {0.0f, 2.55f, 0.0f}, {6.6f, 3.3f}, fall);
    AddTrigger(scene, "DarkBelow", {0.0f, -3.2f, 0.0f}, {6.6f, 2.6f}, fall);
    AddTrigger(scene, "DarkOnTheBridge", {0.0f, -0.5f, 0.0f}, {6.6f, 1.6f}, [deckRef, fall] {
        if (!deckRef || !deckRef->ActiveSelf()) fall();
    });

    // The star at the far end.
    engine::Object& star = scene.CreateObject("Star");
    star.transform.SetPosition({8.0f, -0.5f, 0.0f});
    AddLook(star, "Star.Map");
    // Far from the lamps; it shines on its own, so the prize reads as one from the door.
    engine::Light2D& shine = star.CreateChild("StarShine").AddComponent<engine::Light2D>();
    shine.color = {1.0f, 0.9f, 0.55f, 1.0f};
    shine.pointLightOuterRadius = 2.5f;
    engine::Object& coin = scene.CreateObject("StarCoin");
    coin.transform.SetPosition({8.0f, -0.5f, 0.0f});
    AddLook(coin, "Item.Coins");
    toucan.Star = engine::Ref<engine::Object>(&star);
    toucan.Coin = engine::Ref<engine::Object>(&coin);
    const engine::Ref<TucanPuzzleController> toucanRef(&toucan);
    for (engine::Object* prize : {&star, &coin})
        AddInteractable(*prize, {1.4f, 1.4f}).InteractionReceived.AddListener([toucanRef] {
            if (!toucanRef) return;
            // The star is the floor's completion item; once its record says taken (the first press
            // marks it), the coin or a second press gives nothing more.
            GiveFloorPrize(ToucanPuzzleRoomIndex);
            toucanRef->EndPuzzleAndTeleport();
        });
    room.SetActive(true);
}

} // namespace content::movementrooms
