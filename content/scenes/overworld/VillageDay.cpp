/*
 * Dresses the village square for the dog's story and gives the hub its side story window. Pieces
 * that watch saved progress are made inactive, filled in and switched on last, so that their
 * components wake with the fields set. What must stay hidden is watched from a second object,
 * which can run while the hidden one is off. Happenings travel through shared world events loaded
 * by path, so RegisterVillageEvents has to run before AddDogBone and AddDogBell.
 */
#include "content/scenes/overworld/VillageDay.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/PropArt.h"
#include "content/art/SelfieArt.h"
#include "content/art/VillageDayArt.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameController.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/villagers/EmotionGraphics.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "player/interaction/InteractionSource.h"
#include "quests/config/QuestConfiguration.h"
#include "quests/events/TriggerWorldEvent.h"
#include "quests/events/WorldEvent.h"
#include "quests/events/WorldEventListener.h"
#include "quests/sidestories/ShowSideStoryIllustration.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "quests/state/CheckOwlLeaveVillage.h"
#include "quests/state/CheckSavedQuest.h"
#include "quests/state/CheckSavedQuestNPC.h"
#include "quests/state/CompletedQuestEnablerUtility.h"
#include "quests/state/EnableAnimatorIfQuestIsCompleted.h"
#include "quests/state/QuestDependant.h"
#include "quests/state/QuestReporter.h"
#include "quests/state/SaveDungeonQuestIndexHelper.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "tower/rooms/CheckBellCinematic.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/hours/BellController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// The same quest is named in two ways: the pennant and the flowers load it by this path, while the
// bone checks the bare key DOG_Q1. A renamed quest needs both changed.
constexpr const char* DogFirstQuestPath = "Quests/Config/DOG_Q1";
constexpr float DogBoneSeconds = 1.0f;
constexpr engine::Vector3 DogPennantAt{9.0f, -0.6f, 0.0f};
constexpr engine::Vector3 NoticeBoardAt{-7.5f, 0.5f, 0.0f};
constexpr int BellCinematicRecordId = 1102;

} // namespace

// Raiser and listener meet by loading the same path, so each event is one shared object in the
// store. Loaded before this has run, the paths would find nothing.
void RegisterVillageEvents(engine::ResourceStore& store) {
    auto thanks = std::make_shared<WorldEvent>();
    thanks->name = DogThanksEvent;
    store.Add(DogThanksEventPath, thanks);
    auto bone = std::make_shared<WorldEvent>();
    bone->name = DogBoneEvent;
    store.Add(DogBoneEventPath, bone);
}

