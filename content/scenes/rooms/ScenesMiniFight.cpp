/*
 * Builds the room of the fight between Zad and his father, then starts the fight. The builder
 * creates every object first and hands references to one MiniFightController and to four phase
 * components, all on a fight object that stays inactive until the wiring is done. The phases share
 * one father figure, his walker, the hit areas and a single energy ball, so whichever phase is
 * current decides what a hit means. Events carry control back: finished walks call the phase or
 * the controller, hazards and the ball's hit on Zad restart the fight, and MiniFightStrikes turns
 * the interact key into counterattacks. Registration only names the builder and publishes the two
 * gates.
 */
#include "content/scenes/rooms/ScenesMiniFight.h"
#include "bosses/BossShield.h"
#include "bosses/ColliderEnablerOnTime.h"
#include "bosses/FlashMaterial.h"
#include "bosses/MiniFightEnergyBall.h"
#include "bosses/SceneSpecialObjectsBlocker.h"
#include "bosses/minifight/CloneWheelClone.h"
#include "bosses/minifight/CloneWheelPhase.h"
#include "bosses/minifight/FirePhase.h"
#include "bosses/minifight/FirePlate.h"
#include "bosses/minifight/MiniFightController.h"
#include "bosses/minifight/MirrorPhase.h"
#include "bosses/minifight/ShadowClonePhase.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/FatherFightPieces.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content {

