/*
 * Sets up a short timed scene in the tower's hub in which Ezra is seen beside a statue.
 * AddHubWolfCutscene puts a controller on the root object, links it and the hub to one another,
 * and builds a track object holding a camera, two figures of Ezra and a timeline. The timeline's
 * signals call the controller's methods or swap the two figures. The track is left switched off
 * and handed to the controller as hubTrack.
 */
#include "content/scenes/tower/HubWolfCutscene.h"
#include "cinematics/cutscenes/EzraSuspitiousCutscenesController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "quests/guide/CoronyaEventsData.h"
#include "tower/hub/TowerHubController.h"
#include <memory>

namespace content {

namespace {

constexpr const char* WolfLook = "Wolf";
constexpr const char* GuideLook = "Coronya";

// The guide's word after the wolf: the mirror's event of chapter 1.
std::shared_ptr<CoronyaEventsData> MirrorWord() {
    auto data = std::make_shared<CoronyaEventsData>();
    data->name = "HubWolfMirror";
    CoronyaEventsData::Event event;
    // Taken from the controller's own constant, so the data and the controller agree on the
    // event's number.
    event.eventIndex = EzraSuspitiousCutscenesController::MirrorEvent;
    event.IRLDialogs.push_back({art::Art("Item.Mirror"), art::Art(art::PortraitName(GuideLook)),
                                "NPC_FAIRY_01", "Coronya_HubWolf_01"});
    event.IRLDialogs.push_back({art::Art("Item.Mirror"), art::Art(art::PortraitName(GuideLook)),
                                "NPC_FAIRY_01", "Coronya_HubWolf_02"});
    data->Events.push_back(event);
    return data;
}

} // namespace

void AddHubWolfCutscene(engine::Scene& scene, engine::Object& root, TowerHubController& hub,
                        engine::Vector3 statueAt) {
    EzraSuspitiousCutscenesController& wolf = root.AddComponent<EzraSuspitiousCutscenesController>();
    wolf.hubController = engine::Ref<TowerHubController>(&hub);
    // Read at the time of this call, so the hub must already have its statueAnimation set.
    wolf.statue = hub.statueAnimation;
    wolf.coronyaEvents = MirrorWord();
    hub.ezraCutscene = engine::Ref<EzraSuspitiousCutscenesController>(&wolf);

    // The track: Ezra by the statue of floor 18, looking it over, and a camera on him.
    engine::Object& track = scene.CreateObject("EzraHubTrack");
    track.SetActive(false);
    wolf.hubTrack = engine::Ref<engine::Object>(&track);
    // One unit right of the statue, the camera is midway between it and Ezra's first place, two
    // units right.
    AddCamera(track, "EzraCamera", statueAt + engine::Vector3{1.0f, 0.0f, 0.0f}, 4.5f);
    engine::Object& ezra = track.CreateChild("EzraInTheHub");
    ezra.transform.SetPosition(statueAt + engine::Vector3{2.0f, -0.8f, 0.0f});
    AddLook(ezra, art::FrameName(WolfLook, "Idle", art::Facing::Side, 0));
    engine::Object& turned = track.CreateChild("EzraAtTheStatue");
    turned.SetActive(false);
    turned.transform.SetPosition(statueAt + engine::Vector3{0.9f, -0.9f, 0.0f});
    AddLook(turned, art::FrameName(WolfLook, "Idle", art::Facing::Up, 0));

    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->duration = 8.0;
    // Times are in rising order: the music goes off at 0.2, the figures swap at 1.5, and the music
    // is back at 3.0, before the ending call at 3.5.
    asset->AddSignal(0.2, "DisableMusic");
    asset->AddSignal(1.5, "EzraToTheStatue");
    asset->AddSignal(3.0, "EnableMusic");
    asset->AddSignal(3.5, "EndCinematicEzraHub");
    director.playableAsset = asset;
    const engine::Ref<EzraSuspitiousCutscenesController> ref(&wolf);
    // The signal names must match those on the timeline exactly. The listener keeps a Ref and
    // looks the controller up when the signal fires, so a controller that is gone by then is
    // skipped.
    auto bind = [&director, ref](const char* signal, void (EzraSuspitiousCutscenesController::*step)()) {
        director.Signal(signal).AddListener([ref, step] {
            if (EzraSuspitiousCutscenesController* live = ref.Get()) (live->*step)();
        });
    };
    bind("DisableMusic", &EzraSuspitiousCutscenesController::DisableMusic);
    bind("EnableMusic", &EzraSuspitiousCutscenesController::EnableMusic);
    bind("EndCinematicEzraHub", &EzraSuspitiousCutscenesController::EndCinematicEzraHub);
    const engine::Ref<engine::Object> from(&ezra);
    const engine::Ref<engine::Object> to(&turned);
    director.Signal("EzraToTheStatue").AddListener([from, to] {
        if (engine::Object* o = from.Get()) o->SetActive(false);
        if (engine::Object* o = to.Get()) o->SetActive(true);
    });
}

} // namespace content