// Two switches govern the bone. The spot, its parent, follows the dog's quest, and the bone itself
// follows the marker record, so it shows just when the quest is done and the bone has not been
// found. Kept on one object, the two checks would overwrite each other.
void AddDogBone(engine::Scene& scene, engine::Object& dog) {
    // The bone lies under a spot that shows once the dog's wood has come.
    engine::Object& spot = scene.CreateObject("DogBoneSpot");
    spot.SetActive(false);
    spot.transform.SetPosition({DogBoneX, DogBoneY, 0.0f});
    engine::Object& bone = spot.CreateChild("DogBone");
    AddLook(bone, art::DogBoneArt, 0.0f);
    engine::CircleCollider2D& touch = bone.AddComponent<engine::CircleCollider2D>();
    touch.isTrigger = true;
    touch.radius = 0.45f;
    // This is the event the listener on DogBoneFound waits for. The touch knows nothing of quests
    // or hearts; all that follows hangs on the reporter.
    bone.AddComponent<TriggerWorldEvent>().eventToTrigger =
        engine::Resources::Load<WorldEvent>(DogBoneEventPath);

    engine::Object& byQuest = scene.CreateObject("DogBoneByQuest");
    byQuest.SetActive(false);
    CheckSavedQuestNPC& shown = byQuest.AddComponent<CheckSavedQuestNPC>();
    shown.idKey = "DOG_Q1";
    shown.objectsToEnable = {engine::Ref<engine::Object>(&spot)};
    byQuest.SetActive(true);

    // Found once, found for good: the marker record hides it in every later visit.
    engine::Object& found = scene.CreateObject("DogBoneFound");
    found.SetActive(false);
    CheckSavedQuest& kept = found.AddComponent<CheckSavedQuest>();
    // The check reads the same marker, 80, that the helper below unlocks on a find. If the two
    // differed, the bone would lie there again on the next visit.
    kept.QuestIndexToChek = DogBoneMarker;
    kept.isItInvertet = true;
    kept.objectsToDisable = {engine::Ref<engine::Object>(&bone)};
    SaveDungeonQuestIndexHelper& marker = found.AddComponent<SaveDungeonQuestIndexHelper>();
    marker.towerQuestUnlock = DogBoneMarker;
    QuestReporter& reporter = found.AddComponent<QuestReporter>();
    reporter.completedQuestsData = engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
    reporter.questToReport = DogBoneQuest;
    WorldEventListener& listener = found.AddComponent<WorldEventListener>();
    listener.listeningEvent = engine::Resources::Load<WorldEvent>(DogBoneEventPath);
    listener.duration = DogBoneSeconds;
    // The find runs from touch to event, from event to this listener, and from there to the
    // reporter, whose own events do the rest. Hiding the bone is tied to both of those events, but
    // the marker and the heart to QuestCompleted alone, so a completion announced through
    // QuestCompletedFromStart adds no second heart.
    listener.onEventExecuted.Bind(engine::Ref<QuestReporter>(&reporter),
                                  &QuestReporter::ReportQuestCompleted);
    // The listeners hold a Ref and test it, since the bone may be gone by the time they are
    // called.
    const engine::Ref<engine::Object> boneRef(&bone);
    auto pickUp = [boneRef] {
        if (boneRef) boneRef->SetActive(false);
    };
    reporter.QuestCompletedFromStart.AddListener(pickUp);
    reporter.QuestCompleted.AddListener(pickUp);
    reporter.QuestCompleted.Bind(engine::Ref<SaveDungeonQuestIndexHelper>(&marker),
                                 &SaveDungeonQuestIndexHelper::Unlock);
    // A dog without a friendship controller still has its bone: the find is reported and marked,
    // and just the heart is left out.
    if (FriendshipController* friendship = dog.GetComponentInChildren<FriendshipController>()) {
        // Known from the start, and registered as a friend if it is not yet: a bone found before the
        // controller's own set-up still counts its heart.
        friendship->NPC = engine::Ref<engine::Object>(&dog);
        const engine::Ref<FriendshipController> liking(friendship);
        reporter.QuestCompleted.AddListener([] { engine::Log::Info("The hero found the dog's bone"); });
        reporter.QuestCompleted.Bind(liking, &FriendshipController::TryCreateSaveData);
        // IncreaseFriendship is overloaded, so the cast picks the form taking an int and a bool.
        // It is added after TryCreateSaveData so that there is a friend's record to raise by one.
        reporter.QuestCompleted.BindConstant(
            liking,
            static_cast<void (FriendshipController::*)(int, bool)>(&FriendshipController::IncreaseFriendship),
            1, true);
        // The level is read when the event fires, not now, and this listener comes after the
        // increase so that it reports the new count.
        reporter.QuestCompleted.AddListener([liking] {
            if (liking)
                engine::Log::Info("The dog likes the hero: " + std::to_string(liking->level) + " hearts");
        });
    }
    found.SetActive(true);

    // The dog is glad to hear of it, wherever the find was reported.
    engine::Object& glad = scene.CreateObject("DogBoneJoy");
    glad.SetActive(false);
    QuestDependant& joy = glad.AddComponent<QuestDependant>();
    // The reporter and this watcher share one record of completed quests, which is how a find
    // reported elsewhere reaches the dog.
    joy.completedQuestsData = reporter.completedQuestsData;
    joy.quests = {DogBoneQuest};
    if (NPC_DialogsSystem* dialog = dog.GetComponent<NPC_DialogsSystem>())
        joy.QuestCompleted.BindConstant(engine::Ref<NPC_DialogsSystem>(dialog),
                                        &NPC_DialogsSystem::DoEmotionAnimation,
                                        EmotionGraphics::EmotionType::Happy);
    glad.SetActive(true);
}

void AddDogPennant(engine::Scene& scene) {
    engine::Object& pennant = scene.CreateObject("DogPennant");
    pennant.SetActive(false);
    pennant.transform.SetPosition(DogPennantAt);
    AddLook(pennant, std::string(art::DogPennantArt) + ".0", 0.0f);
    auto waves = std::make_shared<engine::AnimatorController>();
    waves->name = "DogPennant";
    waves->AddState("Wave", 0.9f, true).sprites = {
        engine::SpriteTrack::Evenly(art::ArtFrames(art::DogPennantArt, art::DogPennantFrames))};
    engine::Animator& animator = pennant.AddComponent<engine::Animator>();
    animator.controller = waves;
    // The pennant hangs still on frame 0 until the quest check switches the animator on. The
    // animator has to be off before the object is activated, or the pennant would wave whatever
    // the quest's state.
    animator.SetEnabled(false);
    EnableAnimatorIfQuestIsCompleted& wind = pennant.AddComponent<EnableAnimatorIfQuestIsCompleted>();
    wind.animator = engine::Ref<engine::Animator>(&animator);
    wind.quest = engine::Resources::Load<QuestConfiguration>(DogFirstQuestPath);
    pennant.SetActive(true);
}

