/*
 * Builds a room whose floor is split by a void, and the two coloured paths that cross it. AddPath
 * turns a list of cells into three groups per colour: slabs, steps, and walls over the rest of the
 * void. BuildRaglanScene hands those groups to the controller, and three levers call its
 * ChoosePath with no argument, so a lever does not say which path it wants. The goal area and the
 * reward report to the save component. The room object stays inactive until the end, when its
 * references are set.
 */
#include "content/kit/WalkInRooms.h"

// Raglan's paths.
namespace content::walkinrooms {

namespace {

// Solid ground below y = -3 and above y = 2; between them the void, crossed only by the paths.
art::GroundMap RaglanHall() {
    art::GroundMap map;
    map.origin = {-10.0f, -7.0f};
    map.seed = 39;
    // Rows run from the top down: these three are y = 8 to 6, the loop adds y = 5 to -6, and the
    // last row is y = -7, the origin's. Column 0 is x = -10.
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (int y = 5; y >= -6; --y) {
        const bool gap = y >= -3 && y <= 2;
        map.rows.push_back("#" + std::string(19, gap ? ' ' : 'o') + "#");
    }
    map.rows.push_back(std::string(21, '#'));
    return map;
}

struct Cell {
    int x, y;
};

// One path: its slabs, its steps (the first and last slab, where it meets the ground) and the
// walls that keep Zad off the void wherever the path is not.
void AddPath(engine::Object& tiles, engine::Object& stairs, engine::Object& colliders,
             const std::vector<Cell>& cells, const char* tileLook, const char* stairLook) {
    auto onPath = [&](int x, int y) {
        for (const Cell& c : cells)
            if (c.x == x && c.y == y) return true;
        return false;
    };
    for (const Cell& c : cells) {
        // The void's edge rows, y = -3 and y = 2, touch the ground, so a cell there goes to the
        // stairs group. Blue gets two steps at each end; red keeps to y = -1 and 0, so its stairs
        // group stays empty.
        const bool step = c.y == -3 || c.y == 2;
        AddFloorPiece(step ? stairs : tiles, step ? "Step" : "Slab", step ? stairLook : tileLook,
                      {static_cast<float>(c.x), static_cast<float>(c.y), 0.0f}, 3);
    }
    // Scans the whole void, 19 by 6 cells, and puts a wall without a sprite on each cell off this
    // path. Blue has 16 cells, so 98 of the 114 are walled; red has 30, which leaves 84. The
    // bounds repeat those of the gap in RaglanHall and must change with them.
    for (int y = -3; y <= 2; ++y)
        for (int x = -9; x <= 9; ++x) {
            if (onPath(x, y)) continue;
            engine::Object& wall = colliders.CreateChild("Void");
            wall.transform.SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
            wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
            wall.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
        }
}

TweenUtilities& AddRaglanLever(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                               std::function<void()> pulled) {
    engine::Object& lever = scene.CreateObject(name);
    lever.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(lever, "Lever.Up");
    // The handle has no sprite of its own: the swing turns this child while the picture stays on
    // the lever. The function returns that swing, because the controller keeps its levers as
    // tweens.
    engine::Object& handle = lever.CreateChild("Handle");
    LeverLook& shown = lever.AddComponent<LeverLook>();
    shown.handle = engine::Ref<engine::Object>(&handle);
    shown.look = engine::Ref<engine::SpriteRenderer>(&look);
    shown.standing = art::Art("Lever.Up");
    shown.pulled = art::Art("Lever.Pulled");
    TweenUtilities& swing = handle.AddComponent<TweenUtilities>();
    TweenSettings pull;
    pull.tweenType = TweenType::Rotation;
    pull.initialValue = {0.0f, 0.0f, 0.0f};
    pull.endValue = {0.0f, 0.0f, -40.0f};
    pull.tweenDuration = 0.3f;
    swing.tweens.push_back(std::move(pull));
    AddInteractable(lever, {1.2f, 1.2f}).InteractionReceived.AddListener(std::move(pulled));
    return swing;
}

} // namespace

void BuildRaglanScene(engine::Scene& scene) {
    PrepareRoom(scene, RaglanPuzzleScene, {0.0f, -5.5f, 0.0f}, {0.01f, 0.01f, 0.03f, 1.0f},
                {0.62f, 0.6f, 0.72f, 1.0f});
    art::BuildGround(scene, RaglanHall());
    engine::Object& roomObject = scene.CreateObject("RaglanRoom");
    roomObject.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(roomObject, RaglanPuzzleRoomIndex, "RaglanPuzzle");
    RaglanPuzzleController& raglan = roomObject.AddComponent<RaglanPuzzleController>();
    raglan.savePuzzleController = engine::Ref<SavePuzzleController>(&save);

    // Blue climbs the left side and the right; red runs across between them, so the way over takes
    // blue, red and blue again.
    engine::Object& blueTiles = AddGroup(scene, "BlueTiles", false);
    engine::Object& blueStairs = AddGroup(scene, "BlueStairs", false);
    engine::Object& blueColliders = AddGroup(scene, "BlueColliders", false);
    engine::Object& redTiles = AddGroup(scene, "RedTiles", false);
    engine::Object& redStairs = AddGroup(scene, "RedStairs", false);
    engine::Object& redColliders = AddGroup(scene, "RedColliders", false);
    std::vector<Cell> blue;
    std::vector<Cell> red;
    // The 2 by 2 corners at x = -7 and -6 and at x = 6 and 7, for y = -1 and 0, belong to both
    // colours, so a hero standing there has a slab under him whichever path is chosen. The two
    // blue flights share no cell with each other.
    for (int x : {-7, -6})
        for (int y = -3; y <= 0; ++y)
            blue.push_back({x, y});
    for (int x : {6, 7})
        for (int y = -1; y <= 2; ++y)
            blue.push_back({x, y});
    for (int x = -7; x <= 7; ++x)
        for (int y : {-1, 0})
            red.push_back({x, y});
    AddPath(blueTiles, blueStairs, blueColliders, blue, "Raglan.Tile.Blue", "Raglan.Stairs.Blue");
    AddPath(redTiles, redStairs, redColliders, red, "Raglan.Tile.Red", "Raglan.Stairs.Red");
    raglan.blueTiles = engine::Ref<engine::Object>(&blueTiles);
    raglan.blueStairs = engine::Ref<engine::Object>(&blueStairs);
    raglan.blueColliders = engine::Ref<engine::Object>(&blueColliders);
    raglan.redTiles = engine::Ref<engine::Object>(&redTiles);
    raglan.redStairs = engine::Ref<engine::Object>(&redStairs);
    raglan.redColliders = engine::Ref<engine::Object>(&redColliders);

    // The listeners outlive this function, so they hold a Ref by value and test it before use.
    const engine::Ref<RaglanPuzzleController> raglanRef(&raglan);
    auto choose = [raglanRef] {
        if (raglanRef) raglanRef->ChoosePath();
    };
    raglan.levers = {
        engine::Ref<TweenUtilities>(&AddRaglanLever(scene, "LeverStart", {-4.0f, -4.6f, 0.0f}, choose)),
        engine::Ref<TweenUtilities>(&AddRaglanLever(scene, "LeverLeft", {-8.0f, -0.8f, 0.0f}, choose)),
        engine::Ref<TweenUtilities>(&AddRaglanLever(scene, "LeverRight", {8.0f, -0.8f, 0.0f}, choose))};
    // The lever by the entry stands on the ground, the others at the paths' corners over the void.
    for (float x : {-7.2f, 7.2f})
        AddFloorPiece(roomObject, "LeverSlab", "Raglan.Tile.Red", {x, -1.0f, 0.0f}, 2);

    const OpenReward reward = AddOpenReward(scene, {6.5f, 4.3f, 0.0f}, RaglanPuzzleRewardItemId);
    reward.item.SetActive(true);
    raglan.item = engine::Ref<engine::Object>(&reward.item);
    raglan.coin = engine::Ref<engine::Object>(&reward.coin);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    // Reaching the far side solves the room; the reward is paid as it is taken.
    AddHeroArea(roomObject, "Goal", {0.0f, 3.8f, 0.0f}, {19.0f, 2.5f}, [saveRef] {
        // The goal spans y = 2.55 to 5.05, just past the void's last row, which ends at y = 2.5,
        // so the top step lies outside it.
        if (saveRef) saveRef->savePuzzleCompleted();
    });
    reward.source.ItemCollected.AddListener([saveRef] {
        if (saveRef) saveRef->saveItemColected();
    });
    roomObject.SetActive(true);
}

} // namespace content::walkinrooms
