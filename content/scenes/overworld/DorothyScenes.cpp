/*
 * Builds two cutscenes around Dorothy, one in the village and one at the stage, together with the
 * figures they need. Each public function registers her as a speaker, creates her villager,
 * assembles an inactive cutscene object with its controller and paths or track, and adds a gate
 * that refers to that object. The order matters: figures come first because the controllers hold
 * Refs to them, and the gate comes last because switching it on may start the cutscene. At the
 * stage, timeline signals drive the controller step by step; in the village, the controller is
 * given a waypoint for her and a path for Zad.
 */
#include "content/scenes/overworld/DorothyScenes.h"
#include "cinematics/cutscenes/DorothyPresentationController.h"
#include "cinematics/cutscenes/InstrumentCutseneController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/NPCController.h"
#include "npc/talk/NPCTalk.h"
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
#include "quests/triggers/ActivateOnStartCondition.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>

namespace content {

namespace {

// The key FindItem is given for the item the instrument cutscene hands over, so it has to match
// the entry in the item data.
constexpr int UkuleleId = 45;
constexpr float DorothySpeed = 2.0f;
// The village: she comes from the square's west side, Zad from the south arch.
constexpr engine::Vector3 VillageDorothyFrom{-6.0f, -1.0f, 0.0f};
// She and Zad end on the same height, y -2.6, with 1.4 units between them (x -0.2 and 1.2), so
// they face each other across a level gap.
constexpr engine::Vector3 VillageDorothyTo{-0.2f, -2.6f, 0.0f};
// Zad's x stays at 1.2 from start to end, so he walks straight north for 3 units, from y -5.6 to y
// -2.6.
constexpr engine::Vector3 VillageZadFrom{1.2f, -5.6f, 0.0f};
constexpr engine::Vector3 VillageZadTo{1.2f, -2.6f, 0.0f};
// The stage: beside the way in from the forest.
constexpr engine::Vector3 StageDorothyAt{-1.4f, -1.2f, 0.0f};
// 1.4 units west of Dorothy and 0.2 lower. The ukulele on the track is held out to the west as
// well, so moving one of these means checking the other.
constexpr engine::Vector3 StageZadAt{-2.8f, -1.4f, 0.0f};

// Turns a length measured in art pixels into world units, so offsets follow the art's scale if
// PixelsPerUnit changes.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

std::shared_ptr<engine::Sprite> Head() {
    return art::Art(art::PortraitName(DorothyLook));
}

template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// Both public functions call this, and a scene may be built more than once, so the id is looked up
// before it is added and the list gets no second entry. Without a hub or a dictionary it does
// nothing, and her name is then not registered.
void AddSpeaker() {
    GameController* hub = GameController::Instance();
    if (hub && hub->NPCDictionary && !hub->NPCDictionary->Find(DorothyId))
        hub->NPCDictionary->currentNPCList.push_back({DorothyId, "Dorothy"});
}

// Both lines sit in the one "Generic" ideology and carry DorothyId as the speaker, the same id
// AddSpeaker registers. Each call makes a fresh set, so the village and the stage share none.
std::shared_ptr<IdeologySet> DorothyTalks() {
    auto set = std::make_shared<IdeologySet>();
    set->name = "DorothyIdeologies";
    auto line = [](const char* picture, const char* key) {
        return IdeologySet::Dialog{art::Art(picture), Head(), DorothyId, key};
    };
    set->Ideologys.push_back(
        {"Generic",
         {{{line("Talk.Sun", "Dorothy_Instrument_01"), line("Emotion.Happy", "Dorothy_Instrument_03")}}}});
    return set;
}

// Dorothy of the newer family: she walks the square's mesh and talks when the hero comes to her.
NPCMainController& AddDorothy(engine::Scene& scene, engine::Vector3 at, bool shown) {
    engine::Object& root = scene.CreateObject(DorothyId);
    // The object stays inactive while components are added and their Refs filled in, and is
    // switched on at the end if wanted. Activating it earlier would let components start with
    // empty references.
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::NavMeshAgent& agent = root.AddComponent<engine::NavMeshAgent>();
    // This builder leaves the agent switched off and merely hands it to NPC_Movement below.
    agent.SetEnabled(false);
    engine::Animator& animator = root.AddComponent<engine::Animator>();
    animator.controller = SharedVillagerAnimator(DorothyLook);
    engine::Object& graphics = root.CreateChild("Graphics");
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(DorothyLook, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = RefTo(look);
    graphics.AddComponent<engine::SortingGroup>();
    // The sprite's origin is at the body's centre, so depth sorting is told how far below it the
    // feet are. Without this she would sort by her middle and overlap scenery wrongly.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::BoxCollider2D& feet = root.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // Puts the box's lower edge exactly on the feet line: the centre goes down by the body's
    // height above the feet and then up by 0.15, half of the 0.3 box height. Changing the height
    // in `size` means changing this 0.15 too.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    NPC_Movement& movement = root.AddComponent<NPC_Movement>();
    movement.agent = RefTo(agent);
    movement.speed = DorothySpeed;
    NPC_Animation& anim = root.AddComponent<NPC_Animation>();
    anim.movement = RefTo(movement);
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = RefTo(animator);
    anim.bodyPartsRenderers = {RefTo(look)};
    VillagerFacing& facing = root.AddComponent<VillagerFacing>();
    facing.movement = RefTo(movement);
    // Facing and NPC_Animation get the same movement and the same animator, so both follow one
    // walk and act on one figure.
    facing.animator = RefTo(animator);

    NPC_DialogsSystem& dialog = root.AddComponent<NPC_DialogsSystem>();
    dialog.ideologySet = DorothyTalks();
    dialog.animations = RefTo(anim);
    AddTalkBubbles(root, dialog, Pixels(34.0f));

    NPCMainController& npc = root.AddComponent<NPCMainController>();
    npc.idName = DorothyId;
    npc.movement = RefTo(movement);
    npc.anim = RefTo(anim);
    npc.dialog = RefTo(dialog);
    // The interaction area is a child of its own, 2.4 by 1.6, much larger than the 0.6 by 0.3 feet
    // box. The hero can therefore talk to her without standing against her.
    engine::Object& spot = root.CreateChild("Interaction");
    InteractionSource& source = AddInteractable(spot, {2.4f, 1.6f});
    source.isNPCInteraction = true;
    source.InteractionReceived.Bind(RefTo(npc), &NPCMainController::Interact);
    // The village passes true, so she is there before the cutscene starts. The stage passes false,
    // and she stays hidden until something else activates her.
    root.SetActive(shown);
    return npc;
}

// The gate object is inactive while its target and cutscene type are set, so its condition can't
// be tested on default values. Activating it is the last step, and `cutscene` must be complete by
// then because the gate may enable it.
void AddGate(engine::Scene& scene, const char* name, engine::Object& cutscene) {
    engine::Object& gateObject = scene.CreateObject(name);
    gateObject.SetActive(false);
    ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
    gate.ObjectToEnable = engine::Ref<engine::Object>(&cutscene);
    gate.CutsceneType = Enums::TypeOfTowerCutscene::Elephant;
    gateObject.SetActive(true);
}

// `at` is a world position, so the point lands there wherever its parent stands.
engine::Object& AddPoint(engine::Object& parent, const std::string& name, engine::Vector3 at) {
    engine::Object& point = parent.CreateChild(name);
    point.transform.SetPosition(at);
    return point;
}

// Dorothy as the older family knows her, for the hand-over's name check.
engine::Object& AddOlderDorothy(engine::Scene& scene, engine::Vector3 at) {
    // The object's name and `npcName` below come from the same constant; keep them equal, since
    // the cutscene controller identifies her by that name.
    engine::Object& root = scene.CreateObject(InstrumentCutseneController::DorothyObjectName);
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body moves when her walker moves it and isn't pushed about by forces or
    // collisions.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, DorothyLook);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = InstrumentCutseneController::DorothyObjectName;
    npc.animator = RefTo(walker.animator);
    npc.movement = RefTo(walker.mover);
    npc.MoveToPlayerOnInteraction = false;
    npc.head = Head();
    root.AddComponent<NPCTalk>();
    // Switched on straight away, unlike the newer Dorothy at the stage, so one Dorothy is visible
    // there before the cutscene.
    root.SetActive(true);
    return root;
}

} // namespace

void AddDorothyPresentation(engine::Scene& village) {
    AddSpeaker();
    NPCMainController& dorothy = AddDorothy(village, VillageDorothyFrom, true);
    engine::Object& cutscene = village.CreateObject("DorothyPresentation");
    // Stays off until the gate enables it; the waypoint, the path and the controller are all
    // children or components of it and wait with it.
    cutscene.SetActive(false);
    NavigationWaypoint& way =
        AddPoint(cutscene, "DorothyWaypoint", VillageDorothyTo).AddComponent<NavigationWaypoint>();
    way.npc = RefTo(dorothy);
    engine::Object& zadWalk = cutscene.CreateChild("ZadPath");
    WayPoint& path = zadWalk.AddComponent<WayPoint>();
    // The order of the points is the order of the walk: start first, then the meeting place.
    path.waypoints.emplace_back(&AddPoint(zadWalk, "ZadFrom", VillageZadFrom));
    path.waypoints.emplace_back(&AddPoint(zadWalk, "ZadTo", VillageZadTo));
    DorothyPresentationController& play = cutscene.AddComponent<DorothyPresentationController>();
    play.dorothyController = RefTo(dorothy);
    play.dorothyWaypoint = RefTo(way);
    // The same constant that placed her in AddDorothy, so the controller's starting point and her
    // real one agree.
    play.dorothyInitialTransform = VillageDorothyFrom;
    play.zadPath = RefTo(path);
    AddGate(village, "DorothyPresentationGate", cutscene);
}

void AddDorothyInstrumentCutscene(engine::Scene& stage) {
    AddSpeaker();
    // At the stage the older Dorothy stands by; the newer one comes with the hand-over.
    NPCMainController& dorothy = AddDorothy(stage, StageDorothyAt, false);
    // The older Dorothy, the newer one and the track's puppet all use StageDorothyAt. They replace
    // one another on the same spot, so a change of figure doesn't show as a jump.
    engine::Object& older = AddOlderDorothy(stage, StageDorothyAt);

    engine::Object& cutscene = stage.CreateObject("InstrumentCutscene");
    cutscene.SetActive(false);
    engine::Object& camera = cutscene.CreateChild("InstrumentCamera");
    // The track's Dorothy, her ukulele held out to Zad.
    engine::Object& puppet = AddPoint(cutscene, "DorothyOnTrack", StageDorothyAt);
    AddLook(puppet, art::FrameName(DorothyLook, "Talk", art::Facing::Side, 0), 0.6f);
    engine::Object& ukulele = puppet.CreateChild("Ukulele");
    ukulele.transform.SetLocalPosition({-0.55f, 0.1f, 0.0f});
    // The offset of 0 keeps the ukulele at its own depth, and the sorting order of 1 lifts it over
    // sprites of order 0 in the same layer.
    AddLook(ukulele, "Item.Ukulele", 0.0f).sortingOrder = 1;

    InstrumentCutseneController& play = cutscene.AddComponent<InstrumentCutseneController>();
    play.type = Enums::TypeOfInstrument::Ukelele;
    play.ulekeleItemData = FindItem(UkuleleId);
    play.finalPosition = StageZadAt;
    play.camera = engine::Ref<engine::Object>(&camera);
    play.npcObjectInGame = engine::Ref<engine::Object>(&older);
    play.npcCutscene = engine::Ref<engine::Object>(&puppet);
    play.dorothyMainController = RefTo(dorothy);

    engine::Object& track = cutscene.CreateChild("InstrumentTrack");
    // The controller's `director` field refers to the track's object, not to the PlayableDirector
    // component added to it next.
    play.director = engine::Ref<engine::Object>(&track);
    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    // The length must cover the last signal: DeactivateDirector comes at 5.6, leaving 0.4 seconds
    // before the end.
    asset->duration = 6.0;
    // The times set the order of the story: Zad is put in place at 0.6, receives the instrument at
    // 1.6, sees the tutorial at 2.4, and at 3.0 the spare Dorothy figures are reduced to one. Each
    // name is plain text and has to be spelled exactly as in the `bind` calls below, or its step
    // isn't reached.
    asset->AddSignal(0.6, "TeleportRealZad");
    asset->AddSignal(1.6, "GiveInstrumnet");
    asset->AddSignal(2.4, "OpenTutorialInstrumnet");
    asset->AddSignal(3.0, "LeaveOnlyOneNPC");
    asset->AddSignal(5.6, "DeactivateDirector");
    director.playableAsset = asset;
    const engine::Ref<InstrumentCutseneController> ref = RefTo(play);
    // `bind` borrows `director` by reference, which is fine as it is used inside this function
    // alone. The listener it adds outlives the function, so that one copies the Ref and the member
    // pointer, and skips the step if the controller no longer exists.
    auto bind = [&director, ref](const char* signal, void (InstrumentCutseneController::*step)()) {
        director.Signal(signal).AddListener([ref, step] {
            if (InstrumentCutseneController* live = ref.Get()) (live->*step)();
        });
    };
    bind("TeleportRealZad", &InstrumentCutseneController::TeleportRealZad);
    bind("GiveInstrumnet", &InstrumentCutseneController::GiveInstrumnet);
    bind("OpenTutorialInstrumnet", &InstrumentCutseneController::OpenTutorialInstrumnet);
    bind("LeaveOnlyOneNPC", &InstrumentCutseneController::LeaveOnlyOneNPC);
    bind("DeactivateDirector", &InstrumentCutseneController::DeactivateDirector);
    AddGate(stage, "InstrumentCutsceneGate", cutscene);
}

} // namespace content
