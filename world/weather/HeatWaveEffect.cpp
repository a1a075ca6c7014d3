/*
 * Queues one full-screen pass for a camera whenever the render system announces a frame, once
 * Create has run and while the settings allow it.
 */
#include "world/weather/HeatWaveEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

HeatWaveEffect::HeatWaveEffect(HeatWaveFeatureSettings featureSettings)
    : settings(std::move(featureSettings)) {}

void HeatWaveEffect::Create(engine::RenderSystem& render) {
    myRenderPass =
        std::make_unique<HeatWavesRenderPass>(settings.WhenToInsert, settings.MaterialToBlit, ProfilerTag);
    cameraFrames =
        render.beginCameraRendering.Subscribe([this](engine::Camera& camera) { AddRenderPasses(camera); });
}

void HeatWaveEffect::AddRenderPasses(engine::Camera& camera) {
    // IsEnabled is read per frame, but the pass took its material and insertion point in Create.
    if (!settings.IsEnabled || !myRenderPass) return;
    camera.EnqueuePass(myRenderPass->AsQueuedPass());
}
