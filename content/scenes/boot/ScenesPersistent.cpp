/*
 * Sets up the parts of the game that its scenes share: the data assets, the hub object and the
 * hero. RegisterSharedData puts the assets into the store under fixed paths; BuildHub and
 * BuildHero load them by those paths, so registration has to come first. Both builders work the
 * same way: they add components to one object, wire them together through Ref fields, and pass the
 * half-built object to helpers that add the rest and write their results back into the
 * GameController or the PlayerController. The hub and the hero share one GameData and one input
 * action asset, and have no direct reference to each other here.
 */
#include "bosses/FlashMaterial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ChapterBadgeArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/FlowerPhases.h"
#include "content/data/GuideEvents.h"
#include "content/data/InputActions.h"
#include "content/data/Items.h"
#include "content/data/LocalizationContent.h"
#include "content/data/SoundTable.h"
#include "content/data/VillagerQuests.h"
#include "content/kit/HeroAnimator.h"
#include "content/kit/HeroFishing.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/Speakers.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "content/names/Templates.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/boot/HubCollections.h"
#include "content/scenes/boot/HeroOutfit.h"
#include "content/scenes/boot/PhotoWindowUi.h"
#include "content/scenes/overworld/GardenPlot.h"
#include "content/scenes/overworld/FarmArea.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SynthClips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInputModule.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "foundation/audio/AudioTrackList.h"
#include "foundation/audio/Audios.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/MusicPool.h"
#include "foundation/audio/SettingsManager.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/platform/AnalyticsManager.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/ViewLoadingScreen.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/StatusEffects.h"
#include "player/camera/CameraShakeFromPlayer.h"
#include "player/camera/ZadLighting.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/InstrumentSkill.h"
#include "player/tools/PhotoCameraSkill.h"
#include "player/tools/PickaxeSkill.h"
#include "player/tools/PushSkill.h"
#include "player/tools/ShovelSkill.h"
#include "player/tools/WateringCanSkill.h"
#include "screens/pause/PauseWindowController.h"
#include "screens/reward/PlayerRewardController.h"
#include "world/gates/GateConnector.h"
#include "world/hours/TimeController.h"
#include "world/scenery/DepthSort.h"
#include <memory>

