/*
 * Builds two scenes in code and hands their builder functions to the scene manager. The reset
 * builder fills one component with data assets; the splash builder creates the hub, hero and
 * companion where they are absent, then draws a loading screen and passes its pieces to the
 * component that uses them. The reset builder loads its assets by path, so the shared data is
 * registered before the scenes.
 */
#include "content/scenes/boot/ScenesBoot.h"
#include "content/art/ArtLibrary.h"
#include "content/kit/CompanionCamp.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/CheckAnyInput.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/IniScene.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/companion/NPCFollower.h"
#include "player/PlayerController.h"
#include "world/gates/GateConnector.h"

namespace content {

namespace {
constexpr engine::Color NightBlue{0.05f, 0.07f, 0.16f, 1.0f};

void BuildResetScene(engine::Scene& scene) {
    AddMainCamera(scene, engine::Color::Black());
    IniScene& reset = scene.CreateObject("IniScene").AddComponent<IniScene>();
    reset.changeSceneTime = 2.0f;
    reset.gameData = engine::Resources::Load<GameData>(GameDataPath);
    reset.gateConnector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    reset.completedQuestsData = engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
}

void BuildSplashScene(engine::Scene& scene) {
    AddMainCamera(scene, NightBlue);
    // A hub or hero still alive (the splash loaded again without the reset scene) is kept: a copy
    // would only destroy itself.
    if (!GameController::Instance()) BuildHub(scene);
    // Each of the three is tested on its own, so if only the hero is gone, only the hero is built
    // again.
    if (!PlayerController::Instance()) BuildHero(scene);
    if (!NPCFollower::Instance()) BuildCompanion(scene);

    engine::Object& canvas = AddScreenCanvas(scene, "SplashCanvas", 10);
    // The title's view by night, dimmed, behind the loading text.
    engine::ui::Image& background = *AddFullScreenImage(canvas, "Background", {0.55f, 0.55f, 0.7f, 1.0f})
                                         .GetComponent<engine::ui::Image>();
    background.sprite = art::Art("Title.Night");
    engine::Object& picture = AddFullScreenPanel(canvas, "ZadLoading");
    AddCentredText(picture, "ZadLoadingTitle", "Zad", 160.0f, 0.6f);
    picture.SetActive(false);
    // Both texts stand at the same spot, 0.2 up the canvas, so words in both at once would
    // overprint. This one starts empty.
    engine::ui::Text& loading = AddCentredText(canvas, "LoadingText", "", 48.0f, 0.2f);
    engine::ui::Text& pressAnyKey = AddCentredText(canvas, "PressAnyKey", "Press any key", 48.0f, 0.2f);

    CheckAnyInput& splash = scene.CreateObject("CheckAnyInput").AddComponent<CheckAnyInput>();
    splash.loadingText = engine::Ref<engine::ui::Text>(&loading);
    splash.zadLoading = engine::Ref<engine::Object>(&picture);
    // The prompt is handed over as its tween component, added here without any tweens, and not as
    // a Text like the loading line.
    splash.textPressAnyKey =
        engine::Ref<TweenUtilities>(&pressAnyKey.GetObject().AddComponent<TweenUtilities>());
}

} // namespace

void RegisterBootScenes(engine::Runtime& runtime) {
    RegisterSharedData(runtime.GetResources());
    engine::SceneManager& scenes = runtime.Scenes();
    // The manager gets the functions themselves, so a scene can be built afresh on a later load;
    // BuildSplashScene has to cope with running more than once.
    scenes.RegisterScene(ResetScene, BuildResetScene);
    scenes.RegisterScene(SplashScene, BuildSplashScene);
}

} // namespace content
