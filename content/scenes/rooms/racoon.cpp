/*
 * Builds the racoon's room: a hall with three towers round a statue, three ball courses far to the
 * east, one slider window they share, and the racoon with his paths out. Using a tower calls the
 * matching GoToPuzzle method of RacoonPuzzleController; each course's goal is linked to that same
 * controller, which also holds the bowls, floor lines, statue, cameras, door and racoon. The
 * courses are built and then switched off, and the room object is switched on at the very end,
 * when its lists and references are full. The door's opening brings the floor prize, and a trigger
 * in the alcove hides the racoon.
 */
#include "content/kit/BatRacoonRooms.h"
#include "content/kit/TowerWays.h"

// The racoon room.
namespace content::batracoon {

namespace {

constexpr engine::Vector3 RacoonEntry{0.0f, -4.0f, 0.0f};
// The statue, its broken twin, their wall, both statue cameras, three floor lines, the prize, the
// racoon's start and his talking place are all set from this point. His way out is not: it follows
// the door's x.
constexpr engine::Vector3 StatueAt{0.0f, 1.2f, 0.0f};
constexpr engine::Vector3 RacoonDoorAt{0.5f, 4.0f, 0.0f};
constexpr engine::Vector3 TowersAt[RacoonRoom::NumberOfPuzzles] = {
    {-5.0f, -1.5f, 0.0f}, {5.0f, -1.5f, 0.0f}, {-5.0f, 2.0f, 0.0f}};
// The ball courses lie far east of the hall, where only their own cameras look.
constexpr engine::Vector3 FirstCourseAt{70.0f, 0.0f, 0.0f};
// The courses stand at x 70, 86 and 102. One reaches 5.5 to each side, so 5 units stay free
// between neighbours (75.5 to 80.5) and a ball cannot touch the next course's trigger.
constexpr float CourseSpacing = 16.0f;

// The hall below, the racoon's way out through the door to the alcove above.
art::GroundMap RacoonHall() {
    // Rows are listed from the top and each is 19 characters wide. Three go in before the loop, 13
    // in it and one after, 17 in all; with the origin at y -6 the last row lies at -6 and the
    // loop's y is the row's real height.
    art::GroundMap map;
    map.origin = {-9.0f, -6.0f};
    map.seed = 18;
    const std::string floor = "#" + std::string(17, 'o') + "#";
    map.rows = {std::string(19, '+'), "+" + std::string(17, '^') + "+", std::string(19, '#')};
    for (int y = 7; y >= -5; --y) {
        // The wall between hall and alcove. Its gap is in columns 9 and 10, which from the
        // origin's x of -9 are x 0 and 1; the door's x of 0.5 is their middle, so the gap and
        // RacoonDoorAt have to move together.
        if (y == 4)
            map.rows.push_back("#########oo########");
        else
            map.rows.push_back(floor);
    }
    map.rows.push_back(std::string(19, '#'));
    return map;
}

// Makes a child with a picture and nothing physical; bodies and colliders are up to the caller.
// The place is local to the parent, so a course can be laid out round its own centre.
engine::Object& AddBody(engine::Object& parent, const std::string& name, engine::Vector3 at, const char* look,
                        int order) {
    engine::Object& object = parent.CreateChild(name);
    object.transform.SetLocalPosition(at);
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = art::Art(look);
    renderer.sortingOrder = order;
    return object;
}

// A course: two gears the ball rolls over, the second turning against the slider, the cup below
// and a trigger under everything that puts a fallen ball back. `mirrored` courses go the other way.
struct Course {
    // The scene owns both objects; these references only let the caller finish the wiring.
    engine::Object& root;
    engine::Object& ball;
};
// The index counts from 0 for the place and from 1 in the name: index 1 is BallCourse2 at x 86.
// The root is returned still switched on, with the ball off.
Course AddCourse(engine::Scene& scene, int index, bool mirrored, RacoonPuzzleController& room) {
    // Multiplies the x of the gears, the cup and the ball. Sides, pit and camera are symmetrical
    // and need no flipping: the ball starts at x -3.6 in a plain course and at 3.6 in a mirrored
    // one.
    const float side = mirrored ? -1.0f : 1.0f;
    engine::Object& root = scene.CreateObject("BallCourse" + std::to_string(index + 1));
    root.transform.SetPosition(FirstCourseAt +
                               engine::Vector3{CourseSpacing * static_cast<float>(index), 0, 0});
    // Drawing order in a course: board at -5, gears at 0, cup at 1, ball at 2, so the ball passes
    // in front of everything.
    AddBody(root, "Board", {}, "Racoon.Board", -5);
    engine::Object& camera = root.CreateChild("CourseCamera");
    camera.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 4.6f;
    view.priority = 25;
    // The gears are kinematic, so the ball's weight cannot tip them; they turn as GearsControl
    // says.
    auto gear = [&](const char* name, engine::Vector3 at, bool backwards) {
        engine::Object& g = AddBody(root, name, at, "Racoon.Gear", 0);
        engine::Rigidbody2D& body = g.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        g.AddComponent<engine::BoxCollider2D>().size = {3.6f, 0.35f};
        GearsControl& control = g.AddComponent<GearsControl>();
        control.rigidBody2d = engine::Ref<engine::Rigidbody2D>(&body);
        control.rotatesBackwards = backwards;
    };
    // With level gears in a plain course, the high one spans x -4.3 to -0.7 and the low one -0.3
    // to 3.3. The ball drops on the high gear at -3.6, rolls east on to the low one, and has to
    // come back west to the cup, whose mouth spans -1.35 to 0.15. That is why the low gear turns
    // backwards.
    gear("GearHigh", {-2.5f * side, 1.5f, 0.0f}, false);
    gear("GearLow", {1.5f * side, -0.5f, 0.0f}, true);
    auto wall = [&](const char* name, engine::Vector3 at, engine::Vector2 size) {
        engine::Object& w = root.CreateChild(name);
        w.transform.SetLocalPosition(at);
        w.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        w.AddComponent<engine::BoxCollider2D>().size = size;
    };
    // The inner faces are at x -5.1 and 5.1 and the walls end at y -4, just inside the pit's
    // trigger, whose top is at -3.9; a ball falling between them cannot miss it.
    wall("LeftSide", {-5.3f, 0.0f, 0.0f}, {0.4f, 8.0f});
    wall("RightSide", {5.3f, 0.0f, 0.0f}, {0.4f, 8.0f});

    engine::Object& cup = AddBody(root, "Goal", {-0.6f * side, -2.7f, 0.0f}, "Racoon.Goal", 1);
    engine::BoxCollider2D& mouth = cup.AddComponent<engine::BoxCollider2D>();
    mouth.size = {1.5f, 0.5f};
    mouth.isTrigger = true;
    Goal& goal = cup.AddComponent<Goal>();
    // The goal is linked to the room's controller and not to the course's own one, which is added
    // later by the caller.
    goal.racoonPuzzle = engine::Ref<RacoonPuzzleController>(&room);
    engine::Object& sparkles = cup.CreateChild("Sparkles");
    AddParticles(sparkles, "Specks", {0.0f, 0.3f, 0.0f}, {1.0f, 0.9f, 0.4f, 1.0f}, 40.0f, 2.0f, 0.8f);
    sparkles.SetActive(false);
    goal.particleGO = engine::Ref<engine::Object>(&sparkles);

    engine::Object& pit = root.CreateChild("FallenBall");
    pit.transform.SetLocalPosition({0.0f, -4.2f, 0.0f});
    engine::BoxCollider2D& catchArea = pit.AddComponent<engine::BoxCollider2D>();
    catchArea.size = {11.0f, 0.6f};
    catchArea.isTrigger = true;
    pit.AddComponent<ResetToOriginalPosition>();

    engine::Object& ball = AddBody(root, "Ball", {-3.6f * side, 2.2f, 0.0f}, "Racoon.Ball", 2);
    engine::Rigidbody2D& body = ball.AddComponent<engine::Rigidbody2D>();
    // The one dynamic body in the course: gravity moves it, while gears and walls stay where they
    // are put.
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    body.SetGravityScale(1.0f);
    ball.AddComponent<engine::CircleCollider2D>().radius = 0.28f;
    ball.AddComponent<Ball>();
    // Switched off so that it does not start falling as soon as the course is shown;
    // BallPuzzleController is given a reference to it.
    ball.SetActive(false);
    return {root, ball};
}

// The slider's window along the bottom of the screen, in the room's brass and wood; the gears read
// its slider. The window's manager stays on a holder that is always there: on the panel it hides,
// its first start would hide the panel again as the window opened.
struct BallSlider {
    // References into the scene's canvas, valid as long as the scene keeps it; all three courses
    // are wired to the same pair.
    WindowManager& window;
    engine::ui::Slider& slider;
};
// The nesting is canvas, holder, panel, track, then groove and knob. Hiding the panel hides the
// plate and the slider, while the window manager on the holder and the reader on the canvas stay
// active.
BallSlider AddBallSlider(engine::Scene& scene) {
    engine::Object& canvas = AddScreenCanvas(scene, "BallSliderCanvas", 30);
    engine::Object& holder = AddRect(canvas, "BallSliderWindow", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::Object& panel = AddRect(holder, "BallSliderPanel", {0.22f, 0.025f}, {0.78f, 0.145f});
    engine::ui::Image& plate = panel.AddComponent<engine::ui::Image>();
    plate.sprite = art::Art("Racoon.SliderPlate");
    WindowManager& window = holder.AddComponent<WindowManager>();
    window.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());

    engine::Object& track = AddRect(panel, "GearSlider", {0.08f, 0.3f}, {0.92f, 0.7f});
    engine::ui::Slider& slider = track.AddComponent<engine::ui::Slider>();
    // The range goes first, so that 0.5 is inside it and means the middle. The value is set
    // without notice, so no listener takes it for a move by the player.
    slider.SetRange(0.0f, 1.0f);
    slider.SetValueWithoutNotify(0.5f);
    slider.colors.selectedColor = engine::Color::White();
    slider.colors.highlightedColor = engine::Color::White();
    ChainHorizontally({&slider}); // up and down must not take the focus off to the menus behind
    // The groove covers the toolkit's flat track and takes the pointer for the slider.
    engine::Object& groove = AddRect(track, "Groove", {0.0f, 0.0f}, {1.0f, 1.0f});
    groove.AddComponent<engine::ui::Image>().sprite = art::Art("Racoon.SliderGroove");
    // Anchored to one point in the middle with a fixed size, which agrees with the slider's
    // starting value of 0.5.
    engine::Object& knob = AddRect(track, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {84.0f, 84.0f});
    engine::ui::Image& knobLook = knob.AddComponent<engine::ui::Image>();
    knobLook.sprite = art::Art("Racoon.SliderKnob");
    // The knob lies over the groove; if it took the pointer, a press on it would not reach the
    // slider's track.
    knobLook.raycastTarget = false;
    window.StartButon = engine::Ref<engine::Object>(&track);
    // Only the panel goes off here, after its parts are linked.
    panel.SetActive(false);

    DetermineXMouse& reader = canvas.AddComponent<DetermineXMouse>();
    reader.slider = engine::Ref<engine::ui::Slider>(&slider);
    reader.knob = engine::Ref<engine::ui::RectTransform>(knob.GetComponent<engine::ui::RectTransform>());
    return {window, slider};
}

} // namespace

void BuildRacoonScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, RacoonPuzzleScene, RacoonEntry, {0.03f, 0.03f, 0.05f, 1.0f});
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.62f, 0.6f, 0.72f, 1.0f};
    art::BuildGround(scene, RacoonHall());
    AddLamp(scene, {-7.5f, 3.0f, 0.0f});
    AddLamp(scene, {7.5f, 3.0f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("RacoonRoom");
    roomObject.SetActive(false);
    RacoonPuzzleController& room = roomObject.AddComponent<RacoonPuzzleController>();
    room.RoomIndex = RacoonPuzzleRoomIndex;
    room.questName = "RacoonPuzzle";
    const engine::Ref<RacoonPuzzleController> roomRef(&room);

    // Made before the loop because each course's controller needs the window and the slider.
    const BallSlider slider = AddBallSlider(scene);

    // Entry i opens the course of tower i. The table needs at least NumberOfPuzzles entries,
    // because the loop below indexes it with the same counter.
    void (RacoonPuzzleController::*open[])() = {&RacoonPuzzleController::GoToPuzzleOne,
                                                &RacoonPuzzleController::GoToPuzzleTwo,
                                                &RacoonPuzzleController::GoToPuzzleThree};
    for (int i = 0; i < RacoonRoom::NumberOfPuzzles; ++i) {
        // Of indices 0 to 2 only the middle course is mirrored.
        const Course course = AddCourse(scene, i, i == 1, room);
        BallPuzzleController& puzzle = course.root.AddComponent<BallPuzzleController>();
        puzzle.ball = engine::Ref<engine::Object>(&course.ball);
        puzzle.canvasSlider = engine::Ref<WindowManager>(&slider.window);
        puzzle.sliderUI = engine::Ref<engine::ui::Slider>(&slider.slider);
        // Switched off once linked, which also puts its camera and its gears to sleep. The room
        // reaches it again through Puzzles.
        course.root.SetActive(false);
        room.Puzzles.emplace_back(&course.root);

        engine::Object& tower = scene.CreateObject("Tower" + std::to_string(i + 1));
        tower.transform.SetPosition(TowersAt[i]);
        AddLook(tower, "Tangram.Pedestal");
        AddWall(scene, "TowerFoot", TowersAt[i] + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.2f, 0.6f});
        // The action is empty, so using the bowl itself does nothing; the room gets it through
        // PuzzleTowers.
        Chalice& bowl = AddFireBowl(scene, "TowerBowl" + std::to_string(i + 1),
                                    TowersAt[i] + engine::Vector3{1.3f, 0.2f, 0.0f}, false, {});
        bowl.GetObject().SetActive(true);
        room.PuzzleTowers.emplace_back(&bowl);
        // A separate child, so that the use of a tower can be switched off while the tower stays
        // in view. Puzzles, PuzzleTowers and PuzzleTowersInteractables are filled once per turn,
        // so index i means the same tower in all three.
        engine::Object& use = tower.CreateChild("TowerUse");
        use.transform.SetLocalPosition({0.0f, 0.4f, 0.0f});
        AddInteractable(use, {1.6f, 1.6f}).InteractionReceived.Bind(roomRef, open[i]);
        room.PuzzleTowersInteractables.emplace_back(&use);
    }

    // Four lines of light run over the floor from the towers to the statue as the courses are won.
    const engine::Vector3 lineEnds[4][2] = {{TowersAt[0], StatueAt},
                                            {TowersAt[0], TowersAt[1]},
                                            {TowersAt[1], StatueAt},
                                            {TowersAt[2], StatueAt}};
    // The order of lineEnds becomes the order of Lines, so indices must keep their meaning: 0 and
    // 1 leave the first tower, 2 the second, 3 the third.
    for (const auto& ends : lineEnds) {
        engine::Object& lineObject = roomObject.CreateChild("FloorLine");
        engine::LineRenderer& line = lineObject.AddComponent<engine::LineRenderer>();
        line.startColor = line.endColor = {0.55f, 0.9f, 1.0f, 0.9f};
        line.startWidth = line.endWidth = 0.12f;
        line.sortingLayerName = "Ground";
        line.sortingOrder = 9;
        // Both ends are lowered by 0.3 so that the line runs at the objects' feet: the first goes
        // from (-5, -1.8) to (0, 0.9).
        line.SetPositions(
            {ends[0] + engine::Vector3{0.0f, -0.3f, 0.0f}, ends[1] + engine::Vector3{0.0f, -0.3f, 0.0f}});
        LineRendererDrawer& drawer = lineObject.AddComponent<LineRendererDrawer>();
        drawer.lineRenderer = engine::Ref<engine::LineRenderer>(&line);
        room.Lines.emplace_back(&drawer);
    }

    // The statue with the racoon inside, its glowing seal, and the broken statue a solved room shows.
    engine::Object& statue = scene.CreateObject("RacoonStatue");
    statue.transform.SetPosition(StatueAt);
    AddLook(statue, "Hub.Statue");
    auto states = std::make_shared<engine::AnimatorController>();
    states->name = "RacoonStatue";
    // The trigger is found by its text, so the same spelling is needed here, in the condition
    // below and where it is fired.
    states->AddParameter("Explote", engine::AnimatorParameterType::Trigger);
    states->AddState("Standing").sprites = {engine::SpriteTrack::Evenly({art::Art("Hub.Statue")})};
    states->AddState("Broken").sprites = {engine::SpriteTrack::Evenly({art::Art("Hub.Statue.Broken")})};
    // No transition leads back to Standing, so once broken the statue stays broken.
    states->AddAnyStateTransition("Broken").conditions.push_back(
        {"Explote", engine::AnimatorConditionMode::If, 0.0f});
    states->defaultState = "Standing";
    engine::Animator& animator = statue.AddComponent<engine::Animator>();
    animator.controller = states;
    animator.spriteRenderer =
        engine::Ref<engine::SpriteRenderer>(statue.GetComponent<engine::SpriteRenderer>());
    room.StatueAnimated = engine::Ref<engine::Object>(&statue);
    room.statueAnimation = engine::Ref<engine::Animator>(&animator);
    // A child of the statue, so it disappears with it. The broken statue below is an object of its
    // own and can be shown while the animated one is hidden.
    engine::Object& seal = statue.CreateChild("Seal");
    AddLook(seal, "Fx.Tangram.PedestalLit", 0.05f);
    room.masckedStatue = engine::Ref<engine::Object>(&seal);
    engine::Object& broken = scene.CreateObject("BrokenStatue");
    broken.transform.SetPosition(StatueAt);
    AddLook(broken, "Hub.Statue.Broken");
    broken.SetActive(false);
    room.StaticStatue = engine::Ref<engine::Object>(&broken);
    // The wall belongs to neither statue, so the spot stays solid whichever of them is shown.
    AddWall(scene, "StatueFoot", StatueAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.6f, 0.6f});

    room.cameraShaking = engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraShaking", StatueAt, 4.0f));
    room.cameraStatic = engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraStatic", StatueAt, 5.0f));
    // AddFloorPrize runs now, during building, and what it returns is the listener that runs when
    // this door opens. The prize's place works out at (1.8, 0.2).
    Door& racoonDoor = AddStoneDoor(scene, "RacoonDoor", RacoonDoorAt, {2.0f, 1.0f});
    room.roomDoor = engine::Ref<Door>(&racoonDoor);
    // The room cages nothing: the floor's completion item lies by the broken statue once the door opens.
    racoonDoor.DoorOpenedEvent.AddListener(
        AddFloorPrize(scene, RacoonPuzzleRoomIndex, StatueAt + engine::Vector3{1.8f, -1.0f, 0.0f}));

    // The racoon comes out before the statue, walks up to Zad and then out by the door.
    engine::Object& racoon = scene.CreateObject("Racoon");
    // Must equal tagToCollide on the alcove's trigger below, or the racoon would not be noticed
    // there.
    racoon.tag = "NPC";
    racoon.transform.SetPosition(StatueAt + engine::Vector3{0.0f, -0.9f, 0.0f});
    AddLook(racoon, "Racoon.Idle");
    engine::Rigidbody2D& racoonBody = racoon.AddComponent<engine::Rigidbody2D>();
    racoonBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& racoonArea = racoon.AddComponent<engine::BoxCollider2D>();
    racoonArea.size = {0.6f, 0.6f};
    // As a trigger he can be detected but does not block Zad's way.
    racoonArea.isTrigger = true;
    Movement& walk = racoon.AddComponent<Movement>();
    walk.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&racoonBody);
    walk.velocity = 2.0f;
    // Freed, he thanks Zad in a bubble over his head, as the villagers speak.
    engine::Object& speechBubble = racoon.CreateChild("SpeechBubble");
    speechBubble.transform.SetLocalPosition({0.0f, 1.1f, 0.0f});
    engine::SpriteRenderer& bubbleLook = speechBubble.AddComponent<engine::SpriteRenderer>();
    bubbleLook.sprite = art::Art("Bubble.Talk");
    bubbleLook.sortingLayerName = "Foreground";
    engine::Object& said = speechBubble.CreateChild("Picture");
    // The offset is given in pixels and divided into world units: 10 pixels left and 16 up from
    // the bubble's middle.
    said.transform.SetLocalPosition({-10.0f / art::PixelsPerUnit, 16.0f / art::PixelsPerUnit, 0.0f});
    engine::SpriteRenderer& saidLook = said.AddComponent<engine::SpriteRenderer>();
    saidLook.sortingLayerName = "Foreground";
    // One above the bubble in the same layer, so the picture is not hidden behind it. The renderer
    // has no sprite yet; the picture travels in the room's dialog.
    saidLook.sortingOrder = 1;
    speechBubble.SetActive(false);
    DialogController& speech = racoon.AddComponent<DialogController>();
    speech.dialogue = engine::Ref<engine::Object>(&speechBubble);
    speech.speakerDialog = engine::Ref<engine::SpriteRenderer>(&saidLook);
    speech.gameData = engine::Resources::Load<GameData>(GameDataPath);
    room.dialogNPC = engine::Ref<DialogController>(&speech);
    // The dialog is made in memory and not loaded: one line, spoken by the NPC, with a picture in
    // place of text.
    room.dialog = std::make_shared<DialogObject>();
    room.dialog->name = room.dialog->speechName = "RacoonThanks";
    room.dialog->Dialogs.push_back({DialogObject::Speaker::NPC, art::Art("Emotion.Thanks")});
    racoon.SetActive(false);
    room.npcTrapped = engine::Ref<engine::Object>(&racoon);
    // Points are set in world coordinates after being made children, so the path object's own
    // place does not matter. They are stored in the order given, which is the order of the walk,
    // and both paths move the same racoon.
    auto path = [&](const char* name, std::vector<engine::Vector3> points) {
        engine::Object& pathObject = roomObject.CreateChild(name);
        WayPoint& way = pathObject.AddComponent<WayPoint>();
        for (const engine::Vector3& at : points) {
            engine::Object& point = pathObject.CreateChild("Point");
            point.transform.SetPosition(at);
            way.waypoints.emplace_back(&point);
        }
        way.target = engine::Ref<Movement>(&walk);
        return engine::Ref<WayPoint>(&way);
    };
    room.pathToTalk = path("PathToTalk", {StatueAt + engine::Vector3{1.5f, -1.2f, 0.0f}});
    // He first comes to (0.5, 2.6), right below the door, and then goes straight up at the same x,
    // which keeps him in the two-cell gap; a direct line from his talking place at (1.5, 0) would
    // cut the corner.
    room.pathToExit = path("PathToExit", {{0.5f, 2.6f, 0.0f}, {0.5f, 6.0f, 0.0f}});
    // Out in the alcove the racoon is gone.
    engine::Object& away = scene.CreateObject("RacoonAway");
    away.transform.SetPosition({0.5f, 5.8f, 0.0f});
    engine::BoxCollider2D& awayArea = away.AddComponent<engine::BoxCollider2D>();
    // The area spans y 5.3 to 6.3 and his own box reaches 0.3 up, so he touches it at about y 5.0
    // and is gone before the path's end at 6.0.
    awayArea.size = {3.0f, 1.0f};
    awayArea.isTrigger = true;
    TriggerEnterExit& gone = away.AddComponent<TriggerEnterExit>();
    gone.tagToCollide = "NPC";
    const engine::Ref<engine::Object> racoonRef(&racoon);
    // He is switched off and not destroyed, so the references the room holds to him stay good.
    gone.eventOnEnter.AddListener([racoonRef] {
        if (racoonRef) racoonRef->SetActive(false);
    });
    // Last of all, since the controller must find its courses, towers, lines, statue and paths in
    // place when it starts.
    roomObject.SetActive(true);
}

} // namespace content::batracoon
