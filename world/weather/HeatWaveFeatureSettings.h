#pragma once
#include "engine/render/FullScreenPass.h"
#include <memory>

namespace engine {
class Material;
}

// How the heat shimmer's full-screen pass is set up in the renderer's configuration.
struct HeatWaveFeatureSettings {
    bool IsEnabled = true;
    engine::RenderPassEvent WhenToInsert = engine::RenderPassEvent::AfterRendering;
    std::shared_ptr<engine::Material> MaterialToBlit;
};
