#include "content/scenes/overworld/HanzoHouseTutorial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/StoryWalker.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPCMainController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/books/CheckIfHanzoDead.h"
#include "quests/books/HanzoBooksTutorial.h"

namespace content {

namespace {

// In at the door, up to the right of book 3's pedestal; out to his place by the east wall.
constexpr engine::Vector3 HanzoFrom{0.7f, -3.4f, 0.0f};
// Positions in the scene itself. The way in keeps x at 0.7 from y -3.4 to -0.2, then bends to
// (0.9, 1.4).
constexpr engine::Vector3 HanzoInside{0.7f, -0.2f, 0.0f};
constexpr engine::Vector3 HanzoByBook{0.9f, 1.4f, 0.0f};
constexpr engine::Vector3 HanzoWayOut{3.6f, 0.2f, 0.0f};
constexpr engine::Vector3 HanzoPlace{7.2f, -0.6f, 0.0f};
constexpr engine::Vector3 ZadByBook{-0.9f, 1.3f, 0.0f};
constexpr engine::Vector3 CloseUpAt{0.0f, 1.0f, 0.0f};
constexpr float HanzoSpeed = 2.5f;

} // namespace

void AddHanzoHouseTutorial(engine::Scene& scene, NPCMainController& hanzo, CheckIfHanzoDead& fate) {
    GameController* hub = GameController::Instance();
    // Read once, while the scene is being built; a missing hub counts as not running.
    const bool running = hub && hub->tutorialHanzoHouseActive;
    NPCController& standIn =
        AddStoryWalker(scene, "HanzoTutorialHanzo", art::HanzoLook, HanzoFrom, HanzoSpeed);

    engine::Object& camera = scene.CreateObject("HanzoTutorialCamera");
    camera.transform.SetPosition(CloseUpAt);
    engine::VirtualCamera& closeUp = camera.AddComponent<engine::VirtualCamera>();
    closeUp.priority = 20; // over the house's still view
    closeUp.orthographicSize = 4.4f;
    camera.SetActive(false);

    engine::Object& root = scene.CreateObject("HanzoBooksTutorial");
    root.SetActive(false);
    HanzoBooksTutorial& tutorial = root.AddComponent<HanzoBooksTutorial>();
    tutorial.headHanzoSprite = art::Art(art::PortraitName(art::HanzoLook));
    tutorial.hanzo = engine::Ref<NPCController>(&standIn);
    tutorial.cam = engine::Ref<engine::Object>(&camera);
    tutorial.dialog1 = art::Art(art::BookBubble(4));
    tutorial.dialog2 = art::Art(art::BookBubble(1));
    // Both of Hanzo's paths move the same walker; Zad's path is made with none.
    Movement* walker = standIn.movement.Get();
    WayPoint& enter = AddStoryPath(scene, "PathHanzoEnter", walker, {HanzoInside, HanzoByBook});
    WayPoint& exit = AddStoryPath(scene, "PathHanzoExit", walker, {HanzoWayOut, HanzoPlace});
    WayPoint& zad = AddStoryPath(scene, "PathZad", nullptr, {ZadByBook});
    tutorial.pathHanzoEnter = engine::Ref<WayPoint>(&enter);
    tutorial.pathHanzoExit = engine::Ref<WayPoint>(&exit);
    tutorial.pathZad = engine::Ref<WayPoint>(&zad);
    // The listeners outlive this function, so they copy a Ref and check it at each call instead of
    // holding on to the local reference.
    const engine::Ref<HanzoBooksTutorial> tutorialRef(&tutorial);
    enter.WayPointFinished.AddListener([tutorialRef] {
        if (HanzoBooksTutorial* shown = tutorialRef.Get()) shown->HanzoArrived();
    });
    zad.WayPointFinished.AddListener([tutorialRef] {
        if (HanzoBooksTutorial* shown = tutorialRef.Get()) shown->ZadArrived();
    });

    root.SetActive(true);
    // On other visits the house's Hanzo and `fate` are left untouched, and the exit path gets no
    // listener.
    if (!running) return;

    // The house's Hanzo keeps out of sight until the stand-in reaches his place.
    fate.aliveHanzo = {};
    // With fate.aliveHanzo emptied, that check no longer refers to this object; bringing him back
    // is left to the exit listener below.
    hanzo.GetObject().SetActive(false);
    const engine::Ref<engine::Object> standInRef(&standIn.GetObject());
    const engine::Ref<engine::Object> hanzoRef(&hanzo.GetObject());
    const engine::Ref<engine::Object> cameraRef(&camera);
    exit.WayPointFinished.AddListener([standInRef, hanzoRef, cameraRef] {
        if (standInRef) standInRef->SetActive(false);
        if (hanzoRef) hanzoRef->SetActive(SaveData::current().HanzoIsDead == 0);
        if (cameraRef) cameraRef->SetActive(false);
    });
    // Shown only after the listeners are attached, so the end of a walk cannot come before there
    // is someone to hear it.
    standIn.GetObject().SetActive(true);
}

} // namespace content
