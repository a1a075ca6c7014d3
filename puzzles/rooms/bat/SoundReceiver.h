#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// What sound must reach in the bat room: lit by a hit, with a scene event as it lights.
class SoundReceiver final : public engine::Component {
public:
    engine::Event<> eventWhenActivated;
    bool isActivated = false;
    // Shown while lit (may be none).
    engine::Ref<engine::Object> litLook;

    void ActivateReceiver();
    void DeactivateReceiver();

protected:
    void OnFrame() override;
};