namespace content {

namespace {
// The hero's hint canvas uses order 5, so at 50 the hub's screens sort above his bubble.
constexpr int HubCanvasOrder = 50;
constexpr int SfxPoolSize = 16;
constexpr float HeroWalkSpeed = 4.0f; // the hero's iniSpeed, which a roll returns to

// Leaves the store alone when the path is taken, so registering again cannot replace an asset that
// already holds progress. Only the path is compared: an entry with another type or name still
// counts as present. T needs a default constructor and a name field.
template <class T> void AddOnce(engine::ResourceStore& store, const char* path, const char* name) {
    if (store.Contains(path)) return;
    auto asset = std::make_shared<T>();
    asset->name = name;
    store.Add(path, asset);
}

// Fills slots 0 and 1 of the controller's audioSources with the children MusicSource0 and
// MusicSource1. The slots are written by index, so the container must already hold two entries;
// raising the loop's limit means enlarging it as well.
void AddMusicSources(engine::Object& hub, MusicController& music) {
    std::shared_ptr<engine::AudioMixer> mixer = engine::Resources::Load<engine::AudioMixer>(MixerPath);
    for (int i = 0; i < 2; ++i) {
        engine::Object& holder = hub.CreateChild("MusicSource" + std::to_string(i));
        engine::AudioSource& source = holder.AddComponent<engine::AudioSource>();
        source.loop = true;
        source.playOnAwake = false;
        // A mixer that fails to load is tolerated: the sources are still made, but are not routed
        // to the Music group, so that group's volume would not reach them.
        if (mixer) source.outputAudioMixerGroup = mixer->FindGroup("Music");
        music.audioSources[static_cast<std::size_t>(i)] = engine::Ref<engine::AudioSource>(&source);
    }
    music.tracklist = engine::Resources::Load<AudioTrackList>(MusicTrackListPath);
}

// The stored volumes reach the mixer when the hub starts, before the title makes a sound.
void AddAudioSettings(engine::Object& hub) {
    SettingsManager& settings = hub.AddComponent<SettingsManager>();
    settings.mixer = engine::Resources::Load<engine::AudioMixer>(MixerPath);
}

// The village bell's toll, which the hub rings once per hour stroke.
std::shared_ptr<engine::AudioClip> BellRing() {
    // Held by value, so the longer duration set below applies to this clip alone and the recipe it
    // came from keeps its own length.
    sound::SoundRecipe toll = sound::SoundRecipes::For(Audios::LV_00_TOWN_BELL_DAY);
    toll.seconds = 2.5f;
    return sound::SynthClips::Sound(toll, "BellRing");
}

// The full-screen video: the player (its object shown only while a video runs), the image it draws
// into, the black behind it and the skies of the weather pause, all hidden until used.
void AddVideoLayer(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    engine::Object& playerObject = hubObject.CreateChild("VideoPlayer");
    engine::VideoPlayer& player = playerObject.AddComponent<engine::VideoPlayer>();
    player.playOnAwake = false;
    // The whole object is switched off, not just the component, so whoever starts a clip has to
    // activate the object first.
    playerObject.SetActive(false);
    hub.videoPlayer = engine::Ref<engine::VideoPlayer>(&player);
    // A sibling of the player's object rather than its child, so switching the player off does not
    // silence this source.
    engine::Object& sound = hubObject.CreateChild("CinematicsAudioSource");
    engine::AudioSource& source = sound.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    hub.cinematicsAudioSource = engine::Ref<engine::AudioSource>(&source);

    // Makes one full-screen layer and switches it off before handing it back, so none of them can
    // flash up while the hub is being built. Layers are stacked in the order of these calls, with
    // later ones drawn over earlier ones.
    auto hidden = [&canvas](const char* name, engine::Color color) -> engine::Object& {
        engine::Object& layer = AddFullScreenImage(canvas, name, color);
        layer.SetActive(false);
        return layer;
    };
    hub.daySky = engine::Ref<engine::Object>(&hidden("DaySky", {0.55f, 0.75f, 0.95f, 1.0f}));
    hub.nightSky = engine::Ref<engine::Object>(&hidden("NightSky", {0.05f, 0.06f, 0.2f, 1.0f}));
    hub.blackBackgroundForVideo =
        engine::Ref<engine::Object>(&hidden("BlackBackgroundForVideo", engine::Color::Black()));
    engine::Object& video = AddFullScreenPanel(canvas, "RawImageVideo");
    engine::ui::RawImage& image = video.AddComponent<engine::ui::RawImage>();
    // The image covers the whole screen, so as a raycast target it would take the clicks meant for
    // what lies beneath it.
    image.raycastTarget = false;
    // The picture the video is drawn into: dark until a clip gives it frames, never a white screen.
    image.texture = std::make_shared<engine::RenderTexture>(64, 36);
    video.SetActive(false);
    hub.rawImageVideo = engine::Ref<engine::Object>(&video);
    hub.rawImageVideoPlayer = engine::Ref<engine::ui::RawImage>(&image);
    hub.rawImageVideoWeatherEff =
        engine::Ref<engine::Object>(&hidden("RawImageVideoWeatherEff", engine::Color::Clear()));
}

// The chapter card: a picture and the chapter's name, shown by its animator's "Show" trigger.
void AddChapterBadge(engine::Object& canvas, GameController& hub) {
    engine::Object& badge = AddFullScreenPanel(canvas, "ChapterBadge");
    // The controller is built here instead of being loaded from the store; the animator's pointer
    // keeps it alive once this function returns.
    auto card = std::make_shared<engine::AnimatorController>();
    card->name = "ChapterBadge";
    card->AddParameter("Show", engine::AnimatorParameterType::Trigger);
    card->AddParameter("ShowReversed", engine::AnimatorParameterType::Trigger);
    card->AddState("Hidden", 1.0f, true);
    card->AddState("Shown", 1.0f, true);
    // Both transitions start from any state, so a trigger works whatever the card is doing: Show
    // leads to Shown and ShowReversed leads back to Hidden. The names in the conditions must match
    // the parameters declared above letter for letter.
    card->AddAnyStateTransition("Shown").conditions.push_back(
        {"Show", engine::AnimatorConditionMode::If, 0.0f});
    card->AddAnyStateTransition("Hidden").conditions.push_back(
        {"ShowReversed", engine::AnimatorConditionMode::If, 0.0f});
    engine::Animator& animator = badge.AddComponent<engine::Animator>();
    animator.controller = card;
    hub.badgeAnim = engine::Ref<engine::Animator>(&animator);

    engine::Object& picture = badge.CreateChild("ImageChapter");
    engine::ui::RectTransform& rect = picture.AddComponent<engine::ui::RectTransform>();
    // Both anchors sit on one point, so sizeDelta is the real size and not a margin. On a canvas
    // 1080 units high the centre lies at 0.6 x 1080 = 648, and with a centred pivot the picture
    // spans 498 to 798.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.6f};
    rect.sizeDelta = {300.0f, 300.0f};
    engine::ui::Image& image = picture.AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    hub.imageChapter = engine::Ref<engine::ui::Image>(&image);
    hub.chapterSprites = art::ChapterBadges();
    engine::ui::Text& name = AddCentredText(badge, "TextChapterName", "", 64.0f, 0.3f);
    TextTranslate& translate = name.GetObject().AddComponent<TextTranslate>();
    // The text is created empty and gets its words through this entry's key. The first chapter's
    // key is the starting value, so a later chapter has to change it before the card is shown.
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&name), {}, "Chapter1OnlyName"});
    hub.textChapterName = engine::Ref<TextTranslate>(&translate);
    // With the object switched off its animator does not run, so showing the card takes activating
    // it as well as firing Show.
    badge.SetActive(false);
}

