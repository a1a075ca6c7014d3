/*
 * Builds two tower rooms, the golden glass room and the staff's room, and registers them together
 * with the gates that join them to their neighbours. Both builders lay ground, light, view and
 * doorway first, then props and figures, and last a controller on an object kept inactive until
 * its references are filled in. The story does not run during the build: waypoint, trigger and
 * interaction events are wired to controller methods and play it later. Zad's last walk in the
 * staff's room changes the scene to the golden glass room. Hub and hero are looked up through
 * Instance() and tested for null.
 */
#include "content/scenes/tower/ScenesStoryRooms.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/WorldPieces.h"
#include "content/names/TowerRooms.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CollisionListener.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/storyrooms/GoldenGlassRoomController.h"
#include "quests/storyrooms/SlidePuzzleRoomController.h"
#include "quests/triggers/ActivateObjWhenGlassOpens.h"
#include "quests/triggers/HintDialogRoutine.h"
#include "tower/blocks/Door.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <string>

namespace content {

namespace {

// The room lies round the spot where Zad stands when the video ends.
constexpr engine::Vector3 Centre{-46.0f, 60.5f, 0.0f};
// Works out at (-51, 64.6). Moving Centre moves this and the other places derived from it, and the
// ground too.
constexpr engine::Vector3 DoorwayAt = Centre + engine::Vector3{-5.0f, 4.1f, 0.0f};
// Works out at (-51, 62.8), 1.8 units south of the doorway.
constexpr engine::Vector3 Entry = DoorwayAt + engine::Vector3{0.0f, -1.8f, 0.0f};
// Works out at (-43.5, 62.7), to the right of the glass at (-46, 62.9). MinionsStart is placed
// from this point as well, so the group moves with its master.
constexpr engine::Vector3 MasterAt = Centre + engine::Vector3{2.5f, 2.2f, 0.0f};
constexpr engine::Vector3 GlassAt = Centre + engine::Vector3{0.0f, 2.4f, 0.0f};

// Takes frame 0 of the clip, facing down. The figures made with it get no animator here, so the
// clip's name picks a still pose.
std::shared_ptr<engine::Sprite> Frame(const char* look, const char* clip) {
    return art::Art(art::FrameName(look, clip, art::Facing::Down, 0));
}

// Thirteen rows of fifteen cells: three for the top edge and wall, nine of floor, one for the
// south wall. The side cells belong to the walls, which leaves a floor of 13 by 9.
art::GroundMap GoldenGround() {
    art::GroundMap map;
    map.origin = {Centre.x - 7.0f, Centre.y - 5.5f};
    map.seed = 55;
    map.rows = {std::string(15, '+'), "+" + std::string(13, '^') + "+", std::string(15, '#')};
    // The row strings must stay as long as the first three: one '#', thirteen floor cells and one
    // '#' make 15.
    for (int row = 0; row < 9; ++row)
        map.rows.push_back("#" + std::string(13, 'o') + "#");
    map.rows.push_back(std::string(15, '#'));
    return map;
}

// The sprite goes on a child, not on the parent, so the parent can carry the body, the mover or
// the active flag while the picture keeps its own offset.
engine::Object& AddFigure(engine::Object& parent, const std::string& name, engine::Vector3 local,
                          std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    engine::Object& figure = parent.CreateChild(name);
    figure.transform.SetLocalPosition(local);
    engine::SpriteRenderer& look = figure.AddComponent<engine::SpriteRenderer>();
    // The pointer was taken by value, so it is moved on rather than copied again.
    look.sprite = std::move(sprite);
    look.color = tint;
    // Over the golden glass, which has order 1, and under the carried staff and the shining
    // letters, which have 3.
    look.sortingOrder = 2;
    return figure;
}

// The cult's minions: dark figures by their master before the video, by the way out after it.
engine::Object& AddMinions(engine::Scene& scene, const std::string& name, engine::Vector3 at, bool shown) {
    engine::Object& group = scene.CreateObject(name);
    group.transform.SetPosition(at);
    // Steps 1.1 to the right and drops the odd one by 0.4: the offsets are (0, 0), (1.1, -0.4) and
    // (2.2, 0), so the three do not stand in a straight line.
    for (int i = 0; i < 3; ++i)
        AddFigure(group, "Minion" + std::to_string(i), {static_cast<float>(i) * 1.1f, -0.4f * (i % 2), 0.0f},
                  Frame(art::CultMinionName, "Idle"), engine::Color::White());
    // Set on the group, so one flag shows or hides all three minions; the controller is given the
    // group and need not know its members.
    group.SetActive(shown);
    return group;
}

// Gives the master's lines a name to show. The entry goes in if the id is not found yet, so
// building the room again adds no second one; without a hub or a dictionary nothing happens.
void AddSpeaker() {
    GameController* hub = GameController::Instance();
    if (hub && hub->NPCDictionary && !hub->NPCDictionary->Find(GoldenGlassRoomController::SpeakerId))
        hub->NPCDictionary->currentNPCList.push_back({GoldenGlassRoomController::SpeakerId, "Cult master"});
}

// Runs with the hub and hero looked up, not assumed. The controller comes last because it needs
// references to the minions, bars and path made before it.
void BuildGoldenGlassScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, GoldenGlassScene, Entry, engine::Color(0.06f, 0.04f, 0.02f, 1.0f));
    art::BuildGround(scene, GoldenGround());
    AddSpeaker();
    engine::Object& hall = scene.CreateObject("GoldenLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.95f, 0.78f, 0.5f, 1.0f};
    engine::Object& roomView = AddCamera(scene.CreateObject("GoldenViewRig"), "GoldenView", Centre, 6.2f);
    roomView.GetComponent<engine::VirtualCamera>()->priority = 15;
    // Switched on here by hand, unlike the staff's room's shot cameras, which that builder hands
    // to its controller without touching their active flag.
    roomView.SetActive(true);
    // This room's own gate comes first and the one it leads to second. AddGoldenGlassDoorway
    // passes the same two the other way round, and the pair must stay mirrored for the doorways to
    // lead to each other.
    AddNorthDoorway(scene, "DoorToGlassRoom", DoorwayAt, GoldenToGlassGate, GlassToGoldenGate);

    engine::Object& glass = scene.CreateObject("GoldenGlass");
    glass.transform.SetPosition(GlassAt);
    AddLook(glass, "Item.GoldenGlass", 0.0f).sortingOrder = 1;
    // The picture itself is given no collider here; this low wall, 0.8 by 0.4, stands at its foot.
    AddWall(scene, "GoldenGlassFoot", GlassAt, {0.8f, 0.4f});
    engine::Object& master = scene.CreateObject("CultMaster");
    master.transform.SetPosition(MasterAt);
    AddFigure(master, "Look", {}, Frame(art::CultMasterName, "Talk"), engine::Color::White());
    // The same three figures exist twice, here shown and below hidden, so the change of place
    // after the video is a matter of two active flags and no one has to walk.
    engine::Object& minionsStart =
        AddMinions(scene, "MinionsStart", MasterAt + engine::Vector3{0.8f, -1.4f, 0.0f}, true);
    engine::Object& minionsEnd =
        AddMinions(scene, "MinionsEnd", Centre + engine::Vector3{1.5f, -3.4f, 0.0f}, false);
    // The bars across the south way that the cult lifts to let Zad out.
    engine::Object& gates = scene.CreateObject("SouthBars");
    gates.transform.SetPosition(Centre + engine::Vector3{-0.28f, -4.6f, 0.0f});
    AddLook(gates, "Crow.Barrier.Stone", 0.0f);

    // The way out is measured from HeroAfterVideo, the controller's own constant, so a change to
    // where the video leaves Zad carries the path along.
    engine::Object& walk = scene.CreateObject("ZadExitPath");
    WayPoint& exit = walk.AddComponent<WayPoint>();
    // The points are taken in list order: first one unit south of the start, then 2.6. Putting the
    // larger number first would send the walker out and back.
    for (float down : {1.0f, 2.6f}) {
        engine::Object& point = walk.CreateChild("ExitPoint");
        point.transform.SetPosition(GoldenGlassRoomController::HeroAfterVideo +
                                    engine::Vector3{0.0f, -down, 0.0f});
        exit.waypoints.emplace_back(&point);
    }

    // After the death the room keeps a plaque by the door that speaks of it, and writing on the
    // floor that only the glass shows.
    engine::Object& plaque =
        AddProp(scene, "GoldenPlaque", "Sign", Entry + engine::Vector3{2.0f, 0.3f, 0.0f}, {0.6f, 0.3f});
    HintDialogRoutine& hint = plaque.AddComponent<HintDialogRoutine>();
    hint.dialogKeys = {"GoldenGlass_Plaque_01", "GoldenGlass_Plaque_02"};
    // GetComponent can give null, so the reference is set just when the plaque has a renderer and
    // otherwise keeps its default.
    if (engine::SpriteRenderer* face = plaque.GetComponent<engine::SpriteRenderer>())
        hint.dialogSpriteRenderer = engine::Ref<engine::SpriteRenderer>(face);
    // Bound through a Ref and a method pointer, so an interaction runs the hint's dialogs straight
    // away with no lambda between them.
    AddInteractable(plaque, {1.4f, 1.2f})
        .InteractionReceived.Bind(engine::Ref<HintDialogRoutine>(&hint), &HintDialogRoutine::RunDialogs);
    engine::Object& writing = scene.CreateObject("GoldenWriting");
    writing.transform.SetPosition(Centre + engine::Vector3{-2.5f, -1.0f, 0.0f});
    // A negative order puts the writing beneath the glass and the figures, as befits something on
    // the floor.
    AddLook(writing, "Fx.Reveal", 0.0f).sortingOrder = -1;
    // The component sits on an object of its own. Were it on the writing, switching the writing
    // off would switch off the component that has to bring it back.
    scene.CreateObject("GoldenWritingGlass").AddComponent<ActivateObjWhenGlassOpens>().objToEnable = {
        engine::Ref<engine::Object>(&writing)};

    engine::Object& roomObject = scene.CreateObject("GoldenGlassRoom");
    // Off while the controller is added and filled in, so that it becomes active with its
    // references in place. The SetActive(true) at the end must stay after the last assignment.
    roomObject.SetActive(false);
    GoldenGlassRoomController& room = roomObject.AddComponent<GoldenGlassRoomController>();
    room.minionsStartCutscene = engine::Ref<engine::Object>(&minionsStart);
    room.minionsEndCutscene = engine::Ref<engine::Object>(&minionsEnd);
    room.gates = engine::Ref<engine::Object>(&gates);
    room.pathZadExit = engine::Ref<WayPoint>(&exit);
    room.headDadDialogs = art::Art(art::PortraitName(art::CoyoteName));
    roomObject.SetActive(true);
}

// ---- The staff's room ------------------------------------------------------------------------

constexpr engine::Vector3 StaffDoorwayAt{-5.0f, 4.1f, 0.0f};
// Works out at (-5, 2.3). This room is laid out round the world's origin, so its places are plain
// coordinates with no Centre added.
constexpr engine::Vector3 StaffEntry = StaffDoorwayAt + engine::Vector3{0.0f, -1.8f, 0.0f};
constexpr engine::Vector3 PedestalAt{-1.5f, 2.4f, 0.0f};
constexpr engine::Vector3 RockAt{3.0f, 2.0f, 0.0f};
constexpr engine::Vector3 FatherAt{4.5f, 0.0f, 0.0f};
// The paths below are cut at this y of -4.6: first legs end north of it, second legs run past it
// to the south.
constexpr engine::Vector3 SouthDoorAt{0.0f, -4.6f, 0.0f};
// Where Zad comes into the golden glass room when he follows the cult out.
constexpr engine::Vector3 GoldenArrival = Centre + engine::Vector3{0.0f, -3.6f, 0.0f};

// The same 15 by 13 plan as GoldenGround, with another floor cell and seed. The origin is that
// room's offset from Centre, (-7, -5.5), used as it stands.
art::GroundMap StaffGround() {
    art::GroundMap map;
    map.origin = {-7.0f, -5.5f};
    map.seed = 56;
    map.rows = {std::string(15, '+'), "+" + std::string(13, '^') + "+", std::string(15, '#')};
    for (int row = 0; row < 9; ++row)
        map.rows.push_back("#" + std::string(13, '_') + "#");
    map.rows.push_back(std::string(15, '#'));
    return map;
}

// Makes a path as a holder with one child per point, in the order given. The walker may be null:
// the path is still built and returned, just without a target, so listeners can be attached either
// way.
WayPoint& AddWalk(engine::Object& parent, const std::string& name, Movement* walker,
                  std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = parent.CreateChild(name);
    WayPoint& path = holder.AddComponent<WayPoint>();
    for (engine::Vector3 at : points) {
        engine::Object& point = holder.CreateChild(name + "Point");
        // World coordinates, unlike AddFigure's local ones, so the place of the parent or the
        // holder does not shift the path.
        point.transform.SetPosition(at);
        path.waypoints.emplace_back(&point);
    }
    if (walker) path.target = engine::Ref<Movement>(walker);
    return path;
}

// A figure that walks: a body, a mover and its look, under the room.
Movement& AddWalker(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                    std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    engine::Object& figure = scene.CreateObject(name);
    figure.transform.SetPosition(at);
    // Kinematic, so gravity and collisions do not push the figure off its path; its motion is left
    // to the mover.
    figure.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& mover = figure.AddComponent<Movement>();
    mover.velocity = 2.5f;
    // The look is a child at no offset, so it follows the body as the mover carries it.
    AddFigure(figure, "Look", {}, std::move(sprite), tint);
    return mover;
}

// Works as AddSpeaker does, for the father's id: no duplicate on a second build, and no effect
// without a hub or dictionary.
void AddFatherSpeaker() {
    GameController* hub = GameController::Instance();
    if (hub && hub->NPCDictionary && !hub->NPCDictionary->Find(SlidePuzzleRoomController::SpeakerId))
        hub->NPCDictionary->currentNPCList.push_back({SlidePuzzleRoomController::SpeakerId, "Coyote father"});
}

// Builds the room in dependency order: the door, letters and staff first, then the controller,
// then the walkers and the paths that call back into it. The whole room object stays inactive
// until the last line.
void BuildSlidePuzzleRoomScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, SlidePuzzleRoomScene, StaffEntry, engine::Color(0.04f, 0.04f, 0.07f, 1.0f));
    art::BuildGround(scene, StaffGround());
    AddFatherSpeaker();
    engine::Object& hall = scene.CreateObject("StaffLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.7f, 0.72f, 0.9f, 1.0f};
    engine::Object& rig = scene.CreateObject("StaffViewRig");
    engine::Object& roomView = AddCamera(rig, "StaffView", {0.0f, 0.0f, 0.0f}, 6.2f);
    roomView.GetComponent<engine::VirtualCamera>()->priority = 15;
    roomView.SetActive(true);
    AddNorthDoorway(scene, "DoorToStoryPicture", StaffDoorwayAt, StaffToStoryGate, StoryToStaffGate);
    Door& door = AddStoneDoor(scene, "SouthDoor", SouthDoorAt, {2.0f, 1.0f});

    engine::Object& pedestal = scene.CreateObject("LetterPedestal");
    pedestal.transform.SetPosition(PedestalAt);
    AddLook(pedestal, "StoryBoards.Tablet", 0.0f);
    // The blocking foot is raised 0.2 above the pedestal's position, to y 2.6.
    AddWall(scene, "LetterPedestalFoot", PedestalAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.8f, 0.4f});
    engine::Object& letters = pedestal.CreateChild("ShiningLetters");
    letters.transform.SetLocalPosition({0.0f, 0.9f, 0.0f});
    engine::SpriteRenderer& shine = AddLook(letters, "Speech.Runes", 0.0f);
    // Alpha starts at 0, so the letters are active but unseen. The controller is given this
    // renderer, not the object, and so works on the colour rather than on the active flag.
    shine.color = {1.0f, 0.85f, 0.35f, 0.0f};
    shine.sortingOrder = 3;
    engine::Object& rock = scene.CreateObject("StaffRock");
    rock.transform.SetPosition(RockAt);
    AddLook(rock, "BoardHall.Rock", 0.0f);
    AddWall(scene, "StaffRockFoot", RockAt, {1.0f, 0.4f});
    engine::Object& staff = scene.CreateObject("Staff");
    // One unit above the rock, at (3, 3).
    staff.transform.SetPosition(RockAt + engine::Vector3{0.0f, 1.0f, 0.0f});
    AddLook(staff, "Owl.Lantern", 0.0f).sortingOrder = 3;
    staff.SetActive(false);

    engine::Object& roomObject = scene.CreateObject("SlidePuzzleRoom");
    roomObject.SetActive(false);
    SlidePuzzleRoomController& room = roomObject.AddComponent<SlidePuzzleRoomController>();
    room.door = engine::Ref<Door>(&door);
    room.shiningLetters = engine::Ref<engine::SpriteRenderer>(&shine);
    room.baculo = engine::Ref<engine::Object>(&staff);
    // A name, not an object: it must be the one RegisterStoryRooms gives to AddTemplate, which is
    // why both use the same constant.
    room.smokeTemplate = StaffSmokeTemplate;
    room.headDadDialogs = art::Art(art::PortraitName(art::CoyoteName));
    room.interrogationSpriteDialog = art::Art("Bubble.Quick");
    room.cameraPedestalLetters =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "PedestalLettersCamera", PedestalAt, 3.5f));
    // This field holds the view of the rock at (3, 2), whatever its name suggests; the close view
    // of the pedestal is cameraPedestalLetters.
    room.cameraPedestal = engine::Ref<engine::Object>(&AddCamera(roomObject, "RockCamera", RockAt, 4.0f));
    room.cameraDoor = engine::Ref<engine::Object>(&AddCamera(roomObject, "DoorCamera", SouthDoorAt, 4.0f));
    room.vCamHighlight =
        engine::Ref<engine::Object>(&AddCamera(roomObject, "HighlightCamera", PedestalAt, 4.5f));

    // The father as he waits, and the one who takes the staff, walking.
    engine::Object& waiting = scene.CreateObject("FatherWaiting");
    // The waiting father and the walking one stand on the same spot, FatherAt, so exchanging one
    // for the other by their active flags causes no jump.
    waiting.transform.SetPosition(FatherAt);
    AddFigure(waiting, "Look", {}, Frame(art::CoyoteName, "Talk"), engine::Color::White());
    room.zadDadVariant = engine::Ref<engine::Object>(&waiting);
    Movement& fatherMover =
        AddWalker(scene, "FatherWithStaff", FatherAt, Frame(art::CoyoteName, "Idle"), engine::Color::White());
    engine::Object& fatherObject = fatherMover.GetObject();
    engine::Object& held = fatherObject.CreateChild("HeldStaff");
    held.transform.SetLocalPosition({0.5f, 0.3f, 0.0f});
    AddLook(held, "Owl.Lantern", 0.0f).sortingOrder = 3;
    NPCController& father = fatherObject.AddComponent<NPCController>();
    father.movement = engine::Ref<Movement>(&fatherMover);
    // Hidden from the start, staff in hand, so that two fathers are not seen at once.
    fatherObject.SetActive(false);
    room.zadDadWithBaculo = engine::Ref<NPCController>(&father);
    // The way out is split in two at the door. This leg stops at y -3.6, short of the door at
    // -4.6, and the next starts from there and crosses it, which leaves a pause between them in
    // which the door can open.
    room.zadDadPathToExit = engine::Ref<WayPoint>(
        &AddWalk(roomObject, "FatherToDoor", &fatherMover, {{2.0f, -2.5f, 0.0f}, {0.5f, -3.6f, 0.0f}}));
    room.zadDadPathToExit2 = engine::Ref<WayPoint>(
        &AddWalk(roomObject, "FatherOut", &fatherMover, {{0.0f, -5.0f, 0.0f}, {0.0f, -7.0f, 0.0f}}));
    // The listener keeps a Ref and tests it when it fires, rather than holding a bare reference to
    // an object that may be gone by then.
    const engine::Ref<engine::Object> fatherRef(&fatherObject);
    room.zadDadPathToExit2->WayPointFinished.AddListener([fatherRef] {
        if (fatherRef) fatherRef->SetActive(false);
    });

    // Three minions by the father; each walks to the door, then out of it.
    for (int i = 0; i < 3; ++i) {
        // Gives x 4.1, 4.9 and 5.7, at y -1.4: a row below the father, who stands at (4.5, 0).
        const engine::Vector3 at =
            FatherAt + engine::Vector3{0.8f * static_cast<float>(i) - 0.4f, -1.4f, 0.0f};
        Movement& minion = AddWalker(scene, "Minion" + std::to_string(i), at,
                                     Frame(art::CultMinionName, "Idle"), engine::Color::White());
        // A lane for each minion: -0.6, 0 and 0.6. Minion 0 therefore walks by (0.9, -2.2) to
        // (-0.6, -3.4), and the three pass the door side by side instead of on one line.
        const float side = 0.6f * static_cast<float>(i - 1);
        room.minionPathToExit.emplace_back(&AddWalk(roomObject, "MinionToDoor" + std::to_string(i), &minion,
                                                    {{1.5f + side, -2.2f, 0.0f}, {side, -3.4f, 0.0f}}));
        WayPoint& out = AddWalk(roomObject, "MinionOut" + std::to_string(i), &minion,
                                {{side, -5.0f, 0.0f}, {side, -7.0f, 0.0f}});
        room.minionPathToExit2.emplace_back(&out);
        const engine::Ref<engine::Object> minionRef(&minion.GetObject());
        const engine::Ref<SlidePuzzleRoomController> roomRef(&room);
        // The one with index 2 reports to the controller when its own walk ends, whatever order
        // the three arrive in. Change the number of minions and this test must change too, or
        // LastMinionExitRoom is not called.
        const bool last = i == 2;
        out.WayPointFinished.AddListener([minionRef, roomRef, last] {
            if (minionRef) minionRef->SetActive(false);
            if (last && roomRef) roomRef->LastMinionExitRoom();
        });
    }

    // Zad's walks: to the rock when the letters have shone, and out after the cult.
    PlayerController* hero = PlayerController::Instance();
    // Null when there is no hero. AddWalk accepts that, so the paths and their listeners are made
    // all the same.
    Movement* heroMover = hero ? hero->Movement() : nullptr;
    WayPoint& toRock = AddWalk(roomObject, "ZadToRock", heroMover, {{1.2f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}});
    room.zadPathToRock = engine::Ref<WayPoint>(&toRock);
    // Arrival at (2, 1), beside the rock, is what moves the controller on; the sequence has no
    // other call to ZadArrivedToRock in this builder.
    toRock.WayPointFinished.Bind(engine::Ref<SlidePuzzleRoomController>(&room),
                                 &SlidePuzzleRoomController::ZadArrivedToRock);
    WayPoint& out = AddWalk(roomObject, "ZadOut", heroMover, {{0.0f, -3.0f, 0.0f}, {0.0f, -6.5f, 0.0f}});
    room.zadPathToExit = engine::Ref<WayPoint>(&out);
    out.WayPointFinished.AddListener([] {
        engine::Log::Info("Slide puzzle room: Zad follows the cult into the golden glass room");
        // The hub is looked up when the walk ends, not captured at build time. Without a hub or
        // scene controller the message is logged and the scene stays as it is.
        GameController* hub = GameController::Instance();
        if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
            scenes->ChangeScene(GoldenGlassScene, GoldenArrival.x, GoldenArrival.y);
    });

    // The father's word as Zad comes in, and the pedestal that wakes the letters once.
    const engine::Ref<SlidePuzzleRoomController> roomRef(&room);
    // Shared because the lambda captures by value and could not change a plain bool. The flag
    // belongs to this build of the room and is not saved, so a new build starts again from false.
    auto spoken = std::make_shared<bool>(false);
    AddHeroArea(roomObject, "FatherSpeaks", StaffEntry + engine::Vector3{1.5f, -0.5f, 0.0f}, {1.5f, 2.0f},
                [roomRef, spoken] {
                    // The flag is set after the tests pass, so an entry that is turned away does
                    // not use up the father's one speech.
                    if (*spoken || !roomRef || SaveData::current().HanzoIsDead != 0) return;
                    *spoken = true;
                    roomRef->HighlightSlidePuzzle();
                },
                {});
    engine::Object& reading = pedestal.CreateChild("PedestalSpot");
    reading.transform.SetLocalPosition({0.0f, -0.8f, 0.0f});
    const engine::Ref<engine::Object> readingRef(&reading);
    AddInteractable(reading, {1.6f, 1.0f}).InteractionReceived.AddListener([roomRef, readingRef] {
        // The spot is switched off before the cutscene starts, so a second press cannot begin it
        // again. It also goes off when Hanzo is already dead, though then nothing plays.
        if (readingRef) readingRef->SetActive(false);
        if (roomRef && SaveData::current().HanzoIsDead == 0) roomRef->PlayInGameCutscene();
    });
    roomObject.SetActive(true);
}

} // namespace

