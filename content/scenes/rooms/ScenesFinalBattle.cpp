/*
 * Builds two tower scenes, the arena of the final battle and the father's room that comes before
 * it, and registers them together with the gates between that room and the final stage. Each
 * builder prepares the room and its ground, then lays out figures, lights and cameras and hands
 * them as references to one controller, FinalBattleController or FinalBossUtility. The
 * controller's object stays inactive until its fields are filled, so the order of steps in a
 * builder matters. In the arena, smaller helpers each add one part, such as the pedestals or the
 * boards, and write their results into the battle. Much of what they make starts hidden, for the
 * controller to reveal.
 */
#include "content/scenes/rooms/ScenesFinalBattle.h"
#include "bosses/final/BossRoomLightController.h"
#include "bosses/final/FinalBattleController.h"
#include "bosses/final/FinalBossUtility.h"
#include "bosses/final/FlameMovementController.h"
#include "bosses/final/TimerSliderFinalBattle.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/GuideArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/BattleBoards.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/rooms/ScenesMiniFight.h"
#include "content/scenes/rooms/ScenesPreFinalFight.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/core/GameController.h"
#include "foundation/util/CollisionListener.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

// Each id belongs to the doorway standing in the first-named room. A doorway is given its own gate
// first and then the gate it leads to, so swapping the two would reverse the link.
constexpr const char* StageToFatherGate = "FinalStage_PreFinalBattle";
constexpr const char* FatherToStageGate = "PreFinalBattle_FinalStage";

// Takes a single still, the first frame of the clip facing down, so figures made with it have a
// picture without needing an animator.
std::shared_ptr<engine::Sprite> Frame(const char* look, const char* clip) {
    return art::Art(art::FrameName(look, clip, art::Facing::Down, 0));
}

// Returns the renderer and not the object, so callers can tint it or change its order at once and
// still reach the object through GetObject. The order of 2 is a default that leaves room for
// something behind at 1, as the father's shadow has.
engine::SpriteRenderer& AddFigure(engine::Object& parent, const std::string& name, engine::Vector3 local,
                                  std::shared_ptr<engine::Sprite> sprite, float scale = 1.0f) {
    engine::Object& figure = parent.CreateChild(name);
    figure.transform.SetLocalPosition(local);
    figure.transform.SetLocalScale({scale, scale, 1.0f});
    engine::SpriteRenderer& look = figure.AddComponent<engine::SpriteRenderer>();
    look.sprite = std::move(sprite);
    look.sortingOrder = 2;
    return look;
}

engine::Light2D& AddPointLight(engine::Object& parent, const std::string& name, engine::Vector3 local,
                               engine::Color colour, float reach, bool on) {
    engine::Object& holder = parent.CreateChild(name);
    holder.transform.SetLocalPosition(local);
    engine::Light2D& light = holder.AddComponent<engine::Light2D>();
    light.color = colour;
    light.pointLightOuterRadius = reach;
    // Only the light component is switched, so its object stays active and the light can be turned
    // on later through its own reference.
    light.SetEnabled(on);
    return light;
}

// The room's thunder: a wide pale light over the hall that flashes now and then.
void AddThunder(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& thunderObject = scene.CreateObject("ThunderLight");
    thunderObject.transform.SetPosition(at);
    // Kept inactive while the light and the time range are set, so the controller does not start
    // with unfilled fields. The light begins at intensity 0, which leaves the hall without a flash
    // at first.
    thunderObject.SetActive(false);
    engine::Light2D& light = thunderObject.AddComponent<engine::Light2D>();
    light.color = {0.75f, 0.8f, 1.0f, 1.0f};
    light.pointLightOuterRadius = 16.0f;
    light.intensity = 0.0f;
    BossRoomLightController& thunder = thunderObject.AddComponent<BossRoomLightController>();
    thunder.thunderLight = engine::Ref<engine::Light2D>(&light);
    thunder.minTime = 4.0f;
    thunder.maxTime = 9.0f;
    thunderObject.SetActive(true);
}

