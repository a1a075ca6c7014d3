/*
 * Builds both ends of the mouse's furniture lesson. In the house it makes the mouse, three paths
 * and a wall across the doorway, and gives one tutorial component references to them all; two of
 * the paths report back to that component when they finish. On the quest's side it listens for the
 * finished bench, waits, gives Zad a stool and starts the lesson. The tutorial's object is
 * switched on after its fields are set, while the mouse and the wall are left off for the lesson
 * to use.
 */
#include "content/scenes/overworld/HouseDecorationTutorial.h"
#include "cinematics/cutscenes/StoryGift.h"
#include "cinematics/tutorials/HomeDecorationTutorial.h"
#include "cinematics/tutorials/HomeDecorationTutorialTrigger.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/VillageScenesArt.h"
#include "content/data/Items.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/mouse/MouseAskingWood.h"

namespace content {

namespace {

// Shared by the mouse's starting place and the last point of her way out, so she leaves where she
// came from.
constexpr engine::Vector3 Door{0.0f, -3.1f, 0.0f};
constexpr engine::Vector3 MouseSpot{-0.4f, -1.5f, 0.0f};
constexpr engine::Vector3 ZadSpot{1.2f, -1.7f, 0.0f};
// Zad sees the bench standing before she sends him home.
constexpr float BenchSeconds = 4.0f;
// Looked up with FindItem, so it has to stay the stool's id in the item data.
constexpr int StoolItemId = 20;
constexpr float MouseWalkSpeed = 2.0f;

// The reference is taken by value so that the routine keeps its own copy across the wait; a plain
// C++ reference could be dangling by the time it resumes.
engine::Routine SendHomeLater(engine::Ref<HomeDecorationTutorialTrigger> trigger) {
    co_await engine::WaitForSeconds{BenchSeconds};
    // The trigger may be gone after the four seconds; then neither the stool is given nor the
    // lesson started.
    if (!trigger) co_return;
    // Her thanks is a stool: the lesson needs a piece to place, and the strip cannot close without.
    StoryGift::Give(FindItem(StoolItemId), &trigger->GetObject());
    trigger->StartTutorial();
}

// Returns the mouse fully wired but still inactive at the door. The caller reads her movement
// field to give the two mouse paths their target, so it must be set here first.
NPCController& AddMouseWife(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("MouseWifeTutorial");
    root.SetActive(false);
    root.transform.SetPosition(Door);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so that her mover sets where she goes and forces do not push her about.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, art::MouseName);
    walker.mover.velocity = MouseWalkSpeed;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = "NPC_MOUSE_02";
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    npc.MoveToPlayerOnInteraction = false;
    return npc;
}

} // namespace

void AddHouseDecorationTutorial(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("HomeDecorationTutorial");
    root.SetActive(false);
    HomeDecorationTutorial& tutorial = root.AddComponent<HomeDecorationTutorial>();
    NPCController& mouse = AddMouseWife(scene);
    tutorial.mouseWifeNPC = engine::Ref<NPCController>(&mouse);
    // The listeners below outlive this function and may run after the tutorial is gone, so they
    // hold this checked reference and not the local one.
    const engine::Ref<HomeDecorationTutorial> tutorialRef(&tutorial);

    engine::Object& paths = scene.CreateObject("HomeDecorationTutorialPaths");
    // From the door at (0, -3.1) she first goes straight up 0.6 to (0, -2.5), then across to her
    // spot at (-0.4, -1.5). The way out passes the same inner point before the door.
    WayPoint& in = AddWayPoints(paths.CreateChild("MouseIn"), "MouseIn",
                                {Door + engine::Vector3{0.0f, 0.6f, 0.0f}, MouseSpot});
    in.target = engine::Ref<Movement>(mouse.movement.Get());
    WayPoint& out = AddWayPoints(paths.CreateChild("MouseOut"), "MouseOut",
                                 {Door + engine::Vector3{0.0f, 0.6f, 0.0f}, Door});
    out.target = engine::Ref<Movement>(mouse.movement.Get());
    out.WayPointFinished.AddListener([tutorialRef] {
        if (tutorialRef) tutorialRef->MouseExitScene();
    });
    // One point, with Zad's place 1.6 units to the right of the mouse's, so the two stand side by
    // side.
    WayPoint& zad = AddWayPoints(paths.CreateChild("ZadToPlace"), "ZadToPlace", {ZadSpot});
    zad.WayPointFinished.AddListener([tutorialRef] {
        if (tutorialRef) tutorialRef->ZadArrived();
    });
    tutorial.pathEnterMouseWife = engine::Ref<WayPoint>(&in);
    tutorial.pathExitMouseWife = engine::Ref<WayPoint>(&out);
    tutorial.pathZad = engine::Ref<WayPoint>(&zad);

    // Across the way to the door: Zad stays in the room while she teaches him.
    engine::Object& wall = scene.CreateObject("HomeDecorationTutorialWall");
    // With a height of 0.3 the wall covers y from -3.05 to -2.75, just inside the door at -3.1 and
    // below the paths' inner point at -2.5.
    wall.transform.SetPosition({0.0f, -2.9f, 0.0f});
    wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    wall.AddComponent<engine::BoxCollider2D>().size = {2.0f, 0.3f};
    // Left off, since a wall that stood from the start would close the doorway outside the lesson
    // too.
    wall.SetActive(false);
    tutorial.invisibleWall = engine::Ref<engine::Object>(&wall);

    tutorial.headMouseWifeSprite = art::Art(art::PortraitName(art::MouseName));
    tutorial.tableHomeDecoration = art::Art("Item.Table");
    tutorial.dialogue_01 = art::Art("Item.Table");
    tutorial.dialogue_02 = art::Art("Item.Vase");
    tutorial.dialogue_03 = art::Art("Item.Painting");
    tutorial.dialogue_04 = art::Art("Emotion.Happy");
    tutorial.dialogue_05 = art::Art("Emotion.Happy");
    // Comes last, so that the tutorial becomes active with its paths, wall and pictures already in
    // place.
    root.SetActive(true);
}

// The trigger lives on the given holder, and the routine is started on the trigger itself. Each
// firing of BenchBuilt starts one routine.
void AddHomeDecorationTrigger(engine::Object& holder, MouseAskingWood& asking) {
    HomeDecorationTutorialTrigger& trigger = holder.AddComponent<HomeDecorationTutorialTrigger>();
    const engine::Ref<HomeDecorationTutorialTrigger> triggerRef(&trigger);
    asking.BenchBuilt.AddListener([triggerRef] {
        if (triggerRef) triggerRef->StartRoutine(SendHomeLater(triggerRef));
    });
}

} // namespace content
