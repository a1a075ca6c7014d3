#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class RenderTexture;
class VideoPlayer;
namespace ui {
class RawImage;
}
} // namespace engine

// On phones the videos are drawn into a texture that an interface image shows.
class OverrideVideoRenderTexture final : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::ui::RawImage> display;
    std::shared_ptr<engine::RenderTexture> mobileRenderTexture;

protected:
    void OnCreate() override;
};
