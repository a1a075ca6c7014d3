#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/tools/PlayerSkill.h"
#include <memory>
#include <string>

namespace engine {
class Object;
class RenderTexture;
class Texture;
} // namespace engine
class GameData;
class PhotoModeWindow;
class ScreenshotHandler;

// The hero's side of photo mode: opens the photo window, spawns the viewfinder camera, keeps the
// "used/max" photo count up to date and holds the flags that decide whether a photo may be taken.
class PhotoCameraSkill final : public PlayerSkill {
public:
    static constexpr float cameraZ = -3.0f;

    std::string CameraTemplate; // the viewfinder camera
    engine::Ref<engine::Object> myCamera;
    engine::Ref<PhotoModeWindow> photosWindow;
    std::shared_ptr<engine::RenderTexture> DefaultTexture; // what the viewfinder renders into
    engine::Ref<ScreenshotHandler> cameraController;
    std::shared_ptr<GameData> gameData;
    int IndexPhotoTaken = 0;
    bool inAlbumWindow = false;
    bool inConfirmationWindow = false; // the keep-or-delete view of a new photo is open
    bool ItIdInOn = false;             // the viewfinder is on
    bool CanTryTakePhoto = false;      // a photo is requested
    bool canStartTakingPhotos = false; // the viewfinder start delay is over

    bool CanStartTakingPhotos() const { return canStartTakingPhotos; }
    void CanStartTakingPhotos(bool value) { canStartTakingPhotos = value; }

    void OpenCameraOptions();
    void OpenCamera();
    void CloseCamera();
    void UpdateText();
    void OpenWindowConfirmation(std::shared_ptr<engine::Texture> texture);
    void TryTakePhoto() { CanTryTakePhoto = !inConfirmationWindow && canStartTakingPhotos; }
    void ScreenShotArea();

protected:
    void OnDestroy() override;

private:
    PhotoModeWindow* Window() const;

    engine::Subscription closeWindow; // the close-window input while the viewfinder is on
};