// Makes a path the walker follows in the order the points are listed. The points are world
// positions even though they hang under the holder, so where the parent stands does not matter
// when they are placed. The child names repeat; the order is kept by the waypoints list alone.
WayPoint& AddWalk(engine::Object& parent, const std::string& name, Movement& walker,
                  std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = parent.CreateChild(name);
    WayPoint& path = holder.AddComponent<WayPoint>();
    for (engine::Vector3 at : points) {
        engine::Object& point = holder.CreateChild(name + "Point");
        point.transform.SetPosition(at);
        path.waypoints.emplace_back(&point);
    }
    path.target = engine::Ref<Movement>(&walker);
    return path;
}

// The battle's speakers on the hub's list, for a developer jump that brings a hub without them.
void AddSpeakers() {
    GameController* hub = GameController::Instance();
    // With no hub, or a hub without a dictionary, there is nowhere to add the names, so the
    // function leaves quietly.
    if (!hub || !hub->NPCDictionary) return;
    for (const auto& [id, name] : {std::pair{FinalBattleController::GuideSpeaker, "Coronya"},
                                   std::pair{FinalBattleController::BossSpeaker, "Cult master"}})
        if (!hub->NPCDictionary->Find(id)) hub->NPCDictionary->currentNPCList.push_back({id, name});
}

// ---- The arena ----

constexpr engine::Vector3 ArenaEntry{-0.8f, -4.8f, 0.0f};
// The arena is laid out around x = 0.5: the master and the orb stand on that line, and the
// pedestals mirror each other across it, the outer pair 7 units away and the inner pair 3.5.
constexpr engine::Vector3 MasterAt{0.5f, 2.4f, 0.0f};
constexpr engine::Vector3 OrbAt{0.5f, 0.9f, 0.0f};
// This corner of the floor is both where Coronya appears and where her exit path ends.
constexpr engine::Vector3 CoronyaStart{-9.0f, -6.0f, 0.0f};
constexpr engine::Vector3 CoronyaStop{-2.6f, -4.2f, 0.0f};
// AddPedestals walks this array with a fixed count of four, so the two have to change together.
constexpr engine::Vector3 PedestalsAt[4] = {
    {-6.5f, -1.0f, 0.0f}, {-3.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 0.0f}, {7.5f, -1.0f, 0.0f}};
// The first spot also serves as the flame's starting position, so the list must hold at least one
// entry.
const std::vector<engine::Vector3> FlameSpots = {
    {-5.0f, -4.5f, 0.0f}, {5.5f, -4.0f, 0.0f}, {0.5f, -1.5f, 0.0f}};
// Each hall's boards are lifted out of the others' way: the four builders lay theirs along the
// same row far east of their halls.
constexpr float BoardRowsApart = 30.0f;

// The shift is relative: one row lifts a board by 30 units and four rows by 120, and lifting the
// same board twice adds up. Empty handles are skipped.
void Lift(const std::vector<engine::Ref<engine::Object>>& boards, float rows) {
    for (const engine::Ref<engine::Object>& board : boards)
        if (engine::Object* b = board.Get()) b->transform.Translate({0.0f, BoardRowsApart * rows, 0.0f});
}