namespace {

// Where Zad arrives and where the controller puts him at the start. The arrival gate, the
// controller's initial position and the damage view all read this one value, so moving it moves
// them together.
constexpr engine::Vector3 Entry{0.0f, -6.0f, 0.0f};
constexpr engine::Vector3 StartSpot{0.0f, -3.5f, 0.0f};
constexpr engine::Vector3 FatherAt{0.0f, 2.6f, 0.0f};
// The end of the father's walk in the fire phase, slightly north of FatherAt, where his figure is
// first built.
constexpr engine::Vector3 FatherSpot{0.0f, 3.0f, 0.0f};
constexpr engine::Vector3 UpDoorAt{0.0f, 5.1f, 0.0f};
constexpr engine::Vector3 ShadowAt{-5.5f, 1.0f, 0.0f};
constexpr float LaserX[] = {-7.0f, -3.5f, 3.5f, 7.0f};
// West-side columns only. AddFirePattern multiplies them by a side of 1 or -1, so the east half is
// their mirror image and the strip between x -3 and 3 has no plate centres.
constexpr float FireColumns[] = {-7.5f, -6.0f, -4.5f, -3.0f};
constexpr float FireRows[] = {-5.0f, -3.5f, -2.0f, -0.5f, 1.0f};
const std::vector<engine::Vector3> MirrorSpots = {{-1.3f, -5.3f, 0.0f}, {1.3f, -5.3f, 0.0f}};
// The wheel takes four spots: the builder places its three shadows on the first three, which
// leaves the fourth, at x 5, without a shadow. The floor marks are laid from the same list.
const std::vector<engine::Vector3> WheelSpots = {
    {-5.0f, 1.5f, 0.0f}, {-2.0f, 3.0f, 0.0f}, {2.0f, 3.0f, 0.0f}, {5.0f, 1.5f, 0.0f}};
// How near Zad must stand to send a ball or the mirror's light back with the interact key.
constexpr float ReturnReach = 2.6f;
constexpr float MirrorReach = 3.2f;
// The ball's speed is multiplied by the physics step: this gives about 3.5 units a second.

engine::Vector3 Flat(engine::Vector3 v) {
    // Puts a point on the z = 0 plane, so both ends of the mirror's light lie at the same depth
    // whatever depth their objects have.
    return {v.x, v.y, 0.0f};
}

// Measured on the floor plane only: a difference in z never puts something out of Zad's reach.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The room's own answer to the interact key: a ball near Zad flies back at his father, and the
// mirror near him throws its light on the father.
class MiniFightStrikes final : public engine::Component {
public:
    // References to things the builder owns. Strike looks each of them up again on every press and
    // skips the part whose object is gone.
    engine::Ref<MiniFightEnergyBall> ball;
    engine::Ref<engine::Object> fatherArea;
    engine::Ref<engine::Object> mirror;
    engine::Ref<MirrorPhase> mirrorPhase;
    engine::Ref<engine::LineRenderer> mirrorLight;

protected:
    void OnFrame() override {
        // Subscribes once and then returns early each frame. The hero or his interaction component
        // may not be there on the first frames, so the attempt repeats until it succeeds, and
        // again if the connection is ever lost.
        if (pressed.IsConnected()) return;
        HeroBody* hero = HeroBody::Current();
        PlayerInteraction* interaction = hero ? hero->Interaction() : nullptr;
        if (!interaction) return;
        const engine::Ref<MiniFightStrikes> self(this);
        // The handler holds a reference to this component instead of a bare pointer, and checks it
        // on each key press, so a press after the component is gone does nothing.
        pressed = interaction->InteractionPerformed.Subscribe([self] {
            if (MiniFightStrikes* strikes = self.Get()) strikes->Strike();
        });
    }

private:
    // Handles one key press. The father's hit area must be active, otherwise nothing happens. The
    // ball and the mirror are then tested separately, so one press can do both if both are in
    // reach.
    void Strike() {
        HeroBody* hero = HeroBody::Current();
        if (!hero) return;
        const engine::Vector3 zad = hero->GetTransform().Position();
        // Only while a phase keeps the father's hit area on him.
        engine::Object* target = fatherArea.Get();
        // ActiveInHierarchy also covers a parent that is switched off. This test guards the ball
        // as well as the mirror, because both need the father's position as their aim.
        if (!target || !target->ActiveInHierarchy()) return;
        if (MiniFightEnergyBall* shot = ball.Get();
            shot && shot->GetObject().ActiveInHierarchy() &&
            Distance(shot->GetTransform().Position(), zad) < ReturnReach) {
            // Turns the ball towards the centre of the father's hit area as it is now. With the
            // ball at (0, -2) and the area at (0, 3), d is (0, 5), the length is 5 and the
            // direction becomes (0, 1). The ball does not follow him afterwards through this code.
            const engine::Vector3 d = target->transform.Position() - shot->GetTransform().Position();
            const float length = std::hypot(d.x, d.y);
            // Dividing by the length keeps the direction at length one, so a far target doesn't
            // make the ball faster. When both points coincide the length is zero and the old
            // direction stays, which avoids a division by zero.
            if (length > 0.0f) shot->currentDirection = {d.x / length, d.y / length};
            engine::Log::Info("Mini fight: Zad sends the ball back at his father");
        }
        engine::Object* glass = mirror.Get();
        MirrorPhase* phase = mirrorPhase.Get();
        // The mirror throws back a laser's light: it needs one lit.
        const bool laserLit = phase && std::any_of(phase->lasers.begin(), phase->lasers.end(),
                                                   [](const engine::Ref<engine::Object>& laser) {
                                                       return laser && laser->ActiveSelf();
                                                   });
        // Reach is measured to the mirror's holder. A holder at (1.3, -5.3) with Zad at (0, -3.5)
        // is about 2.2 away, inside the 3.2 allowed. The phaseEnded test keeps further presses
        // from hitting the father once the phase is over.
        if (glass && glass->ActiveInHierarchy() && laserLit && !phase->phaseEnded &&
            Distance(glass->transform.Position(), zad) < MirrorReach) {
            if (engine::LineRenderer* light = mirrorLight.Get()) {
                // The light starts 1.2 above the holder's position, up on the glass instead of at
                // its foot. Both ends are set before the object is shown, so the line doesn't
                // appear for a moment at its last place.
                light->SetPosition(0, Flat(glass->transform.Position()) + engine::Vector3{0.0f, 1.2f, 0.0f});
                light->SetPosition(1, Flat(target->transform.Position()));
                light->GetObject().SetActive(true);
                lightShown = StartRoutine(HideLight());
            }
            engine::Log::Info("Mini fight: the mirror throws its light on the father");
            // The hit is reported directly to the phase. The line is only a picture with no
            // collider, so the father is hit even when there is no light to show.
            phase->ZadDadHit();
        }
    }

    // The light shows for as long as the father's hurt pose.
    engine::Routine HideLight() {
        // The routine runs on this component and not on the light's object, so switching that
        // object off doesn't touch the routine that does it.
        co_await engine::WaitForSeconds{1.5f};
        // The reference is read again after the wait, since the light may have gone in the
        // meantime.
        if (engine::LineRenderer* light = mirrorLight.Get()) light->GetObject().SetActive(false);
    }

