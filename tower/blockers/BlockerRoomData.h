#pragma once
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

class GateData;
class ItemData;

// One blocker room's settings: its statues and what they ask for, its ways out and its colours.
struct BlockerRoomDataSettings {
    int roomID = 0; // rooms are chosen by their place in the list, not by this
    int StatuesOnRoom = 1;
    std::vector<std::shared_ptr<ItemData>> ItemsNeeded; // by statue
    int nextRoomIndex = 0;                              // the floor reached going up
    std::shared_ptr<GateData> UpGate, BackGate;
    bool hasCoronyaInitialEvent = false;
    std::string coronyaInitialEventIndex;
    bool hasCoronyaAfterOfferingEvent = false;
    std::string coronyaAfterOfferingEventIndex;
    bool HasMoreDecorations = false;
    engine::Color FloorColor = engine::Color::White();
    engine::Color WallsColor = engine::Color::White();
    engine::Color CornersColor = engine::Color::White();
    engine::Color DoorColor = engine::Color::White();
};

// The tower's blocker rooms; a floor names the one after it by its place in this list.
class BlockerRoomData final : public engine::DataAsset {
public:
    std::vector<BlockerRoomDataSettings> Rooms;

    // A floor's data decides the place asked for, so one off the list is logged and answered with none.
    const BlockerRoomDataSettings* RoomAt(int position) const;
};
