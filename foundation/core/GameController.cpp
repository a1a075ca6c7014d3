/*
 * Acts as the hub of a running game: it applies a loaded record to the hero and the scene, keeps
 * the record's last played scene current, and ties bell, night and berry events to the clock.
 * OnCreate claims the single instance and subscribes to the save events; OnStart then publishes
 * the clock and music in gameData, starts the delayed listener set-up and begins watching scene
 * changes. Windows, sequences and dialogue are handled by three helper objects owned by the hub,
 * and the many short methods only forward to them. Callers therefore need just the hub, while a
 * change in behaviour belongs in the helper.
 */
#include "foundation/core/GameController.h"
#include "activities/photo/PhotoAlbum.h"
#include "activities/wardrobe/CompanionClothing.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/HubDialogueBox.h"
#include "foundation/core/HubSequences.h"
#include "foundation/core/HubWindowOpeners.h"
#include "foundation/core/SceneController.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/CurrentSaveData.h"
#include "foundation/save/SaveData.h"
#include "npc/companion/NPCFollower.h"
#include "player/PlayerController.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/hours/TimeController.h"
#include <array>

namespace {
// Scenes that never count as the last played one: title, credits, splashes and the reset scene.
constexpr std::array<std::string_view, 5> NotPlayableScenes = {
    "000_CinematicMenu", "002_Credits", "000_SplashControls", "000_SplashThanksForPlaying", "000_iniScene"};
} // namespace

// The helpers receive the hub by reference while it is still being constructed, so their
// constructors may keep that reference but must not rely on the hub being ready.
GameController::GameController()
    : Album(std::make_shared<PhotoAlbum>()), dialogueBox(std::make_unique<HubDialogueBox>(*this)),
      sequences(std::make_unique<HubSequences>(*this)),
      windowOpeners(std::make_unique<HubWindowOpeners>(*this)) {}

// Defaulted here, where the helper headers are included, because deleting the helpers needs their
// complete types.
GameController::~GameController() = default;

// The base call must come first, since it settles which hub Instance() returns, and the check
// below depends on that.
void GameController::OnCreate() {
    SceneSingleton<GameController>::OnCreate();
    AnalyticsController = engine::Ref<AnalyticsManager>(GetComponent<AnalyticsManager>());
    // A duplicate destroys itself: only the claimed hub applies the record.
    if (Instance() != this) return;
    // The hero is looked up on every event rather than captured, so the handler never holds an old
    // hero and does nothing while there is none.
    coinsStoredToken = SaveData::CoinsStored.Subscribe([](int coins) {
        if (PlayerController* hero = PlayerController::Instance()) hero->coins(coins);
    });
    applyingToGameToken =
        SaveData::ApplyingToGame.Subscribe([this](SaveData& record) { ApplyToGame(record); });
}

// Only the steps whose owners exist so far; the bag, clock, collections, companion, HUD and garden
// refreshes join as their subsystems arrive.
void GameController::ApplyToGame(const SaveData& record) {
    // The hero may be missing. Coins, position and the refresh are then skipped, but a stored
    // scene is still requested.
    PlayerController* hero = PlayerController::Instance();
    if (hero) hero->coins(record.PlayerCoins);
    // An empty name means no playable scene was stored, so the hero stays where they are and the
    // stored position is ignored. Otherwise the position belongs to that scene and both are
    // applied together, with z set to 0.
    if (!record.LastPlayedScene.empty()) {
        if (SceneController* scenes = sceneController.Get()) scenes->ChangeScene(record.LastPlayedScene);
        if (hero)
            hero->GetTransform().SetPosition(engine::Vector3(
                static_cast<float>(record.debugPositionX), static_cast<float>(record.debugPositionY), 0.0f));
    }
    // Switching the object off and on sends the hero through deactivation and activation again, so
    // set-up done there runs against the new values. Afterwards the hero's object is switched on,
    // even if it was off before.
    if (hero) {
        hero->GetObject().SetActive(false);
        hero->GetObject().SetActive(true);
    }
}