// The bar and the white layers over the arena, under the hub's screens.
struct ArenaScreen {
    // These are references to components the scene owns, so the struct is only good for passing
    // them on while the scene is being built.
    TimerSliderFinalBattle& bar;
    engine::ui::Image& whiteBehind;
    engine::ui::Image& whiteAbove;
};
ArenaScreen AddArenaScreen(engine::Scene& scene) {
    engine::Object& canvas = AddScreenCanvas(scene, "FinalBattleCanvas", -2);
    engine::Object& behind = AddFullScreenImage(canvas, "WhiteFadeBehind", {1.0f, 1.0f, 1.0f, 0.0f});
    behind.SetActive(false);
    // Unlike the layer behind, this one stays active; its alpha of 0 keeps it unseen until it is
    // faded in.
    engine::Object& above = AddFullScreenImage(canvas, "WhiteFadeAbove", {1.0f, 1.0f, 1.0f, 0.0f});

    // The corners are fractions of the parent: the bar takes the middle 40 percent of the screen's
    // width near the top, and the fill leaves a thin border inside it.
    engine::Object& barObject = AddRect(canvas, "TimerBar", {0.3f, 0.9f}, {0.7f, 0.94f});
    engine::ui::Image& back = barObject.AddComponent<engine::ui::Image>();
    back.color = {0.08f, 0.05f, 0.12f, 0.85f};
    back.raycastTarget = false;
    engine::Object& fillObject = AddRect(barObject, "Fill", {0.01f, 0.15f}, {0.99f, 0.85f});
    engine::ui::Image& fill = fillObject.AddComponent<engine::ui::Image>();
    fill.color = {0.72f, 0.22f, 0.85f, 1.0f};
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    fill.raycastTarget = false;
    // The slider serves as a display, so the player cannot drag it. Its range of 0 to 1 matches
    // the fill amount, which lets the listener below pass the value straight on: 0.25 fills a
    // quarter of the bar.
    engine::ui::Slider& slider = barObject.AddComponent<engine::ui::Slider>();
    slider.SetRange(0.0f, 1.0f);
    slider.interactable = false;
    const engine::Ref<engine::ui::Image> fillRef(&fill);
    slider.onValueChanged.AddListener([fillRef](float value) {
        if (engine::ui::Image* shown = fillRef.Get()) shown->SetFillAmount(value);
    });
    TimerSliderFinalBattle& bar = barObject.AddComponent<TimerSliderFinalBattle>();
    bar.slider = engine::Ref<engine::ui::Slider>(&slider);
    // The images are dereferenced without a test, which relies on AddFullScreenImage having put
    // one on each object.
    return {bar, *behind.GetComponent<engine::ui::Image>(), *above.GetComponent<engine::ui::Image>()};
}

// The battle's four boards, each from its own hall's builder, and their one record.
void AddBoards(engine::Scene& scene, engine::Object& arena, FinalBattleController& battle) {
    engine::Object& boards = arena.CreateChild("Boards");
    SavePuzzleController& save = AddRoomRecord(boards, FinalBattleBoardsRoomIndex, "FinalBattleBoards");
    // The room index is already given in the call above, so the record is told to skip assigning
    // one at its start.
    save.skipAssignIndexOnStart = true;
    // All four boards report to this one record, which is separate from the record of the battle
    // itself.
    const engine::Ref<SavePuzzleController> saveRef(&save);

    DorothyPuzzleController& piano = AddBattlePiano(scene, boards.CreateChild("Piano"));
    piano.savePuzzleController = saveRef;
    // The piano has a single board, so it is wrapped in a list of one. Each builder's boards get a
    // row number of their own; reusing one would bring back the overlap.
    Lift({piano.puzzle}, 1.0f);
    TangramPuzzleController& tangram = AddBattleTangram(scene, boards.CreateChild("Tangram"));
    tangram.savePuzzleController = saveRef;
    Lift(tangram.puzzles, 2.0f);
    MemoramaPuzzleController& memory = AddBattleMemory(scene, boards.CreateChild("Memory"));
    memory.savePuzzleController = saveRef;
    Lift(memory.puzzles, 3.0f);
    CowNChickenPuzzleController& pens = AddBattleCowChicken(scene, boards.CreateChild("CowChicken"));
    pens.savePuzzleController = saveRef;
    Lift(pens.puzzles, 4.0f);
    // The tiles are kept in a list apart from their boards and must rise by the same four rows, or
    // they would be left 120 units below them.
    Lift(pens.puzzlesTiles, 4.0f);

    battle.pianoPuzzleController = engine::Ref<DorothyPuzzleController>(&piano);
    battle.tangramPuzzleController = engine::Ref<TangramPuzzleController>(&tangram);
    battle.memoramaPuzzleController = engine::Ref<MemoramaPuzzleController>(&memory);
    battle.cowNChickenPuzzleController = engine::Ref<CowNChickenPuzzleController>(&pens);
}

