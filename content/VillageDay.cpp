#include "content/VillageDay.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PropArt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "quests/events/WorldEvent.h"
#include "quests/events/WorldEventListener.h"
#include "world/hours/BellController.h"
#include <memory>

namespace content {

void RegisterVillageEvents(engine::ResourceStore& store) {
    auto thanks = std::make_shared<WorldEvent>();
    thanks->name = DogThanksEvent;
    store.Add(DogThanksEventPath, thanks);
}

void AddDogBell(engine::Scene& scene) {
    engine::Object& bell = scene.CreateObject("DogBell");
    bell.SetActive(false);
    bell.transform.SetPosition({10.0f, 4.0f, 0.0f});
    AddLook(bell, "Bell.Still", -0.4f);
    auto swings = std::make_shared<engine::AnimatorController>();
    swings->name = "DogBell";
    swings->AddParameter("RingBell", engine::AnimatorParameterType::Trigger);
    swings->AddParameter("StopBell", engine::AnimatorParameterType::Trigger);
    swings->AddState("Still").sprites = {engine::SpriteTrack::Evenly({art::Art("Bell.Still")})};
    swings->AddState("Ringing", 0.8f, true).sprites = {
        engine::SpriteTrack::Evenly(art::ArtFrames("Bell.Swing", art::BellSwingFrames))};
    swings->AddAnyStateTransition("Ringing").conditions.push_back(
        {"RingBell", engine::AnimatorConditionMode::If, 0.0f});
    swings->AddTransition("Ringing", "Still")
        .conditions.push_back({"StopBell", engine::AnimatorConditionMode::If, 0.0f});
    engine::Animator& animator = bell.AddComponent<engine::Animator>();
    animator.controller = swings;
    BellController& ringer = bell.AddComponent<BellController>();
    ringer.BellAnimator = engine::Ref<engine::Animator>(&animator);
    ringer.numberOfTolls = 1;
    WorldEventListener& listener = bell.AddComponent<WorldEventListener>();
    listener.listeningEvent = engine::Resources::Load<WorldEvent>(DogThanksEventPath);
    listener.duration = DogBellSeconds;
    listener.onEventExecuted.Bind(engine::Ref<BellController>(&ringer), &BellController::RingBell);
    bell.SetActive(true);
}

} // namespace content
