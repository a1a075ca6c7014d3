/*
 * Looks up destination gates by id and moves objects to their arrival points. Connect finishes
 * immediately if the destination is registered; otherwise it stores one pending transport and
 * raises ConnectFailed. AddGate later finishes that transport when a gate with the awaited id
 * arrives. Because there is one pending slot, a newer failed Connect replaces the older one.
 */
#include "world/gates/GateConnector.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "world/gates/GateData.h"

void GateConnector::AddGate(const std::shared_ptr<GateData>& gate) {
    if (!gate) {
        engine::Log::Warning("GateConnector: a gate without GateData cannot register; set its gateData");
        return;
    }
    availableGates.try_emplace(gate->GateId(), gate);
    // While "B" is awaited, registering "A" stops here and leaves the transport pending;
    // registering "B" goes on.
    if (!waitingForGate || !waitedGate || gate->GateId() != waitedGate->GateId()) return;
    // Uses the gate just passed in, whose arrival point must already be set or the object stays
    // where it is.
    Transport(objectToTransport.Get(), *gate);
    // Copied first: a listener may start the next transport.
    std::shared_ptr<GateData> origin = originGate;
    waitingForGate = false;
    originGate.reset();
    waitedGate.reset();
    if (origin) GatesConnected.Invoke(*origin, *gate);
}

void GateConnector::RemoveGate(const std::shared_ptr<GateData>& gate) {
    if (gate) availableGates.erase(gate->GateId());
}

void GateConnector::Connect(const std::shared_ptr<GateData>& origin, const std::shared_ptr<GateData>& destiny,
                            engine::Object* transportedTarget) {
    if (!origin || !destiny) {
        engine::Log::Warning("GateConnector: Connect needs an origin and a destination gate; the gate's "
                             "gateData or connectedGate is missing");
        return;
    }
    for (const auto& [id, gate] : availableGates)
        engine::Log::Info(id);
    auto found = availableGates.find(destiny->GateId());
    if (found != availableGates.end() && found->second) {
        std::shared_ptr<GateData> registered = found->second;
        // Listeners hear of the connection before the object moves here, whereas in AddGate they
        // hear of it afterwards.
        GatesConnected.Invoke(*origin, *registered);
        Transport(transportedTarget, *registered);
        return;
    }
    // The pending state is complete before ConnectFailed is raised, so a listener that registers
    // the destination during the event still completes the transport.
    waitingForGate = true;
    originGate = origin;
    waitedGate = destiny;
    objectToTransport = engine::Ref<engine::Object>(transportedTarget);
    ConnectFailed.Invoke(*origin, *destiny);
}

void GateConnector::Transport(engine::Object* target, const GateData& destination) const {
    if (!target) return;
    engine::Object* arrival = destination.GateObject();
    if (!arrival) {
        engine::Log::Warning("GateConnector: gate \"" + destination.GateId() +
                             "\" has no arrival point yet; the object stays where it is");
        return;
    }
    target->transform.SetPosition(arrival->transform.Position());
}

void GateConnector::ClearPending() {
    waitingForGate = false;
    originGate.reset();
    waitedGate.reset();
    objectToTransport.Reset();
}

void GateConnector::ResetData() {
    GatesConnected.Clear();
    ConnectFailed.Clear();
    availableGates = GateMap();
    AvailableGates = GateMap();
    ClearPending();
}

void GateConnector::ResetRuntimeState() {
    // Registered gates and event subscribers are kept, unlike in ResetData.
    ClearPending();
}
