/*
 * Builds in code the objects that the room scenes share: a hub carrying the game's controllers and
 * its own canvas, and the hero. RegisterSharedData has to fill the resource store first, because
 * BuildHub and BuildHero load the shared assets by the same paths and hand them to several
 * components. Parts are added before whatever refers to them, and the links between them are plain
 * fields set here. The room builders call BuildHub and BuildHero when no instance exists yet, and
 * they place the hero themselves.
 */
#include "content/ScenesPersistent.h"
#include "content/LocalizationContent.h"
#include "content/ScenesUi.h"
#include "content/SoundTable.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/MusicPool.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/ViewLoadingScreen.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/ItemsInventory.h"
#include "player/InputController.h"
#include "player/Movement.h"
#include "player/PlayerController.h"
#include "player/PlayerInteraction.h"
#include "player/StatusEffects.h"
#include "world/TimeController.h"
#include <memory>

namespace content {

namespace {
// Higher than the order of room canvases such as the ball room's fog at 40 and the number lock at
// 2, so the fader and the loading screen can cover them.
constexpr int HubCanvasOrder = 50;
constexpr int SfxPoolSize = 16;

// Keeps whatever is already stored under the path, so registering twice doesn't swap in an empty
// asset while other objects still hold the first one.
template <class T> void AddOnce(engine::ResourceStore& store, const char* path, const char* name) {
    if (store.Contains(path)) return;
    auto asset = std::make_shared<T>();
    asset->name = name;
    store.Add(path, asset);
}

// Fills slots 0 and 1 of the controller's audioSources, so that container must already have room
// for two. The sources loop, but stay silent until code starts them.
void AddMusicSources(engine::Object& hub, MusicController& music) {
    std::shared_ptr<engine::AudioMixer> mixer = engine::Resources::Load<engine::AudioMixer>(MixerPath);
    for (int i = 0; i < 2; ++i) {
        engine::Object& holder = hub.CreateChild("MusicSource" + std::to_string(i));
        engine::AudioSource& source = holder.AddComponent<engine::AudioSource>();
        source.loop = true;
        source.playOnAwake = false;
        // Without a mixer the sources simply keep their default output. The group is found by its
        // exact name, which must match the mixer's.
        if (mixer) source.outputAudioMixerGroup = mixer->FindGroup("Music");
        music.audioSources[static_cast<std::size_t>(i)] = engine::Ref<engine::AudioSource>(&source);
    }
}

// The hub's own canvas: the main HUD root, the shared screen fader and the loading screen.
void AddHubCanvas(engine::Scene& scene, engine::Object& hubObject, GameController& hub) {
    engine::Object& canvas = AddScreenCanvas(scene, "Canvas", HubCanvasOrder);
    // The canvas is created at scene level, so it is hung under the hub here to stay with it.
    canvas.transform.SetParent(&hubObject.transform, false);
    hub.Canvas = engine::Ref<engine::Object>(&canvas);
    hub.MainCanves = engine::Ref<engine::Object>(&AddFullScreenPanel(canvas, "MainCanves"));

    engine::Object& fadeObject = AddFullScreenImage(canvas, "FadeInGame", engine::Color::Clear());
    UIFader& fader = fadeObject.AddComponent<UIFader>();
    fader.uiElement = engine::Ref<engine::ui::Image>(fadeObject.GetComponent<engine::ui::Image>());
    hub.fadeInGame = engine::Ref<UIFader>(&fader);

    engine::Object& loadingObject = AddFullScreenImage(canvas, "LoadingScreen", engine::Color::Black());
    engine::ui::CanvasGroup& group = loadingObject.AddComponent<engine::ui::CanvasGroup>();
    // The image on this object is opaque black, so the group's zero alpha is what keeps the
    // loading screen from covering the game at the start.
    group.SetAlpha(0.0f);
    ViewLoadingScreen& loading = loadingObject.AddComponent<ViewLoadingScreen>();
    loading.loadingScreen = engine::Ref<engine::ui::CanvasGroup>(&group);
}
} // namespace

void RegisterSharedData(engine::ResourceStore& store) {
    AddOnce<GameData>(store, GameDataPath, "GameData");
    AddOnce<CompletedQuestsData>(store, CompletedQuestsDataPath, "CompletedQuestsData");
    AddOnce<ItemsInventory>(store, HeroInventoryPath, "ItemsInventory");
}

// GameController is added last because it takes references to the controllers made before it; in
// the same way the pool precedes the sound controller that uses it. Nothing here checks for an
// existing hub, so callers test GameController::Instance() first.
engine::Object& BuildHub(engine::Scene& scene) {
    std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);
    engine::Object& hubObject = scene.CreateObject("GameController");

