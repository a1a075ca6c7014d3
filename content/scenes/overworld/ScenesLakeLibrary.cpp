#include "content/scenes/overworld/ScenesLakeLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/overworld/OwlLakeScenes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include <string>

namespace content {

namespace {

inline constexpr const char* LakeToLibraryGate = "Lake_Library";
inline constexpr const char* LibraryToLakeGate = "Library_Lake";
// On the lake's north shore, west of the road.
const Zone LakeZone = ZoneAroundLanding({0.0f, 0.0f});
const engine::Vector3 LibraryDoorAt = LakeZone.At(10.0f, 16.4f);
// Inside: where the owl's track sets Zad down, in the middle of the reading room.
constexpr engine::Vector3 ReadingSpot{0.0f, -0.6f, 0.0f};

// One room of shelves: walls all round, the door to the lake at the south.
art::GroundMap LibraryGround() {
    art::GroundMap map;
    map.origin = {-8.0f, -4.5f};
    map.seed = 21;
    map.rows = {
        "+++++++++++++++++", "+^^^^^^^^^^^^^^^+", "#################", "#_______________#",
        "#_______________#", "#_______________#", "#_______________#", "#_______________#",
        "#_______________#", "#_______________#", "#_______________#", "#################",
    };
    return map;
}

void AddShelf(engine::Scene& scene, const std::string& name, const char* look, engine::Vector3 at) {
    engine::Object& shelf = scene.CreateObject(name);
    shelf.transform.SetPosition(at);
    AddLook(shelf, look);
    engine::BoxCollider2D& foot = shelf.AddComponent<engine::BoxCollider2D>();
    foot.size = {1.8f, 0.4f};
    foot.offset = {0.0f, 0.2f};
}

void BuildLakeLibraryScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, RoomPath(LakeLibraryScene).c_str(), engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    art::BuildGround(scene, LibraryGround());
    // The room is smaller than the view: one still camera over all of it.
    engine::Object& view = scene.CreateObject("LibraryView");
    view.transform.SetPosition({0.0f, 0.8f, 0.0f});
    engine::VirtualCamera& still = view.AddComponent<engine::VirtualCamera>();
    still.priority = 15;
    still.orthographicSize = 6.6f;
    AddGate(scene, "GateToLake", {0.0f, -4.2f, 0.0f}, {0.0f, -1.0f}, LibraryToLakeGate, LakeToLibraryGate);

    for (int i = 0; i < 3; ++i) {
        const float x = -5.5f + 2.2f * static_cast<float>(i);
        AddShelf(scene, "ShelfWest" + std::to_string(i), i == 1 ? art::BookShelfArt : art::BookShelfFullArt,
                 {x, 2.4f, 0.0f});
        AddShelf(scene, "ShelfEast" + std::to_string(i), i == 1 ? art::BookShelfFullArt : art::BookShelfArt,
                 {-x, 2.4f, 0.0f});
    }
    AddProp(scene, "ReadingTable", "Table", {-4.6f, -1.6f, 0.0f}, {1.6f, 0.5f});
    AddProp(scene, "ReadingRug", "Rug", {0.0f, -0.4f, 0.0f});
    AddOwlLibraryCutscene(scene, ReadingSpot);
}

} // namespace

void RegisterLakeLibrary(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, RoomPath(LakeLibraryScene), LakeLibraryScene);
    AddGateData(store, LakeToLibraryGate, RoomPath(LakeScene).c_str());
    AddGateData(store, LibraryToLakeGate, RoomPath(LakeLibraryScene).c_str());
    RegisterOverworldScene(runtime, LakeLibraryScene, BuildLakeLibraryScene);
}

void AddLakeLibraryDoor(engine::Scene& lake) {
    // The house's look, and walls either side of its doorway so the way in stays open.
    const engine::Vector3 base = LibraryDoorAt + engine::Vector3{0.0f, 0.4f, 0.0f};
    AddProp(lake, "LakeLibrary", "House.Neighbour", base);
    for (const float side : {-1.0f, 1.0f})
        AddWall(lake, side < 0.0f ? "LakeLibraryWallWest" : "LakeLibraryWallEast",
                base + engine::Vector3{side * 1.7f, 0.55f, 0.0f}, {2.6f, 1.1f});
    AddGate(lake, "GateToLibrary", LibraryDoorAt, {0.0f, 1.0f}, LakeToLibraryGate, LibraryToLakeGate);
}

} // namespace content
