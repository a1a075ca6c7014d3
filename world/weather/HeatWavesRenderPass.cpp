/*
 * Wraps a copy of the camera image to a temporary texture and back as a pass that a camera can
 * queue; the copying happens only when the pass is executed.
 */
#include "world/weather/HeatWavesRenderPass.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

HeatWavesRenderPass::HeatWavesRenderPass(engine::RenderPassEvent whenToInsert,
                                         std::shared_ptr<engine::Material> material, std::string tag)
    : profilerTag(std::move(tag)), materialToBlit(std::move(material)), renderPassEvent(whenToInsert) {}

engine::FullScreenPass HeatWavesRenderPass::AsQueuedPass() {
    engine::FullScreenPass pass;
    pass.name = profilerTag;
    pass.renderPassEvent = renderPassEvent;
    // The function captures this, so the object must outlive the queued pass.
    pass.execute = [this](engine::Camera&, engine::RenderTexture& source,
                          engine::RenderTexture& destination) {
        Setup(source);
        // The temporary has the camera image's size and lives for this frame only.
        tempTexture = &destination;
        engine::RenderSystem::Blit(*cameraColorTargetIdent, *tempTexture);
        // The second copy is what leaves the result in the camera image.
        engine::RenderSystem::Blit(*tempTexture, *cameraColorTargetIdent);
        tempTexture = nullptr;
        ++executed;
    };
    return pass;
}
