#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "content/kit/TowerWays.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/util/LineRendererDrawer.h"
#include "items/pickups/ItemSource.h"
#include "npc/speech/DialogController.h"
#include "npc/speech/DialogObject.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/rooms/bat/BatPuzzleController.h"
#include "puzzles/rooms/bat/SoundEmitterPuzzle.h"
#include "puzzles/rooms/bat/SoundParticleRay.h"
#include "puzzles/rooms/bat/SoundParticlesCollision.h"
#include "puzzles/rooms/bat/SoundReceiver.h"
#include "puzzles/rooms/racoon/Ball.h"
#include "puzzles/rooms/racoon/BallPuzzleController.h"
#include "puzzles/rooms/racoon/DetermineXMouse.h"
#include "puzzles/rooms/racoon/GearsControl.h"
#include "puzzles/rooms/racoon/Goal.h"
#include "puzzles/rooms/racoon/RacoonPuzzleController.h"
#include "puzzles/rooms/racoon/ResetToOriginalPosition.h"
#include "puzzles/rooms/racoon/TriggerEnterExit.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/Movable.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <memory>
#include <string>

namespace content {

namespace {

// ---- The bat echo room ------------------------------------------------------------------------

// Three chambers one above the other: the first from y -4 to 2, the second from 4 to 10, the third
// from 12 to 17, with a doorway on the west between the first two and on the east above.
constexpr engine::Vector3 BatEntry{0.0f, -3.0f, 0.0f};
constexpr engine::Vector3 FirstDoorAt{-7.5f, 3.0f, 0.0f};
constexpr engine::Vector3 SecondDoorAt{7.5f, 11.0f, 0.0f};
constexpr engine::Vector3 BatPlinthAt{-2.0f, 13.4f, 0.0f};

art::GroundMap BatHall() {
    art::GroundMap map;
    map.origin = {-10.0f, -5.0f};
    map.seed = 16;
    const std::string floor = "#" + std::string(19, 'o') + "#";
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int y = 17; y >= -4; --y) {
        if (y == 11)
            map.rows.push_back("#################oo##");
        else if (y == 3)
            map.rows.push_back("##oo#################");
        else
            map.rows.push_back(floor);
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

struct Way {
    const char* name;
    engine::Vector2 direction;
    float ringTurn;
};
// In the stone's emitter order: up, down, left, right.
constexpr Way Ways[] = {{"SoundUp", {0.0f, 1.0f}, 90.0f},
                        {"SoundDown", {0.0f, -1.0f}, 270.0f},
                        {"SoundLeft", {-1.0f, 0.0f}, 180.0f},
                        {"SoundRight", {1.0f, 0.0f}, 0.0f}};
constexpr int RingsPerWay = 4;

// A perch with its bat (a source that always sounds) or an echo stone, with its four emitters.
SoundEmitterPuzzle& AddSoundStone(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                  bool source) {
    engine::Object& stone = scene.CreateObject(name);
    stone.transform.SetPosition(at);
    stone.SetActive(false);
    AddLook(stone, source ? "Bat.Perch" : "Bat.Stone", source ? 0.0f : 0.1f);
    stone.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    stone.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
    SoundEmitterPuzzle& emitter = stone.AddComponent<SoundEmitterPuzzle>();
    emitter.isAlwaysActive = source;
    for (std::size_t i = 0; i < std::size(Ways); ++i) {
        const Way& way = Ways[i];
        engine::ParticleSystem& sound =
            AddParticles(stone, way.name, {0.0f, 0.0f, 0.0f}, {0.55f, 0.95f, 1.0f, 0.9f}, 10.0f, 0.9f, 0.45f);
        sound.looping = true;
        engine::Object& holder = sound.GetObject();
        holder.AddComponent<SoundParticlesCollision>();
        SoundParticleRay& ray = holder.AddComponent<SoundParticleRay>();
        ray.direction = way.direction;
        for (int r = 0; r < RingsPerWay; ++r) {
            engine::Object& ring = holder.CreateChild("Ring");
            ring.transform.SetEulerAngles({0.0f, 0.0f, way.ringTurn});
            AddLook(ring, "Fx.Bat.Ring", 0.0f).sortingOrder = 5;
            ring.SetActive(false);
            ray.pulses.emplace_back(&ring);
        }
        emitter.soundDir[i] = engine::Ref<engine::ParticleSystem>(&sound);
    }
    return emitter;
}

// An echo stone the hero slides between two spots by using it.
void AddSlidingStone(engine::Scene& scene, const std::string& name, engine::Vector3 from,
                     engine::Vector3 to) {
    SoundEmitterPuzzle& emitter = AddSoundStone(scene, name, from, false);
    engine::Object& stone = emitter.GetObject();
    Movable& slide = stone.AddComponent<Movable>();
    slide.initialPosition = from;
    slide.finalPosition = to;
    slide.movementDuration = 0.6f;
    engine::Object& use = stone.CreateChild("Use");
    const engine::Ref<Movable> slideRef(&slide);
    auto moved = std::make_shared<bool>(false);
    AddInteractable(use, {1.4f, 1.4f}).InteractionReceived.AddListener([slideRef, moved] {
        Movable* m = slideRef.Get();
        if (!m) return;
        if (*moved)
            m->MoveToStartingPosition();
        else
            m->MoveToFinalPositino();
        *moved = !*moved;
    });
    stone.SetActive(true);
}

engine::Ref<SoundReceiver> AddReceiver(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                       void (BatPuzzleController::*check)(), BatPuzzleController& room) {
    engine::Object& horn = scene.CreateObject(name);
    horn.transform.SetPosition(at);
    AddLook(horn, "Bat.Receiver", 0.1f);
    horn.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    horn.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
    engine::Object& lit = horn.CreateChild("Lit");
    AddLook(lit, "Bat.Receiver.Lit", 0.11f);
    engine::Object& glow = lit.CreateChild("Glow");
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {0.5f, 0.95f, 1.0f, 1.0f};
    light.pointLightOuterRadius = 2.2f;
    lit.SetActive(false);
    SoundReceiver& receiver = horn.AddComponent<SoundReceiver>();
    receiver.litLook = engine::Ref<engine::Object>(&lit);
    receiver.eventWhenActivated.Bind(engine::Ref<BatPuzzleController>(&room), check);
    return engine::Ref<SoundReceiver>(&receiver);
}

void BuildBatScene(engine::Scene& scene) {
    PrepareTowerRoom(scene, BatPuzzleScene, BatEntry, {0.02f, 0.02f, 0.05f, 1.0f});
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.5f, 0.5f, 0.66f, 1.0f}; // a dim cave: the sound is what glows
    art::BuildGround(scene, BatHall());
    AddLamp(scene, {-8.5f, -3.6f, 0.0f});
    AddLamp(scene, {8.5f, 4.4f, 0.0f});
    AddLamp(scene, {-8.5f, 12.4f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("BatRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, BatPuzzleRoomIndex, "BatPuzzle");
    BatPuzzleController& room = roomObject.AddComponent<BatPuzzleController>();
    room.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    room.highlightCamera = engine::Ref<engine::Object>(&AddCamera(roomObject, "HighlightCamera", {}, 4.5f));
    room.doorFistRoom = engine::Ref<Door>(&AddStoneDoor(scene, "FirstDoor", FirstDoorAt, {2.0f, 1.0f}));
    room.doorSecondRoom = engine::Ref<Door>(&AddStoneDoor(scene, "SecondDoor", SecondDoorAt, {2.0f, 1.0f}));

    // The first chamber: the bat's sound runs left and right; a stone slid up into it on each side
    // sends it on up to that side's receiver.
    AddSoundStone(scene, "FirstBat", {0.0f, 0.0f, 0.0f}, true).GetObject().SetActive(true);
    AddSlidingStone(scene, "FirstLeftStone", {-5.0f, -2.0f, 0.0f}, {-5.0f, 0.0f, 0.0f});
    AddSlidingStone(scene, "FirstRightStone", {5.0f, -2.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    room.leftReceiverFirstRoom = AddReceiver(scene, "FirstLeftReceiver", {-5.0f, 2.0f, 0.0f},
                                             &BatPuzzleController::CheckFirstRoomCompleted, room);
    room.rightReceiverFirstRoom = AddReceiver(scene, "FirstRightReceiver", {5.0f, 2.0f, 0.0f},
                                              &BatPuzzleController::CheckFirstRoomCompleted, room);

    // The second: on the right the sound needs two stones, the second turning it across to the
    // receiver by the east wall.
    AddSoundStone(scene, "SecondBat", {0.0f, 6.0f, 0.0f}, true).GetObject().SetActive(true);
    AddSlidingStone(scene, "SecondLeftStone", {-5.0f, 8.0f, 0.0f}, {-5.0f, 6.0f, 0.0f});
    AddSlidingStone(scene, "SecondRightStone", {4.0f, 4.0f, 0.0f}, {4.0f, 6.0f, 0.0f});
    AddSlidingStone(scene, "SecondHighStone", {2.0f, 9.0f, 0.0f}, {4.0f, 9.0f, 0.0f});
    room.leftReceiverSecondRoom = AddReceiver(scene, "SecondLeftReceiver", {-5.0f, 10.0f, 0.0f},
                                              &BatPuzzleController::CheckSecondRoomCompleted, room);
    room.rightReceiverSecondRoom = AddReceiver(scene, "SecondRightReceiver", {9.0f, 9.0f, 0.0f},
                                               &BatPuzzleController::CheckSecondRoomCompleted, room);

    // The third: the bat's sound up through one stone reaches the east receiver, and that stone's
    // echo west can wake the left stone as well as the bat's own sound can.
    AddSoundStone(scene, "ThirdBat", {3.0f, 13.0f, 0.0f}, true).GetObject().SetActive(true);
    AddSlidingStone(scene, "ThirdLeftStone", {-5.0f, 16.0f, 0.0f}, {-5.0f, 13.0f, 0.0f});
    AddSlidingStone(scene, "ThirdHighStone", {1.0f, 16.0f, 0.0f}, {3.0f, 16.0f, 0.0f});
    room.leftReceiverThirdRoom = AddReceiver(scene, "ThirdLeftReceiver", {-5.0f, 17.0f, 0.0f},
                                             &BatPuzzleController::CheckThirdRoomCompleted, room);
    room.rightReceiverThirdRoom = AddReceiver(scene, "ThirdRightReceiver", {9.0f, 16.0f, 0.0f},
                                              &BatPuzzleController::CheckThirdRoomCompleted, room);

    const RewardCage reward = AddRecordedReward(scene, save, BatPlinthAt, BatPuzzleRewardItemId);
    room.item = engine::Ref<engine::Object>(&reward.item);
    room.coin = engine::Ref<engine::Object>(&reward.coin);
    room.cagePuzzle = engine::Ref<CageItemPuzzles>(&reward.cage);
    roomObject.SetActive(true);
}

// ---- The racoon room --------------------------------------------------------------------------

constexpr engine::Vector3 RacoonEntry{0.0f, -4.0f, 0.0f};
constexpr engine::Vector3 StatueAt{0.0f, 1.2f, 0.0f};
constexpr engine::Vector3 RacoonDoorAt{0.5f, 4.0f, 0.0f};
constexpr engine::Vector3 TowersAt[RacoonRoom::NumberOfPuzzles] = {
    {-5.0f, -1.5f, 0.0f}, {5.0f, -1.5f, 0.0f}, {-5.0f, 2.0f, 0.0f}};
// The ball courses lie far east of the hall, where only their own cameras look.
constexpr engine::Vector3 FirstCourseAt{70.0f, 0.0f, 0.0f};
constexpr float CourseSpacing = 16.0f;

// The hall below, the racoon's way out through the door to the alcove above.
art::GroundMap RacoonHall() {
    art::GroundMap map;
    map.origin = {-9.0f, -6.0f};
    map.seed = 18;
    const std::string floor = "#" + std::string(17, 'o') + "#";
    map.rows = {std::string(19, '+'), "+" + std::string(17, '^') + "+", std::string(19, '#')};
    for (int y = 7; y >= -5; --y) {
        if (y == 4)
            map.rows.push_back("#########oo########");
        else
            map.rows.push_back(floor);
    }
    map.rows.push_back(std::string(19, '#'));
    return map;
}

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
    engine::Object& root;
    engine::Object& ball;
};
Course AddCourse(engine::Scene& scene, int index, bool mirrored, RacoonPuzzleController& room) {
    const float side = mirrored ? -1.0f : 1.0f;
    engine::Object& root = scene.CreateObject("BallCourse" + std::to_string(index + 1));
    root.transform.SetPosition(FirstCourseAt +
                               engine::Vector3{CourseSpacing * static_cast<float>(index), 0, 0});
    AddBody(root, "Board", {}, "Racoon.Board", -5);
    engine::Object& camera = root.CreateChild("CourseCamera");
    camera.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 4.6f;
    view.priority = 25;
    auto gear = [&](const char* name, engine::Vector3 at, bool backwards) {
        engine::Object& g = AddBody(root, name, at, "Racoon.Gear", 0);
        engine::Rigidbody2D& body = g.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        g.AddComponent<engine::BoxCollider2D>().size = {3.6f, 0.35f};
        GearsControl& control = g.AddComponent<GearsControl>();
        control.rigidBody2d = engine::Ref<engine::Rigidbody2D>(&body);
        control.rotatesBackwards = backwards;
    };
    gear("GearHigh", {-2.5f * side, 1.5f, 0.0f}, false);
    gear("GearLow", {1.5f * side, -0.5f, 0.0f}, true);
    auto wall = [&](const char* name, engine::Vector3 at, engine::Vector2 size) {
        engine::Object& w = root.CreateChild(name);
        w.transform.SetLocalPosition(at);
        w.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        w.AddComponent<engine::BoxCollider2D>().size = size;
    };
    wall("LeftSide", {-5.3f, 0.0f, 0.0f}, {0.4f, 8.0f});
    wall("RightSide", {5.3f, 0.0f, 0.0f}, {0.4f, 8.0f});

    engine::Object& cup = AddBody(root, "Goal", {-0.6f * side, -2.7f, 0.0f}, "Racoon.Goal", 1);
    engine::BoxCollider2D& mouth = cup.AddComponent<engine::BoxCollider2D>();
    mouth.size = {1.5f, 0.5f};
    mouth.isTrigger = true;
    Goal& goal = cup.AddComponent<Goal>();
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
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    body.SetGravityScale(1.0f);
    ball.AddComponent<engine::CircleCollider2D>().radius = 0.28f;
    ball.AddComponent<Ball>();
    ball.SetActive(false);
    return {root, ball};
}

// The slider's window along the bottom of the screen, in the room's brass and wood; the gears read
// its slider. The window's manager stays on a holder that is always there: on the panel it hides,
// its first start would hide the panel again as the window opened.
struct BallSlider {
    WindowManager& window;
    engine::ui::Slider& slider;
};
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
    slider.SetRange(0.0f, 1.0f);
    slider.SetValueWithoutNotify(0.5f);
    slider.colors.selectedColor = engine::Color::White();
    slider.colors.highlightedColor = engine::Color::White();
    ChainHorizontally({&slider}); // up and down must not take the focus off to the menus behind
    // The groove covers the toolkit's flat track and takes the pointer for the slider.
    engine::Object& groove = AddRect(track, "Groove", {0.0f, 0.0f}, {1.0f, 1.0f});
    groove.AddComponent<engine::ui::Image>().sprite = art::Art("Racoon.SliderGroove");
    engine::Object& knob = AddRect(track, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {84.0f, 84.0f});
    engine::ui::Image& knobLook = knob.AddComponent<engine::ui::Image>();
    knobLook.sprite = art::Art("Racoon.SliderKnob");
    knobLook.raycastTarget = false;
    window.StartButon = engine::Ref<engine::Object>(&track);
    panel.SetActive(false);

    DetermineXMouse& reader = canvas.AddComponent<DetermineXMouse>();
    reader.slider = engine::Ref<engine::ui::Slider>(&slider);
    reader.knob = engine::Ref<engine::ui::RectTransform>(knob.GetComponent<engine::ui::RectTransform>());
    return {window, slider};
}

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

    const BallSlider slider = AddBallSlider(scene);

    void (RacoonPuzzleController::*open[])() = {&RacoonPuzzleController::GoToPuzzleOne,
                                                &RacoonPuzzleController::GoToPuzzleTwo,
                                                &RacoonPuzzleController::GoToPuzzleThree};
    for (int i = 0; i < RacoonRoom::NumberOfPuzzles; ++i) {
        const Course course = AddCourse(scene, i, i == 1, room);
        BallPuzzleController& puzzle = course.root.AddComponent<BallPuzzleController>();
        puzzle.ball = engine::Ref<engine::Object>(&course.ball);
        puzzle.canvasSlider = engine::Ref<WindowManager>(&slider.window);
        puzzle.sliderUI = engine::Ref<engine::ui::Slider>(&slider.slider);
        course.root.SetActive(false);
        room.Puzzles.emplace_back(&course.root);

        engine::Object& tower = scene.CreateObject("Tower" + std::to_string(i + 1));
        tower.transform.SetPosition(TowersAt[i]);
        AddLook(tower, "Tangram.Pedestal");
        AddWall(scene, "TowerFoot", TowersAt[i] + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.2f, 0.6f});
        Chalice& bowl = AddFireBowl(scene, "TowerBowl" + std::to_string(i + 1),
                                    TowersAt[i] + engine::Vector3{1.3f, 0.2f, 0.0f}, false, {});
        bowl.GetObject().SetActive(true);
        room.PuzzleTowers.emplace_back(&bowl);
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
    for (const auto& ends : lineEnds) {
        engine::Object& lineObject = roomObject.CreateChild("FloorLine");
        engine::LineRenderer& line = lineObject.AddComponent<engine::LineRenderer>();
        line.startColor = line.endColor = {0.55f, 0.9f, 1.0f, 0.9f};
        line.startWidth = line.endWidth = 0.12f;
        line.sortingLayerName = "Ground";
        line.sortingOrder = 9;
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
    states->AddParameter("Explote", engine::AnimatorParameterType::Trigger);
    states->AddState("Standing").sprites = {engine::SpriteTrack::Evenly({art::Art("Hub.Statue")})};
    states->AddState("Broken").sprites = {engine::SpriteTrack::Evenly({art::Art("Hub.Statue.Broken")})};
    states->AddAnyStateTransition("Broken").conditions.push_back(
        {"Explote", engine::AnimatorConditionMode::If, 0.0f});
    states->defaultState = "Standing";
    engine::Animator& animator = statue.AddComponent<engine::Animator>();
    animator.controller = states;
    animator.spriteRenderer =
        engine::Ref<engine::SpriteRenderer>(statue.GetComponent<engine::SpriteRenderer>());
    room.StatueAnimated = engine::Ref<engine::Object>(&statue);
    room.statueAnimation = engine::Ref<engine::Animator>(&animator);
    engine::Object& seal = statue.CreateChild("Seal");
    AddLook(seal, "Fx.Tangram.PedestalLit", 0.05f);
    room.masckedStatue = engine::Ref<engine::Object>(&seal);
    engine::Object& broken = scene.CreateObject("BrokenStatue");
    broken.transform.SetPosition(StatueAt);
    AddLook(broken, "Hub.Statue.Broken");
    broken.SetActive(false);
    room.StaticStatue = engine::Ref<engine::Object>(&broken);
    AddWall(scene, "StatueFoot", StatueAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.6f, 0.6f});

    room.cameraShaking = engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraShaking", StatueAt, 4.0f));
    room.cameraStatic = engine::Ref<engine::Object>(&AddCamera(roomObject, "CameraStatic", StatueAt, 5.0f));
    Door& racoonDoor = AddStoneDoor(scene, "RacoonDoor", RacoonDoorAt, {2.0f, 1.0f});
    room.roomDoor = engine::Ref<Door>(&racoonDoor);
    // The room cages nothing: the floor's completion item lies by the broken statue once the door opens.
    racoonDoor.DoorOpenedEvent.AddListener(
        AddFloorPrize(scene, RacoonPuzzleRoomIndex, StatueAt + engine::Vector3{1.8f, -1.0f, 0.0f}));

    // The racoon comes out before the statue, walks up to Zad and then out by the door.
    engine::Object& racoon = scene.CreateObject("Racoon");
    racoon.tag = "NPC";
    racoon.transform.SetPosition(StatueAt + engine::Vector3{0.0f, -0.9f, 0.0f});
    AddLook(racoon, "Racoon.Idle");
    engine::Rigidbody2D& racoonBody = racoon.AddComponent<engine::Rigidbody2D>();
    racoonBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& racoonArea = racoon.AddComponent<engine::BoxCollider2D>();
    racoonArea.size = {0.6f, 0.6f};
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
    said.transform.SetLocalPosition({-10.0f / art::PixelsPerUnit, 16.0f / art::PixelsPerUnit, 0.0f});
    engine::SpriteRenderer& saidLook = said.AddComponent<engine::SpriteRenderer>();
    saidLook.sortingLayerName = "Foreground";
    saidLook.sortingOrder = 1;
    speechBubble.SetActive(false);
    DialogController& speech = racoon.AddComponent<DialogController>();
    speech.dialogue = engine::Ref<engine::Object>(&speechBubble);
    speech.speakerDialog = engine::Ref<engine::SpriteRenderer>(&saidLook);
    speech.gameData = engine::Resources::Load<GameData>(GameDataPath);
    room.dialogNPC = engine::Ref<DialogController>(&speech);
    room.dialog = std::make_shared<DialogObject>();
    room.dialog->name = room.dialog->speechName = "RacoonThanks";
    room.dialog->Dialogs.push_back({DialogObject::Speaker::NPC, art::Art("Emotion.Thanks")});
    racoon.SetActive(false);
    room.npcTrapped = engine::Ref<engine::Object>(&racoon);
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
    room.pathToExit = path("PathToExit", {{0.5f, 2.6f, 0.0f}, {0.5f, 6.0f, 0.0f}});
    // Out in the alcove the racoon is gone.
    engine::Object& away = scene.CreateObject("RacoonAway");
    away.transform.SetPosition({0.5f, 5.8f, 0.0f});
    engine::BoxCollider2D& awayArea = away.AddComponent<engine::BoxCollider2D>();
    awayArea.size = {3.0f, 1.0f};
    awayArea.isTrigger = true;
    TriggerEnterExit& gone = away.AddComponent<TriggerEnterExit>();
    gone.tagToCollide = "NPC";
    const engine::Ref<engine::Object> racoonRef(&racoon);
    gone.eventOnEnter.AddListener([racoonRef] {
        if (racoonRef) racoonRef->SetActive(false);
    });
    roomObject.SetActive(true);
}

} // namespace

void RegisterBatRacoonRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, BatPuzzleScene, BuildBatScene);
    RegisterTowerRoom(runtime, RacoonPuzzleScene, BuildRacoonScene);
}

} // namespace content
