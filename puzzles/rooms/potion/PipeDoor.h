#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
}

// One open end of a pipe piece. While it touches another end its blocking collider is off, so water
// passes; otherwise the collider stops the drops.
class PipeDoor final : public engine::Component {
public:
    bool forceOpen = false; // an end that never blocks

    PipeDoor* ConnectedDoor() const { return connected.Get(); }
    PipeDoor* SiblingDoor() const { return sibling.Get(); }
    engine::Vector3 Position() const;
    bool IsBlocked() const;

    // Remembers the touching end (may be none) and lets water through.
    void Open(PipeDoor* touching);
    void Close();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<engine::Collider2D> block;
    engine::Ref<PipeDoor> connected;
    engine::Ref<PipeDoor> sibling;
};