void AddPedestals(engine::Scene& scene, FinalBattleController& battle) {
    const engine::Ref<FinalBattleController> battleRef(&battle);
    for (int p = 0; p < 4; ++p) {
        engine::Object& pedestal = scene.CreateObject("BattlePedestal" + std::to_string(p + 1));
        pedestal.transform.SetPosition(PedestalsAt[p]);
        engine::SpriteRenderer& look = AddLook(pedestal, "Tangram.Pedestal");
        // The pedestal's own picture starts fully transparent while its glow is at 0.6. Since the
        // object is inactive as well, neither shows until the battle turns the pedestal on.
        look.color.a = 0.0f;
        AddPedestalGlow(pedestal).color.a = 0.6f;
        engine::Object& front = pedestal.CreateChild("Front");
        front.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
        // All four pedestals call the same method without saying which one was used; the puzzle
        // that opens is the battle's choice, not the pedestal's.
        AddInteractable(front, {1.6f, 1.6f})
            .InteractionReceived.Bind(battleRef, &FinalBattleController::OpenPuzzleBasedOnPhase);
        // The battle stores the renderer, through which it can reach both the picture's alpha and
        // the pedestal object.
        battle.pedestals.emplace_back(&look);
        pedestal.SetActive(false);
    }
}

void AddFlame(engine::Scene& scene, FinalBattleController& battle) {
    engine::Object& flameObject = scene.CreateObject("WanderingFlame");
    // Unlike the battle's own object, the flame is still inactive when this function ends; the
    // battle is given the object so it can bring it out.
    flameObject.SetActive(false);
    flameObject.transform.SetPosition(FlameSpots[0]);
    engine::SpriteRenderer& look = AddLook(flameObject, "Sirka.Flame");
    look.color = {0.75f, 0.55f, 1.0f, 0.0f};
    flameObject.transform.SetLocalScale({1.6f, 1.6f, 1.0f});
    // The light is a child, so it goes on and off with the flame even though its component is
    // enabled. The flame's scale of 1.6 also lifts it, from 0.4 to 0.64 above the foot.
    AddPointLight(flameObject, "FlameLight", {0.0f, 0.4f, 0.0f}, {0.7f, 0.4f, 1.0f, 1.0f}, 2.5f, true);
    engine::CircleCollider2D& area = flameObject.AddComponent<engine::CircleCollider2D>();
    area.radius = 0.5f;
    area.isTrigger = true;
    // The contact area starts disabled and is handed to the flame's controller below, so
    // activating the object is not enough to make the flame touchable.
    area.SetEnabled(false);
    CollisionListener& contact = flameObject.AddComponent<CollisionListener>();
    const engine::Ref<FinalBattleController> battleRef(&battle);
    // The collider is not examined, so anything that enters the area counts as a touch: the sound
    // is played first and then a pedestal is shown.
    contact.TriggerEnter.AddListener([battleRef](engine::Collider2D&) {
        if (FinalBattleController* fight = battleRef.Get()) {
            fight->SoundFlame();
            fight->ShowRandomPedestal();
        }
    });
    FlameMovementController& flame = flameObject.AddComponent<FlameMovementController>();
    flame.posToAppear = FlameSpots;
    flame.col = engine::Ref<engine::Collider2D>(&area);
    flame.rends.emplace_back(&look);
    battle.flameToRevealPedestal = engine::Ref<engine::Object>(&flameObject);
}

