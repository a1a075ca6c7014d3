#pragma once
#include "engine/core/Component.h"

// One lever of the dark room: pulled once, it stays pulled.
class LeverController final : public engine::Component {
public:
    bool ActiveLever = false;

    void ActivateLever();
};
