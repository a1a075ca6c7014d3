#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct AuthStatusChange;
}

// Signs the player in to the platform's game service once, when it starts.
class MobileLogin final : public engine::Component {
protected:
    void OnActivate() override;
    void OnDeactivate() override { authChanged.Release(); }
    void OnStart() override;

private:
    void OnAuthStatusChanged(const engine::AuthStatusChange& change);
    engine::Subscription authChanged;
};