// The hub's own canvas: the main HUD root, the shared screen fader and the loading screen.
void AddHubCanvas(engine::Scene& scene, engine::Object& hubObject, GameController& hub) {
    // Builds the canvas from back to front: children added later are drawn over earlier ones, so
    // the order of the calls below is the order of the layers. Moving a call changes what covers
    // what.
    engine::Object& canvas = AddScreenCanvas(scene, "Canvas", HubCanvasOrder);
    // Hung under the hub, the canvas lives and is destroyed with it. Passing false keeps the local
    // placement instead of recomputing it to hold the old world position.
    canvas.transform.SetParent(&hubObject.transform, false);
    hub.Canvas = engine::Ref<engine::Object>(&canvas);
    engine::Object& mainCanves = AddFullScreenPanel(canvas, "MainCanves");
    hub.MainCanves = engine::Ref<engine::Object>(&mainCanves);
    // The touch controls fill this layer when they come; the menus need it to exist.
    hub.JoystickCanvas = engine::Ref<engine::Object>(&AddFullScreenPanel(canvas, "JoystickCanvas"));
    // The layer itself exists on all platforms; its controls are added on mobile alone, so on a
    // desktop it stays empty.
    if (engine::Application::IsMobilePlatform()) AddTouchControls(*hub.JoystickCanvas);
    // Under the HUD's clock and hearts, clear of the dialogue box along the bottom.
    engine::ui::Button& bag = AddButton(mainCanves, "BackpackButon", "Bag", 1.0f, 1.0f, 170.0f, 72.0f);
    // The offset runs from the top right corner. With a centred pivot, a button 170 wide whose
    // centre is 110 from the edge leaves 110 - 85 = 25 units of margin, and its 72 units of height
    // span 309 to 381 below the top.
    bag.GetComponent<engine::ui::RectTransform>()->anchoredPosition = {-110.0f, -345.0f};
    Translate(LabelOf(bag), "Menu_Bag");
    PointerOnly(bag); // the bag opens by its key; the focus stays in the windows
    hub.BackpackButon = engine::Ref<engine::Object>(&bag.GetObject());
    // Both HUD parts and the bag button hang under MainCanves, while the windows and overlays hang
    // straight on the canvas. Switching MainCanves off therefore hides the HUD without closing a
    // window.
    AddHud(mainCanves, hub);
    AddTowerHud(mainCanves, hub);
    AddVideoLayer(hubObject, canvas, hub);
    AddChapterBadge(canvas, hub);
    AddDialogueBox(hubObject, canvas, hub);
    // The windows come after the HUD, the video layers and the dialogue box, so an open window
    // covers them.
    AddGameWindows(hubObject, canvas, hub);
    AddTowerWindows(hubObject, canvas, hub);
    AddShopWindows(canvas, hub);
    AddCraftWindow(canvas, hub);
    AddHubCollections(hubObject, canvas, hub);

    // The overlays hide their pictures when done; their fades run on an object that stays active,
    // so hiding a picture never cuts short a fade that overlaps it.
    engine::Object& overlays = hubObject.CreateChild("ScreenOverlays");
    // Starts transparent, and comes after the windows above so that a fade covers them too. The
    // picture is on the canvas, but the UIFader that drives it goes on the overlays object.
    engine::Object& fadeObject = AddFullScreenImage(canvas, "FadeInGame", engine::Color::Clear());
    UIFader& fader = overlays.AddComponent<UIFader>();
    fader.uiElement = engine::Ref<engine::ui::Image>(fadeObject.GetComponent<engine::ui::Image>());
    hub.fadeInGame = engine::Ref<UIFader>(&fader);

    engine::Object& loadingObject = AddFullScreenImage(canvas, "LoadingScreen", engine::Color::Black());
    engine::ui::CanvasGroup& group = loadingObject.AddComponent<engine::ui::CanvasGroup>();
    // The picture is opaque black, so the group's alpha of zero is what keeps it unseen at the
    // start; without this line the game would open on a black screen.
    group.SetAlpha(0.0f);
    ViewLoadingScreen& loading = overlays.AddComponent<ViewLoadingScreen>();
    loading.loadingScreen = engine::Ref<engine::ui::CanvasGroup>(&group);

    // These two windows follow the fader and the loading screen, so they too are drawn above both.
    AddGiveItemWindow(canvas, hub);
    AddSideStoriesWindow(canvas, hub);
    // Above the fader: the pause menu is used while the screen may be covered.
    AddPauseWindow(hubObject, canvas, hub);
}
} // namespace