void AddNoticeBoard(engine::Scene& scene) {
    engine::Object& board = AddProp(scene, "NoticeBoard", art::NoticeBoardArt, NoticeBoardAt, {2.2f, 0.4f});
    engine::Object& reading = board.CreateChild("Reading");
    reading.transform.SetLocalPosition({0.0f, 0.6f, 0.0f});
    // The reading area is 2.8 by 2.2, larger than the 2.2 by 0.4 given to the board, so the hero
    // can read it without standing right against it.
    InteractionSource& source = AddInteractable(reading, {2.8f, 2.2f});
    ShowSideStoryIllustration& drawing = reading.AddComponent<ShowSideStoryIllustration>();
    drawing.spriteToShow = art::Art(art::DogDrawingArt);
    source.InteractionReceived.Bind(engine::Ref<ShowSideStoryIllustration>(&drawing),
                                    &ShowSideStoryIllustration::ShowIllustration);

    // The owl's farewell, pinned beside the board while it is away.
    engine::Object& note = AddProp(scene, "OwlFarewellSign", "Sign",
                                   NoticeBoardAt + engine::Vector3{1.9f, -0.3f, 0.0f}, {0.5f, 0.3f});
    // The note stands at (-5.6, 0.2), which is the board's (-7.5, 0.5) moved by (1.9, -0.3). It
    // starts hidden, so the check for the owl's leaving sits on a holder of its own.
    note.SetActive(false);
    engine::Object& holder = scene.CreateObject("OwlFarewell");
    holder.SetActive(false);
    holder.AddComponent<CheckOwlLeaveVillage>().objToEnableWhenOwlLeaves = {
        engine::Ref<engine::Object>(&note)};
    holder.SetActive(true);
}

void AddDogBell(engine::Scene& scene) {
    engine::Object& bell = scene.CreateObject("DogBell");
    bell.SetActive(false);
    bell.transform.SetPosition({10.0f, 4.0f, 0.0f});
    AddLook(bell, "Bell.Still", -0.4f);
    BellController& ringer = AddBellSwing(bell, "DogBell", 1);
    WorldEventListener& listener = bell.AddComponent<WorldEventListener>();
    listener.listeningEvent = engine::Resources::Load<WorldEvent>(DogThanksEventPath);
    listener.duration = DogBellSeconds;
    // The bell does not know the dog: whatever raises the DogThanks event rings it.
    listener.onEventExecuted.Bind(engine::Ref<BellController>(&ringer), &BellController::RingBell);
    // Until the bell's cinematic has played (its record kept off the floors), a glint hangs about the
    // bell; the record is the developer tools' "BellCinematic".
    engine::Object& glint = bell.CreateChild("BellCinematicGlint");
    glint.transform.SetLocalPosition({0.0f, 1.2f, 0.0f});
    engine::Light2D& shine = glint.AddComponent<engine::Light2D>();
    shine.color = {1.0f, 0.9f, 0.6f, 1.0f};
    shine.pointLightOuterRadius = 1.6f;
    SavePuzzleController& record = bell.AddComponent<SavePuzzleController>();
    record.RoomIndex = BellCinematicRecordId;
    record.questName = "BellCinematic";
    // Keeps the record on the index set above rather than one assigned at start. The glint's check
    // goes through this same record.
    record.skipAssignIndexOnStart = true;
    CheckBellCinematic& check = bell.AddComponent<CheckBellCinematic>();
    check.controller = engine::Ref<SavePuzzleController>(&record);
    check.objsToEnable = {engine::Ref<engine::Object>(&glint)};
    bell.SetActive(true);
}

void AddDogFlowers(engine::Scene& scene) {
    engine::Object& flowers = scene.CreateObject("DogFlowers");
    flowers.transform.SetPosition({7.0f, -1.6f, 0.0f});
    AddLook(flowers, "Flowers.Pink", 0.0f);
    flowers.SetActive(false);
    // The flowers are off until the quest is done, so the component that turns them on needs an
    // active object of its own.
    engine::Object& holder = scene.CreateObject("DogFlowersByQuest");
    holder.SetActive(false);
    CompletedQuestEnablerUtility& enabler = holder.AddComponent<CompletedQuestEnablerUtility>();
    enabler.otherQuest = engine::Resources::Load<QuestConfiguration>(DogFirstQuestPath);
    enabler.turnOnObjects = {engine::Ref<engine::Object>(&flowers)};
    holder.SetActive(true);
}

