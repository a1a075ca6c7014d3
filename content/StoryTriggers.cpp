/*
 * Adds the village's story pieces to a scene: a musician with a cutscene, a ghost that walks a
 * closed path at night, and a notice with hints and hidden marks. Each piece is put together from
 * plain objects and trigger components, and the triggers decide later what is shown. Objects whose
 * components need their fields from the start are built switched off and switched on last. Where a
 * trigger governs whether another object is shown, it sits on an object of its own or on the
 * parent, so hiding its target does not switch it off too.
 */
#include "content/StoryTriggers.h"
#include "content/InstrumentCutscene.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateObjWhenGlassOpens.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include "quests/triggers/GhostPath.h"
#include "quests/triggers/HintDialogRoutine.h"

namespace content {

namespace {

constexpr const char* MusicianId = "NPC_BEAR_02";
constexpr const char* MusicianLook = "Bear";
constexpr engine::Vector3 MusicianAt{-2.2f, 0.6f, 0.0f};
// Both the sign and the marks on the ground are placed from this point, so they move together.
constexpr engine::Vector3 NoticeAt{6.5f, 1.0f, 0.0f};

// The first idle frame facing down, used as a still picture.
std::shared_ptr<engine::Sprite> Standing(const char* look) {
    return art::Art(art::FrameName(look, "Idle", art::Facing::Down, 0));
}

// The speaker is added only if the dictionary does not know the id yet, so building the scene
// again makes no second entry. Without a hub or a dictionary nothing happens.
void AddMusicianSpeaker() {
    GameController* hub = GameController::Instance();
    if (hub && hub->NPCDictionary && !hub->NPCDictionary->Find(MusicianId))
        hub->NPCDictionary->currentNPCList.push_back({MusicianId, "Dorothy"});
}

// The musician with her ukulele by the bench; the gate decides when the scene starts whether she is
// there to play her scene.
void AddInstrumentCutscene(engine::Scene& scene) {
    engine::Object& cutscene = scene.CreateObject("InstrumentCutscene");
    // This object stays off when the function ends. Only the gate below may bring it to life,
    // which is why the gate cannot be a component of the cutscene itself.
    cutscene.SetActive(false);
    cutscene.transform.SetPosition(MusicianAt);
    AddLook(cutscene, art::FrameName(MusicianLook, "Talk", art::Facing::Down, 0), 0.6f);
    engine::Object& ukulele = cutscene.CreateChild("Ukulele");
    ukulele.transform.SetLocalPosition({0.55f, 0.1f, 0.0f});
    // One step above the default order, so the ukulele is drawn over the musician who holds it.
    AddLook(ukulele, "Item.Ukulele", 0.0f).sortingOrder = 1;
    InstrumentCutscene& play = cutscene.AddComponent<InstrumentCutscene>();
    play.head = Standing(MusicianLook);
    play.speakerId = MusicianId;
    play.lineKeys = {"Dorothy_Instrument_01", "Dorothy_Instrument_02", "Dorothy_Instrument_03"};

    engine::Object& gateObject = scene.CreateObject("InstrumentCutsceneGate");
    // Kept off until the target and the cutscene type are set; the condition must not be checked
    // on empty fields.
    gateObject.SetActive(false);
    ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
    gate.ObjectToEnable = engine::Ref<engine::Object>(&cutscene);
    gate.CutsceneType = Enums::TypeOfTowerCutscene::Elephant;
    gateObject.SetActive(true);
}

// A pale shape that drifts round the square all day and is seen from nine at night.
void AddNightGhost(engine::Scene& scene) {
    // Corners of a rectangle 12 units wide and 2 high, in walking order. Since the path is cyclic,
    // the last corner leads back to the first, which is also where the ghost starts.
    const engine::Vector3 corners[] = {
        {-6.0f, -3.0f, 0.0f}, {6.0f, -3.0f, 0.0f}, {6.0f, -5.0f, 0.0f}, {-6.0f, -5.0f, 0.0f}};
    engine::Object& walk = scene.CreateObject("GhostWalk");
    WayPoint& path = walk.AddComponent<WayPoint>();
    path.isCyclic = true;
    for (const engine::Vector3& corner : corners) {
        engine::Object& point = walk.CreateChild("GhostPoint");
        point.transform.SetPosition(corner);
        path.waypoints.emplace_back(&point);
    }
    engine::Object& ghost = scene.CreateObject("NightGhost");
    ghost.SetActive(false);
    ghost.transform.SetPosition(corners[0]);
    engine::Rigidbody2D& body = ghost.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pushed by forces or gravity, so its movement comes only from what is
    // set on it.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& mover = ghost.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    mover.velocity = 0.8f;
    // The sprite sits on a child so that it can be hidden while the parent keeps walking its
    // round.
    engine::Object& visual = ghost.CreateChild("GhostVisual");
    engine::SpriteRenderer& look = visual.AddComponent<engine::SpriteRenderer>();
    look.sprite = Standing("Owl");
    look.color = {0.8f, 0.9f, 1.0f, 0.45f};
    look.sortingOrder = 5;
    // The mover is handed to the path after its body is assigned and before the ghost is switched
    // on.
    path.SetTarget(mover);
    GhostPath& haunt = ghost.AddComponent<GhostPath>();
    haunt.ghostPath = engine::Ref<WayPoint>(&path);
    haunt.ghostVisual = engine::Ref<engine::Object>(&visual);
    ghost.SetActive(true);
}

// The old notice by the east houses: it reads out its hints, and through the glass it shows what
// else was written on the ground before it.
void AddHintNotice(engine::Scene& scene) {
    engine::Object& notice = AddProp(scene, "HintNotice", "Sign", NoticeAt, {0.6f, 0.3f});
    HintDialogRoutine& hint = notice.AddComponent<HintDialogRoutine>();
    hint.dialogKeys = {"VillageNotice_Hint_01", "VillageNotice_Hint_02"};
    // The renderer is looked up rather than assumed; if the prop has none, the hint's
    // dialogSpriteRenderer stays unset.
    if (engine::SpriteRenderer* face = notice.GetComponent<engine::SpriteRenderer>())
        hint.dialogSpriteRenderer = engine::Ref<engine::SpriteRenderer>(face);
    AddInteractable(notice, {1.4f, 1.2f})
        .InteractionReceived.Bind(engine::Ref<HintDialogRoutine>(&hint), &HintDialogRoutine::RunDialogs);

    engine::Object& marks = scene.CreateObject("NoticeMarks");
    // The marks lie 1.3 units below the notice, at (6.5, -0.3).
    marks.transform.SetPosition(NoticeAt + engine::Vector3{0.0f, -1.3f, 0.0f});
    // The negative order draws them beneath things at the default order, as befits marks on the
    // ground.
    AddLook(marks, "Fx.Reveal", 0.0f).sortingOrder = -1;
    engine::Object& reveal = scene.CreateObject("NoticeMarksGlass");
    reveal.AddComponent<ActivateObjWhenGlassOpens>().objToEnable = {engine::Ref<engine::Object>(&marks)};
}

} // namespace

// The speaker goes in first, so her name is known before the cutscene that uses its id is built.
void AddVillageStoryTriggers(engine::Scene& scene) {
    AddMusicianSpeaker();
    AddInstrumentCutscene(scene);
    AddNightGhost(scene);
    AddHintNotice(scene);
}

} // namespace content
