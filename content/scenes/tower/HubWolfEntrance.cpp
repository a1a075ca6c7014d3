/*
 * Builds Ezra's entrance into the hub's hall as one switched-off cutscene object and a gate that
 * points at it. Under the cutscene sit a room camera object and a track with its own camera, two
 * still figures of Ezra and a timeline, whose signals call the controller or swap the figures. The
 * gate comes last because it needs the finished cutscene to refer to.
 */
#include "content/scenes/tower/HubWolfEntrance.h"
#include "cinematics/cutscenes/EzraCutsceneController.h"
#include "content/art/CharacterSheets.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include <memory>

namespace content {

namespace {

constexpr const char* WolfLook = "Wolf";
// In from the hall's way back, up the carpet towards the statue.
constexpr engine::Vector3 EzraFrom{-36.0f, 47.4f, 0.0f};
constexpr engine::Vector3 EzraStops{-34.0f, 51.6f, 0.0f};
// Zad stands aside, by the pedestal, while Ezra looks the hall over.
constexpr engine::Vector3 ZadAside{-39.6f, 50.6f, 0.0f};

} // namespace

void AddHubWolfEntrance(engine::Scene& hub) {
    engine::Object& cutscene = hub.CreateObject("EzraEntranceCutscene");
    // The track added below is not switched off itself. It rests because this parent is off, so
    // the parent has to be off before the track goes in.
    cutscene.SetActive(false);
    engine::Object& room = cutscene.CreateChild("EzraEntranceRoomCamera");
    room.SetActive(false);
    EzraCutsceneController& play = cutscene.AddComponent<EzraCutsceneController>();
    play.tmpPosition = ZadAside;
    play.vCamRoom = engine::Ref<engine::Object>(&room);

    engine::Object& track = cutscene.CreateChild("EzraEntranceTrack");
    play.track = engine::Ref<engine::Object>(&track);
    // The offset puts the camera at (-35.0, 52.2), a little to the side of Ezra where Zad stands,
    // at x -39.6.
    AddCamera(track, "EzraEntranceCamera", EzraStops + engine::Vector3{-1.0f, 0.6f, 0.0f}, 5.0f);
    engine::Object& atDoor = track.CreateChild("EzraAtTheDoor");
    atDoor.transform.SetPosition(EzraFrom);
    AddLook(atDoor, art::FrameName(WolfLook, "Idle", art::Facing::Up, 0));
    engine::Object& inHall = track.CreateChild("EzraInTheHall");
    inHall.transform.SetPosition(EzraStops);
    inHall.SetActive(false);
    AddLook(inHall, art::FrameName(WolfLook, "Idle", art::Facing::Down, 0));

    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->duration = 7.0;
    // Ezra is at the door until 2.5, then in the hall for 3 more seconds before EndCinematic at
    // 5.5.
    asset->AddSignal(0.1, "EnterCinematic");
    asset->AddSignal(2.5, "EzraWalksIn");
    asset->AddSignal(5.5, "EndCinematic");
    director.playableAsset = asset;
    const engine::Ref<EzraCutsceneController> ref(&play);
    director.Signal("EnterCinematic").AddListener([ref] {
        if (EzraCutsceneController* live = ref.Get()) live->EnterCinematic();
    });
    director.Signal("EndCinematic").AddListener([ref] {
        if (EzraCutsceneController* live = ref.Get()) live->EndCinematic();
    });
    const engine::Ref<engine::Object> from(&atDoor);
    const engine::Ref<engine::Object> to(&inHall);
    director.Signal("EzraWalksIn").AddListener([from, to] {
        if (engine::Object* o = from.Get()) o->SetActive(false);
        if (engine::Object* o = to.Get()) o->SetActive(true);
    });

    engine::Object& gateObject = hub.CreateObject("EzraEntranceGate");
    // Off while its fields are filled, so that the condition finds both the cutscene and its type
    // in place when the object is switched on below.
    gateObject.SetActive(false);
    ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
    gate.ObjectToEnable = engine::Ref<engine::Object>(&cutscene);
    gate.CutsceneType = Enums::TypeOfTowerCutscene::EzraEntering;
    gateObject.SetActive(true);
}

} // namespace content
