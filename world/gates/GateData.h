#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include <memory>
#include <string>

namespace engine {
class Object;
}
class RoomData;

// Names one gate of the network and the room, hence the scene, that holds it.
class GateData final : public engine::DataAsset {
public:
    std::string gateId; // unique in the network
    std::shared_ptr<RoomData> roomData;
    engine::Ref<engine::Object> gateObject; // the arrival point; set by the loaded scene's gate

    const std::string& GateId() const { return gateId; }
    // "" when the gate has no room; content gives every gate one.
    std::string SceneId() const;
    engine::Object* GateObject() const { return gateObject.Get(); }
    void GateObject(engine::Object* value) { gateObject = engine::Ref<engine::Object>(value); }
};
