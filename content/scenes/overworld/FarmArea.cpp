#include "content/scenes/overworld/FarmArea.h"
#include "activities/decoration/FarmingSpaceController.h"
#include "activities/decoration/Grid.h"
#include "activities/decoration/GridObject.h"
#include "activities/decoration/GridSpace.h"
#include "activities/decoration/GridsController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/DecorationArt.h"
#include "content/art/GardenArt.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"
#include "player/tools/ShovelSkill.h"
#include <iterator>
#include <string>

namespace content {

namespace {

// Four columns of two squares on the grass west of the square, between the notice board and the pig's stall,
// off the ways to Zad's door, the plot and the stalls.
constexpr engine::Vector3 GridOrigin{-9.0f, -1.6f, 0.0f};
constexpr int Columns = 4;
constexpr int Rows = 2;
// The area reaches half a square past the grid, so he is in it before he steps on a square.
constexpr engine::Vector3 AreaCentre{-7.5f, -1.1f, 0.0f};
constexpr engine::Vector2 AreaSize{5.0f, 2.6f};

engine::SpriteRenderer& Flat(engine::Object& object, const char* art, const char* layer, int order) {
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = layer;
    look.sortingOrder = order;
    return look;
}

void BuildSquare(engine::Object& root) {
    GridSpace& space = root.AddComponent<GridSpace>();
    space.NormalSprite = art::Art(art::DecorCellArt);
    space.OcupiedSprite = art::Art(art::DecorCellArt);
    space.FreeSprite = art::Art(art::DecorCellSelectedArt);
    space.SelectedSprite = art::Art(art::DecorCellSelectedArt);
    space.ImageSprite = engine::Ref<engine::SpriteRenderer>(&Flat(root, art::DecorCellArt, "Ground", 9));
    engine::BoxCollider2D& touch = root.AddComponent<engine::BoxCollider2D>();
    touch.size = {0.9f, 0.9f};
    touch.isTrigger = true;
    // It hears the soil standing on it, not only the hero.
    CollisionListener& listener = root.AddComponent<CollisionListener>();
    listener.getAllCollisions = true;
    space.ColitionListener = engine::Ref<CollisionListener>(&listener);
    engine::Object& preview = root.CreateChild("Preview");
    space.PreviewObject = engine::Ref<engine::Object>(&preview);
    space.PreviewSprite =
        engine::Ref<engine::SpriteRenderer>(&Flat(preview, art::DecorCellArt, "Foreground", 5));
    preview.SetActive(false);
}

// Dug soil on a square: it snaps to the grid's point, the square under it counts as taken, and the
// shovel on that square fills it in again.
void BuildHole(engine::Object& root) {
    root.tag = "FarmingSpot";
    Flat(root, art::GardenHoleArt, "Ground", 10);
    root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& soil = root.AddComponent<engine::BoxCollider2D>();
    soil.size = {0.6f, 0.6f};
    soil.isTrigger = true;
    root.AddComponent<GridObject>();
}

// Soil dug before Zad came, laid a little off the squares' points: the grid puts it on them.
constexpr engine::Vector3 TilledAt[] = {{1.2f, 0.15f, 0.0f}, {2.85f, 0.9f, 0.0f}};

} // namespace

void RegisterFarmTemplates(engine::Runtime& runtime) {
    AddTemplate(runtime, FarmSquareTemplate, BuildSquare);
    AddTemplate(runtime, FarmHoleTemplate, BuildHole);
}

void AddEditorDetector(engine::Object& heroObject, PlayerController& hero) {
    // A step in front of him, as on a room's floor; it meets squares, not the hero.
    engine::Object& detector = heroObject.CreateChild("EditorDetector");
    detector.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    engine::BoxCollider2D& reach = detector.AddComponent<engine::BoxCollider2D>();
    reach.size = {1.2f, 1.2f};
    reach.isTrigger = true;
    CollisionListener& listener = detector.AddComponent<CollisionListener>();
    listener.getAllCollisions = true;
    hero.EditorListener = engine::Ref<CollisionListener>(&listener);
    // What his shovel leaves on a free square of a farm grid.
    if (ShovelSkill* shovel = hero.shovelSkill.Get()) shovel->HoleObject = FarmHoleTemplate;
}

void AddFarmArea(engine::Scene& village) {
    engine::Object& farm = village.CreateObject(FarmAreaName);
    farm.transform.SetPosition(AreaCentre);
    farm.SetActive(false);

    engine::Object& field = farm.CreateChild("FarmGrid");
    field.transform.SetPosition(GridOrigin);
    Grid& grid = field.AddComponent<Grid>();
    grid.colums = Columns;
    grid.rows = Rows;
    grid.SquareSpace = FarmSquareTemplate;

    CollisionListener& area = AddArea(farm, "FarmZone", {}, AreaSize);
    FarmingSpaceController& space = farm.AddComponent<FarmingSpaceController>();
    space.ColitionListener = engine::Ref<CollisionListener>(&area);
    space.FramGrid = engine::Ref<Grid>(&grid);

    for (int i = 0; i < static_cast<int>(std::size(TilledAt)); ++i) {
        engine::Object& soil = farm.CreateChild("TilledSoil" + std::to_string(i));
        soil.transform.SetPosition(GridOrigin + TilledAt[i]);
        BuildHole(soil);
        soil.GetComponent<GridObject>()->GridScene = engine::Ref<Grid>(&grid);
    }

    GridsController& grids = farm.AddComponent<GridsController>();
    grids.GroundGrid = engine::Ref<Grid>(&grid);
    farm.SetActive(true);
}

} // namespace content
