/*
 * Stages Earl's return to the village fountain with two figures of its own, a camera and four
 * walks. The cutscene controller holds Refs to all of them, and each walk reports its end to one
 * controller method, so the scene moves on as walks finish and not by a fixed timeline. Earl's two
 * walks are tied to his mover here; Zad's two are passed to the controller without a target. The
 * root stays inactive until everything is connected. Afterwards the same controller also answers
 * interactions with either figure.
 */
#include "content/scenes/overworld/EarlReturn.h"
#include "cinematics/cutscenes/EarlReturningToVillage.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "npc/villagers/NPCMainController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <string>

namespace content {

namespace {

constexpr const char* OwlLook = "Owl";
constexpr const char* WolfLook = "Wolf";
// About the fountain: Ezra east of it, Earl in from the north-west to its south side, then to his
// place west of it; Zad up the square to face them and back a few steps at the end.
constexpr engine::Vector3 EzraAt{-6.4f, 4.0f, 0.0f};
// Earl's route runs from here down to EarlArrives, 4.2 east and 5.5 south, and later back west to
// EarlsPlace. His figure is created at this point, and the controller gets the same value as his
// initial position.
constexpr engine::Vector3 EarlFrom{-13.0f, 8.0f, 0.0f};
constexpr engine::Vector3 EarlArrives{-8.8f, 2.5f, 0.0f};
constexpr engine::Vector3 EarlsPlace{-11.0f, 3.4f, 0.0f};
constexpr engine::Vector3 ZadStops{-7.0f, 1.6f, 0.0f};
// From ZadStops this is 2 units east and 1.4 south, away from both figures.
constexpr engine::Vector3 ZadStepsAway{-5.0f, 0.2f, 0.0f};

template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// Makes a figure of the older villager kind with a walker and a speech bubble, as a child of
// `parent`. Its own active flag is left off, and AddEarlReturn doesn't set it either, so switching
// on the root doesn't by itself show the figure.
NPCController& AddFigure(engine::Object& parent, const std::string& name, const char* look,
                         engine::Vector3 at) {
    engine::Object& root = parent.CreateChild(name);
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, look);
    // `walker` is const, but its `mover` is a reference to the component, so this changes the real
    // mover's speed.
    walker.mover.velocity = 1.6f;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    DialogController& speech = AddSpeechBubble(root, bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    // `name` serves both as the object's name and as the controller's `npcName`, so the two can't
    // differ.
    npc.npcName = name;
    npc.animator = RefTo(walker.animator);
    npc.movement = RefTo(walker.mover);
    npc.dialogNPC = RefTo(speech);
    return npc;
}

} // namespace

// `ezra` is the villager who already belongs to the village. The wolf figure made below is a
// second Ezra for this scene, and the controller gets both, so it can exchange one for the other.
void AddEarlReturn(engine::Scene& village, NPCMainController& ezra) {
    engine::Object& root = village.CreateObject("EarlReturnsToVillage");
    root.SetActive(false);
    NPCController& earl = AddFigure(root, "EarlAtTheFountain", OwlLook, EarlFrom);
    NPCController& wolf = AddFigure(root, "EzraAtTheFountain", WolfLook, EzraAt);
    engine::Object& camera = AddCamera(root, "EarlReturnCamera", {-8.6f, 3.0f, 0.0f}, 5.0f);
    // Created switched off, so the village's view isn't taken over before the scene needs this
    // camera.
    camera.SetActive(false);

    EarlReturningToVillage& play = root.AddComponent<EarlReturningToVillage>();
    play.earlNPCController = RefTo(earl);
    play.ezraNPCController = RefTo(wolf);
    play.ezraMainController = RefTo(ezra);
    // The same point the wolf figure was created at, so both values come from one constant.
    play.ezraTransformPos = EzraAt;
    play.earlTransformPosInitial = EarlFrom;
    play.zadTransformPos = EarlsPlace;
    play.vCam = RefTo(camera);
    play.headOwlDialogs = art::Art(art::PortraitName(OwlLook));
    play.headEzraDialogs = art::Art(art::PortraitName(WolfLook));
    play.image01 = play.image03 = play.image05 = art::Art("Star.Map");
    play.image02 = play.image04 = art::Art("Speech.Runes");
    play.image09 = play.image11 = art::Art("Talk.Sun");
    play.image10 = play.image12 = art::Art("Star.Map");

    WayPoint& arriving = AddWalkTo(root, "EarlArriving", EarlArrives);
    // The walk moves Earl's own mover, which AddFigure has already set; the figure must be built
    // before this dereference. The second walk is tied to the same mover, so the two must run one
    // after the other.
    arriving.SetTarget(*earl.movement);
    WayPoint& relocate = AddWalkTo(root, "EarlToHisPlace", EarlsPlace);
    relocate.SetTarget(*earl.movement);
    WayPoint& enter = AddWalkTo(root, "ZadToTheFountain", ZadStops);
    WayPoint& away = AddWalkTo(root, "ZadStepsAway", ZadStepsAway);
    play.pathEarlArriving = RefTo(arriving);
    play.pathEarlRelocateNearFountain = RefTo(relocate);
    play.zadEnterWaypoint = RefTo(enter);
    play.pathZadMoveAwayFountain = RefTo(away);
    const engine::Ref<EarlReturningToVillage> ref = RefTo(play);
    // Four separate handlers, one for each walk: Earl's arrival, his move to his place, Zad's
    // arrival and Zad's steps back. Binding them before the root is activated means that no
    // finished walk goes unnoticed.
    arriving.WayPointFinished.Bind(ref, &EarlReturningToVillage::EarlArrived);
    relocate.WayPointFinished.Bind(ref, &EarlReturningToVillage::EarlRelocated);
    enter.WayPointFinished.Bind(ref, &EarlReturningToVillage::OnZadArrived);
    away.WayPointFinished.Bind(ref, &EarlReturningToVillage::ZadArrived);

    // Each has a last word once the two stand there.
    for (NPCController* figure : {&earl, &wolf}) {
        // The interaction area is a child of the figure, so it follows the figure as it walks and
        // is inactive while the figure is.
        engine::Object& spot = figure->GetObject().CreateChild("Interaction");
        InteractionSource& source = AddInteractable(spot, {1.8f, 1.4f});
        source.isNPCInteraction = true;
        // The handler is chosen by comparing addresses: the loop's first pointer is `&earl` and
        // gets Earl's last word, and the other gets Ezra's. A third figure added to the list would
        // get Ezra's too.
        source.InteractionReceived.Bind(ref, figure == &earl ? &EarlReturningToVillage::ShowLastDialogEarl
                                                             : &EarlReturningToVillage::ShowLastDialogEzra);
    }
    root.SetActive(true);
}

} // namespace content
