#pragma once
#include "engine/core/Event.h"
#include "world/weather/HeatWaveFeatureSettings.h"
#include "world/weather/HeatWavesRenderPass.h"
#include <memory>

namespace engine {
class Camera;
class RenderSystem;
} // namespace engine

// The renderer's heat-shimmer extension: queues its full-screen pass once per camera frame while
// enabled. The renderer's configuration creates it and keeps it for the renderer's life.
class HeatWaveEffect {
public:
    static constexpr const char* ProfilerTag = "Heat Waves custom pass";

    HeatWaveFeatureSettings settings;
    std::unique_ptr<HeatWavesRenderPass> myRenderPass;

    explicit HeatWaveEffect(HeatWaveFeatureSettings featureSettings = {});
    // Builds the pass and hooks it into the render system's camera frames.
    void Create(engine::RenderSystem& render);
    void AddRenderPasses(engine::Camera& camera);

private:
    engine::Subscription cameraFrames;
};
