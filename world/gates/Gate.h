#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Collider2D;
}
class CollisionListener;
class GateConnector;
class GateData;

// A doorway of the gate network. The hero arms it in the outer area and is sent through when he
// then enters the inner area; a gate he arrives at starts unarmed, so arriving never sends him back.
class Gate final : public engine::Component {
public:
    engine::Ref<engine::Object> spawnPoint; // the arrival point; the gate's own object when none
    std::shared_ptr<GateData> gateData;
    std::shared_ptr<GateConnector> connector;
    std::shared_ptr<GateData> connectedGate;
    engine::Ref<CollisionListener> gateActivatorListener; // the outer area
    engine::Ref<CollisionListener> gateListener;          // the inner area; active only while armed
    bool drawGizmos = false;                              // an editor marker only

    // Sends the hero through this gate from code.
    void ActivateGate();
    bool IsArmed() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ActivatorEntered(engine::Collider2D& other);
    void GateEntered(engine::Collider2D& other);
    void SetArmed(bool armed);
    void SendThrough(engine::Object* target);

    engine::Subscription activatorEnter;
    engine::Subscription gateEnter;
    bool registered = false;
};
