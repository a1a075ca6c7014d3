/*
 * Lays a blocked path and the cutscene that opens it, under one root that is switched on only when
 * the wiring is complete. Walking into the hero area asks the check component about the fish; that
 * component holds the cutscene track, which is built inactive. On the track, one signal swaps the
 * rocks for a splash and a later one has the save component record the clearing under its item id.
 * Track, trigger and rocks are siblings, so hiding one leaves the others running.
 */
#include "content/scenes/overworld/FishBlocker.h"
#include "cinematics/cutscenes/FishBloquerCutseneController.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "items/pickups/ItemCollectedOnSceneSave.h"
#include <memory>
#include <string>

namespace content {

void AddFishBlocker(engine::Scene& beach, engine::Vector3 at) {
    engine::Object& root = beach.CreateObject("FishBlocker");
    root.SetActive(false);
    root.transform.SetPosition(at);
    ItemCollectedOnSceneSave& cleared = root.AddComponent<ItemCollectedOnSceneSave>();
    cleared.itemID = "FishBlockerCleared";
    engine::Object& rocks = root.CreateChild("BlockerRocks");
    // Steps -1, 0 and 1 become Rock0 to Rock2, at 0.9 below, on and 0.9 above the given point,
    // with the full rock in the middle.
    for (int i = -1; i <= 1; ++i) {
        engine::Object& rock = rocks.CreateChild("Rock" + std::to_string(i + 1));
        rock.transform.SetPosition(at + engine::Vector3{0.0f, 0.9f * static_cast<float>(i), 0.0f});
        AddLook(rock, i == 0 ? "Rock.Full" : "Rock.Rubble");
    }
    // The collider hangs under the rocks' parent, so switching that one object off removes the
    // pictures and the barrier together. Its height of 3.0 reaches 1.5 each way, past the outer
    // rocks' centres at 0.9.
    engine::Object& wall = rocks.CreateChild("BlockerRocksWall");
    wall.transform.SetPosition(at);
    wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    wall.AddComponent<engine::BoxCollider2D>().size = {1.2f, 3.0f};

    // The track: the fish leaps out of the water beside the rocks, splashes them away and dives.
    engine::Object& track = root.CreateChild("FishBlockerTrack");
    track.SetActive(false);
    engine::Object& fish = track.CreateChild("FreedFish");
    fish.transform.SetPosition(at + engine::Vector3{1.2f, 0.4f, 0.0f});
    fish.transform.SetLocalScale({1.5f, 1.5f, 1.0f});
    AddLook(fish, "Item.Fish.Bream").sortingLayerName = "Foreground";
    engine::Object& splash = track.CreateChild("Splash");
    splash.transform.SetPosition(at);
    splash.SetActive(false);
    AddLook(splash, "Fx.Splash").sortingLayerName = "Foreground";
    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->duration = 3.0;
    asset->AddSignal(1.0, "Splash");
    // Comes 1.6 seconds after the rocks vanish; it has to stay below the 3.0 duration to be
    // reached.
    asset->AddSignal(2.6, "Cleared");
    director.playableAsset = asset;
    const engine::Ref<engine::Object> rocksRef(&rocks);
    const engine::Ref<engine::Object> splashRef(&splash);
    director.Signal("Splash").AddListener([rocksRef, splashRef] {
        if (engine::Object* o = splashRef.Get()) o->SetActive(true);
        if (engine::Object* o = rocksRef.Get()) o->SetActive(false);
    });
    const engine::Ref<ItemCollectedOnSceneSave> clearedRef(&cleared);
    director.Signal("Cleared").AddListener([clearedRef] {
        engine::Log::Info("The freed fish has cleared the beach's east path");
        if (ItemCollectedOnSceneSave* record = clearedRef.Get()) record->PickItem();
    });

    engine::Object& trigger = root.CreateChild("FishBlockerTrigger");
    FishBloquerCutseneController& check = root.AddComponent<FishBloquerCutseneController>();
    check.cutscene = engine::Ref<engine::Object>(&track);
    check.trigger = engine::Ref<engine::Object>(&trigger);
    const engine::Ref<FishBloquerCutseneController> checkRef(&check);
    const engine::Ref<engine::Object> triggerRef(&trigger);
    // Centred 2.0 to the west and 1.6 wide, the area spans 2.8 to 1.2 before the rocks, while the
    // wall begins at 0.6, so he enters it before he is stopped.
    AddHeroArea(trigger, "FishBlockerArea", {-2.0f, 0.0f, 0.0f}, {1.6f, 3.0f}, [checkRef, triggerRef] {
        if (FishBloquerCutseneController* live = checkRef.Get()) live->checkFishStatus();
        // Once the fish comes, the way up to the rocks asks nothing more.
        if (engine::Object* area = triggerRef.Get()) area->SetActive(false);
    });
    root.SetActive(true);
}

} // namespace content
