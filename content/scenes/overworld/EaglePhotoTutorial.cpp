/*
 * Builds the eagle villager and the camera tutorial that starts when the hero interacts with her.
 * The two are separate objects: the eagle has the body, movement, talk and interaction area, while
 * the tutorial object holds the meeting point, Zad's path and the controller. An interaction goes
 * to the controller's ActivateTutorial, and the end of Zad's path goes to its ZadArrived. Both
 * objects stay inactive until all Refs between them are set, and are then switched on, the eagle
 * first.
 */
#include "content/scenes/overworld/EaglePhotoTutorial.h"
#include "cinematics/tutorials/Eagle_TutorialCamera.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/villagers/IdeologySet.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NPC_Movement.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "npc/villagers/VillagerFacing.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "world/scenery/DepthSort.h"
#include <memory>

namespace content {

namespace {

constexpr const char* EagleLook = "Eagle";

float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

} // namespace

// `at` is where the eagle stands, and both meeting places are worked out from it, so the whole
// tutorial moves with this one argument. Her dictionary entry is added if her id isn't there yet,
// which keeps a second visit to the forest from adding a duplicate.
void AddEaglePhotoTutorial(engine::Scene& forest, engine::Vector3 at) {
    if (GameController* hub = GameController::Instance();
        hub && hub->NPCDictionary && !hub->NPCDictionary->Find(Eagle_TutorialCamera::EagleId))
        hub->NPCDictionary->currentNPCList.push_back(
            {Eagle_TutorialCamera::EagleId, "Skye", art::Art(art::PortraitName(EagleLook))});
    engine::Object& eagle = forest.CreateObject("NPC_Eagle");
    eagle.SetActive(false);
    eagle.transform.SetPosition(at);
    engine::NavMeshAgent& agent = eagle.AddComponent<engine::NavMeshAgent>();
    // Nothing in this function switches the agent on again; it is passed to NPC_Movement as it is.
    agent.SetEnabled(false);
    engine::Animator& animator = eagle.AddComponent<engine::Animator>();
    animator.controller = SharedVillagerAnimator(EagleLook);
    engine::Object& graphics = eagle.CreateChild("Graphics");
    engine::SpriteRenderer& body = graphics.AddComponent<engine::SpriteRenderer>();
    body.sprite = art::Art(art::FrameName(EagleLook, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&body);
    graphics.AddComponent<engine::SortingGroup>();
    // Sorts her by her feet and not by the sprite's centre, so she passes in front of and behind
    // scenery at the right height.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::BoxCollider2D& feet = eagle.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The 0.15 is half the box's height, so the box rests on the feet line and reaches 0.3 up from
    // it.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    NPC_Movement& movement = eagle.AddComponent<NPC_Movement>();
    movement.agent = engine::Ref<engine::NavMeshAgent>(&agent);
    movement.speed = 2.0f;
    NPC_Animation& anim = eagle.AddComponent<NPC_Animation>();
    anim.movement = engine::Ref<NPC_Movement>(&movement);
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&body)};
    VillagerFacing& facing = eagle.AddComponent<VillagerFacing>();
    facing.movement = engine::Ref<NPC_Movement>(&movement);
    facing.animator = engine::Ref<engine::Animator>(&animator);
    NPC_DialogsSystem& dialog = eagle.AddComponent<NPC_DialogsSystem>();
    dialog.animations = engine::Ref<NPC_Animation>(&anim);
    auto lines = std::make_shared<IdeologySet>();
    // This set holds the single line "Eagle_PhotoTutorial_02", shown as a camera picture beside
    // her portrait. Its speaker id is the one registered at the top and given to the main
    // controller, and the three have to stay the same.
    lines->name = "EagleIdeologies";
    lines->Ideologys.push_back({"Generic",
                                {{{{art::Art("Item.Camera"), art::Art(art::PortraitName(EagleLook)),
                                    Eagle_TutorialCamera::EagleId, "Eagle_PhotoTutorial_02"}}}}});
    dialog.ideologySet = lines;
    AddTalkBubbles(eagle, dialog, 1.2f);
    NPCMainController& root = eagle.AddComponent<NPCMainController>();
    root.idName = Eagle_TutorialCamera::EagleId;
    root.willStayOnInteraction = true;
    root.anim = engine::Ref<NPC_Animation>(&anim);
    root.dialog = engine::Ref<NPC_DialogsSystem>(&dialog);
    root.movement = engine::Ref<NPC_Movement>(&movement);

    // The meeting point a step south of her; Zad walks up to just below it.
    engine::Object& tutorialObject = forest.CreateObject("EaglePhotoTutorial");
    tutorialObject.SetActive(false);
    engine::Object& meeting = tutorialObject.CreateChild("EagleMeetingPoint");
    // With `at` at (10, 5) she walks to (9, 4) and Zad's path ends at (9, 2.7), so he stops 1.3
    // units straight below her. Changing one offset alone alters that gap or puts them out of
    // line.
    meeting.transform.SetPosition(at + engine::Vector3{-1.0f, -1.0f, 0.0f});
    NavigationWaypoint& toMeeting = meeting.AddComponent<NavigationWaypoint>();
    toMeeting.npc = engine::Ref<NPCMainController>(&root);
    engine::Object& walk = tutorialObject.CreateChild("ZadToTheEagle");
    WayPoint& path = walk.AddComponent<WayPoint>();
    engine::Object& end = walk.CreateChild("ZadToTheEagleEnd");
    end.transform.SetPosition(at + engine::Vector3{-1.0f, -2.3f, 0.0f});
    // The path has an end and no start point, so Zad can set out from wherever he was when he
    // spoke to her.
    path.waypoints.emplace_back(&end);

    Eagle_TutorialCamera& tutorial = tutorialObject.AddComponent<Eagle_TutorialCamera>();
    tutorial.eagleController = engine::Ref<NPCMainController>(&root);
    tutorial.eagleWaypoint = engine::Ref<NavigationWaypoint>(&toMeeting);
    tutorial.zadWaypoint = engine::Ref<WayPoint>(&path);
    tutorial.eagleHeadSprite = art::Art(art::PortraitName(EagleLook));
    tutorial.dialog1 = art::Art("Photo.Viewfinder");
    tutorial.dialog2 = art::Art("Item.Camera");
    const engine::Ref<Eagle_TutorialCamera> ref(&tutorial);
    // Takes the tutorial on once Zad has reached the end of his path. The binding goes through a
    // Ref to the controller, as does the one for the interaction below.
    path.WayPointFinished.Bind(ref, &Eagle_TutorialCamera::ZadArrived);
    engine::Object& spot = eagle.CreateChild("Interaction");
    InteractionSource& source = AddInteractable(spot, {2.0f, 1.6f});
    source.isNPCInteraction = true;
    // The interaction is bound to the tutorial and not to the eagle's own NPCMainController, so
    // the tutorial decides what happens when she is spoken to.
    source.InteractionReceived.Bind(ref, &Eagle_TutorialCamera::ActivateTutorial);
    // Activation is left to the very end because the eagle's interaction refers to the tutorial,
    // and the tutorial refers back to her controller and waypoint.
    eagle.SetActive(true);
    tutorialObject.SetActive(true);
}

} // namespace content