    // Also serves as the flag that OnFrame tests: not connected means the hero's key has not been
    // hooked up yet.
    engine::Subscription pressed;
    engine::RoutineSlot lightShown;
};

// A hazard under `parent` that restarts the fight when Zad touches it.
void AddHurt(engine::Object& parent, engine::Vector2 size, engine::Ref<MiniFightController> fight) {
    // The area is a child of `parent`, so it goes on and off with the flame or laser it belongs
    // to. The callback checks the controller when touched and does nothing if it is gone.
    AddHeroArea(parent, "Hurt", {}, size, [fight] {
        if (MiniFightController* room = fight.Get()) room->ResetFight();
    });
}

// Makes a path under its own object and gives it the figure that walks it. Nothing listens for its
// end yet: the caller must bind WayPointFinished, or the phase that waits for the walk would never
// hear of it.
WayPoint& AddWalk(engine::Scene& scene, const std::string& name, Movement& walker,
                  std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = scene.CreateObject(name);
    WayPoint& path = AddWayPoints(holder, name, points);
    path.target = engine::Ref<Movement>(&walker);
    return path;
}

engine::Object& AddView(engine::Scene& scene, const std::string& name, engine::Vector3 at, float size) {
    engine::Object& view = AddCamera(scene.CreateObject(name + "Rig"), name, at, size);
    // Above the hall view's 15, so a close view made here outranks the view of the whole hall
    // while it is active.
    view.GetComponent<engine::VirtualCamera>()->priority = 20;
    return view;
}

engine::ParticleSystem& AddPuff(engine::Scene& scene, const std::string& name, engine::Color colour) {
    engine::Object& holder = scene.CreateObject(name);
    return AddParticles(holder, "Smoke", {}, colour, 30.0f, 1.2f, 0.8f, false);
}

// ---- The fire phase ----

engine::Object& AddFirePattern(engine::Scene& scene, const std::string& name, float side,
                               const engine::Ref<MiniFightController>& fight) {
    // Lays 20 plates, four columns by five rows, on one half of the floor. Each plate pairs a glow
    // with a flame, and the flame carries the hurt area.
    engine::Object& pattern = scene.CreateObject(name);
    // Switched off before any plate is added, so the plates aren't active while their references
    // are still being filled in. The pattern is returned in this state for FirePhase to use.
    pattern.SetActive(false);
    for (float column : FireColumns)
        for (float row : FireRows) {
            engine::Object& plateObject = pattern.CreateChild("Plate");
            // With side 1 the first column lands at x -7.5, in the west; with side -1 the same
            // column lands at 7.5, in the east. The rows are the same for both.
            plateObject.transform.SetPosition({side * column, row, 0.0f});
            // The glow starts fully transparent, and FirePlate gets its renderer below, so a plate
            // doesn't show until its colour is changed.
            engine::SpriteRenderer& glow =
                AddPicture(plateObject, "Glow", "Blocks.Plate.Down", {}, {1.0f, 1.0f, 1.0f, 0.0f}, 1);
            glow.sortingLayerName = "Ground";
            glow.sortingOrder = 12;
            engine::Object& fire = plateObject.CreateChild("Fire");
            AddPicture(fire, "Flame", "Blocks.Flame", {0.0f, -0.3f, 0.0f}, {1.0f, 0.75f, 0.45f, 1.0f}, 3,
                       1.3f);
            AddHurt(fire, {0.9f, 0.9f}, fight);
            // The flames hurt a moment after they show, so a step off the plate in time is safe.
            engine::BoxCollider2D& hurt = *fire.GetComponentInChildren<engine::BoxCollider2D>(true);
            // Starts disabled and is handed to ColliderEnablerOnTime with a delay of 0.15 seconds.
            // If it were left enabled, the flame would hurt from the first frame it shows.
            hurt.SetEnabled(false);
            ColliderEnablerOnTime& delay = fire.AddComponent<ColliderEnablerOnTime>();
            delay.timeToEnableColliders = 0.15f;
            delay.colliders.emplace_back(&hurt);
            // The flame goes off only after its hurt area and delay are in place. FirePlate holds
            // the reference to it below.
            fire.SetActive(false);
            FirePlate& plate = plateObject.AddComponent<FirePlate>();
            plate.plateRenderer = engine::Ref<engine::SpriteRenderer>(&glow);
            plate.fireObject = engine::Ref<engine::Object>(&fire);
        }
    return pattern;
}

// ---- The room ----

void BuildMiniFightScene(engine::Scene& scene) {
    engine::VirtualCamera& follow =
        PrepareTowerRoom(scene, MiniFightScene, Entry, engine::Color(0.03f, 0.02f, 0.04f, 1.0f));
    // The same ground map is drawn and then used to confine the camera, so a change to the hall's
    // size reaches both.
    const art::GroundMap ground = WalledHall({-10.0f, -7.5f}, 19, 12, 78);
    art::BuildGround(scene, ground);
    ConfineView(follow, ground);
    AddHallLight(scene, {0.5f, 0.42f, 0.5f, 1.0f});
    for (engine::Vector3 at : {engine::Vector3{-8.8f, 3.6f, 0}, engine::Vector3{8.8f, 3.6f, 0}})
        AddHallLamp(scene, at, "Brazier", 3.5f);
    // The speaker's name goes into the hub's dictionary, which isn't part of this scene. The
    // lookup first keeps a second visit from adding the entry again, and without a hub the step is
    // skipped.
    if (GameController* hub = GameController::Instance(); hub && hub->NPCDictionary)
        if (!hub->NPCDictionary->Find(MiniFightController::Speaker))
            hub->NPCDictionary->currentNPCList.push_back({MiniFightController::Speaker, "Zad's father"});
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", {0.0f, -0.8f, 0.0f}, 7.0f);
    // Lower than the 20 given by AddView, so the hall view shows the fight as a whole and gives
    // way to the close views.
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);
    scene.CreateObject("SpecialObjectsBlocker").AddComponent<SceneSpecialObjectsBlocker>();

