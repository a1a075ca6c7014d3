/*
 * Builds the owl's room: hall, reward cage, statue, Zad's light and fairies, firefly lanterns and
 * levers. BuildDarkPuzzleScene creates the room object switched off, hangs DarkPuzzleController on
 * it, fills in the controller's references as the parts are made, and switches the room on last.
 * When a lever is used, its listener changes the look, activates the lever and asks that same
 * controller to check the levers.
 */
#include "content/kit/CloneRooms.h"

// The owl's dark room.
namespace content::clonerooms {

namespace {

// The lever puts itself on the controller's levelLevers, so this has to run while the room is
// still switched off; a lever added later would be missing from the list when the room starts.
void AddLever(engine::Scene& scene, DarkPuzzleController& dark, engine::Vector3 at) {
    engine::Object& object = scene.CreateObject("Lever");
    object.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(object, "Lever.Up");
    AddWall(scene, "LeverSocket", at + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.8f, 0.4f});
    LeverController& lever = object.AddComponent<LeverController>();
    dark.levelLevers.emplace_back(&lever);
    InteractionSource& source = AddInteractable(object, {1.2f, 1.2f});
    // The listener outlives this call, so it keeps Refs and tests each of them: if one part is
    // gone when the lever is used, that step is skipped and the others still run.
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    const engine::Ref<InteractionSource> sourceRef(&source);
    const engine::Ref<LeverController> leverRef(&lever);
    const engine::Ref<DarkPuzzleController> darkRef(&dark);
    source.InteractionReceived.AddListener([lookRef, sourceRef, leverRef, darkRef] {
        if (lookRef) lookRef->sprite = art::Art("Lever.Pulled");
        // Switching the source off makes the lever work once; the listener never switches it on
        // again.
        if (sourceRef) sourceRef->SetEnabled(false);
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_00_TOWER_LEVER_DOWN");
        // The lever is activated before the check, so that the check already counts the one just
        // pulled; the other way round, the last lever would be looked at in its old state.
        if (leverRef) leverRef->ActivateLever();
        if (darkRef) darkRef->checkAllLevers();
    });
}

// A lantern where the fireflies gather: near it Zad's light grows.
void AddFireflyLight(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& lantern = scene.CreateObject("FireflyLantern");
    lantern.transform.SetPosition(at);
    AddLook(lantern, "Owl.Lantern");
    AddWall(scene, "FireflyLanternFoot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.4f, 0.3f});
    engine::Object& glow = lantern.CreateChild("FireflyGlow");
    glow.transform.SetLocalPosition({0.0f, 1.4f, 0.0f});
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {0.75f, 1.0f, 0.55f, 1.0f};
    light.pointLightOuterRadius = 1.6f;
    engine::Object& zone = scene.CreateObject("FireflyLight");
    // The tag is plain text, so this spelling has to stay equal to the one it is compared with.
    zone.tag = "RefLigth";
    zone.transform.SetPosition(at);
    engine::BoxCollider2D& area = zone.AddComponent<engine::BoxCollider2D>();
    // The area reaches 1.8 to each side: for the lantern at (0, -2) it covers x from -1.8 to 1.8
    // and y from -3.8 to -0.2.
    area.size = {3.6f, 3.6f};
    area.isTrigger = true;
}

} // namespace

void BuildDarkPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, DarkPuzzleScene, engine::Color(0.01f, 0.01f, 0.03f, 1.0f));
    art::BuildGround(scene, Hall(26, false));
    AddHallLight(scene, {0.16f, 0.15f, 0.26f, 1.0f}); // nearly dark: Zad's own light shows the way

    engine::Object& room = scene.CreateObject("DarkPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    room.tag = DarkPuzzleController::Tag;
    DarkPuzzleController& dark = room.AddComponent<DarkPuzzleController>();
    dark.RoomIndex = DarkPuzzleRoomIndex;
    dark.growTimer = 0.8f;
    dark.shinkTimer = 2.5f;
    dark.RadioLight = 5.0f;
    dark.TimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    dark.gameData = engine::Resources::Load<GameData>(GameDataPath);
    const engine::Ref<DarkPuzzleController> darkRef(&dark);
    const RewardCage parts = AddReward(
        scene, {0.0f, 2.0f, 0.0f}, DarkPuzzleRewardItemId,
        [darkRef] {
            if (darkRef) darkRef->saveItemColected();
        },
        false);
    dark.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    dark.KeyItem = engine::Ref<engine::Object>(&parts.item);
    dark.Coin = engine::Ref<engine::Object>(&parts.coin);
    AddStatue(scene, "Blocks.Statue", {-2.6f, 3.6f, 0.0f});

    // Zad's light and his three fairies, carried with him once the room has started.
    engine::Object& lightHolder = scene.CreateObject("ZadLight");
    engine::Light2D& zadLight = lightHolder.AddComponent<engine::Light2D>();
    zadLight.color = {1.0f, 0.95f, 0.75f, 1.0f};
    MaskController& mask = lightHolder.AddComponent<MaskController>();
    mask.LigthPlayer = engine::Ref<engine::Light2D>(&zadLight);
    mask.gameData = dark.gameData;
    engine::Object& fairyHolder = scene.CreateObject("ZadFairies");
    MaskController& fairyMask = fairyHolder.AddComponent<MaskController>();
    // Both holders carry a MaskController; this flag marks the fairies' one, which is given no
    // LigthPlayer.
    fairyMask.isItfairies = true;
    fairyMask.gameData = dark.gameData;
    ZadFaries& fairies = fairyHolder.AddComponent<ZadFaries>();
    const engine::Vector3 around[3] = {{-0.7f, 0.9f, 0.0f}, {0.7f, 1.1f, 0.0f}, {0.0f, 1.6f, 0.0f}};
    // The count must match the places in around. The fairies are children with local places, so
    // they follow wherever the holder is moved.
    for (int i = 0; i < 3; ++i) {
        engine::Object& fairy = fairyHolder.CreateChild("Fairy" + std::to_string(i));
        fairy.transform.SetLocalPosition(around[i]);
        engine::SpriteRenderer& look = fairy.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("Fx.Fairy");
        look.sortingLayerName = "Foreground";
        engine::Light2D& glow = fairy.AddComponent<engine::Light2D>();
        glow.color = {0.7f, 0.95f, 1.0f, 1.0f};
        glow.pointLightOuterRadius = 1.2f;
        fairies.Fairies.emplace_back(&fairy);
    }
    dark.mask = engine::Ref<MaskController>(&mask);
    dark.Fairies = engine::Ref<MaskController>(&fairyMask);
    dark.zadFairies = engine::Ref<ZadFaries>(&fairies);

    for (engine::Vector3 at : {engine::Vector3{-5.5f, 0.5f, 0.0f}, engine::Vector3{5.5f, 0.5f, 0.0f},
                               engine::Vector3{-5.5f, -4.5f, 0.0f}, engine::Vector3{5.5f, -4.5f, 0.0f},
                               engine::Vector3{0.0f, -2.0f, 0.0f}})
        AddFireflyLight(scene, at);
    for (engine::Vector3 at : {engine::Vector3{-8.0f, 4.0f, 0.0f}, engine::Vector3{8.0f, 4.0f, 0.0f},
                               engine::Vector3{8.0f, -5.0f, 0.0f}})
        AddLever(scene, dark, at);
    // By now the cage, the masks, the fairies and all three levers are on the controller, so it
    // finds them as soon as it starts.
    room.SetActive(true);
}

} // namespace content::clonerooms