void AddSideStoriesWindow(engine::Object& canvas, GameController& hub) {
    engine::Object& holder = canvas.CreateChild("SelfiesCatalogue");
    SelfiesController& selfies = holder.AddComponent<SelfiesController>();
    selfies.selfiesData = std::make_shared<SelfiesData>();
    selfies.selfiesData->name = "Selfies";
    selfies.selfiesData->selfies = {{DogSelfieId, art::Art(art::DogSelfie), false},
                                    {HanzoSelfieId, art::Art(art::HanzoSelfie), false}};
    // The hub keeps references to the catalogue and, at the end, to the window; other code reaches
    // both through it. The catalogue is built afresh on each call.
    hub.selfiesController = engine::Ref<SelfiesController>(&selfies);

    // Stretched over the screen, so that its frames centre on it rather than on a corner.
    engine::Object& root = AddFullScreenPanel(canvas, "SideStoriesWindow");
    SideStoriesWindowController& window = root.AddComponent<SideStoriesWindowController>();
    engine::Object& panel = AddFullScreenPanel(root, "Panel");
    // Just the panel is hidden. The root with the window's controller stays active, so it can
    // answer when a picture is to be shown.
    panel.SetActive(false);
    window.panel = engine::Ref<engine::Object>(&panel);

    engine::Object& full = AddRect(panel, "FullScreen", {0.0f, 0.0f}, {1.0f, 1.0f});
    window.illustrationImageFullScreen =
        engine::Ref<engine::ui::Image>(&full.AddComponent<engine::ui::Image>());
    // Each picture holder and button in the panel starts hidden, because the one window serves
    // full-screen pictures, framed ones and selfies, and shows the parts that suit the picture.
    full.SetActive(false);
    window.exitButton = engine::Ref<engine::Object>(
        &AddButton(panel, "ExitButton", "Close", 0.9f, 0.08f, 140.0f, 44.0f).GetObject());
    window.exitButton->SetActive(false);

    engine::Object& frame = AddWindowFrame(panel, "Frame", 860.0f, 620.0f);
    frame.SetActive(false);
    window.frame = engine::Ref<engine::Object>(&frame);
    engine::Object& framed = AddRect(frame, "Picture", {0.08f, 0.2f}, {0.92f, 0.9f});
    window.illustrationImageFrame = engine::Ref<engine::ui::Image>(&framed.AddComponent<engine::ui::Image>());

    // The selfie: the picture large, on parchment, the way out beneath it.
    engine::Object& selfieFrame = AddWindowFrame(panel, "SelfieFrame", 720.0f, 600.0f, 30.0f);
    selfieFrame.SetActive(false);
    window.frameSelfies = engine::Ref<engine::Object>(&selfieFrame);
    AddWindowTitle(selfieFrame, "Title", "A selfie with a friend");
    engine::Object& photo = AddRect(selfieFrame, "Picture", {0.1f, 0.16f}, {0.9f, 0.84f});
    engine::ui::Image& picture = photo.AddComponent<engine::ui::Image>();
    // The slot takes 0.8 of the frame's width and 0.68 of its height, about 576 by 408. A selfie
    // of another shape keeps its proportions inside it instead of being stretched.
    picture.preserveAspect = true;
    window.selfiePicture = engine::Ref<engine::ui::Image>(&picture);
    // The way out of a framed picture (the selfie or the drawing) sits inside the frame's foot, under
    // the picture: both frames stand centred, so a place below the middle lies within either.
    engine::ui::Button& close = AddButton(panel, "SelfieExit", "Close", 0.5f, 0.5f, 160.0f, 48.0f);
    // The button is 48 high and centred 225 below the middle, so its foot lies at 249, inside the
    // 300 of the selfie frame and the 310 of the other.
    close.GetObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0.0f, -225.0f};
    close.GetObject().SetActive(false);
    window.exitButtonFrame = engine::Ref<engine::Object>(&close.GetObject());
    // A bare pointer is enough here because both buttons hang below the object that carries the
    // window, and go when it goes. Buttons moved elsewhere would need a Ref.
    SideStoriesWindowController* shown = &window;
    close.onClick.AddListener([shown] { shown->HideSideStory(); });
    window.exitButton->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [shown] { shown->HideSideStory(); });
    hub.sideStoriesWindowController = engine::Ref<SideStoriesWindowController>(&window);
}

} // namespace content
