/*
 * On mobile platforms, points the video player and the interface image at the same texture, so
 * what one draws the other shows; each is optional.
 */
#include "player/touch/OverrideVideoRenderTexture.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

void OverrideVideoRenderTexture::OnCreate() {
    if (!engine::Application::IsMobilePlatform()) return;
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->targetTexture = mobileRenderTexture;
    if (engine::ui::RawImage* image = display.Get()) image->texture = mobileRenderTexture;
}