// The order matters: the clock is handed to gameData before StartSequence runs, because the bell
// and night listeners later fetch the clock from gameData and not from the hub's own field.
void GameController::OnStart() {
    RoomSaveIndex = DefaultRoomSaveIndex;
    // The handler runs only when a gate could not connect. Without a connector nothing is
    // subscribed, and the rest of the start still goes ahead.
    if (gateConnector)
        gatesFailedToken = gateConnector->ConnectFailed.Subscribe(
            [this](GateData& origin, GateData& target) { OnGatesFailedToConnect(origin, target); });
    else
        engine::Log::Warning("GameController has no gateConnector: gates cannot load their destination scene",
                             &GetObject());
    if (gameData) {
        gameData->SetTimeController(timeController);
        gameData->SetMusicController(musicController);
    } else {
        engine::Log::Warning("GameController has no gameData: the clock and the music are not published",
                             &GetObject());
    }
    SetUpgradeBag1ToDefault();
    StartRoutine(StartSequence());
    sceneLoadedToken = GetRuntime().Scenes().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { CheckLastScenePlayed(scene, mode); });
    // A scene loaded beside the one in play becomes active only when the old one is unloaded, after
    // its loaded event: without this the store would keep the scene left, or nothing after the title.
    activeSceneToken =
        GetRuntime().Scenes().activeSceneChanged.Subscribe([this](engine::Scene*, engine::Scene* now) {
            // The new scene may be null, or active before it has finished loading. Both are passed
            // over here; in the second case the loaded event stores the name later.
            if (now && now->IsLoaded()) StoreLastPlayedScene();
        });
    if (AnalyticsManager* analytics = AnalyticsController.Get()) analytics->setGameStartEvent();
}

// Runs as a routine, so OnStart returns at the first wait and everything below happens
// HourListenersDelay seconds later. References are tested after the wait, since they may have
// changed meanwhile. The night check comes last and runs even without gameData or a clock.
engine::Routine GameController::StartSequence() {
    co_await engine::WaitForSeconds{HourListenersDelay};
    // Bell and night listeners go through gameData so that they can follow a newly published
    // clock. The berry listener below is attached once, directly to the clock the hub refers to at
    // this moment.
    if (gameData)
        timeControllerAssignedToken =
            gameData->AddTimeControllerListener([this] { OnTimeControllerAssigned(); });
    // Listeners are called at once, so booting at noon resets the berries right here.
    if (TimeController* clock = timeController.Get())
        berriesListener = clock->AddHourChangedListener([this](int hour) { CleanAllBerriesSaveData(hour); });
    CheckIfNightModeEnabled();
}

// With no clock published the method returns early, leaving the present listeners and the flag
// untouched.
void GameController::OnTimeControllerAssigned() {
    TimeController* clock = gameData ? gameData->TimeController() : nullptr;
    if (!clock) return;
    // A clock published again replaces the old listeners instead of doubling the bell.
    bellListener = clock->AddHourChangedListener([this](int hour) { BellEvents(hour); });
    nightListener = clock->AddHourChangedListener([this](int hour) { NightThemeEvent(hour); });
    // Set only once both listeners have been assigned; OnDeactivate reads it to decide whether
    // there is anything to release.
    hoursAssinget = true;
}

void GameController::OnDeactivate() {
    if (!gameData) return;
    if (hoursAssinget) {
        bellListener.Release();
        nightListener.Release();
    }
    // If the object itself is already inactive, the record keeps the name that was stored last.
    if (GetObject().ActiveInHierarchy()) StoreLastPlayedScene();
}

// StartSequence may still be waiting and uses members of the hub when it resumes, so it has to be
// stopped before the hub goes away.
void GameController::OnDestroy() {
    StopAllRoutines();
}

// The scene passed in only serves as a check that loading has finished. The name stored is that of
// the active scene, which can be a different one when scenes are loaded side by side.
void GameController::CheckLastScenePlayed(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (!scene.IsLoaded()) return;
    StoreLastPlayedScene();
}

// Falls back to a full scene change when the target gate lies in another scene. For example, with
// 000_Forest active, a target in 000_Forest changes nothing, while one in 001_MountainCaves loads
// that scene. The origin gate is not needed.
void GameController::OnGatesFailedToConnect(GateData& /*origin*/, GateData& target) {
    const std::string sceneId = target.SceneId();
    if (sceneId == ActiveSceneName()) return; // the gate may still register in the loaded scene
    if (SceneController* scenes = sceneController.Get()) scenes->ChangeScene(sceneId);
}