    SceneController& scenes = hubObject.AddComponent<SceneController>();
    InputController& input = hubObject.AddComponent<InputController>();
    input.gameData = gameData;
    TimeController& clock = hubObject.AddComponent<TimeController>();
    clock.minutesPerSecond = 1.0f;
    MusicController& music = hubObject.AddComponent<MusicController>();
    AddMusicSources(hubObject, music);
    hubObject.AddComponent<AnalyticsManager>();

    MusicPool& pool = hubObject.AddComponent<MusicPool>();
    pool.templateName = SfxSourceTemplate;
    pool.amount = SfxPoolSize;
    AudioManagerController& sounds = hubObject.AddComponent<AudioManagerController>();
    sounds.configuration = engine::Resources::Load<AudioSettingsConfiguration>(SoundTablePath);
    sounds.sfxPool = engine::Ref<MusicPool>(&pool);

    // One settings object is loaded once and given to both the processor and the database, so the
    // two can't end up with different settings.
    std::shared_ptr<Localization::LocalizationSettings> localization =
        engine::Resources::Load<Localization::LocalizationSettings>(LocalizationSettingsPath);
    Localization::LanguageProcessor& processor = hubObject.AddComponent<Localization::LanguageProcessor>();
    processor.settings = localization;
    hubObject.AddComponent<LanguageDatabase>().settings = localization;

    GameController& hub = hubObject.AddComponent<GameController>();
    hub.gameData = gameData;
    hub.sceneController = engine::Ref<SceneController>(&scenes);
    hub.inputController = engine::Ref<InputController>(&input);
    hub.timeController = engine::Ref<TimeController>(&clock);
    hub.musicController = engine::Ref<MusicController>(&music);
    hub.AudioPoolController = engine::Ref<AudioManagerController>(&sounds);
    AddHubCanvas(scene, hubObject, hub);
    return hubObject;
}

// The hero comes back without a position of its own, and callers move it to their entry point. Its
// inventory is loaded from the path that RegisterSharedData fills, not created here.
engine::Object& BuildHero(engine::Scene& scene) {
    std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);
    engine::Object& heroObject = scene.CreateObject("Zad");
    heroObject.tag = "Player";

    engine::Rigidbody2D& body = heroObject.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    engine::CapsuleCollider2D& collider = heroObject.AddComponent<engine::CapsuleCollider2D>();
    Movement& movement = heroObject.AddComponent<Movement>();
    movement.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    movement.initialDirection = Movement::Direction::Right;
    StatusEffects& effects = heroObject.AddComponent<StatusEffects>();
    PlayerInteraction& interaction = heroObject.AddComponent<PlayerInteraction>();
    interaction.gameData = gameData;

    PlayerController& hero = heroObject.AddComponent<PlayerController>();
    hero.gameData = gameData;
    hero.movement = engine::Ref<Movement>(&movement);
    hero.playerInteraction = engine::Ref<PlayerInteraction>(&interaction);
    hero.statusEffects = engine::Ref<StatusEffects>(&effects);
    // Held as the base Collider2D, so another collider shape could replace the capsule without a
    // change to this field.
    hero.collider = engine::Ref<engine::Collider2D>(&collider);
    hero.inventory = engine::Resources::Load<ItemsInventory>(HeroInventoryPath);
    return heroObject;
}

} // namespace content
