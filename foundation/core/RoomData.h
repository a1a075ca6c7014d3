#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

class GateData;
class Room;

// Names the scene that holds a room; the gate network asks it which scene holds a gate.
class RoomData final : public engine::DataAsset {
public:
    std::string sceneName;
    std::vector<std::shared_ptr<GateData>> gates; // as authored; the code does not read them

    const std::string& SceneName() const { return sceneName; }
    const std::vector<std::shared_ptr<GateData>>& Gates() const { return gates; }
    Room* RoomInstance() const { return currentRoomInstance.Get(); }
    void SetRoom(Room* room);

private:
    engine::Ref<Room> currentRoomInstance; // run time only, never stored
};
