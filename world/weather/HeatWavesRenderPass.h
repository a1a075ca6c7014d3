#pragma once
#include "engine/render/FullScreenPass.h"
#include <memory>
#include <string>

namespace engine {
class Material;
class RenderTexture;
} // namespace engine

// Copies the camera image through the distortion material into a temporary and back.
class HeatWavesRenderPass {
public:
    HeatWavesRenderPass(engine::RenderPassEvent whenToInsert, std::shared_ptr<engine::Material> material,
                        std::string tag);

    std::string profilerTag;
    std::shared_ptr<engine::Material> materialToBlit;
    engine::RenderTexture* cameraColorTargetIdent = nullptr;
    engine::RenderTexture* tempTexture = nullptr;
    engine::RenderPassEvent renderPassEvent;

    void Setup(engine::RenderTexture& cameraImage) { cameraColorTargetIdent = &cameraImage; }
    // The form a camera queues for one frame.
    engine::FullScreenPass AsQueuedPass();
    int ExecutedCount() const { return executed; }

private:
    int executed = 0;
};
