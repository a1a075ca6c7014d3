#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <string_view>

// Common ground of the hero's tool skills: the hero switches them on and off and dispatches used bag
// items to their work entry points; WorkRequested names the entry point each time one is asked.
class PlayerSkill : public engine::Component {
public:
    engine::Event<std::string_view> WorkRequested;
    bool skillEnabled = false; // EnableSkill/DisableSkill for the skills that have them

protected:
    void Request(std::string_view entryPoint) { WorkRequested.Invoke(entryPoint); }
};