// Must run before BuildHub and BuildHero, which load by path what is registered here. The first
// three assets carry changing state and go through AddOnce, so a second call keeps the instances
// already in use.
void RegisterSharedData(engine::ResourceStore& store) {
    AddOnce<GameData>(store, GameDataPath, "GameData");
    AddOnce<CompletedQuestsData>(store, CompletedQuestsDataPath, "CompletedQuestsData");
    AddOnce<ItemsInventory>(store, HeroInventoryPath, "ItemsInventory");
    RegisterInputActions(store);
    RegisterHeroAnimator(store);
    RegisterItems(store);
    RegisterVillagerQuests(store);
    RegisterSpeakers(store);
}

// Assembles the hub in dependency order: first the services, then the GameController that is given
// references to them, then the screens, whose builders fill in the controller's fields. The scene
// creates the object, and the caller gets a reference to it, not ownership.
engine::Object& BuildHub(engine::Scene& scene) {
    std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);
    engine::Object& hubObject = scene.CreateObject("GameController");

    SceneController& scenes = hubObject.AddComponent<SceneController>();
    InputController& input = hubObject.AddComponent<InputController>();
    input.gameData = gameData;
    TimeController& clock = hubObject.AddComponent<TimeController>();
    // One game minute passes per real second, so an hour takes a minute and a full day 1440
    // seconds, or 24 minutes.
    clock.minutesPerSecond = 1.0f;
    MusicController& music = hubObject.AddComponent<MusicController>();
    AddMusicSources(hubObject, music);
    AddAudioSettings(hubObject);
    hubObject.AddComponent<AnalyticsManager>();
    // Menus follow the hero's "UI" map; the module finds his player input by itself.
    hubObject.AddComponent<engine::ui::EventSystem>();
    // The same asset path that the hero's PlayerInput loads, so the menus and the hero work from
    // one set of actions.
    hubObject.AddComponent<engine::ui::UIInputModule>().actionsAsset =
        engine::Resources::Load<engine::InputActionAsset>(InputActionsPath);

    // The pool goes on before the audio manager because the manager is given a reference to it. It
    // knows its source by template name, so that template has to be registered under the same
    // name.
    MusicPool& pool = hubObject.AddComponent<MusicPool>();
    pool.templateName = SfxSourceTemplate;
    pool.amount = SfxPoolSize;
    AudioManagerController& sounds = hubObject.AddComponent<AudioManagerController>();
    sounds.configuration = engine::Resources::Load<AudioSettingsConfiguration>(SoundTablePath);
    sounds.sfxPool = engine::Ref<MusicPool>(&pool);
    AssignNamedSounds(sounds);

    // Loaded once and handed to both the processor and the database, so the two cannot end up
    // reading different settings.
    std::shared_ptr<Localization::LocalizationSettings> localization =
        engine::Resources::Load<Localization::LocalizationSettings>(LocalizationSettingsPath);
    Localization::LanguageProcessor& processor = hubObject.AddComponent<Localization::LanguageProcessor>();
    processor.settings = localization;
    hubObject.AddComponent<LanguageDatabase>().settings = localization;

    GameController& hub = hubObject.AddComponent<GameController>();
    hub.gameData = gameData;
    hub.Items = engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    hub.sceneController = engine::Ref<SceneController>(&scenes);
    hub.inputController = engine::Ref<InputController>(&input);
    hub.timeController = engine::Ref<TimeController>(&clock);
    hub.musicController = engine::Ref<MusicController>(&music);
    hub.AudioPoolController = engine::Ref<AudioManagerController>(&sounds);
    hub.bellRing = BellRing();
    hub.flowerPhases = MakeFlowerPhases();
    hub.gateConnector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    // Sets hub.Canvas and the other screen roots. The window builders further down receive the hub
    // but no canvas, so they have to come after this call.
    AddHubCanvas(scene, hubObject, hub);
    AddDroppedItemsTable(hubObject, hub);
    AddPassTheTimeWindow(hub);
    AddHouseChestWindow(hub);
    AddTravelWindow(hub);
    AddDialogueVoices(hub);
    AddLostBooksWindow(hub);
    AddGuide(hubObject, hub);
    return hubObject;
}