void AddCoronya(engine::Scene& scene, engine::Object& arena, FinalBattleController& battle) {
    engine::Object& guide = scene.CreateObject("Coronya");
    guide.transform.SetPosition(CoronyaStart);
    // A kinematic body is not pushed about by forces or contacts, so only her mover carries her
    // along the paths.
    guide.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& mover = guide.AddComponent<Movement>();
    mover.velocity = 3.0f;
    AddFigure(guide, "Look", {}, Frame(art::GuideName, "Idle"));
    engine::Object& bubble = guide.CreateChild("Talking");
    bubble.transform.SetLocalPosition({0.6f, 1.6f, 0.0f});
    AddLook(bubble, "Bubble.Quick", 0.0f).sortingOrder = 4;
    bubble.SetActive(false);
    // Two one-point paths share the same mover, one leading in and one back out. Only the way in
    // reports its end to the battle here; the exit path gets no listener.
    WayPoint& in = AddWalk(arena, "CoronyaPath", mover, {CoronyaStop});
    WayPoint& out = AddWalk(arena, "CoronyaPathExit", mover, {CoronyaStart});
    const engine::Ref<FinalBattleController> battleRef(&battle);
    in.WayPointFinished.Bind(battleRef, &FinalBattleController::OnCoronyaArrived);
    battle.coronyaPath = engine::Ref<WayPoint>(&in);
    battle.coronyaPathExit = engine::Ref<WayPoint>(&out);
    battle.coronyaDialog = engine::Ref<engine::Object>(&bubble);
    battle.coronyaHeadSprite = art::Art(art::PortraitName(art::GuideName));
}

