#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <string_view>

// The house end of the home-decoration tutorial, as far as its arrival goes: when the tutorial
// is due, the menus hide and the hero held for the scene change is handed to the tutorial.
class HomeDecorationTutorial final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "homedecorationtutorial";

    float arrivalSeconds = 1.0f;

    bool HasArrived() const { return arrived; }

protected:
    void OnStart() override;
    // The hold of the scene change must not outlive a scene left before the arrival.
    void OnDeactivate() override;

private:
    engine::Routine Arrival();
    engine::RoutineSlot arrival;
    HeroHold hold{HeroKey}; // the scene change's, taken over until the arrival
    bool arrived = false;
};
