#include "content/scenes/overworld/PistachioWalk.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/StoryWalker.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/story/PistachioCutscene.h"
#include <algorithm>

namespace content {

namespace {

// South-west of the square, between the pond and the trees, west of the way to Hanzo's house.
constexpr engine::Vector3 PortraitAt{-10.0f, -7.0f, 0.0f};
constexpr engine::Vector3 TurtleFrom{-4.6f, -8.4f, 0.0f};
constexpr engine::Vector3 TurtleStop{-5.8f, -7.0f, 0.0f};
constexpr engine::Vector3 TurtleAtPortrait{-9.1f, -6.9f, 0.0f};
constexpr engine::Vector3 ZadStop{-7.0f, -7.4f, 0.0f};
constexpr engine::Vector3 ZadAtPortrait{-8.2f, -7.4f, 0.0f};
constexpr engine::Vector3 TriggerAt{-6.8f, -7.0f, 0.0f};
constexpr float TurtleSpeed = 1.6f;

CinematicSaveData* Record() {
    std::vector<CinematicSaveData>& records = SaveData::current().CinematicsSavedData;
    auto found = std::find_if(records.begin(), records.end(), [](const CinematicSaveData& r) {
        return r.CinematicID == PistachioWalkRecord;
    });
    return found == records.end() ? nullptr : &*found;
}

bool Played() {
    const CinematicSaveData* record = Record();
    return record && record->CinematicAlreadyDone != 0;
}

void MarkPlayed() {
    if (CinematicSaveData* record = Record()) {
        record->CanDoneCinematic = 1;
        record->CinematicAlreadyDone = 1;
        return;
    }
    SaveData::current().CinematicsSavedData.push_back({PistachioWalkRecord, 1, 1});
}

} // namespace

void AddPistachioWalk(engine::Scene& scene) {
    AddProp(scene, "HanzoPortrait", art::HanzoSelfie, PortraitAt, {1.2f, 0.3f});
    const bool played = Played();
    NPCController& turtle = AddStoryWalker(scene, PistachioName, art::PistachioLook,
                                           played ? TurtleAtPortrait : TurtleFrom, TurtleSpeed);
    if (played) {
        turtle.GetObject().SetActive(true);
        return;
    }

    engine::Object& root = scene.CreateObject("PistachioCutscene");
    root.SetActive(false);
    PistachioCutscene& cutscene = root.AddComponent<PistachioCutscene>();
    cutscene.npcTurtle = engine::Ref<NPCController>(&turtle);
    Movement* walker = turtle.movement.Get();
    cutscene.pathTurtleArrive =
        engine::Ref<WayPoint>(&AddStoryPath(scene, "PathTurtleArrive", walker, {TurtleStop}));
    cutscene.pathTurtleToPortrait =
        engine::Ref<WayPoint>(&AddStoryPath(scene, "PathTurtleToPortrait", walker, {TurtleAtPortrait}));
    cutscene.pathZadArrive = engine::Ref<WayPoint>(&AddStoryPath(scene, "PathZadArrive", nullptr, {ZadStop}));
    cutscene.pathZadToPortrait =
        engine::Ref<WayPoint>(&AddStoryPath(scene, "PathZadToPortrait", nullptr, {ZadAtPortrait}));
    cutscene.sadExpression = art::Art("Emotion.Sad");
    cutscene.hanzoFace = art::Art(art::PortraitName(art::HanzoLook));
    cutscene.eventWhenGoToPortrait.AddListener([] {
        MarkPlayed();
        engine::Log::Info("Pistachio stays by Hanzo's portrait");
    });

    engine::Object& trigger = scene.CreateObject("PistachioTrigger");
    trigger.transform.SetPosition(TriggerAt);
    cutscene.triggerActivateCutscene = engine::Ref<engine::Object>(&trigger);
    const engine::Ref<PistachioCutscene> cutsceneRef(&cutscene);
    AddHeroArea(trigger, "Zone", {}, {1.6f, 1.6f}, [cutsceneRef] {
        if (PistachioCutscene* scenePlayed = cutsceneRef.Get()) scenePlayed->StartCutscene();
    });
    root.SetActive(true);
}

} // namespace content
