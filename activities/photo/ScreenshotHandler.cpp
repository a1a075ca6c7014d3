/*
 * Turns a shot request from the camera skill into an album photo. OnFrame consumes the request,
 * freezes the viewfinder and gives the camera a temporary render target; when that camera has
 * finished rendering, Capture develops the picture, offers it for confirmation, writes the PNG and
 * fills an album slot. Meanwhile OnPhysicsStep keeps track of the object under the centre, whose
 * name is stored with the photo for the quests. The skill's window flags, shared with
 * PhotoModeWindow, hold off further shots and movement until the panels are closed.
 */
#include "activities/photo/ScreenshotHandler.h"
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoCameraMovements.h"
#include "activities/photo/PhotoDeveloper.h"
#include "activities/photo/PhotoModeWindow.h"
#include "activities/photo/PhotoUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/ui/UIFocus.h"
#include "player/tools/PhotoCameraSkill.h"
#include <cstring>

namespace {

// Texture rows run bottom up, PNG rows top to bottom.
engine::Png::Image PngOf(const engine::Texture2D& picture) {
    engine::Png::Image image;
    image.width = picture.Width();
    image.height = picture.Height();
    image.rgba.resize(picture.Pixels().size());
    // Four bytes per pixel. In a picture three rows high, row 0 is copied to row 2 and row 1 stays
    // in the middle.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * row,
                    picture.Pixels().data() + static_cast<std::size_t>(y) * row, row);
    return image;
}

} // namespace

void ScreenshotHandler::OnActivate() {
    if (!myCamera)
        if (engine::Camera* own = GetObject().GetComponent<engine::Camera>())
            myCamera = engine::Ref<engine::Camera>(own);
    // Remembers the normal target once, before TakeScreenshot swaps in a temporary one, since
    // Capture puts this one back.
    if (!DefaultTexture)
        if (engine::Camera* camera = myCamera.Get()) DefaultTexture = camera->targetTexture;
    if (!playerSkill)
        if (HeroBody* hero = HeroBody::Current()) playerSkill = hero->PhotoSkill();
    // Restarted on each activation; shooting stays off until OnFrame has counted it below zero.
    startTakingPhotosTimer = startDelay;
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CanStartTakingPhotos(false);
    UIFocus::ClearSelection();
    renderEnd = GetRuntime().GetSystem<engine::RenderSystem>().endCameraRendering.Subscribe(
        [this](engine::Camera& camera) { OnCameraRenderEnd(camera); });
    if (HubHud* hud = HubHud::Current()) hud->ShowCameraOptionsUI();
}

void ScreenshotHandler::OnDeactivate() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CanStartTakingPhotos(false);
    renderEnd.Release();
    if (HubHud* hud = HubHud::Current()) hud->HideCameraOptionsUI();
}

void ScreenshotHandler::OnFrame() {
    if (!playerSkill)
        if (HeroBody* hero = HeroBody::Current()) playerSkill = hero->PhotoSkill();
    PhotoCameraSkill* skill = playerSkill.Get();
    if (!skill) return;
    startTakingPhotosTimer -= engine::Time::DeltaTime();
    if (startTakingPhotosTimer < 0.0f) skill->CanStartTakingPhotos(true);
    if (skill->CanTryTakePhoto && !skill->inConfirmationWindow && !skill->inAlbumWindow) {
        // Both flags change before the capture is asked for, so one request yields one photo and
        // the movement check below keeps the viewfinder still.
        skill->inConfirmationWindow = true;
        skill->CanTryTakePhoto = false;
        TurnOnOffMovement(false);
        TakeScreenshot(PhotoSide, PhotoSide);
    }
    TurnOnOffMovement(!skill->inConfirmationWindow && !skill->inAlbumWindow);
}

void ScreenshotHandler::OnPhysicsStep() {
    const engine::Vector3 at = GetObject().transform.Position();
    // Large trigger zones lie under most places; a photographable object among what is under the
    // centre is the one photographed, whichever collider came first.
    const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapPointAll({at.x, at.y});
    // Empty means no collider lies under the centre; "null" means there are some but none is
    // tagged. The tagged object's name replaces it below.
    nameObjColliding = hits.empty() ? std::string() : std::string("null");
    for (const engine::Collider2D* hit : hits)
        if (hit->GetObject().tag == "VisibleForCamera") {
            nameObjColliding = hit->GetObject().name;
            break;
        }
}