namespace {

// Every tool the hero can carry: each stays off until what he stands in, or what he takes from the
// bag, calls for it.
void EquipTools(engine::Object& heroObject, PlayerController& hero,
                const std::shared_ptr<GameData>& gameData) {
    CutingTreesSkill& axe = heroObject.AddComponent<CutingTreesSkill>();
    axe.AxeTemplate = AxeVisualTemplate;
    axe.hitSound = sound::SynthClips::Sound(sound::SoundRecipes::For("LV_00_ZAD_AXE_HIT_01"), "AxeHit");
    axe.SetEnabled(false);
    hero.cutingTreesSkill = engine::Ref<CutingTreesSkill>(&axe);
    PickaxeSkill& pickaxe = heroObject.AddComponent<PickaxeSkill>();
    pickaxe.pickaxeTemplate = PickaxeVisualTemplate;
    // Both strengths name the same template, so the strong pickaxe is given the same visual as the
    // ordinary one.
    pickaxe.pickaxeStrongTemplate = PickaxeVisualTemplate;
    pickaxe.SetEnabled(false);
    hero.pickaxeSkill = engine::Ref<PickaxeSkill>(&pickaxe);
    ShovelSkill& shovel = heroObject.AddComponent<ShovelSkill>();
    shovel.ShovelTemplate = ShovelVisualTemplate;
    shovel.plantObject = GardenPlantTemplate;
    shovel.HoleObjectNormalGround = GardenHoleTemplate;
    shovel.gameData = gameData;
    shovel.particlesDirt = engine::Ref<engine::ParticleSystem>(
        &AddParticles(heroObject, "DirtParticles", {0.3f, -0.5f, 0.0f}, {0.55f, 0.4f, 0.25f, 1.0f}, 0.0f,
                      1.5f, 0.5f, false));
    shovel.SetEnabled(false);
    hero.shovelSkill = engine::Ref<ShovelSkill>(&shovel);
    WateringCanSkill& can = heroObject.AddComponent<WateringCanSkill>();
    can.WaterCanVisual = WateringCanVisualTemplate;
    can.gameData = gameData;
    can.SetEnabled(false);
    hero.wateringcanSkill = engine::Ref<WateringCanSkill>(&can);
    PushSkill& push = heroObject.AddComponent<PushSkill>();
    // These copy the references the hero holds at this moment, so BuildHero must set his animator
    // and movement before calling EquipTools; otherwise the push skill would keep empty ones. The
    // rigidbody is likewise looked up on the object and has to be there already.
    push.animator = hero.animator;
    push.movement = hero.movement;
    push.rigidbody = engine::Ref<engine::Rigidbody2D>(heroObject.GetComponent<engine::Rigidbody2D>());
    push.gameData = gameData;
    // Its look-ahead ray starts inside the hero: it looks only for what can be pushed.
    push.pushableObjects = 1 << PushableLayer;
    hero.pushSkill = engine::Ref<PushSkill>(&push);
    InstrumentSkill& instrument = heroObject.AddComponent<InstrumentSkill>();
    instrument.gameData = gameData;
    // Plain strings that the compiler cannot check: renaming an instrument's object means changing
    // its name here too.
    instrument.UkuleleObject = "InstrumentUkulele";
    instrument.BongosObject = "InstrumentBongos";
    instrument.MelodicaObject = "InstrumentMelodica";
    instrument.FlautaObject = "InstrumentFlute";
    instrument.SaxObject = "InstrumentSax";
    hero.istrumentSkill = engine::Ref<InstrumentSkill>(&instrument);
    PhotoCameraSkill& photo = heroObject.AddComponent<PhotoCameraSkill>();
    photo.gameData = gameData;
    EquipPhotoCamera(photo);
    hero.photoSkill = engine::Ref<PhotoCameraSkill>(&photo);
}

// The bubble over his head that shows what he needs or could use here. The view keeps him in its middle,
// so a screen canvas just above the middle holds it.
void AddHintBubble(engine::Object& heroObject, PlayerController& hero) {
    engine::Object& layer = heroObject.CreateChild("HintCanvas");
    layer.AddComponent<engine::ui::RectTransform>();
    layer.AddComponent<engine::ui::Canvas>().sortingOrder = 5;
    engine::Object& bubble = layer.CreateChild("HintBubble");
    engine::ui::RectTransform& rect = bubble.AddComponent<engine::ui::RectTransform>();
    // One anchor point again, slightly above the middle. On a canvas 1080 units high the centre
    // lies at about 713, so the 96-unit bubble spans roughly 665 to 761, clear of the hero near
    // 540.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.66f};
    rect.sizeDelta = {96.0f, 96.0f};
    // The villagers' balloon, so the bubble reads as his thought and not as a bare panel.
    engine::ui::Image& backdrop = bubble.AddComponent<engine::ui::Image>();
    backdrop.sprite = art::Art("Bubble.Quick");
    engine::Object& picture = bubble.CreateChild("HintPicture");
    engine::ui::RectTransform& pictureRect = picture.AddComponent<engine::ui::RectTransform>();
    // Inside the balloon's round body, above its tail.
    pictureRect.anchorMin = {0.18f, 0.36f};
    pictureRect.anchorMax = {0.82f, 0.92f};
    // With the anchors spread apart, zero here means no extra size: the picture fills exactly its
    // share of the bubble, 0.64 x 96 = about 61 wide and 0.56 x 96 = about 54 high.
    pictureRect.sizeDelta = {0.0f, 0.0f};
    engine::ui::Image& image = picture.AddComponent<engine::ui::Image>();
    // The area is wider than it is tall, so a square icon would be stretched without this.
    image.preserveAspect = true;
    engine::ui::Text& text = AddCentredText(bubble, "HintText", "", 28.0f, 0.5f);
    text.color = {0.2f, 0.15f, 0.1f, 1.0f};
    // The bubble starts out in its picture form; a hint in words has to switch this object on.
    text.GetObject().SetActive(false);
    // The bubble pops up by growing from 0.6 to full size in 0.2 seconds, from about 58 units
    // across to 96. The scale sits on the bubble, so the balloon, picture and text grow together.
    TweenUtilities& pop = bubble.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.6f, 0.6f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.2f;
    pop.tweens.push_back(std::move(grow));
    // Only the bubble is switched off; its canvas stays active, so activating HintObject is enough
    // to bring it back.
    bubble.SetActive(false);
    hero.HintObject = engine::Ref<engine::Object>(&bubble);
    hero.Hintsprite = engine::Ref<engine::ui::Image>(&image);
    hero.HintText = engine::Ref<engine::ui::Text>(&text);
    hero.tweenHint = engine::Ref<TweenUtilities>(&pop);
    hero.shovelSprite = art::Art("Item.Shovel");
    hero.bagSprite = art::Art("Item.Berries");
}

} // namespace

