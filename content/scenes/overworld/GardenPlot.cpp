/*
 * Builds the garden plot with its grid of planting spots, and the lesson that teaches gardening on
 * it. The plot comes first, because the lesson keeps a reference to its grid. The grid knows its
 * plant only by template name, so RegisterGardenTemplates must have run before anything is
 * planted. Reading the sign starts the lesson, subject to a flag in the save. Plot and lesson are
 * each assembled switched off, then switched on once their fields and children are in place.
 */
#include "content/scenes/overworld/GardenPlot.h"
#include "activities/garden/FlowerController.h"
#include "activities/garden/GardeningGrid.h"
#include "activities/garden/GardeningSpot.h"
#include "cinematics/tutorials/GardeningTutorial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/GardenArt.h"
#include "content/data/Items.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/overworld/VillagersVillage.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/interaction/InteractionSource.h"
#include <string>
#include <tuple>

namespace content {

namespace {

// Three columns of two spots, the cursor's step apart, the first column's left edge the hero's place.
constexpr engine::Vector3 PlotCentre{6.08f, 2.71f, 0.0f};
// Both the grid's size and the loop that creates the spots use these, so the two cannot drift
// apart.
constexpr int Columns = 3;
constexpr int Rows = 2;
// Spots stand exactly one cursor reach apart, so a cursor step from one lands on the next.
constexpr float Step = GardeningGrid::cursorReach;
constexpr engine::Vector3 FirstSpot{5.5f, 3.0f, 0.0f};
// Where the lesson walks Zad (left of the lower first spot, facing it) and the dog (above the plot).
constexpr engine::Vector3 ZadLessonPlace{5.5f - Step, 2.42f, 0.0f};
constexpr engine::Vector3 DogLessonPlace{4.7f, 3.4f, 0.0f};
constexpr engine::Vector3 SignPlace{4.4f, 3.45f, 0.0f};

// Stacks the garden's flat pictures within the Ground layer by order: plot 4, spots 6, holes 7,
// cursor 8. A hole therefore covers its spot but never the cursor.
engine::SpriteRenderer& Flat(engine::Object& object, const char* art, int order) {
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = order;
    return look;
}

engine::Object& Bubble(engine::Object& parent, const char* name, const char* art) {
    engine::Object& bubble = parent.CreateChild(name);
    bubble.transform.SetLocalPosition({0.0f, 1.45f, 0.0f});
    AddLook(bubble, art, 2.0f);
    bubble.SetActive(false);
    return bubble;
}

void BuildPlant(engine::Object& root) {
    FlowerController& plant = root.AddComponent<FlowerController>();
    if (GameController* hub = GameController::Instance()) plant.phases = hub->flowerPhases;
    plant.spriteImage = engine::Ref<engine::SpriteRenderer>(&AddLook(root, "Garden.Sunflower.0"));
    plant.waterCanBalloon =
        engine::Ref<engine::Object>(&Bubble(root, "WaterBubble", art::GardenWaterBubbleArt));
    plant.dotsBalloon = engine::Ref<engine::Object>(&Bubble(root, "DotsBubble", art::GardenDotsBubbleArt));
    // The bubbles show while Zad is near; a grown plant is cut by talking to it.
    engine::BoxCollider2D& near = root.AddComponent<engine::BoxCollider2D>();
    near.size = {0.9f, 0.9f};
    near.isTrigger = true;
    const engine::Ref<FlowerController> cut(&plant);
    AddInteractable(root, {0.5f, 0.5f}).InteractionReceived.AddListener([cut] {
        // Runs on every interaction; the plant's phase is not checked here, so that is left to
        // CutFlower.
        if (FlowerController* grown = cut.Get()) grown->CutFlower();
    });
}

GardeningGrid& AddPlot(engine::Scene& village) {
    engine::Object& plot = village.CreateObject(GardenPlotName);
    plot.transform.SetPosition(PlotCentre);
    // Off while it is built, so the grid does not wake before its cursor and spots exist.
    plot.SetActive(false);
    Flat(plot, art::GardenPlotArt, 4);
    GardeningGrid& grid = plot.AddComponent<GardeningGrid>();
    grid.gridSize = {static_cast<float>(Columns), static_cast<float>(Rows)};
    grid.flowerTemplate = GardenPlantTemplate;
    grid.gardeningSpotTemplate = "";
    engine::BoxCollider2D& area = plot.AddComponent<engine::BoxCollider2D>();
    // Zad's places in front of the spots, clear of where he stands to talk with the dog.
    area.size = {1.3f, 1.5f};
    // Shifts the area left of the plot's centre: 6.08 - 0.48 = 5.6, so it spans x 4.95 to 6.25 and
    // y 1.96 to 3.46.
    area.offset = {-0.48f, 0.0f};
    area.isTrigger = true;

    // The first child is the cursor: a frame that jiggles when a tool has nothing to do.
    engine::Object& cursor = plot.CreateChild("Cursor");
    Flat(cursor, art::GardenCursorArt, 8);
    TweenUtilities& shake = cursor.AddComponent<TweenUtilities>();
    TweenSettings& jiggle = shake.tweens.emplace_back();
    jiggle.tweenType = TweenType::Position;
    jiggle.tweenDuration = 0.08f;
    // An even number of yoyo passes brings the frame back to its start; four of 0.08 s take 0.32 s
    // in all.
    jiggle.loops = 4;
    jiggle.loopType = engine::LoopType::Yoyo;
    grid.gridSelector = engine::Ref<TweenUtilities>(&shake);
    cursor.SetActive(false);

    for (int column = 0; column < Columns; ++column)
        for (int row = 0; row < Rows; ++row) {
            // Numbers run down each column before moving right: column 1, row 0 is 1 * 2 + 0 =
            // Spot2, and column 2, row 1 is Spot5. The cursor is already child 0, so Spot0 is
            // child 1.
            engine::Object& spot = plot.CreateChild("Spot" + std::to_string(column * Rows + row));
            spot.transform.SetPosition(FirstSpot + engine::Vector3(Step * static_cast<float>(column),
                                                                   -Step * static_cast<float>(row), 0.0f));
            Flat(spot, art::GardenSpotArt, 6);
            spot.AddComponent<GardeningSpot>();
        }
    plot.SetActive(true);
    return grid;
}

void AddLesson(engine::Scene& village, GardeningGrid& grid) {
    engine::Object& lesson = village.CreateObject("GardeningTutorial");
    lesson.SetActive(false);
    GardeningTutorial& tutorial = lesson.AddComponent<GardeningTutorial>();
    tutorial.grid = engine::Ref<GardeningGrid>(&grid);
    tutorial.shovelItem = FindItem(6);
    tutorial.seedsItem = FindItem(SunflowerSeedsItemId);
    tutorial.wateringCanItem = FindItem(WateringCanItemId);
    tutorial.zadWalkTo = ZadLessonPlace;
    tutorial.puppetWalkTo = DogLessonPlace;
    tutorial.mindyLouHeadSprite = art::Art(art::FrameName("Dog", "Idle", art::Facing::Down, 0));

    // The dog's stand-in for the lesson, with her bubble of the tool she explains.
    engine::Object& puppet = village.CreateObject("MindyLouPuppet");
    puppet.transform.SetPosition({DogSpots[DogIdleSpot].x, DogSpots[DogIdleSpot].y, 0.0f});
    AddLook(puppet, art::FrameName("Dog", "Idle", art::Facing::Side, 0));
    engine::Object& bubble = puppet.CreateChild("Bubble");
    bubble.transform.SetLocalPosition({0.0f, 1.55f, 0.0f});
    engine::Object& frame = bubble.CreateChild("Frame");
    engine::SpriteRenderer& balloon = frame.AddComponent<engine::SpriteRenderer>();
    balloon.sprite = art::Art("Bubble.Quick");
    balloon.sortingLayerName = "Foreground";
    engine::Object& picture = bubble.CreateChild("Picture");
    picture.transform.SetLocalPosition({-0.5f, 0.65f, 0.0f});
    picture.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
    engine::SpriteRenderer& shown = picture.AddComponent<engine::SpriteRenderer>();
    shown.sprite = art::Art("Item.Shovel");
    shown.sortingLayerName = "Foreground";
    shown.sortingOrder = 1;
    // Frame and picture are hidden one by one while their parent Bubble stays on, so showing the
    // balloon means switching on both.
    frame.SetActive(false);
    picture.SetActive(false);
    puppet.SetActive(false);
    tutorial.mindyLouNPC = engine::Ref<engine::Object>(&puppet);
    tutorial.puppetBubble = engine::Ref<engine::Object>(&bubble);
    // The lesson gets the picture's renderer, so it can change the tool shown without touching the
    // balloon.
    tutorial.reactionContainer = engine::Ref<engine::SpriteRenderer>(&shown);

    // Walls around the plot while the lesson runs.
    engine::Object& walls = village.CreateObject("GardeningTutorialWalls");
    const float left = 4.3f, right = 7.2f, bottom = 1.8f, top = 3.9f;
    // Each tuple is a wall's centre, width and height: the left one is at (4.3, 2.85), 0.2 wide
    // and 2.1 tall. The places the lesson uses must lie inside these bounds, as the dog's (4.7,
    // 3.4) does. Keep every value a float, since the list needs one tuple type.
    for (auto [x, y, w, h] : {std::tuple{left, (bottom + top) / 2, 0.2f, top - bottom},
                              std::tuple{right, (bottom + top) / 2, 0.2f, top - bottom},
                              std::tuple{(left + right) / 2, bottom, right - left, 0.2f},
                              std::tuple{(left + right) / 2, top, right - left, 0.2f}}) {
        engine::Object& wall = walls.CreateChild("Wall");
        wall.transform.SetPosition({x, y, 0.0f});
        wall.AddComponent<engine::BoxCollider2D>().size = {w, h};
    }
    // Off until the lesson, or the colliders would block the way to the plot in ordinary play.
    walls.SetActive(false);
    tutorial.collidersTutorial = engine::Ref<engine::Object>(&walls);

    // The plot's sign, read by Zad, starts the lesson until it is done. (Walking in would start it
    // for everyone on the way to the dog or to Zad's door.)
    engine::Object& sign = AddProp(village, "GardenSign", "Sign", SignPlace);
    const engine::Ref<GardeningTutorial> start(&tutorial);
    AddInteractable(sign, {0.8f, 0.8f}).InteractionReceived.AddListener([start] {
        // Read at each interaction, so the sign goes quiet as soon as the lesson is recorded as
        // done.
        if (SaveData::current().isTutorialGardeningCompleted != 0) return;
        if (GardeningTutorial* due = start.Get()) due->ActivateTutorial();
    });
    lesson.SetActive(true);
}

} // namespace

void RegisterGardenTemplates(engine::Runtime& runtime) {
    AddTemplate(runtime, GardenPlantTemplate, BuildPlant);
    AddTemplate(runtime, GardenHoleTemplate, [](engine::Object& root) { Flat(root, art::GardenHoleArt, 7); });
}

void AddGardenPlot(engine::Scene& village) {
    // The returned grid belongs to the plot object in the village; the lesson holds only a
    // reference to it.
    GardeningGrid& grid = AddPlot(village);
    AddLesson(village, grid);
}

} // namespace content
