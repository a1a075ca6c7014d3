/*
 * Connects two trigger areas to the gate network. Start-up publishes the arrival point, registers
 * the gate and listens to both areas. A player entering the outer area switches the inner one on;
 * entering the inner one switches it off and asks the connector for the transport. ActivateGate
 * reaches the same request from code, without looking at the armed state.
 */
#include "world/gates/Gate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"

void Gate::OnStart() {
    if (gateData) {
        // Set before AddGate, because registering can complete a waiting transport at once, and
        // that reads the arrival point.
        gateData->GateObject(spawnPoint ? spawnPoint.Get() : &GetObject());
        if (connector) {
            connector->AddGate(gateData);
            registered = true;
        }
    }
    if (!gateData || !connector)
        engine::Log::Warning("Gate " + GetObject().name +
                                 " has no gateData or connector; it cannot join the gate network",
                             &GetObject());
    if (CollisionListener* outer = gateActivatorListener.Get()) {
        outer->SetAsTrigger(true);
        activatorEnter =
            outer->TriggerEnter.Subscribe([this](engine::Collider2D& other) { ActivatorEntered(other); });
    }
    if (CollisionListener* inner = gateListener.Get()) {
        inner->SetAsTrigger(true);
        gateEnter = inner->TriggerEnter.Subscribe([this](engine::Collider2D& other) { GateEntered(other); });
    }
    // Comes after the subscriptions; the inner object is merely switched off until the outer area
    // is entered.
    SetArmed(false);
}

void Gate::OnDestroy() {
    activatorEnter.Release();
    gateEnter.Release();
    // Only a gate that passed AddGate in OnStart asks for removal, and clearing the flag keeps it
    // to one request.
    if (registered && connector) connector->RemoveGate(gateData);
    registered = false;
}

bool Gate::IsArmed() const {
    const CollisionListener* inner = gateListener.Get();
    return inner && inner->GetObject().ActiveSelf();
}

void Gate::SetArmed(bool armed) {
    if (CollisionListener* inner = gateListener.Get()) inner->GetObject().SetActive(armed);
}

void Gate::ActivatorEntered(engine::Collider2D& other) {
    if (other.CompareTag("Player")) SetArmed(true);
}

void Gate::GateEntered(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // Disarmed before the transport, so another trip needs a fresh entry into the outer area.
    SetArmed(false);
    SendThrough(&other.GetObject());
}

void Gate::ActivateGate() {
    HeroBody* hero = HeroBody::Current();
    if (!hero) {
        engine::Log::Warning("Gate " + GetObject().name + ": no hero to send through", &GetObject());
        return;
    }
    SendThrough(&hero->GetObject());
}

void Gate::SendThrough(engine::Object* target) {
    if (!connector) {
        engine::Log::Warning("Gate " + GetObject().name + " has no connector; nobody is sent through",
                             &GetObject());
        return;
    }
    connector->Connect(gateData, connectedGate, target);
}
