#include "content/kit/WalkInRooms.h"

// The mouse maze.
namespace content::walkinrooms {

namespace {

// The maze's floor, the top row first, from (-9, 5) to (9, -6); Zad comes in at the bottom.
const char* const MazeRows[] = {
    "ooooooooo#ooooooooo", "o#######o#o#######o", "o#ooooo#ooo#ooooo#o", "o#o###o#####o###o#o",
    "ooo#ooooooooooo#ooo", "###o####ooo####o###", "ooooo#ooooooo#ooooo", "o###o#o#####o#o###o",
    "o#ooooo#ooo#ooooo#o", "o#o#####o#o#####o#o", "ooooooooooooooooooo", "ooooooooooooooooooo",
};

art::GroundMap Maze() {
    art::GroundMap map;
    map.origin = {-10.0f, -7.0f};
    map.seed = 37;
    map.rows = {std::string(21, '+'), "+" + std::string(19, '^') + "+", std::string(21, '#')};
    for (const char* row : MazeRows)
        map.rows.push_back("#" + std::string(row) + "#");
    map.rows.push_back(std::string(21, '#'));
    return map;
}

// A piece of cheese lying in the maze: picked up, it goes into the bag and is counted.
engine::Object& AddCheesePiece(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                               const std::shared_ptr<ItemData>& piece,
                               engine::Ref<MouseMazeController> maze) {
    engine::Object& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Item.CheesePiece");
    look.sortingOrder = 1;
    engine::CapsuleCollider2D& area = object.AddComponent<engine::CapsuleCollider2D>();
    area.size = {1.0f, 1.0f};
    area.isTrigger = true;
    ItemSource& source = object.AddComponent<ItemSource>();
    source.SetItem(piece);
    source.isItQuestItem = true;
    source.ItemCollected.AddListener([maze] {
        if (maze) maze->AddDiamond();
    });
    return object;
}

} // namespace

void BuildMouseScene(engine::Scene& scene) {
    PrepareRoom(scene, MousePuzzleScene, {0.0f, -5.5f, 0.0f}, {0.04f, 0.03f, 0.05f, 1.0f},
                {0.66f, 0.62f, 0.7f, 1.0f});
    art::BuildGround(scene, Maze());
    AddLamp(scene, {-6.0f, 4.6f, 0.0f});
    AddLamp(scene, {6.0f, 4.6f, 0.0f});

    engine::Object& roomObject = scene.CreateObject("MouseMazeRoom");
    roomObject.SetActive(false);
    MouseMazeController& maze = roomObject.AddComponent<MouseMazeController>();
    maze.RoomIndex = MousePuzzleRoomIndex;
    maze.CheesePart = FindItem(CheesePieceItemId);
    maze.CheeseComplete = FindItem(WholeCheeseItemId);
    const engine::Ref<MouseMazeController> mazeRef(&maze);
    maze.KeyOne = engine::Ref<engine::Object>(
        &AddCheesePiece(scene, "KeyOne", {-4.0f, 3.0f, 0.0f}, maze.CheesePart, mazeRef));
    maze.KeyTwo = engine::Ref<engine::Object>(
        &AddCheesePiece(scene, "KeyTwo", {4.0f, 3.0f, 0.0f}, maze.CheesePart, mazeRef));
    maze.KeyThree = engine::Ref<engine::Object>(
        &AddCheesePiece(scene, "KeyThree", {0.0f, -3.0f, 0.0f}, maze.CheesePart, mazeRef));

    // The cage comes down over a coin only in a room solved before; a first solve pays into the bag.
    const RewardCage parts = AddRewardCage(scene, {5.0f, -6.0f, 0.0f}, WholeCheeseItemId);
    parts.item.SetActive(false);
    parts.coin.SetActive(false);
    maze.cagePuzzle = engine::Ref<engine::Object>(&parts.cage.GetObject());
    maze.coin = engine::Ref<engine::Object>(&parts.coin);

    // The mouse's statue by the entry: asked again, it tries the finish once more (after a full bag).
    engine::Object& statue = scene.CreateObject("MouseStatue");
    statue.transform.SetPosition({-5.0f, -6.0f, 0.0f});
    AddLook(statue, "Mouse.Statue");
    AddWall(scene, "MouseStatueFoot", {-5.0f, -5.75f, 0.0f}, {1.3f, 0.5f});
    InteractionSource& ask = AddInteractable(statue, {1.6f, 1.6f});
    ask.InteractionReceived.AddListener([mazeRef] {
        if (mazeRef && SaveData::current().MouseMazeKeys >= 3) mazeRef->FinishPuzzle();
    });
    roomObject.SetActive(true);
}

} // namespace content::walkinrooms