// Lets the glass room's builder add its side of the passage without knowing the gates; the
// position is the caller's, as the wall is in its scene.
void AddGoldenGlassDoorway(engine::Scene& glassRoom, engine::Vector3 at) {
    AddNorthDoorway(glassRoom, "DoorToGoldenGlass", at, GlassToGoldenGate, GoldenToGlassGate);
}

// The story room's side, with the two gates in the opposite order from the doorway in the staff's
// room.
void AddSlidePuzzleRoomDoorway(engine::Scene& storyRoom, engine::Vector3 at) {
    AddNorthDoorway(storyRoom, "DoorToSlidePuzzleRoom", at, StoryToStaffGate, StaffToStoryGate);
}

void RegisterStoryRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, GoldenGlassScene, BuildGoldenGlassScene);
    RegisterTowerRoom(runtime, SlidePuzzleRoomScene, BuildSlidePuzzleRoomScene);
    AddTemplate(runtime, StaffSmokeTemplate, [](engine::Object& puff) {
        AddParticles(puff, "Smoke", {}, {0.85f, 0.85f, 0.9f, 0.8f}, 60.0f, 1.2f, 0.9f);
        // The puff removes itself after 1.5 seconds, so whoever spawns it need not keep hold of
        // it.
        engine::Destroy(puff, 1.5f);
    });
    engine::ResourceStore& store = runtime.GetResources();
    // A gate's data names the room the gate stands in, not the one it leads to: GlassToGoldenGate
    // belongs to the glass puzzle room, whose doorway passes it first. The other three follow the
    // same rule.
    AddGateData(store, GlassToGoldenGate, RoomPath(GlassPuzzleScene).c_str());
    AddGateData(store, GoldenToGlassGate, RoomPath(GoldenGlassScene).c_str());
    AddGateData(store, StoryToStaffGate, RoomPath(StoryPictureScene).c_str());
    AddGateData(store, StaffToStoryGate, RoomPath(SlidePuzzleRoomScene).c_str());
}

} // namespace content
