/*
 * Starts a blocker room from a floor number and checks what the controller makes of its data. The
 * floor's entry in the tower table gives a position in the room data, and that position supplies
 * the gates, the colours, the decorations and the next floor. Enter builds the table and the scene
 * objects and starts the room; the tests then compare the objects with the data.
 */
#include "tower/blockers/BlockerRoomController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "tests/tower/TowerRig.h"
#include "tower/blockers/BlockerRoomData.h"
#include "tower/blockers/GoDownBlocker.h"
#include "tower/floors/TowerData.h"
#include "world/gates/Gate.h"
#include "world/gates/GateData.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The blocker room's scene over two rooms of data: floor 14 leads into the first, floor 16 into the
// second and last. Its gates, door, tiles and decorations are bare objects.
class BlockerRoomControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    TowerRig rig{world};
    BlockerRoomController* room = nullptr;
    Gate* up = nullptr;
    Gate* upFinal = nullptr;
    Gate* back = nullptr;
    engine::SpriteRenderer* doorLook = nullptr;
    engine::Tilemap* floorTiles = nullptr;
    engine::Tilemap* wallTiles = nullptr;
    engine::Object* decorations = nullptr;
    engine::SpriteRenderer* rock = nullptr;
    std::shared_ptr<BlockerRoomData> data = std::make_shared<BlockerRoomData>();

    static std::shared_ptr<GateData> GateNamed(const std::string& id) {
        auto gate = std::make_shared<GateData>();
        gate->gateId = id;
        return gate;
    }

    // Builds a new room each time it is called and points the fixture's pointers at the new
    // objects. The floor must be in the hub before the room starts, since the controller works out
    // its position from it.
    void Enter(int floor) {
        rig.hub->RoomSaveIndex = floor;
        // The hero is put under both keys, as if he had just come through the door, so that the
        // test can see the room release them.
        rig.hero->StopPlayerActions(BlockerRoomController::HeartsDoorKey);
        rig.hero->StopPlayerActions(BlockerRoomController::HeroKey);
        auto tower = std::make_shared<TowerData>();
        for (TowerData::RoomData& f : tower->Rooms) {
            // Floor 14 maps to position 0 and floor 16 to position 1. Other floors also get index
            // 0, but their flag is off, so it does not lead anywhere.
            f.haveNextBlockerRoom = f.SaveIndex == 14 || f.SaveIndex == 16;
            f.nextBlockerRoomIndex = f.SaveIndex == 16 ? 1 : 0;
        }
        data->Rooms.resize(2);
        for (int k = 0; k < 2; ++k) {
            BlockerRoomDataSettings& settings = data->Rooms[static_cast<size_t>(k)];
            // The two rooms differ in each setting, so a mix-up of positions shows. For k = 0 the
            // next floor is 15 and the floor colour's red is 0.1; for k = 1 they are 17 and 0.2.
            settings.nextRoomIndex = k == 0 ? 15 : 17;
            settings.UpGate = GateNamed("Up" + std::to_string(k));
            settings.BackGate = GateNamed("Back" + std::to_string(k));
            settings.HasMoreDecorations = k == 1;
            settings.FloorColor = {0.1f * static_cast<float>(k + 1), 0.5f, 0.5f, 1.0f};
            settings.WallsColor = {0.5f, 0.2f * static_cast<float>(k + 1), 0.5f, 1.0f};
            settings.DoorColor = {0.5f, 0.5f, 0.3f * static_cast<float>(k + 1), 1.0f};
        }
        engine::Object& root = world.CreateObject("BlockerRoom");
        // Held inactive until the references are filled in, so that the controller does not wake
        // up with empty fields.
        root.SetActive(false);
        room = &root.AddComponent<BlockerRoomController>();
        room->towerData = tower;
        room->blockerRoomData = data;
        // Position 1 is the last of the two rooms, which makes the room after floor 16 the one
        // that uses the final gate.
        room->lastBlockerRoomIndex = 1;
        up = &world.CreateObject("Up").AddComponent<Gate>();
        upFinal = &world.CreateObject("UpFinal").AddComponent<Gate>();
        // Starts hidden while the ordinary gate starts shown, so the last room has to switch both.
        upFinal->GetObject().SetActive(false);
        back = &world.CreateObject("Back").AddComponent<Gate>();
        room->upGate = engine::Ref<Gate>(up);
        room->upgateFinal = engine::Ref<Gate>(upFinal);
        room->backGate = engine::Ref<Gate>(back);
        doorLook = &world.CreateObject("DoorLook").AddComponent<engine::SpriteRenderer>();
        room->DoorRenderers.emplace_back(doorLook);
        floorTiles = &world.CreateObject("Floor").AddComponent<engine::Tilemap>();
        wallTiles = &world.CreateObject("Walls").AddComponent<engine::Tilemap>();
        room->floorTiles = engine::Ref<engine::Tilemap>(floorTiles);
        room->wallTiles.emplace_back(wallTiles);
        decorations = &world.CreateObject("Decorations");
        rock = &decorations->CreateChild("Rock").AddComponent<engine::SpriteRenderer>();
        room->decorationsVariations.emplace_back(decorations);
        // Activation wakes the controller and the frame after it runs its start, so the room is
        // fully set up when Enter returns.
        root.SetActive(true);
        world.StepFrames(1);
    }
};

} // namespace

