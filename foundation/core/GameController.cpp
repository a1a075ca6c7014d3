#include "foundation/core/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "foundation/audio/MusicController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/save/CurrentSaveData.h"
#include "foundation/save/SaveData.h"
#include "world/GateConnector.h"
#include "world/GateData.h"
#include "world/TimeController.h"
#include <array>

namespace {
// Scenes that never count as the last played one: title, credits, splashes and the reset scene.
constexpr std::array<std::string_view, 5> NotPlayableScenes = {
    "000_CinematicMenu", "002_Credits", "000_SplashControls", "000_SplashThanksForPlaying", "000_iniScene"};
} // namespace

void GameController::OnCreate() {
    SceneSingleton<GameController>::OnCreate();
    AnalyticsController = engine::Ref<AnalyticsManager>(GetComponent<AnalyticsManager>());
}

void GameController::OnStart() {
    RoomSaveIndex = DefaultRoomSaveIndex;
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
            if (now && now->IsLoaded()) StoreLastPlayedScene();
        });
    if (AnalyticsManager* analytics = AnalyticsController.Get()) analytics->setGameStartEvent();
}

engine::Routine GameController::StartSequence() {
    co_await engine::WaitForSeconds{HourListenersDelay};
    if (gameData)
        timeControllerAssignedToken =
            gameData->AddTimeControllerListener([this] { OnTimeControllerAssigned(); });
    // Listeners are called at once, so booting at noon resets the berries right here.
    if (TimeController* clock = timeController.Get())
        berriesListener = clock->AddHourChangedListener([this](int hour) { CleanAllBerriesSaveData(hour); });
    CheckIfNightModeEnabled();
}

void GameController::OnTimeControllerAssigned() {
    TimeController* clock = gameData ? gameData->TimeController() : nullptr;
    if (!clock) return;
    // A clock published again replaces the old listeners instead of doubling the bell.
    bellListener = clock->AddHourChangedListener([this](int hour) { BellEvents(hour); });
    nightListener = clock->AddHourChangedListener([this](int hour) { NightThemeEvent(hour); });
    hoursAssinget = true;
}

void GameController::OnDeactivate() {
    if (!gameData) return;
    if (hoursAssinget) {
        bellListener.Release();
        nightListener.Release();
    }
    if (GetObject().ActiveInHierarchy()) StoreLastPlayedScene();
}

void GameController::OnDestroy() {
    StopAllRoutines();
}

void GameController::CheckLastScenePlayed(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (!scene.IsLoaded()) return;
    StoreLastPlayedScene();
}

void GameController::OnGatesFailedToConnect(GateData& /*origin*/, GateData& target) {
    const std::string sceneId = target.SceneId();
    if (sceneId == ActiveSceneName()) return; // the gate may still register in the loaded scene
    if (SceneController* scenes = sceneController.Get()) scenes->ChangeScene(sceneId);
}

void GameController::StoreLastPlayedScene() {
    const std::string name = ActiveSceneName();
    if (name.empty()) return;
    for (std::string_view excluded : NotPlayableScenes)
        if (name == excluded) return;
    SaveData::current().LastPlayedScene = name;
}

std::string GameController::ActiveSceneName() const {
    const engine::Scene* active = GetRuntime().Scenes().ActiveScene();
    return active ? active->Name() : std::string();
}

void GameController::PrintCurrentFloor() const {
    engine::Log::Info("Current Floor: " + std::to_string(RoomSaveIndex), &GetObject());
}

bool GameController::CheckIfPlayerOnTower() const {
    const std::string name = ActiveSceneName();
    if (name == "000_TowerExterior" || name.size() <= 9) return false;
    return name.compare(4, 5, "Tower") == 0;
}

bool GameController::CheckIfPlayerOnCaves() const {
    return ActiveSceneName() == "001_MountainCaves";
}

void GameController::UpdateCurrentSaveDataToShow() {
    for (CurrentSaveData* view : GetRuntime().FindObjectsOfType<CurrentSaveData>(true))
        view->dataToShow = SaveData::current();
}

void GameController::SetUpLigths() {
    cleanLigths();
    for (engine::Light2D* light : GetRuntime().FindObjectsOfType<engine::Light2D>(false)) {
        // Persistent objects (the hero's own light) belong to no loaded scene.
        if (light->GetObject().IsPersistent()) continue;
        globalLigths.emplace_back(light);
    }
    for (const engine::Ref<engine::Light2D>& light : globalLigths)
        if (light && light->GetObject().name.find("(blocked") == std::string::npos)
            light->GetObject().SetActive(false);
}
