/*
 * Builds the parts of the village day that follow the dog's story: a bell that rings on a world
 * event, flowers that depend on a quest, and the window that shows selfies and side stories. The
 * bell and the event's sender meet only through the event resource, so RegisterVillageEvents has
 * to run before AddDogBell loads it. The flowers and the window use the same arrangement: a
 * controller on an active object holds references to parts that start hidden. The selfie catalogue
 * and the window are both handed to the hub, through which other code reaches them.
 */
#include "content/VillageDay.h"
#include "content/ScenesUi.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PropArt.h"
#include "content/art/SelfieArt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/events/WorldEvent.h"
#include "quests/events/WorldEventListener.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "quests/state/CompletedQuestEnablerUtility.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "world/hours/BellController.h"
#include <memory>

namespace content {

// The event is stored under a fixed path, so whoever raises it and whoever listens can load it
// without knowing each other.
void RegisterVillageEvents(engine::ResourceStore& store) {
    auto thanks = std::make_shared<WorldEvent>();
    thanks->name = DogThanksEvent;
    store.Add(DogThanksEventPath, thanks);
}

void AddDogBell(engine::Scene& scene) {
    engine::Object& bell = scene.CreateObject("DogBell");
    // Off until the animator, the ringer and the listener are linked, so none of them becomes
    // active with half its fields set.
    bell.SetActive(false);
    bell.transform.SetPosition({10.0f, 4.0f, 0.0f});
    AddLook(bell, "Bell.Still", -0.4f);
    auto swings = std::make_shared<engine::AnimatorController>();
    swings->name = "DogBell";
    // The transitions below refer to these triggers by text, so a name changed here has to change
    // there as well.
    swings->AddParameter("RingBell", engine::AnimatorParameterType::Trigger);
    swings->AddParameter("StopBell", engine::AnimatorParameterType::Trigger);
    swings->AddState("Still").sprites = {engine::SpriteTrack::Evenly({art::Art("Bell.Still")})};
    // A looping state of 0.8 seconds; the swing goes on until StopBell ends it.
    swings->AddState("Ringing", 0.8f, true).sprites = {
        engine::SpriteTrack::Evenly(art::ArtFrames("Bell.Swing", art::BellSwingFrames))};
    // Ringing can be entered from any state, but the way back to Still starts only from Ringing.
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
    // The event reaches the bell in two steps: the listener receives it and calls RingBell on the
    // ringer, which holds the animator.
    listener.onEventExecuted.Bind(engine::Ref<BellController>(&ringer), &BellController::RingBell);
    bell.SetActive(true);
}

void AddDogFlowers(engine::Scene& scene) {
    engine::Object& flowers = scene.CreateObject("DogFlowers");
    flowers.transform.SetPosition({7.0f, -1.6f, 0.0f});
    AddLook(flowers, "Flowers.Pink", 0.0f);
    // The flowers start hidden. The component that reveals them sits on a separate holder, because
    // on the flowers themselves it would be switched off along with them.
    flowers.SetActive(false);
    engine::Object& holder = scene.CreateObject("DogFlowersByQuest");
    holder.SetActive(false);
    CompletedQuestEnablerUtility& enabler = holder.AddComponent<CompletedQuestEnablerUtility>();
    // The quest is looked up by path here, so its configuration has to be in the store before the
    // scene is built.
    enabler.otherQuest = engine::Resources::Load<QuestConfiguration>("Quests/Config/DOG_Q1");
    enabler.turnOnObjects = {engine::Ref<engine::Object>(&flowers)};
    holder.SetActive(true);
}

void AddSideStoriesWindow(engine::Object& canvas, GameController& hub) {
    engine::Object& holder = canvas.CreateChild("SelfiesCatalogue");
    SelfiesController& selfies = holder.AddComponent<SelfiesController>();
    // The catalogue's data is made on the spot and not put in the store; the controller holds it.
    selfies.selfiesData = std::make_shared<SelfiesData>();
    selfies.selfiesData->name = "Selfies";
    // The single entry ties DogSelfieId to its picture. Code that refers to this selfie has to use
    // the same id.
    selfies.selfiesData->selfies = {{DogSelfieId, art::Art(art::DogSelfie), false}};
    hub.selfiesController = engine::Ref<SelfiesController>(&selfies);

    engine::Object& root = canvas.CreateChild("SideStoriesWindow");
    SideStoriesWindowController& window = root.AddComponent<SideStoriesWindowController>();
    engine::Object& panel = AddFullScreenPanel(root, "Panel");
    // Only the panel is hidden. The window component sits on the root above it and stays active,
    // so it can still be asked to show something.
    panel.SetActive(false);
    window.panel = engine::Ref<engine::Object>(&panel);

    engine::Object& full = AddRect(panel, "FullScreen", {0.0f, 0.0f}, {1.0f, 1.0f});
    window.illustrationImageFullScreen =
        engine::Ref<engine::ui::Image>(&full.AddComponent<engine::ui::Image>());
    full.SetActive(false);
    window.exitButton = engine::Ref<engine::Object>(
        &AddButton(panel, "ExitButton", "Close", 0.9f, 0.08f, 140.0f, 44.0f).GetObject());
    // The exit button, the full-screen picture and the two frames are each hidden on their own, in
    // addition to the panel. Switching on the panel alone therefore shows none of them; the view
    // that is wanted has to be switched on too.
    window.exitButton->SetActive(false);

    engine::Object& frame = AddWindowFrame(panel, "Frame", 860.0f, 620.0f);
    frame.SetActive(false);
    window.frame = engine::Ref<engine::Object>(&frame);
    engine::Object& framed = AddRect(frame, "Picture", {0.08f, 0.1f}, {0.92f, 0.9f});
    window.illustrationImageFrame = engine::Ref<engine::ui::Image>(&framed.AddComponent<engine::ui::Image>());

    // The selfie: the picture large, on parchment, the way out beneath it.
    engine::Object& selfieFrame = AddWindowFrame(panel, "SelfieFrame", 720.0f, 600.0f, 30.0f);
    selfieFrame.SetActive(false);
    window.frameSelfies = engine::Ref<engine::Object>(&selfieFrame);
    AddWindowTitle(selfieFrame, "Title", "A selfie with a friend");
    engine::Object& photo = AddRect(selfieFrame, "Picture", {0.1f, 0.12f}, {0.9f, 0.84f});
    engine::ui::Image& picture = photo.AddComponent<engine::ui::Image>();
    // Keeps the selfie's proportions when the frame's inner area has another shape, instead of
    // stretching it.
    picture.preserveAspect = true;
    window.selfiePicture = engine::Ref<engine::ui::Image>(&picture);
    // The selfie view has its own way out, apart from exitButton, so that each view can show the
    // button placed to suit it.
    engine::ui::Button& close = AddButton(panel, "SelfieExit", "Close", 0.5f, 0.1f, 160.0f, 48.0f);
    close.GetObject().SetActive(false);
    window.exitButtonFrame = engine::Ref<engine::Object>(&close.GetObject());
    // The pointer is copied into both listeners, so they do not depend on this function's locals.
    // Both buttons lie below the root that carries the window, and both close it through
    // HideSideStory.
    SideStoriesWindowController* shown = &window;
    close.onClick.AddListener([shown] { shown->HideSideStory(); });
    window.exitButton->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [shown] { shown->HideSideStory(); });
    hub.sideStoriesWindowController = engine::Ref<SideStoriesWindowController>(&window);
}

} // namespace content
