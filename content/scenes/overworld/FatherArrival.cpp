/*
 * Assembles the midnight cutscene under one inactive object: two walking figures, a one-stop path,
 * a camera, a fog controller and a twelve-second timeline. The timeline carries named signals, and
 * listeners on the director turn each name into a step of the cutscene controller, a line of
 * dialogue or the start of the walk. The names in the timeline and in the listeners have to match,
 * so both change together. Nothing plays from here; a separate gate object holds the cutscene and
 * can switch it on.
 */
#include "content/scenes/overworld/FatherArrival.h"
#include "cinematics/cutscenes/ZadDadEnteringCutsceneController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include "world/weather/FogController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// The id ties the speaker's dictionary entry to the controller's npcName, while the look picks the
// walker's art and the portrait; the two are not interchangeable.
constexpr const char* WolfId = "NPC_WOLF_01";
constexpr const char* WolfLook = "Wolf";
// The father is the coyote of the tower's rooms.
constexpr const char* FatherLook = art::CoyoteName;
// The walk runs straight up the y axis: -6.2 to -2.0 is 4.2 units, and at the mover's 1.6, read as
// units per second, it takes about 2.6 seconds. Started at 0.5, it ends near 3.1, before the
// surprise signal at 3.5.
constexpr engine::Vector3 FatherFrom{0.0f, -6.2f, 0.0f};
constexpr engine::Vector3 FatherTo{0.0f, -2.0f, 0.0f};
constexpr engine::Vector3 EzraAt{2.6f, -0.6f, 0.0f};

template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// Adds the name only when the id is not yet listed, so building the village again leaves one
// entry. Without a hub or a dictionary it does nothing and the scene is still built.
void AddSpeaker(const char* id, const char* name) {
    GameController* hub = GameController::Instance();
    if (hub && hub->NPCDictionary && !hub->NPCDictionary->Find(id))
        hub->NPCDictionary->currentNPCList.push_back({id, name});
}

NPCController& AddFigure(engine::Object& parent, const std::string& name, const char* look,
                         engine::Vector3 at) {
    engine::Object& root = parent.CreateChild(name);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so forces and collisions do not shift a figure off its mark.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, look);
    walker.mover.velocity = 1.6f;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = name;
    npc.animator = RefTo(walker.animator);
    npc.movement = RefTo(walker.mover);
    npc.EmotionsBubble = RefTo(feelings);
    return npc;
}

} // namespace

void AddFatherArrival(engine::Scene& village) {
    AddSpeaker(WolfId, "Ezra");
    engine::Object& cutscene = village.CreateObject("ZadDadEnterVillageCutscene");
    // Off before any component is added and still off at the end, so the director cannot start
    // with half its fields set.
    cutscene.SetActive(false);
    NPCController& dad = AddFigure(cutscene, "ZadDadOnTrack", FatherLook, FatherFrom);
    NPCController& ezra = AddFigure(cutscene, "EzraOnTrack", WolfLook, EzraAt);
    engine::Object& walk = cutscene.CreateChild("FatherWalk");
    WayPoint& path = walk.AddComponent<WayPoint>();
    engine::Object& end = walk.CreateChild("FatherStop");
    end.transform.SetPosition(FatherTo);
    path.waypoints.emplace_back(&end);
    if (Movement* mover = dad.movement.Get()) path.SetTarget(*mover);

    // Zad is parked out of view while the track plays: its own camera frames the square.
    AddCamera(cutscene, "ZadDadCamera", {1.2f, -2.2f, 0.0f}, 5.0f).SetActive(true);
    engine::Object& mist = cutscene.CreateChild("MidnightFog");
    auto fog = std::make_shared<engine::Material>();
    fog->name = "Fog";
    FogController& fogController = mist.AddComponent<FogController>();
    fogController.material = fog;

    ZadDadEnteringCutsceneController& play = cutscene.AddComponent<ZadDadEnteringCutsceneController>();
    play.zadDadNpc = RefTo(dad);
    play.ezraNpc = RefTo(ezra);
    play.fogController = RefTo(fogController);
    play.headEzra = art::Art(art::PortraitName(WolfLook));
    play.npcName = WolfId;

    engine::PlayableDirector& director = cutscene.AddComponent<engine::PlayableDirector>();
    play.director = RefTo(director);
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->duration = 12.0;
    asset->AddSignal(0.0, "StartCutscene");
    asset->AddSignal(0.5, "FatherWalks");
    asset->AddSignal(3.5, "ActivateSurprises");
    asset->AddSignal(4.5, "StartFog");
    asset->AddSignal(6.0, "Line01");
    asset->AddSignal(7.0, "Line02");
    asset->AddSignal(11.5, "EndCutscene");
    director.playableAsset = asset;
    const engine::Ref<ZadDadEnteringCutsceneController> ref = RefTo(play);
    // The listeners outlive this function, so they copy the checked reference and the member
    // pointer. The director is captured by reference only in bind itself, which is not used after
    // the function returns.
    auto bind = [&director, ref](const char* signal, void (ZadDadEnteringCutsceneController::*step)()) {
        director.Signal(signal).AddListener([ref, step] {
            if (ZadDadEnteringCutsceneController* live = ref.Get()) (live->*step)();
        });
    };
    bind("StartCutscene", &ZadDadEnteringCutsceneController::StartCutscene);
    bind("ActivateSurprises", &ZadDadEnteringCutsceneController::ActivateSurprises);
    bind("StartFog", &ZadDadEnteringCutsceneController::StartFog);
    bind("EndCutscene", &ZadDadEnteringCutsceneController::EndCutscene);
    for (const char* key : {"Line01", "Line02"})
        director.Signal(key).AddListener([ref, key] {
            // Skipping the four letters of Line leaves the number: Line02 gives 02, and so the
            // dialogue key Wolf_ZadDadEntering_02.
            if (ZadDadEnteringCutsceneController* live = ref.Get())
                live->ShowDialog(std::string("Wolf_ZadDadEntering_") + (key + 4));
        });
    const engine::Ref<WayPoint> walkRef = RefTo(path);
    director.Signal("FatherWalks").AddListener([walkRef] {
        if (WayPoint* w = walkRef.Get()) w->FollowPath();
    });

    engine::Object& gateObject = village.CreateObject("ZadDadEnterVillageGate");
    // Off while its fields are filled and on as the last step, so it wakes knowing both its target
    // and the cutscene type.
    gateObject.SetActive(false);
    ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
    gate.ObjectToEnable = engine::Ref<engine::Object>(&cutscene);
    gate.CutsceneType = Enums::TypeOfTowerCutscene::ZadDadEnterVillage;
    gateObject.SetActive(true);
}

} // namespace content