// Only prepares the shot. The picture is taken in OnCameraRenderEnd, once the camera has drawn
// into the new target.
void ScreenshotHandler::TakeScreenshot(int width, int height) {
    engine::Camera* camera = myCamera.Get();
    if (!camera) return;
    camera->targetTexture = engine::RenderTexture::GetTemporary(width, height, 16);
    takeScreenshotOnNextFrame = true;
}

void ScreenshotHandler::TurnOnOffMovement(bool on) {
    PhotoCameraMovements* movement = movementController.Get();
    // OnFrame calls this continually, so an unchanged state returns early and SetEnabled runs only
    // on a real switch.
    if (!movement || movement->Enabled() == on) return;
    movement->SetEnabled(on);
}

void ScreenshotHandler::OnCameraRenderEnd(engine::Camera& camera) {
    // The event passes in the camera that finished, so others are ignored. Clearing the flag
    // before Capture keeps the next frame from taking a second photo.
    if (&camera != myCamera.Get() || !takeScreenshotOnNextFrame) return;
    takeScreenshotOnNextFrame = false;
    Capture(camera);
}

void ScreenshotHandler::Capture(engine::Camera& camera) {
    std::shared_ptr<engine::RenderTexture> target = camera.targetTexture;
    if (!target) return;
    auto picture = std::make_shared<engine::Texture2D>(target->Width(), target->Height(),
                                                       engine::TextureFormat::RGB24, false);
    picture->ReadPixels(
        *target, {0.0f, 0.0f, static_cast<float>(target->Width()), static_cast<float>(target->Height())}, 0,
        0);
    picture->Apply();
    // Develop fills the whole picture before painting, so its result replaces the pixels read back
    // above.
    PhotoDeveloper::Develop(camera, *picture);
    // The temporary target is given back and the normal one restored before the album checks, so
    // an early return there still leaves the camera as it was.
    engine::RenderTexture::ReleaseTemporary(target);
    camera.targetTexture = DefaultTexture;
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("LV_02_UI_CAMERA_CAPTURE");

    HubWindows* hub = HubWindows::Current();
    PhotoAlbum* album = hub ? hub->SharedAlbum().get() : nullptr;
    if (!album) return;
    int slot = album->NextAvailableSlotIndex();
    if (slot < 0 || slot >= album->MaxSlotCount()) {
        engine::Log::Error("Warning: Index(" + std::to_string(slot) + ") is invalid. Using last index (" +
                           std::to_string(album->MaxSlotCount() - 1) +
                           "), which replaces last photo to prevent errors.");
        // With five slots the fallback is slot 4, whose photo is replaced.
        slot = album->MaxSlotCount() - 1;
    }
    // DeletePhotoPreview discards whatever slot this names, so it has to match the slot filled
    // below.
    if (PhotoModeWindow* window = hub->GetPhotoWindow()) window->lastPhotoTaken = slot;
    PhotoCameraSkill* skill = playerSkill.Get();
    if (skill) {
        skill->IndexPhotoTaken = slot;
        skill->OpenWindowConfirmation(picture);
    }
    // Stays empty when there is no valid folder or the write fails. The photo still enters the
    // album from memory, but has no file to be read back from later.
    std::string path;
    if (std::optional<std::string> full = PhotoUtils::GetFullSavePath(slot)) {
        if (engine::Png::Write(*full, PngOf(*picture), engine::Png::Channels::Rgb))
            path = *full;
        else
            engine::Log::Error("The photo could not be written to \"" + *full + "\"", &GetObject());
    }
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        picture, {0.0f, 0.0f, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())},
        {0.0f, 0.0f});
    // Marks the slot as used and stores the name from the latest physics step, which
    // CheckPhotosForGivingItem compares with the quests once the photo is kept.
    album->Photos[slot].SetNewPhoto(slot, std::move(sprite), path, nameObjColliding);
    if (skill) skill->UpdateText();
    engine::Log::Info("Saved photo. Index: " + std::to_string(slot), &GetObject());
    if (!nameObjColliding.empty()) engine::Log::Info("The photo shows " + nameObjColliding, &GetObject());
}
