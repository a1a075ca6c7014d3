#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class CloudDissolve;

// The cloud cover of one lockable zone on the map.
class CloudsZoneController final : public engine::Component {
public:
    std::vector<engine::Ref<CloudDissolve>> cloudsZone;

    void DissolveAllClouds();
};