    engine::Object& fightObject = scene.CreateObject("MiniFight");
    fightObject.SetActive(false); // the scene's references go in before the fight starts
    MiniFightController& fight = fightObject.AddComponent<MiniFightController>();
    const engine::Ref<MiniFightController> fightRef(&fight);
    fight.savePuzzle =
        engine::Ref<SavePuzzleController>(&AddRoomRecord(fightObject, MiniFightRoomIndex, "MiniFight"));
    fight.savePuzzle->skipAssignIndexOnStart = true;
    // The order in which the phases are queued. Each value here has a matching phase reference
    // filled in further down, so a new phase needs an entry in this queue as well as its own
    // component and field.
    fight.PhasesQueue = {MiniFightController::CurrentPhase::Fire, MiniFightController::CurrentPhase::Mirror,
                         MiniFightController::CurrentPhase::ShadowClone,
                         MiniFightController::CurrentPhase::ClonesWheel};
    fight.initialPosZadTransform = Entry;
    fight.defeatZadDadPosition = {0.0f, -0.5f, 0.0f};
    fight.beginningZadDadHeadSprite = fight.endingZadDadHeadSprite =
        art::Art(art::PortraitName(art::CoyoteName));
    fight.dialogue_01 = art::Art(art::PortraitName(art::HeroName));
    fight.dialogue_02 = art::Art("Blocks.Flame");
    fight.dialogue_03 = art::Art("Blocks.Mirror");