void BuildFinalBattleScene(engine::Scene& scene) {
    engine::VirtualCamera& follow =
        PrepareTowerRoom(scene, FinalBattleScene, ArenaEntry, engine::Color(0.03f, 0.01f, 0.05f, 1.0f));
    // Floor cells run from x = -9 to 9 and from y = -6.5 to 4.5, half a unit lower than in the
    // clone and push rooms. The same map is used to build the ground and to confine the view, so
    // the two cannot drift apart.
    const art::GroundMap ground = WalledHall({-10.0f, -7.5f}, 19, 12, 76);
    art::BuildGround(scene, ground);
    ConfineView(follow, ground);
    AddSpeakers();
    AddHallLight(scene, {0.42f, 0.34f, 0.55f, 1.0f});
    for (engine::Vector3 at : {engine::Vector3{-8.8f, 3.4f, 0}, engine::Vector3{8.8f, 3.4f, 0}})
        AddHallLamp(scene, at, "Brazier", 3.5f);
    AddThunder(scene, {0.5f, 0.0f, 0.0f});
    // The whole arena in view, under the boards' and the pedestal's cameras.
    engine::Object& arenaView =
        AddCamera(scene.CreateObject("ArenaViewRig"), "ArenaView", {0.5f, -1.0f, 0.0f}, 7.0f);
    arenaView.GetComponent<engine::VirtualCamera>()->priority = 15;
    arenaView.SetActive(true);
    engine::Object& shake = AddCamera(scene.CreateObject("ShakeRig"), "ShakeView", {0.5f, -0.8f, 0.0f}, 7.2f);
    // At one above the arena view's 15, this camera takes over while it is on. It sees almost the
    // same picture, slightly higher and wider, so the change between the two reads as a jolt.
    shake.GetComponent<engine::VirtualCamera>()->priority = 16;

    engine::Object& arena = scene.CreateObject("FinalBattle");
    arena.SetActive(false); // the scene's references go in before the battle starts
    FinalBattleController& battle = arena.AddComponent<FinalBattleController>();
    // The battle's record and the boards' record use different room indices, so finishing a board
    // is kept apart from winning the fight.
    SavePuzzleController& save = AddRoomRecord(arena, FinalBattleRoomIndex, "FinalBattle");
    save.skipAssignIndexOnStart = true;
    battle.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    // Three durations, each shorter than the one before.
    battle.phasesDuration = {20.0f, 15.0f, 10.0f};
    battle.shakeCameraObject = engine::Ref<engine::Object>(&shake);
    battle.ZadDadHead = art::Art(art::PortraitName(art::CoyoteName));

    engine::Object& master = scene.CreateObject("CultMaster");
    master.transform.SetPosition(MasterAt);
    AddWall(scene, "CultMasterFoot", MasterAt, {1.2f, 0.5f});
    // The master's two forms hang under one object and share its position. The beast is drawn from
    // the same character sheet, only larger (2.2 against 1.4) and tinted, and stays hidden while
    // the usual form is shown.
    engine::Object& usual =
        AddFigure(master, "Usual", {}, Frame(art::CultMasterName, "Talk"), 1.4f).GetObject();
    engine::SpriteRenderer& beast =
        AddFigure(master, "Beast", {0.0f, 0.2f, 0.0f}, Frame(art::CultMasterName, "Droop"), 2.2f);
    beast.color = {0.55f, 0.2f, 0.45f, 1.0f};
    beast.GetObject().SetActive(false);
    battle.cultMasterObject = engine::Ref<engine::Object>(&usual);
    battle.beastFormObject = engine::Ref<engine::Object>(&beast.GetObject());
    battle.bossHitLight = engine::Ref<engine::Light2D>(
        &AddPointLight(master, "HitLight", {0.0f, 1.0f, 0.0f}, {1.0f, 0.3f, 0.3f, 1.0f}, 4.0f, false));

    engine::Object& orb = scene.CreateObject("Orb");
    orb.transform.SetPosition(OrbAt);
    engine::SpriteRenderer& orbLook = AddLook(orb, "Fx.BowlGlow", 0.0f);
    orbLook.color = {0.8f, 0.35f, 1.0f, 0.95f};
    orbLook.sortingOrder = 6;
    // A bright heart in the halo, so the orb reads at every size.
    for (float core : {0.55f, 0.3f}) {
        engine::Object& heart = orb.CreateChild("Core");
        heart.transform.SetLocalScale({core, core, 1.0f});
        engine::SpriteRenderer& glow = AddLook(heart, "Fx.BowlGlow", 0.0f);
        glow.color = {1.0f, 0.75f, 1.0f, 1.0f};
        glow.sortingOrder = 7;
    }
    AddPointLight(orb, "OrbLight", {}, {0.7f, 0.3f, 1.0f, 1.0f}, 3.0f, true);
    // Hiding the orb's object hides the halo, the cores and the light together, so the battle
    // needs only this one reference.
    orb.SetActive(false);
    battle.orbTransform = engine::Ref<engine::Object>(&orb);

    engine::Object& shield = scene.CreateObject("ShieldLight");
    engine::Light2D& shieldLight = shield.AddComponent<engine::Light2D>();
    shieldLight.color = {0.6f, 0.9f, 1.0f, 1.0f};
    shieldLight.pointLightOuterRadius = 3.0f;
    // Here the component is disabled and not the object, so the battle has to enable the light
    // itself to make the shield show.
    shieldLight.SetEnabled(false);
    battle.shieldLight = engine::Ref<engine::Light2D>(&shieldLight);

    engine::Object& highlight = AddCamera(arena, "PedestalCamera", {}, 4.0f);
    battle.vCamHighlightPedestal = engine::Ref<engine::Object>(&highlight);

    const ArenaScreen screen = AddArenaScreen(scene);
    battle.slider = engine::Ref<TimerSliderFinalBattle>(&screen.bar);
    battle.whiteFadeBehind = engine::Ref<engine::ui::Image>(&screen.whiteBehind);
    battle.whiteFadeAbove = engine::Ref<engine::ui::Image>(&screen.whiteAbove);

    // These calls fill the remaining fields of the battle, so they have to come before the arena
    // is activated.
    AddPedestals(scene, battle);
    AddFlame(scene, battle);
    AddCoronya(scene, arena, battle);
    AddBoards(scene, arena, battle);
    // The last step: the battle's object and the paths and boards beneath it come alive here, with
    // their references in place.
    arena.SetActive(true);
}

// ---- The father's room ----