TEST_F(BlockerRoomControllerTest, TheRoomIsTheOneAfterTheFloorAndTakesItsGatesAndColours) {
    const struct {
        int floor;
        int position;
        bool decorated;
        bool finalGate; // the last blocker room goes up by its final gate
    } cases[] = {{14, 0, false, false}, {16, 1, true, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.floor);
        Enter(test.floor);
        const BlockerRoomDataSettings& settings = data->Rooms[static_cast<size_t>(test.position)];
        EXPECT_EQ(room->currentTowerRoomIndex, test.floor);
        EXPECT_EQ(room->currentBlockerRoomIndex, test.position);
        // The gates are compared as shared pointers: the room must hand over the very GateData
        // object from the table, not one with an equal id.
        EXPECT_EQ(up->connectedGate, settings.UpGate);
        EXPECT_EQ(back->connectedGate, settings.BackGate);
        EXPECT_EQ(up->GetObject().ActiveSelf(), !test.finalGate);
        EXPECT_EQ(upFinal->GetObject().ActiveSelf(), test.finalGate);
        EXPECT_EQ(doorLook->color, settings.DoorColor);
        EXPECT_EQ(floorTiles->color, settings.FloorColor);
        EXPECT_EQ(wallTiles->color, settings.WallsColor);
        EXPECT_EQ(decorations->ActiveSelf(), test.decorated);
        // The rock takes the floor's colour in both cases, even in the first room, where its
        // parent is hidden.
        EXPECT_EQ(rock->color, settings.FloorColor);
        // The keys that brought the hero in are given back.
        EXPECT_FALSE(rig.Holds(std::string(BlockerRoomController::HeartsDoorKey)));
        EXPECT_FALSE(rig.Holds(std::string(BlockerRoomController::HeroKey)));
        // Both cases share one world, so the finished room is switched off before the next Enter
        // builds another beside it.
        room->GetObject().SetActive(false);
    }
}

// Floor 16 leads into position 1, whose next floor is 17, so going up moves the hub from 16 to 17.
// The way down then sets the hub to the floor given to it, 16, without needing the room's data.
TEST_F(BlockerRoomControllerTest, UpLeadsToTheFloorAfterTheRoomAndDownToTheFloorItFollows) {
    Enter(16);
    room->ChangeRoom();
    EXPECT_EQ(rig.hub->RoomSaveIndex, 17);
    GoDownBlocker& down = world.CreateObject("Down").AddComponent<GoDownBlocker>();
    down.towerFloorSaveIndex = 16;
    down.GoDownToBlocker();
    EXPECT_EQ(rig.hub->RoomSaveIndex, 16);
}

TEST_F(BlockerRoomControllerTest, AFloorOfDataWithoutItsBlockerRoomIsLoggedAndLeavesTheRoomAsBuilt) {
    // The data is emptied while the tower still points at index 7, so the lookup has nothing to
    // find. Enter is not used because it would fill the data again.
    data->Rooms.clear();
    auto tower = std::make_shared<TowerData>();
    tower->Rooms[0].haveNextBlockerRoom = true;
    tower->Rooms[0].nextBlockerRoomIndex = 7; // past the data's end
    engine::Object& root = world.CreateObject("BlockerRoom");
    root.SetActive(false);
    room = &root.AddComponent<BlockerRoomController>();
    room->towerData = tower;
    room->blockerRoomData = data;
    room->lastBlockerRoomIndex = 3;
    Gate& gate = world.CreateObject("Up").AddComponent<Gate>();
    room->upGate = engine::Ref<Gate>(&gate);
    root.SetActive(true);
    world.StepFrames(1);
    // At least one error is asked for, not an exact number, so the test does not depend on how
    // many times the room reports the gap.
    EXPECT_GE(world.log.Count(engine::LogLevel::Error), 1);
    // The gate had no connection when it was made and must still have none: a failed lookup may
    // not half-apply settings.
    EXPECT_FALSE(gate.connectedGate);
    room->ChangeRoom(); // nothing to go up to: the floor stays
    EXPECT_EQ(rig.hub->RoomSaveIndex, 14);
}