// Changes only the record in memory; writing it to a file happens elsewhere. An excluded scene
// leaves the earlier name in place: going from 000_Forest to 002_Credits keeps 000_Forest, so
// applying the record returns the player to the forest.
void GameController::StoreLastPlayedScene() {
    const std::string name = ActiveSceneName();
    if (name.empty()) return;
    // Whole names are compared, case included, so a renamed title or splash scene must be renamed
    // in the list too or it would be stored as playable.
    for (std::string_view excluded : NotPlayableScenes)
        if (name == excluded) return;
    SaveData::current().LastPlayedScene = name;
}

// Returns an empty string when no scene is active. Callers count on this: nothing is stored for
// it, and the tower and cave checks answer false.
std::string GameController::ActiveSceneName() const {
    const engine::Scene* active = GetRuntime().Scenes().ActiveScene();
    return active ? active->Name() : std::string();
}

void GameController::PrintCurrentFloor() const {
    engine::Log::Info("Current Floor: " + std::to_string(RoomSaveIndex), &GetObject());
}

// Expects a four-character prefix followed by Tower and at least one more character. 001_Tower2
// has 10 characters and Tower at positions 4 to 8, so it passes; 000_Tower has only 9 and fails.
// The length test also keeps compare from throwing on a name shorter than its start position. The
// exterior fits the pattern but does not count as inside, so it is ruled out by name.
bool GameController::CheckIfPlayerOnTower() const {
    const std::string name = ActiveSceneName();
    if (name == "000_TowerExterior" || name.size() <= 9) return false;
    return name.compare(4, 5, "Tower") == 0;
}

bool GameController::CheckIfPlayerOnCaves() const {
    return ActiveSceneName() == "001_MountainCaves";
}

// Reaches only the views that exist at the time of the call, so it has to be called again for
// views created later or after another record is loaded.
void GameController::UpdateCurrentSaveDataToShow() {
    for (CurrentSaveData* view : GetRuntime().FindObjectsOfType<CurrentSaveData>(true))
        view->dataToShow = SaveData::current();
}

// Works in two passes: it first gathers the lights of the loaded scenes, then switches them off,
// so no object changes state while the search result is being walked.
void GameController::SetUpLigths() {
    cleanLigths();
    for (engine::Light2D* light : GetRuntime().FindObjectsOfType<engine::Light2D>(false)) {
        // Persistent objects (the hero's own light) belong to no loaded scene.
        if (light->GetObject().IsPersistent()) continue;
        globalLigths.emplace_back(light);
    }
    // A light whose object name contains "(blocked" stays in the list but keeps its state: "Lamp
    // (blocked)" is left alone while "Lamp" goes dark. The marker is part of the content, so
    // renaming such an object changes its behaviour.
    for (const engine::Ref<engine::Light2D>& light : globalLigths)
        if (light && light->GetObject().name.find("(blocked") == std::string::npos)
            light->GetObject().SetActive(false);
}

// window openers >>>

