#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The tower's one hub scene, shown as whichever floor is current. Its listeners (the visited floors,
// the ticket fairy, the blocker-room gates) follow OnChangedHUBIndex, which comes once when a floor
// is set up and once more at the end of a floor change, so each of them must take a repeat calmly.
class TowerHubController final : public engine::Component {
public:
    int HubIndex = 14;    // the save index of the floor shown
    int CurrentIndex = 0; // its position in the tower

    engine::Event<> OnChangedHUBIndex;
};
