/*
 * Builds the opening cutscene as one root object with two timeline tracks under it, a dream and a
 * seated scene, plus a stump placed in the scene itself. Each track carries timed signals; when
 * one fires, its listener calls into the intro, the hero or a remote control on the track. The
 * tracks are created switched off and handed to the intro, and the root is switched on only when
 * everything is wired.
 */
#include "content/scenes/overworld/ForestIntro.h"
#include "cinematics/cutscenes/CinematicIntroStartGame.h"
#include "cinematics/images/CinematicImagesData.h"
#include "cinematics/playback/PlayerRemoteControl.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/data/GuideEvents.h"
#include "content/data/Items.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/boot/HeroOutfit.h"
#include "content/scenes/boot/HubPictureWindows.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/faces/HeroBody.h"
#include "items/bag/ItemsInventory.h"
#include <memory>

namespace content {

namespace {

constexpr engine::Vector3 LogPlace{1.44f, -26.95f, 0.0f};
constexpr engine::Vector3 DreamPlace{-1.62f, -28.9f, 0.0f};
constexpr double DreamSeconds = 7.0;
// Times of the seated track, counted from its start: Zad sits at 0 s, stands at 3, the map
// tutorial begins at 4 and the track ends at 6. Keep this order, or a signal falls out of turn or
// past the end.
constexpr double SitSeconds = 3.0;
constexpr double StandSeconds = 4.0;
constexpr double SeatedSeconds = 6.0;

// Switches the child off before the director is added, so the track stays idle while the caller
// attaches its signals and pictures.
engine::PlayableDirector& AddTrack(engine::Object& parent, const char* name, double seconds) {
    engine::Object& track = parent.CreateChild(name);
    track.SetActive(false);
    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->duration = seconds;
    director.playableAsset = asset;
    return director;
}

// Takes a world position. As a child of the track, the camera goes on and off with it.
engine::Object& AddView(engine::Object& track, engine::Vector3 at) {
    engine::Object& view = track.CreateChild("View");
    view.transform.SetPosition(at);
    engine::VirtualCamera& camera = view.AddComponent<engine::VirtualCamera>();
    camera.orthographicSize = CloseUpViewSize;
    camera.priority = 40;
    return view;
}

// Zad asleep in the grass, the tower he dreams of in a bubble over him.
void AddDreamPictures(engine::Object& track) {
    engine::Object& sleeper = track.CreateChild("SleepingZad");
    sleeper.transform.SetPosition(DreamPlace);
    sleeper.transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    AddLook(sleeper, art::FrameName(art::HeroName, "Idle", art::Facing::Side, 0));
    // A copy of Zad, so it wears what he wears.
    DressCutsceneZad(sleeper, sleeper, nullptr);
    engine::Object& bubble = track.CreateChild("DreamBubble");
    bubble.transform.SetPosition(DreamPlace + engine::Vector3{-0.3f, 0.5f, 0.0f});
    bubble.transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::SpriteRenderer& back = bubble.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("Bubble.Talk");
    back.sortingLayerName = "Foreground";
    engine::Object& dream = bubble.CreateChild("Dream");
    // The bubble's scale of 2 applies here too: the picture sits 1.1 left of and 1.44 above the
    // bubble's origin, and its own 0.04 is drawn at 0.08.
    dream.transform.SetLocalPosition({-0.55f, 0.72f, 0.0f});
    dream.transform.SetLocalScale({0.04f, 0.04f, 1.0f});
    engine::SpriteRenderer& picture = dream.AddComponent<engine::SpriteRenderer>();
    picture.sprite = art::Art("Title.Night");
    picture.sortingLayerName = "Foreground";
    picture.sortingOrder = 1;
}

} // namespace

void AddForestIntro(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("IntroCutscene");
    // Off until the end of this function, so the intro does not wake before its tracks and data
    // are set.
    root.SetActive(false);
    engine::Object& log = scene.CreateObject("IntroLog");
    log.transform.SetPosition(LogPlace);
    AddLook(log, "Tree.Stump", -0.2f);

    CinematicIntroStartGame& intro = root.AddComponent<CinematicIntroStartGame>();
    intro.cinematicImages = engine::Resources::Load<CinematicImagesData>(BackstoryPicturesPath);
    intro.coronyaEvents = GuideEvents();
    intro.mirrorItem = FindItem(ItemsInventory::mirrorId);
    const engine::Ref<CinematicIntroStartGame> introRef(&intro);

    engine::PlayableDirector& dream = AddTrack(root, "ZadDreaming", DreamSeconds);
    // The real Zad steps out of view while his sleeping figure dreams.
    PlayerRemoteControl& dreamer = dream.GetObject().AddComponent<PlayerRemoteControl>();
    const engine::Ref<PlayerRemoteControl> dreamerRef(&dreamer);
    // The name ties the timed signal to the listener below, so both strings must match.
    dream.playableAsset->AddSignal(0.0, "MovePlayerAway");
    dream.Signal("MovePlayerAway").AddListener([dreamerRef] {
        if (dreamerRef) dreamerRef->MovePlayerAway();
    });
    // Aimed between the sleeper and his dream: the view is at (-2.42, -27.7), Zad at (-1.62,
    // -28.9) and the dream picture at about (-3.02, -26.96).
    AddView(dream.GetObject(), DreamPlace + engine::Vector3{-0.8f, 1.2f, 0.0f});
    AddDreamPictures(dream.GetObject());
    // Fires at the track's full length, so changing DreamSeconds moves the ending with it.
    dream.playableAsset->AddSignal(DreamSeconds, "EndZadDreamingCinematic");
    dream.Signal("EndZadDreamingCinematic").AddListener([introRef] {
        if (introRef) introRef->EndZadDreamingCinematic();
    });
    intro.dreamTrack = engine::Ref<engine::Object>(&dream.GetObject());

    engine::PlayableDirector& seated = AddTrack(root, "ZadSittingOnTree", SeatedSeconds);
    PlayerRemoteControl& remote = seated.GetObject().AddComponent<PlayerRemoteControl>();
    const engine::Ref<PlayerRemoteControl> remoteRef(&remote);
    seated.playableAsset->AddSignal(0.0, "SitDown");
    seated.playableAsset->AddSignal(SitSeconds, "StandUp");
    seated.playableAsset->AddSignal(StandSeconds, "StartMapTutorial");
    // Looks the hero up when the signal fires rather than now; with no current hero, the step is
    // skipped.
    seated.Signal("SitDown").AddListener([] {
        if (HeroBody* hero = HeroBody::Current()) hero->SitDown();
    });
    seated.Signal("StandUp").AddListener([remoteRef] {
        if (remoteRef) remoteRef->StandUp();
    });
    seated.Signal("StartMapTutorial").AddListener([introRef] {
        if (introRef) introRef->StartMapTutorial();
    });
    intro.zadSittingOnTreeObject = engine::Ref<engine::Object>(&seated.GetObject());
    root.SetActive(true);
}

} // namespace content