void GameController::SendToShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                bool applyDiscount, bool isItBuyer, engine::ParticleSystem* hearts) {
    // The shop data arrives as a shared pointer by value and is moved on, which passes this share
    // to the helper without another count. The npc and hearts pointers go through unchecked, so a
    // null reaches the helper as null.
    windowOpeners->SendToShop(std::move(shopData), npc, applyDiscount, isItBuyer, hearts);
}
void GameController::SendEzraTicketShop(std::shared_ptr<ShopData> shopData, NPCMainController* npc,
                                        bool applyDiscount, bool isItBuyer, engine::ParticleSystem* hearts) {
    windowOpeners->SendEzraTicketShop(std::move(shopData), npc, applyDiscount, isItBuyer, hearts);
}
void GameController::OpenBank() {
    windowOpeners->OpenBank();
}
void GameController::SentToCraftSpace(std::shared_ptr<CraftableData> craftData, NPCMainController* npc,
                                      bool isCafeteria) {
    windowOpeners->SentToCraftSpace(std::move(craftData), npc, isCafeteria);
}
void GameController::OpenChestWindow() {
    windowOpeners->OpenChestWindow();
}
// Neither the entry nor the picked source is tested here; a null in either one is passed straight
// on.
void GameController::OpenDropWindow(std::shared_ptr<InventoryItem> entry, bool itItDroping,
                                    ItemSource* picked) {
    windowOpeners->OpenDropWindow(std::move(entry), itItDroping, picked);
}
void GameController::OpenConfirmationChestWindow() {
    windowOpeners->OpenConfirmationChestWindow();
}
void GameController::ShowNPCInteractionOptions() {
    windowOpeners->ShowNPCInteractionOptions();
}
void GameController::HideNPCInteractionOptions() {
    windowOpeners->HideNPCInteractionOptions();
}
void GameController::OpenHanzoBooks(int bookID) {
    windowOpeners->OpenHanzoBooks(bookID);
}
void GameController::CloseHanzoBooks() {
    windowOpeners->CloseHanzoBooks();
}
void GameController::ShowUITowerSelection() {
    windowOpeners->ShowUITowerSelection();
}
void GameController::OpenMusicWindow(Enums::TypeOfInstrument instrumentType,
                                     std::shared_ptr<ItemData> instrument) {
    windowOpeners->OpenMusicWindow(instrumentType, std::move(instrument));
}
void GameController::OpenFishesVillageAquariumUI() {
    windowOpeners->OpenFishesVillageAquariumUI();
}
void GameController::OpenFishesBeachAquariumUI() {
    windowOpeners->OpenFishesBeachAquariumUI();
}
void GameController::OpenFlowersShopUI() {
    windowOpeners->OpenFlowersShopUI();
}
void GameController::ShowControllerIndicador(bool controllerConecter) {
    windowOpeners->ShowControllerIndicador(controllerConecter);
}
void GameController::OpenTutorial() {
    windowOpeners->OpenTutorial();
}
void GameController::OpenMapWindow() {
    windowOpeners->OpenMapWindow();
}
void GameController::OpenTeleportWindow() {
    windowOpeners->OpenTeleportWindow();
}
void GameController::OpenCoronyaConfirmationWindow() {
    windowOpeners->OpenCoronyaConfirmationWindow();
}
void GameController::CloseCoronyaConfirmationWindow() {
    windowOpeners->CloseCoronyaConfirmationWindow();
}
void GameController::StopPlayerMovementDelay(float delay) {
    windowOpeners->StopPlayerMovementDelay(delay);
}
void GameController::ResumePlayerMovementDelay(float delay) {
    windowOpeners->ResumePlayerMovementDelay(delay);
}
// The label is a plain int with no range check, so the caller answers for passing a valid one.
void GameController::OpenJournalNewItem(int labelJournal) {
    windowOpeners->OpenJournalNewItem(labelJournal);
}
void GameController::Upgrade1Bag() {
    windowOpeners->Upgrade1Bag();
}

// <<< window openers
// videos, badges and map sequences >>>

void GameController::PlayVideo(const std::string& IDVideoToPlay, bool isWeatherVideo, float delay) {
    // Id, weather flag and delay are forwarded as given. Weather videos have their own skip
    // method, so a caller has to match SkipVideo or SkipVideoWeather to the kind it started.
    sequences->PlayVideo(IDVideoToPlay, isWeatherVideo, delay);
}
void GameController::SkipVideo() {
    sequences->SkipVideo();
}
void GameController::SkipVideoWeather() {
    sequences->SkipVideoWeather();
}
void GameController::PreviewChapterBadge() {
    sequences->PreviewChapterBadge();
}
void GameController::PreviewChapter1Badge() {
    sequences->PreviewChapter1Badge();
}
void GameController::PreviewChapter2Badge() {
    sequences->PreviewChapter2Badge();
}
void GameController::PreviewChapter3Badge() {
    sequences->PreviewChapter3Badge();
}
void GameController::PreviewChapter4Badge() {
    sequences->PreviewChapter4Badge();
}
void GameController::PreviewChapter5Badge() {
    sequences->PreviewChapter5Badge();
}
void GameController::PreviewChapterEpilogueBadge() {
    sequences->PreviewChapterEpilogueBadge();
}
void GameController::PreviewChapterEpilogueBadgeAfterNextScene() {
    sequences->PreviewChapterEpilogueBadgeAfterNextScene();
}
void GameController::WaitForCH4R() {
    sequences->WaitForCH4R();
}

