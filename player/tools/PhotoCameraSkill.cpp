/*
 * Connects the hero to photo mode. OpenCameraOptions fetches the photo window from the hub and
 * hands it a reference to this skill; OpenCamera spawns the viewfinder, gives it the render
 * texture and listens for the close-window input; CloseCamera undoes that. The window reference
 * stored by OpenCameraOptions is what the later methods work through, so until it has run they
 * skip their window steps. ItIdInOn marks the time between opening and closing the viewfinder.
 */
#include "player/tools/PhotoCameraSkill.h"
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoModeWindow.h"
#include "activities/photo/ScreenshotHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/InputController.h"
#include <string>

PhotoModeWindow* PhotoCameraSkill::Window() const {
    return photosWindow.Get();
}

void PhotoCameraSkill::OpenCameraOptions() {
    // Sent before the window is looked up, so listeners hear of the request even when there is no
    // window to open.
    Request("OpenCameraOptions");
    HubWindows* hub = HubWindows::Current();
    photosWindow = hub ? hub->GetPhotoWindow() : engine::Ref<PhotoModeWindow>();
    PhotoModeWindow* window = Window();
    if (!window) {
        engine::Log::Warning("There is no photo window to open.", &GetObject());
        return;
    }
    // The back reference is set before OpenWindow, so the window already knows its skill while it
    // opens.
    window->playerSkill = engine::Ref<PhotoCameraSkill>(this);
    window->OpenWindow();
    if (engine::Object* options = window->OptionsButons.Get()) options->SetActive(true);
    UpdateText();
}

void PhotoCameraSkill::UpdateText() {
    PhotoModeWindow* window = Window();
    engine::ui::Text* text = window ? window->remaningPhotosText.Get() : nullptr;
    HubWindows* hub = HubWindows::Current();
    if (!text || !hub || !hub->SharedAlbum()) return;
    // Slots in use over the maximum: 3 photos in an album of 12 show as "3/12".
    text->text = std::to_string(hub->SharedAlbum()->SlotCountInUse()) + "/" +
                 std::to_string(hub->SharedAlbum()->MaxSlotCount());
}

void PhotoCameraSkill::OpenCamera() {
    InputController* input = nullptr;
    if (gameData) input = gameData->InputController();
    // The hub is asked only when the registry gave no controller.
    if (HubWorld* hub = HubWorld::Current(); !input && hub) input = hub->GetInputController();
    if (input) closeWindow = input->ActionCloseWindow.Subscribe([this] { ScreenShotArea(); });
    ItIdInOn = true;
    engine::Vector3 centre;
    // The middle of the picture in pixels, turned into a world position: 1920 by 1080 gives the
    // point (960, 540). Without a main camera the default centre is used.
    if (const engine::Camera* main = engine::Camera::Main())
        centre = main->ScreenToWorldPoint({static_cast<float>(main->PixelWidth()) / 2.0f,
                                           static_cast<float>(main->PixelHeight()) / 2.0f, 0.0f});
    // Overrides the depth from the conversion, so the viewfinder sits at the same z wherever the
    // main camera is.
    centre.z = cameraZ;
    // Opening again without closing replaces the viewfinder, so two are not left rendering into
    // the same texture.
    if (engine::Object* previous = myCamera.Get()) GetRuntime().Destroy(*previous);
    engine::Object* viewfinder = GetRuntime().Instantiate(CameraTemplate, centre);
    myCamera = engine::Ref<engine::Object>(viewfinder);
    if (viewfinder) {
        if (engine::Camera* lens = viewfinder->GetComponent<engine::Camera>())
            lens->targetTexture = DefaultTexture;
        if (ScreenshotHandler* handler = viewfinder->GetComponent<ScreenshotHandler>()) {
            cameraController = engine::Ref<ScreenshotHandler>(handler);
            handler->DefaultTexture = DefaultTexture;
            // A skill already set on the template is kept; this one just fills the gap.
            if (!handler->playerSkill) handler->playerSkill = engine::Ref<PhotoCameraSkill>(this);
        }
    }
    UpdateText();
}

void PhotoCameraSkill::CloseCamera() {
    ItIdInOn = false;
    // From here the close-window input no longer reaches this skill.
    closeWindow.Release();
    if (PhotoModeWindow* window = Window())
        if (TweenUtilities* album = window->AlbumModeWindow.Get()) album->TweenAllReverse();
    if (engine::Object* viewfinder = myCamera.Get()) GetRuntime().Destroy(*viewfinder);
    myCamera.Reset();
}

void PhotoCameraSkill::OpenWindowConfirmation(std::shared_ptr<engine::Texture> texture) {
    PhotoModeWindow* window = Window();
    if (!window) return;
    window->OpenConfirmationWindow();
    // The window gets the index of the photo just taken along with its picture, so that its answer
    // can refer to that photo.
    window->index = IndexPhotoTaken;
    if (engine::ui::RawImage* image = window->PhotoImage.Get()) image->texture = std::move(texture);
}

void PhotoCameraSkill::ScreenShotArea() {
    if (!ItIdInOn) return;
    // Asks the window to close and does not touch the viewfinder itself; that is the work of
    // CloseCamera.
    if (PhotoModeWindow* window = Window()) window->CLoseWindow();
}

void PhotoCameraSkill::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the component.
    closeWindow.Release();
}