// Builds the hero switched off, wires his components, lets the helpers add tools, hints and
// clothes, and activates him last. The helpers read fields set on the PlayerController earlier, so
// they must stay below those assignments.
engine::Object& BuildHero(engine::Scene& scene) {
    std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);
    engine::Object& heroObject = scene.CreateObject("Zad");
    heroObject.tag = "Player";
    // Inactive while built, so every component starts with its references in place.
    heroObject.SetActive(false);
    engine::PlayerInput& input = heroObject.AddComponent<engine::PlayerInput>();
    input.actions = engine::Resources::Load<engine::InputActionAsset>(InputActionsPath);
    input.defaultActionMap = "Player";
    engine::Animator& animator = heroObject.AddComponent<engine::Animator>();
    animator.controller = engine::Resources::Load<engine::AnimatorController>(HeroAnimatorPath);
    // His picture hangs under him, so the mover can mirror it for the left without turning his body;
    // he sorts as one with whatever he holds, by where his feet are.
    engine::Object& visual = heroObject.CreateChild("Visual");
    engine::SpriteRenderer& look = visual.AddComponent<engine::SpriteRenderer>();
    // A side view to match the initial direction, Right, so he already has a fitting picture
    // before the animator supplies its first frame.
    look.sprite = art::Art(art::FrameName(art::HeroName, "Idle", art::Facing::Side, 0));
    // The animator sits on the hero and the renderer on his child, so the link has to be made by
    // hand.
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    heroObject.AddComponent<engine::SortingGroup>();
    // Turns pixels into world units. The cast keeps the fraction: 12 pixels at 16 to the unit
    // should give 0.75, where dividing two whole numbers would give 0.
    heroObject.AddComponent<DepthSort>().footOffset =
        static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit;

    engine::Rigidbody2D& body = heroObject.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    engine::CapsuleCollider2D& collider = heroObject.AddComponent<engine::CapsuleCollider2D>();
    Movement& movement = heroObject.AddComponent<Movement>();
    movement.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    movement.initialDirection = Movement::Direction::Right;
    movement.animator = engine::Ref<engine::Animator>(&animator);
    movement.velocity = HeroWalkSpeed;
    movement.visualContainer = engine::Ref<engine::Object>(&visual);
    FacingParameter& facing = heroObject.AddComponent<FacingParameter>();
    facing.movement = engine::Ref<Movement>(&movement);
    facing.animator = engine::Ref<engine::Animator>(&animator);
    StatusEffects& effects = heroObject.AddComponent<StatusEffects>();
    PlayerInteraction& interaction = heroObject.AddComponent<PlayerInteraction>();
    interaction.gameData = gameData;
    interaction.animator = engine::Ref<engine::Animator>(&animator);
    heroObject.AddComponent<AudiosPlayerInvoke>();
    engine::AudioListener& listener = heroObject.AddComponent<engine::AudioListener>();

    // Added after the parts it coordinates, since the references below need them to exist.
    PlayerController& hero = heroObject.AddComponent<PlayerController>();
    hero.gameData = gameData;
    hero.movement = engine::Ref<Movement>(&movement);
    hero.playerInteraction = engine::Ref<PlayerInteraction>(&interaction);
    hero.statusEffects = engine::Ref<StatusEffects>(&effects);
    hero.collider = engine::Ref<engine::Collider2D>(&collider);
    // The store holds the inventory and the hero only refers to it, so a hero built anew finds the
    // same bag with its contents.
    hero.inventory = engine::Resources::Load<ItemsInventory>(HeroInventoryPath);
    hero.animator = engine::Ref<engine::Animator>(&animator);
    hero.playerInput = engine::Ref<engine::PlayerInput>(&input);
    hero.AudioListenerZad = engine::Ref<engine::AudioListener>(&listener);
    hero.coronyaMirror = FindItem(MirrorItemId);
    hero.rollClip = sound::SynthClips::Sound(sound::SoundRecipes::For("LV_00_ZAD_ROLLOUT_O1"), "ZadRoll");
    hero.rollClip2 = sound::SynthClips::Sound(sound::SoundRecipes::For("ZAD_ROLL_CLIP_2"), "ZadRoll2");
    EquipTools(heroObject, hero, gameData);
    AddHeroFishing(heroObject, hero, gameData);
    AddHintBubble(heroObject, hero);
    DressHero(heroObject, hero);

    // The cameras' side of him: a shake of the view for the earthquake song, and his own light,
    // which comes up in the caves and the tower.
    heroObject.AddComponent<CameraShakeFromPlayer>();
    FlashMaterial& flash = heroObject.AddComponent<FlashMaterial>();
    // The flash works on the renderer of the Visual child, as the hero's own object has none.
    flash.target = engine::Ref<engine::SpriteRenderer>(&look);
    hero.flashMaterial = engine::Ref<FlashMaterial>(&flash);
    engine::Object& glow = heroObject.CreateChild("ZadLight");
    glow.transform.SetLocalPosition({0.0f, 0.8f, 0.0f});
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {1.0f, 0.9f, 0.7f, 1.0f};
    // Starts dark, so out in the open the light adds nothing until its intensity is raised.
    light.intensity = 0.0f;
    // Full strength within 0.5 units, fading out by 5. The light hangs 0.8 above his centre, so
    // the centre itself is already just past the full-strength circle.
    light.pointLightInnerRadius = 0.5f;
    light.pointLightOuterRadius = 5.0f;
    heroObject.AddComponent<ZadLighting>().pointLightZad = engine::Ref<engine::Light2D>(&light);
    AddQuestCamera(heroObject, hero);
    AddRewardPopUp(heroObject, hero);
    AddEditorDetector(heroObject, hero);
    // The last step on purpose: a component added below this line would start at once, before its
    // fields could be filled in.
    heroObject.SetActive(true);
    return heroObject;
}

} // namespace content
