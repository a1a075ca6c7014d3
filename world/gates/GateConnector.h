#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include <map>
#include <memory>
#include <string>

namespace engine {
class Object;
}
class GateData;

// The registry of the gates of every loaded scene. Moves an object to a linked gate at once when
// that gate is registered; otherwise remembers the transport, announces the failure (the hub then
// loads the destination scene) and completes it when the awaited gate registers.
class GateConnector final : public engine::DataAsset {
public:
    using GateMap = std::map<std::string, std::shared_ptr<GateData>>;

    engine::Event<GateData&, GateData&> GatesConnected; // origin, destination
    engine::Event<GateData&, GateData&> ConnectFailed;  // origin, the destination not registered
    GateMap availableGates;
    GateMap AvailableGates; // kept empty; nothing uses it
    bool waitingForGate = false;
    std::shared_ptr<GateData> originGate;
    std::shared_ptr<GateData> waitedGate;
    engine::Ref<engine::Object> objectToTransport;

    // The first registration of an id stays.
    void AddGate(const std::shared_ptr<GateData>& gate);
    void RemoveGate(const std::shared_ptr<GateData>& gate);
    void Connect(const std::shared_ptr<GateData>& origin, const std::shared_ptr<GateData>& destiny,
                 engine::Object* transportedTarget);
    // The reset scene's teardown: every subscriber, gate and pending transport dropped.
    void ResetData();
    // A new game or a loaded slot drops a transport still pending from the previous one.
    void ResetRuntimeState() override;

private:
    void Transport(engine::Object* target, const GateData& destination) const;
    void ClearPending();
};
