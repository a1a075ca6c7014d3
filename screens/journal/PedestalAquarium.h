#pragma once
#include "engine/core/Component.h"

// A pedestal by an aquarium: its interaction opens the village's or the beach's aquarium viewer,
// or the flower store.
class PedestalAquarium final : public engine::Component {
public:
    bool showVillageFishes = true; // false: the beach's aquarium

    void ShowFishesUI();
    void ShowFlowersUI();
};
