#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
} // namespace engine
class PhotoCameraMovements;
class PhotoCameraSkill;

// The viewfinder camera's side of photo mode: the start delay, the shot requested by the hero's
// photo skill, and the capture that writes the photo's file and fills its album slot.
class ScreenshotHandler final : public engine::Component {
public:
    static constexpr int PhotoSide = 512;

    engine::Ref<engine::Camera> myCamera;                  // the viewfinder's; its own when unset
    std::shared_ptr<engine::RenderTexture> DefaultTexture; // the live view between captures
    engine::Ref<PhotoCameraSkill> playerSkill;             // the hero's when unset
    engine::Ref<PhotoCameraMovements> movementController;
    bool takeScreenshotOnNextFrame = false;
    std::string nameObjColliding; // what lies under the viewfinder's centre
    float startDelay = 0.5f;      // seconds before the first photo may be taken
    float startTakingPhotosTimer = 0.0f;

    void TakeScreenshot(int width, int height);
    void TurnOnOffMovement(bool on);
    void OnCameraRenderEnd(engine::Camera& camera);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void Capture(engine::Camera& camera);

    engine::Subscription renderEnd;
};
