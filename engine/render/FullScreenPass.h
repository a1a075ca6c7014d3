#pragma once
#include <functional>
#include <string>

namespace engine {

class Camera;
class RenderTexture;

// Where in a camera's frame a queued pass runs; lower points run first.
enum class RenderPassEvent {
    BeforeRenderingTransparents = 0,
    BeforeRenderingPostProcessing = 1,
    AfterRenderingPostProcessing = 2,
    AfterRendering = 3,
};

// A full-screen step over a camera's image for one frame: it reads the source (the camera image)
// and writes the destination (a temporary of the same size); copying back is the pass's choice.
struct FullScreenPass {
    std::string name;
    RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
    std::function<void(Camera& camera, RenderTexture& source, RenderTexture& destination)> execute;
};

} // namespace engine
