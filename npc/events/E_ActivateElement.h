#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "npc/events/IEventResponse.h"
#include <vector>

namespace engine {
class Object;
}

// Switches objects on while its hour window is open and back while it is closed; `ElementsToAlternate`
// take the opposite state unless `invertElemernts`.
class E_ActivateElement final : public engine::Component, public IEventResponse {
public:
    std::vector<engine::Ref<engine::Object>> Elements;
    std::vector<engine::Ref<engine::Object>> ElementsToAlternate;
    bool inInitialState = true;
    bool invertElemernts = false;

    void setInitialState(bool isItOriginal) override;
    void OnAction() override;
    void OnResetAction() override;

private:
    void Lay(bool acting);
};
