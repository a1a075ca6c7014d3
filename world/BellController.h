#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The village bell, as far as the hub rings it; its animation and tolls come with the hour-driven
// scene objects.
class BellController final : public engine::Component {
public:
    engine::Event<> BellRang;

    void RingBell() { BellRang.Invoke(); }
};