// Zad comes in at the north hall's doorway, fights there, and meets his father in the south hall.
constexpr engine::Vector3 FatherDoorwayAt = PreFinalArrivalDoorway;
// The entry is 1.8 below the doorway, so the hero arrives in front of it and not inside it.
constexpr engine::Vector3 FatherRoomEntry = FatherDoorwayAt + engine::Vector3{0.0f, -1.8f, 0.0f};
constexpr engine::Vector3 FatherAt{0.5f, -7.4f, 0.0f};

void BuildPreFinalBattleScene(engine::Scene& scene) {
    engine::VirtualCamera& follow =
        PrepareTowerRoom(scene, PreFinalBattleScene, FatherRoomEntry, engine::Color(0.02f, 0.02f, 0.04f, 1.0f));
    const art::GroundMap ground = PreFinalRoomGround(77);
    art::BuildGround(scene, ground);
    ConfineView(follow, ground);
    AddHallLight(scene, {0.35f, 0.33f, 0.5f, 1.0f});
    AddSpeakers();
    AddHallLamp(scene, {-6.5f, -8.6f, 0.0f}, "Lamp", 4.0f);
    AddHallLamp(scene, {7.5f, -8.6f, 0.0f}, "Lamp", 4.0f);
    AddThunder(scene, {0.5f, -5.0f, 0.0f});
    // The doorway is kept because the fight added at the end of this function is handed it.
    engine::Object& wayBack =
        AddNorthDoorway(scene, "DoorToFinalStage", FatherDoorwayAt, FatherToStageGate, StageToFatherGate);

    engine::Object& roomObject = scene.CreateObject("PreFinalBattle");
    roomObject.SetActive(false);
    FinalBossUtility& room = roomObject.AddComponent<FinalBossUtility>();
    room.headDialogSprite = art::Art(art::PortraitName(art::CoyoteName));

    engine::Object& father = scene.CreateObject("ZadDad");
    father.tag = "ZadDad";
    father.transform.SetPosition(FatherAt);
    AddWall(scene, "ZadDadFoot", FatherAt, {0.8f, 0.4f});
    AddFigure(father, "Look", {}, Frame(art::CoyoteName, "Idle"), 1.2f);
    room.sortingGroupZadDad = engine::Ref<engine::SortingGroup>(&father.AddComponent<engine::SortingGroup>());
    // While the group is off, the father's sprites are sorted one by one; turning it on sorts him,
    // with his eye and shadow, as a single unit.
    room.sortingGroupZadDad->SetEnabled(false);
    engine::Object& eye = father.CreateChild("DemonicEye");
    eye.transform.SetLocalPosition({0.0f, 1.3f, 0.0f});
    AddLook(eye, "Fx.BearPupil", 0.0f).color = {1.0f, 0.2f, 0.3f, 1.0f};
    eye.SetActive(false);
    room.demonicEye = engine::Ref<engine::Object>(&eye);
    engine::Object& shadow = father.CreateChild("ShadowBehind");
    shadow.transform.SetLocalPosition({0.0f, 0.4f, 0.0f});
    // The shadow borrows the cult master's picture, larger than the father's and drawn at order 1,
    // one below his 2, so it looms behind him. It hangs under an object of its own, which is what
    // gets switched.
    engine::SpriteRenderer& shade = AddFigure(shadow, "Master", {}, Frame(art::CultMasterName, "Talk"), 1.6f);
    shade.color = {0.3f, 0.1f, 0.35f, 0.8f};
    shade.sortingOrder = 1;
    shadow.SetActive(false);
    room.shadowBehindZadDad = engine::Ref<engine::Object>(&shadow);
    room.particlesCharging = engine::Ref<engine::ParticleSystem>(&AddParticles(
        father, "Charging", {0.0f, 0.8f, 0.0f}, {0.75f, 0.35f, 1.0f, 0.9f}, 40.0f, 1.0f, 1.2f, false));
    room.vCamZadDad = engine::Ref<engine::Object>(&AddCamera(roomObject, "FatherCamera", FatherAt, 3.5f));

    engine::Object& dark = scene.CreateObject("ThunderShade");
    dark.transform.SetPosition({0.0f, 0.0f, 0.0f});
    dark.transform.SetLocalScale({30.0f, 30.0f, 1.0f});
    // A picture stretched thirty times and tinted almost black serves as the sheet of darkness
    // over the room. Its alpha of 0.45 dims what lies beneath without hiding it.
    engine::SpriteRenderer& darkLook = AddLook(dark, "Plinth", 0.0f);
    darkLook.color = {0.0f, 0.0f, 0.05f, 0.45f};
    darkLook.sortingOrder = 20;
    dark.SetActive(false);
    room.fadeBlack = engine::Ref<engine::Object>(&dark);
    engine::Object& bolt = scene.CreateObject("ThunderBolt");
    bolt.transform.SetPosition({-3.0f, -4.5f, 0.0f});
    engine::SpriteRenderer& boltLook = AddLook(bolt, "Blocks.Flame", 0.0f);
    boltLook.color = {0.85f, 0.9f, 1.0f, 1.0f};
    // One above the dark sheet's 20, so the bolt stays bright while the room is dimmed.
    boltLook.sortingOrder = 21;
    bolt.transform.SetLocalScale({1.0f, 4.0f, 1.0f});
    bolt.SetActive(false);
    room.thunders = engine::Ref<engine::Object>(&bolt);

    // The talk starts as Zad walks up to his father; the won battle leaves him gone.
    const engine::Ref<FinalBossUtility> roomRef(&room);
    engine::Object& approach = scene.CreateObject("FatherApproach");
    approach.transform.SetPosition(FatherAt + engine::Vector3{0.0f, 1.8f, 0.0f});
    // The strip is centred at y = -5.6 and reaches from -5.0 to -6.2, so a hero coming down from
    // the north crosses it before he gets to his father at -7.4.
    AddHeroArea(approach, "ApproachArea", {}, {6.0f, 1.2f}, [roomRef] {
        // While the room already holds the hero, another entry is ignored, so the thunder and the
        // scene that follows are not started a second time.
        if (FinalBossUtility* talk = roomRef.Get(); talk && !talk->HoldsHero()) {
            talk->StartThunders();
            talk->GoToFinalBattleScene();
        }
    });
    const engine::Ref<engine::Object> fatherRef(&father), approachRef(&approach);
    // The approach area goes together with the father, or walking past the empty spot would start
    // the talk again. The listener is added before the room is activated, so an event raised
    // during its start would still be heard.
    room.OnBattleFinished.AddListener([fatherRef, approachRef] {
        if (fatherRef) fatherRef->SetActive(false);
        if (approachRef) approachRef->SetActive(false);
    });
    roomObject.SetActive(true);
    // Comes last because it takes the doorway, the father and the approach area, all of which must
    // exist by then.
    AddPreFinalFight(scene, wayBack, {fatherRef, approachRef});
}

} // namespace

// The two directions are not mirror images: this doorway leads to the mini fight's gate, while the
// one in the father's room leads straight back to the gate here.
void AddPreFinalBattleDoorway(engine::Scene& finalStage, engine::Vector3 at) {
    // The father waits first in the mini fight's room, whose upper door leads on to his own.
    AddNorthDoorway(finalStage, "DoorToPreFinalBattle", at, StageToFatherGate, MiniFightFromStageGate);
}

void RegisterFinalBattle(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, FinalBattleScene, BuildFinalBattleScene);
    RegisterTowerRoom(runtime, PreFinalBattleScene, BuildPreFinalBattleScene);
    engine::ResourceStore& store = runtime.GetResources();
    // Each gate is registered with the path of the scene it stands in, not the one it leads to.
    // The path string is a temporary, so the pointer passed is valid only during the call.
    AddGateData(store, StageToFatherGate, RoomPath(FinalStageScene).c_str());
    AddGateData(store, FatherToStageGate, RoomPath(PreFinalBattleScene).c_str());
}

} // namespace content