    // The doors: the entrance shut behind Zad, the upper one that opens when the father is beaten.
    engine::Object& backDoor = scene.CreateObject("BackDoor");
    // South of Entry, so it closes the way behind Zad. It stays hidden here and the controller
    // gets the reference.
    backDoor.transform.SetPosition({0.0f, -7.1f, 0.0f});
    AddLook(backDoor, "StoneDoor.Shut", 0.0f);
    backDoor.SetActive(false);
    fight.backDoorObject = engine::Ref<engine::Object>(&backDoor);
    Door& upDoor = AddStoneDoor(scene, "UpDoor", UpDoorAt, {2.0f, 0.6f});
    fight.upDoor = engine::Ref<Door>(&upDoor);
    // The way on to the father's room opens with the door; Zad arrives by the entrance.
    engine::Object& wayOn = AddNorthDoorway(scene, "DoorToFatherRoom", UpDoorAt, MiniFightToFatherGate,
                                            "PreFinalBattle_FinalStage");
    // Kept off until the upper door reports that it has opened; otherwise Zad could leave through
    // the doorway at the same spot before the fight is won.
    wayOn.SetActive(false);
    const engine::Ref<engine::Object> wayOnRef(&wayOn);
    upDoor.DoorOpened.AddListener([wayOnRef] {
        if (wayOnRef) wayOnRef->SetActive(true);
    });
    engine::Object& arrival = scene.CreateObject("FromFinalStage");
    arrival.transform.SetPosition(Entry);
    Gate& arrivalGate = arrival.AddComponent<Gate>();
    // This gate's own data is paired with the final stage's gate, which is how an arrival from
    // that room finds this spot. Both are looked up by path, so the names must match those
    // registered.
    arrivalGate.gateData = engine::Resources::Load<GateData>(GatePath(MiniFightFromStageGate));
    arrivalGate.connectedGate = engine::Resources::Load<GateData>(GatePath("FinalStage_PreFinalBattle"));
    arrivalGate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);

    engine::Object& light = scene.CreateObject("ZadLight");
    AddParticles(light, "Glow", {}, {1.0f, 0.8f, 0.5f, 0.5f}, 6.0f, 0.2f, 1.0f, true);
    fight.zadLightObject = engine::Ref<engine::Object>(&light);

    // One father figure serves the whole fight. His controller, walker and flash are lent to
    // several phases, so a change to him in one phase is still there when the next begins.
    const FatherFigure father = AddFatherFigure(scene, "ZadDad", FatherAt, {1.0f, 1.0f, 1.0f, 1.0f});
    NPCController& dad = father.npc;
    fight.zadDadController = engine::Ref<NPCController>(&dad);
    Movement& dadWalker = *dad.movement;
    FlashMaterial& flash = dad.GetObject().AddComponent<FlashMaterial>();
    flash.target = engine::Ref<engine::SpriteRenderer>(&father.look);
    // Shared by the fire and shadow clone phases. The bubble's picture starts with zero alpha, so
    // it is not seen until the shield changes it.
    engine::Object& shieldObject = scene.CreateObject("BossShield");
    BossShield& shield = shieldObject.AddComponent<BossShield>();
    shield.target = engine::Ref<engine::Object>(&dad.GetObject());
    shield.shieldRenderer = engine::Ref<engine::SpriteRenderer>(
        &AddPicture(shieldObject, "Bubble", "Fx.BowlGlow", {}, {0.55f, 0.9f, 1.0f, 0.0f}, 8, 1.6f));

    // Zad's and his father's hit areas, kept on them by the phases that use them.
    engine::Object& zadArea = scene.CreateObject("ZadHitArea");
    zadArea.tag = "Player";
    zadArea.AddComponent<engine::BoxCollider2D>().size = {0.6f, 0.7f};
    zadArea.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    zadArea.SetActive(false);
    engine::Object& dadArea = scene.CreateObject("ZadDadHitArea");
    dadArea.tag = "ZadDad";
    dadArea.AddComponent<engine::BoxCollider2D>().size = {0.9f, 1.2f};
    dadArea.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    dadArea.SetActive(false);
    const engine::Ref<engine::Object> zadAreaRef(&zadArea), dadAreaRef(&dadArea);

    // Not made with AddWalk, because that one takes the father's walker and this path is for Zad.
    // No walker is set on it here.
    fight.zadEnterPath =
        engine::Ref<WayPoint>(&AddWayPoints(scene.CreateObject("ZadEnterPath"), "ZadEnterPath", {StartSpot}));
    fight.zadEnterPath->WayPointFinished.Bind(fightRef, &MiniFightController::ZadArrivedToPosition);
    // The father leaves in two legs, first to y 3.6 and then to 4.5, just short of the upper door
    // at 5.1. Each leg reports to a different method of the controller, so the two bindings must
    // not be swapped.
    WayPoint& exit1 = AddWalk(scene, "ZadDadExit1", dadWalker, {{0.0f, 3.6f, 0.0f}});
    WayPoint& exit2 = AddWalk(scene, "ZadDadExit2", dadWalker, {{0.0f, 4.5f, 0.0f}});
    exit1.WayPointFinished.Bind(fightRef, &MiniFightController::ZadDadArrivedToFirstPos);
    exit2.WayPointFinished.Bind(fightRef, &MiniFightController::ZadDadArrivedToSecondPos);
    fight.zadPathToExit1 = engine::Ref<WayPoint>(&exit1);
    fight.zadPathToExit2 = engine::Ref<WayPoint>(&exit2);

    fight.beginningCameraObject =
        engine::Ref<engine::Object>(&AddView(scene, "BeginningView", {0.0f, 0.0f, 0.0f}, 5.0f));
    fight.endingCameraObject =
        engine::Ref<engine::Object>(&AddView(scene, "EndingView", {0.0f, -1.5f, 0.0f}, 4.5f));
    fight.doorCameraObject = engine::Ref<engine::Object>(&AddView(scene, "DoorView", UpDoorAt, 4.5f));
    fight.damageCameraObject = engine::Ref<engine::Object>(&AddView(scene, "DamageView", Entry, 3.5f));

    // The rows of fire along both walls, burning through the fight.
    engine::Object& rows = scene.CreateObject("FireRows");
    // Four flames, at x -8.6 and 8.6 and at y -6.3 and 4.2. They are pictures only: no hurt area
    // is added, so touching them doesn't restart the fight. The wheel phase later gets this same
    // object.
    for (float side : {-1.0f, 1.0f})
        for (float y : {-6.3f, 4.2f}) {
            engine::Object& flame = rows.CreateChild("RowFlame");
            flame.transform.SetPosition({side * 8.6f, y, 0.0f});
            AddPicture(flame, "Look", "Blocks.Flame", {}, {1.0f, 0.7f, 0.4f, 1.0f}, 3, 1.5f);
        }
    rows.SetActive(false);
    fight.fireRowsObject = engine::Ref<engine::Object>(&rows);

    // Fire: the plates along the west half, then along the east half.
    FirePhase& fire = fightObject.AddComponent<FirePhase>();
    fire.zadDadController = engine::Ref<NPCController>(&dad);
    fire.shield = engine::Ref<BossShield>(&shield);
    // The end of this walk calls back into FirePhase, so the binding has to be there before the
    // phase sends the father off.
    WayPoint& fireWalk = AddWalk(scene, "FireWalk", dadWalker, {FatherSpot});
    fireWalk.WayPointFinished.Bind(engine::Ref<FirePhase>(&fire), &FirePhase::ZadDadArrivedToPosition);
    fire.zadDadPath = engine::Ref<WayPoint>(&fireWalk);
    fire.firePatterns = {
        engine::Ref<engine::Object>(&AddFirePattern(scene, "FirePatternWest", 1.0f, fightRef)),
        engine::Ref<engine::Object>(&AddFirePattern(scene, "FirePatternEast", -1.0f, fightRef))};
    // Nearly the hall view, 0.2 higher and 0.3 larger. Switching between two views this close
    // moves the picture slightly, which reads as a shake.
    engine::Object& shake = AddView(scene, "ShakeView", {0.0f, -0.6f, 0.0f}, 7.3f);
    fire.shakeCameraObject = engine::Ref<engine::Object>(&shake);
    fight.firePhase = engine::Ref<MF_Phase>(&fire);

    // Mirror: the lasers sweep the north half; the mirror stands by Zad, who turns its light on the father.
    MirrorPhase& mirrorPhase = fightObject.AddComponent<MirrorPhase>();
    mirrorPhase.zadDadController = engine::Ref<NPCController>(&dad);
    WayPoint& mirrorWalk = AddWalk(scene, "MirrorWalk", dadWalker, {{0.5f, 3.2f, 0.0f}});
    mirrorWalk.WayPointFinished.Bind(engine::Ref<MirrorPhase>(&mirrorPhase), &MirrorPhase::ZadDadArrived);
    mirrorPhase.zadDadPath = engine::Ref<WayPoint>(&mirrorWalk);
    // The same two areas are given to the shadow clone and wheel phases below, and the father's
    // one also to MiniFightStrikes.
    mirrorPhase.zadDadHitColObject = dadAreaRef;
    mirrorPhase.zadHitCollider = zadAreaRef;
    mirrorPhase.flashMaterial = engine::Ref<FlashMaterial>(&flash);
    mirrorPhase.mirrorSpawnPositions = MirrorSpots;
    engine::Object& mirrorHolder = scene.CreateObject("MirrorHolder");
    engine::Object& mirrorLook = mirrorHolder.CreateChild("Mirror");
    mirrorPhase.mirrorRenderer =
        engine::Ref<engine::SpriteRenderer>(&AddLook(mirrorLook, "Blocks.Mirror", 0.0f));
    // The eyes sit 0.25 to either side of the holder's middle and start transparent. The phase
    // gets their objects, not their renderers.
    for (float x : {-0.25f, 0.25f}) {
        engine::SpriteRenderer& eye =
            AddPicture(mirrorHolder, "Eye", "Blocks.Eye", {x, 1.3f, 0.0f}, {1.0f, 0.4f, 0.4f, 0.0f}, 6, 0.6f);
        mirrorPhase.eyes.emplace_back(&eye.GetObject());
    }
    // Switched off with its children already attached, then listed among the objects the phase
    // enables. Strike ignores the mirror for as long as this holder is inactive.
    mirrorHolder.SetActive(false);
    mirrorPhase.objectsToEnable = {engine::Ref<engine::Object>(&mirrorHolder)};
    engine::Object& lasersObject = scene.CreateObject("Lasers");
    for (float x : LaserX) {
        engine::Object& laser = lasersObject.CreateChild("Laser");
        laser.transform.SetPosition({x, 1.8f, 0.0f});
        engine::LineRenderer& beam = laser.AddComponent<engine::LineRenderer>();
        // The beam's points are local, so the line moves with its laser. At y 1.8 it runs from 4.4
        // down to -0.6, which leaves the southern part of the hall clear of the beams.
        beam.useWorldSpace = false;
        beam.SetPositionCount(2);
        beam.SetPosition(0, {0.0f, 2.6f, 0.0f});
        beam.SetPosition(1, {0.0f, -2.4f, 0.0f});
        beam.startWidth = beam.endWidth = 0.22f;
        beam.startColor = {1.0f, 0.25f, 0.3f, 1.0f};
        beam.endColor = {1.0f, 0.5f, 0.5f, 0.7f};
        beam.sortingOrder = 40;
        AddHurt(laser, {0.3f, 5.0f}, fightRef);
        AddPicture(laser, "Emitter", "Blocks.Emitter", {0.0f, 2.7f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 5);
        // Each laser starts dark. Strike looks at this same active flag through the phase's list,
        // so lighting a laser is also what makes the mirror usable.
        laser.SetActive(false);
        mirrorPhase.lasers.emplace_back(&laser);
    }
    engine::Object& chargeHolder = scene.CreateObject("LaserCharge");
    // The charge shows at y 4.4, level with the top of the beams.
    mirrorPhase.laserChargeParticle = engine::Ref<engine::ParticleSystem>(&AddParticles(
        chargeHolder, "Charge", {0.0f, 4.4f, 0.0f}, {1.0f, 0.4f, 0.4f, 1.0f}, 40.0f, 1.0f, 0.4f, false));
    engine::ParticleSystem& mirrorSmoke = AddPuff(scene, "MirrorSmoke", {0.8f, 0.8f, 0.9f, 0.8f});
    mirrorPhase.disapearParticles = {engine::Ref<engine::ParticleSystem>(&mirrorSmoke)};
    fight.mirrorPhase = engine::Ref<MF_Phase>(&mirrorPhase);
    engine::Object& lightObject = scene.CreateObject("MirrorLight");
    // A single line kept for the whole room. It needs its two points from the start, because
    // Strike writes to indexes 0 and 1. Its sorting order of 41 puts it above the lasers at 40.
    engine::LineRenderer& mirrorLight = lightObject.AddComponent<engine::LineRenderer>();
    mirrorLight.SetPositionCount(2);
    mirrorLight.startWidth = mirrorLight.endWidth = 0.3f;
    mirrorLight.startColor = {1.0f, 1.0f, 0.85f, 1.0f};
    mirrorLight.endColor = {1.0f, 0.95f, 0.6f, 0.8f};
    mirrorLight.sortingOrder = 41;
    lightObject.SetActive(false);

    // The energy ball the shadows fire.
    MiniFightEnergyBall& ball = AddEnergyBall(scene);
    ball.OnHitZad.Bind(fightRef, &MiniFightController::ResetFight);
    engine::ParticleSystem& charge = AddPuff(scene, "BallCharge", {0.85f, 0.5f, 1.0f, 1.0f});

    // The shadow clone: a dark copy of the father by the west wall, firing at Zad.
    ShadowClonePhase& shadowPhase = fightObject.AddComponent<ShadowClonePhase>();
    const engine::Ref<ShadowClonePhase> shadowRef(&shadowPhase);
    shadowPhase.zadDadController = engine::Ref<NPCController>(&dad);
    shadowPhase.bossShield = engine::Ref<BossShield>(&shield);
    shadowPhase.flashMaterial = engine::Ref<FlashMaterial>(&flash);
    shadowPhase.zadDadHitCollider = dadAreaRef;
    shadowPhase.zadHitCollider = zadAreaRef;
    // Built like the father but with its own controller and a dark, slightly transparent tint, so
    // it can act while he walks. It is hidden until the phase needs it.
    const FatherFigure shadow = AddFatherFigure(scene, "ZadDadShadow", ShadowAt, {0.3f, 0.2f, 0.45f, 0.9f});
    shadow.npc.GetObject().SetActive(false);
    shadowPhase.zadDadCloneController = engine::Ref<NPCController>(&shadow.npc);
    shadowPhase.zadDadCloneSpawnPosition = ShadowAt;
    shadowPhase.energyBallObject = engine::Ref<engine::Object>(&ball.GetObject());
    shadowPhase.chargeParticles = engine::Ref<engine::ParticleSystem>(&charge);
    shadowPhase.poofParticles =
        engine::Ref<engine::ParticleSystem>(&AddPuff(scene, "ShadowSmoke", {0.3f, 0.2f, 0.4f, 0.9f}));
    for (const auto& [name, points] :
         {std::pair{"ShadowWalkEast", std::vector<engine::Vector3>{{4.0f, 2.6f, 0.0f}}},
          std::pair{"ShadowWalkMiddle", std::vector<engine::Vector3>{{0.5f, 3.0f, 0.0f}}},
          std::pair{"ShadowWalkWest", std::vector<engine::Vector3>{{-2.5f, 2.8f, 0.0f}}}}) {
        engine::Object& holder = scene.CreateObject(name);
        // Done by hand because AddWalk takes an initializer list, which a vector cannot become.
        // Only the first point of each entry is used, so a second one in the table would have no
        // effect.
        WayPoint& path = AddWayPoints(holder, name, {points[0]});
        path.target = engine::Ref<Movement>(&dadWalker);
        // All three walks report to the same method, so the phase isn't told by the call which
        // path has ended.
        path.WayPointFinished.AddListener([shadowRef] {
            if (ShadowClonePhase* phase = shadowRef.Get()) phase->ZadDadArrivedToPosition();
        });
        shadowPhase.zadDadPaths.emplace_back(&path);
    }
    fight.shadowClonePhase = engine::Ref<MF_Phase>(&shadowPhase);

    // The wheel: three shadows and the father on four spots.
    CloneWheelPhase& wheel = fightObject.AddComponent<CloneWheelPhase>();
    const engine::Ref<CloneWheelPhase> wheelRef(&wheel);
    // The father gets the same component as his shadows, so the wheel can treat all four figures
    // alike while still knowing which one is real.
    CloneWheelClone& dadFigure = dad.GetObject().AddComponent<CloneWheelClone>();
    dadFigure.controller = engine::Ref<NPCController>(&dad);
    wheel.zadDadController = engine::Ref<CloneWheelClone>(&dadFigure);
    wheel.flashMaterial = engine::Ref<FlashMaterial>(&flash);
    wheel.cloneSpawnPositions = WheelSpots;
    engine::Object& clonesObject = scene.CreateObject("WheelClones");
    for (int i = 0; i < 3; ++i) {
        const FatherFigure clone =
            AddFatherFigure(scene, "WheelClone" + std::to_string(i + 1),
                            WheelSpots[static_cast<std::size_t>(i)], {0.45f, 0.35f, 0.6f, 1.0f});
        // The true keeps the figure at its place in the room when it gets its new parent. Under
        // one parent, the three shadows are shown and hidden together.
        clone.npc.GetObject().transform.SetParent(&clonesObject.transform, true);
        CloneWheelClone& figure = clone.npc.GetObject().AddComponent<CloneWheelClone>();
        figure.controller = engine::Ref<NPCController>(&clone.npc);
        wheel.clones.emplace_back(&figure);
    }
    clonesObject.SetActive(false);
    engine::Object& spots = scene.CreateObject("WheelSpots");
    for (engine::Vector3 at : WheelSpots) {
        engine::SpriteRenderer& spot =
            AddPicture(spots, "Spot", "FinalStage.Teleport", {}, {0.9f, 0.6f, 1.0f, 0.8f}, 11);
        // Each mark lies half a unit below its figure's position, at the feet: the spot at (-5,
        // 1.5) gets its mark at (-5, 1.0).
        spot.GetObject().transform.SetPosition(at + engine::Vector3{0.0f, -0.5f, 0.0f});
        spot.sortingLayerName = "Ground";
    }
    spots.SetActive(false);
    wheel.clonesObject = engine::Ref<engine::Object>(&clonesObject);
    wheel.spotsObject = engine::Ref<engine::Object>(&spots);
    // The same rows of fire that the controller holds, so both the controller and this phase can
    // switch them.
    wheel.fireObject = engine::Ref<engine::Object>(&rows);
    wheel.energyBall = engine::Ref<engine::Object>(&ball.GetObject());
    wheel.zadDadHitCollider = dadAreaRef;
    wheel.zadHitCollider = zadAreaRef;
    wheel.poofParticles = {
        engine::Ref<engine::ParticleSystem>(&AddPuff(scene, "WheelSmoke", {0.5f, 0.4f, 0.6f, 0.9f}))};
    wheel.zadDadParticle =
        engine::Ref<engine::ParticleSystem>(&AddPuff(scene, "VanishFire", {1.0f, 0.5f, 0.2f, 1.0f}));
    wheel.chargeParticle = engine::Ref<engine::ParticleSystem>(&charge);
    fight.clonesWheelPhase = engine::Ref<MF_Phase>(&wheel);

    // The ball's ends go to the phase that fired it.
    ball.OnHitZadDad.AddListener([shadowRef, wheelRef, fightRef] {
        MiniFightController* room = fightRef.Get();
        if (!room) return;
        if (room->currentPhaseController.Get() == shadowRef.Get()) shadowRef->ZadDadHit();
        if (room->currentPhaseController.Get() == wheelRef.Get()) wheelRef->ZadDadHit();
    });
    // Called when the ball ends on something other than the two fighters. It is routed in the same
    // way, but each phase has its own method for it.
    ball.OnHitObject.AddListener([shadowRef, wheelRef, fightRef] {
        MiniFightController* room = fightRef.Get();
        if (!room) return;
        if (room->currentPhaseController.Get() == shadowRef.Get()) shadowRef->BallHit();
        if (room->currentPhaseController.Get() == wheelRef.Get()) wheelRef->EnergyBallCollided();
    });

    // Added while the fight object is still inactive, so its references are in place before its
    // first frame.
    MiniFightStrikes& strikes = fightObject.AddComponent<MiniFightStrikes>();
    strikes.ball = engine::Ref<MiniFightEnergyBall>(&ball);
    strikes.fatherArea = dadAreaRef;
    strikes.mirror = engine::Ref<engine::Object>(&mirrorHolder);
    strikes.mirrorPhase = engine::Ref<MirrorPhase>(&mirrorPhase);
    strikes.mirrorLight = engine::Ref<engine::LineRenderer>(&mirrorLight);

    // The order matters: the object becomes active only when every phase, path and listener is
    // connected, and StartFigh comes last, since it may use any of them at once.
    fightObject.SetActive(true);
    fight.StartFigh();
}

} // namespace

// Runs when the game's rooms are registered, not when this one is entered. The gate data goes into
// the store here so that it can be found by path before the scene is built, as the arrival gate
// above needs.
void RegisterMiniFight(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, MiniFightScene, BuildMiniFightScene);
    engine::ResourceStore& store = runtime.GetResources();
    AddGateData(store, MiniFightFromStageGate, RoomPath(MiniFightScene).c_str());
    AddGateData(store, MiniFightToFatherGate, RoomPath(MiniFightScene).c_str());
}

} // namespace content