// The caller must give up its hold explicitly, as the parameter binds only to a temporary or a
// moved object. Inside the method the named parameter counts as an lvalue, so std::move is needed
// again to hand the hold on.
void GameController::WaitForCH4R(HeroHold&& heldUntilThen) {
    sequences->WaitForCH4R(std::move(heldUntilThen));
}
void GameController::UnlockBeachZone() {
    sequences->UnlockBeachZone();
}
void GameController::UnlockDesertZone() {
    sequences->UnlockDesertZone();
}
void GameController::UnlockMountainsZone() {
    sequences->UnlockMountainsZone();
}
void GameController::UnlockSwampZone() {
    sequences->UnlockSwampZone();
}
void GameController::UnlockJungleZone() {
    sequences->UnlockJungleZone();
}
void GameController::StartMapTutorial() {
    sequences->StartMapTutorial();
}
void GameController::OpenMapForMarkers(int markerIndex) {
    sequences->OpenMapForMarkers(markerIndex);
}
void GameController::OpenMapHighlightQuest() {
    sequences->OpenMapHighlightQuest();
}
void GameController::GoToForestBuildBridge() {
    sequences->GoToForestBuildBridge();
}
void GameController::CheckIfStartQuestActive() {
    sequences->CheckIfStartQuestActive();
}
// Asks the helper each time instead of keeping a copy in the hub, so the answer cannot lag behind
// the sequence.
bool GameController::IsBadgeRunning() const {
    return sequences->IsBadgeRunning();
}

// <<< videos, badges and map sequences
// dialogue box >>>

void GameController::OpenNPCDialog(std::shared_ptr<engine::Sprite> npcImage, const std::string& NPCNameID,
                                   const std::string& keyTextTranslate) {
    dialogueBox->OpenNPCDialog(std::move(npcImage), NPCNameID, keyTextTranslate);
}
void GameController::ForceShowFullDialog() {
    dialogueBox->ForceShowFullDialog();
}
void GameController::NPCDialogShowNextArrow() {
    dialogueBox->NPCDialogShowNextArrow();
}
// Hands back the helper's own routine without awaiting it, so no second coroutine is wrapped
// around it. The caller has to run or await the result, and the routine depends on the dialogue
// helper, which lives only as long as the hub.
engine::Routine GameController::WaitForInputAndCheckDialogue() {
    return dialogueBox->WaitForInputAndCheckDialogue();
}
void GameController::CloseNPCDialog() {
    dialogueBox->CloseNPCDialog();
}

// <<< dialogue box

void GameController::OpenWindowCatnissPuzzle() {
    windowOpeners->OpenWindowCatnissPuzzle();
}

void GameController::CloseWindowCatnissPuzzle() {
    windowOpeners->CloseWindowCatnissPuzzle();
}

void GameController::ResumePlayerActionsCatniss() {
    windowOpeners->ResumePlayerActionsCatniss();
}

// Follows a chain from the follower to its current puppet to the clothing component on that
// puppet's object. A gap at any step makes the next pointer null, so the single test below covers
// all three cases.
void GameController::UnlockCompanionOutfit(int index) {
    NPCFollower* follower = NPCFollower::Instance();
    engine::Animator* puppet = follower ? follower->GetCurrentPuppet() : nullptr;
    CompanionClothing* clothes = puppet ? puppet->GetObject().GetComponent<CompanionClothing>() : nullptr;
    // The request is dropped, not queued: an unlock asked for while no companion follows must be
    // asked for again later.
    if (!clothes) {
        engine::Log::Warning("No companion follows to unlock outfit " + std::to_string(index) + " for.", &GetObject());
        return;
    }
    // The index is passed on without a range check.
    clothes->UnlockCompanionOutfit(index);
}
