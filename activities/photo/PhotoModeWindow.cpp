/*
 * Runs the photo camera's screen, from opening the session to camera mode, album browsing, erasing
 * and quest rewards. The album is shared through HubWindows, and ScreenshotHandler fills its slots
 * and sets lastPhotoTaken, which the keep-or-discard step then acts on. The flags on
 * PhotoCameraSkill tell the handler when a panel blocks shooting, so the mode changes here have to
 * keep them up to date. Many paths end in CLoseWindow, which also discards a photo still waiting
 * for an answer.
 */
#include "activities/photo/PhotoModeWindow.h"
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoQuestsData.h"
#include "activities/photo/PhotoUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/util/ShowObject.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/tools/PhotoCameraSkill.h"

namespace {

void PlaySound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

void Play(const engine::Ref<TweenUtilities>& tween, bool forward) {
    if (TweenUtilities* t = tween.Get()) {
        if (forward)
            t->TweenAll();
        else
            t->TweenAllReverse();
    }
}

} // namespace

// Looked up afresh on each call and null while there is no hub, so callers check the result before
// using it.
PhotoAlbum* PhotoModeWindow::Album() const {
    HubWindows* hub = HubWindows::Current();
    return hub ? hub->SharedAlbum().get() : nullptr;
}

void PhotoModeWindow::UpdateText() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->UpdateText();
}

void PhotoModeWindow::Refuse() {
    Play(photosNumberTween, true);
}

// The session gets CLoseWindow as its callback. The album is then reloaded from disk, which drops
// the object names held by earlier captures.
void PhotoModeWindow::OpenWindow() {
    session.Open(window.Get(), [this] { CLoseWindow(); });
    isItOpen = true;
    LoadPhotoContainer();
}

void PhotoModeWindow::CLoseWindow() {
    session.StopListening();
    closeCamera.Release();
    if (PhotoCameraSkill* skill = playerSkill.Get()) {
        skill->inAlbumWindow = false;
        skill->inConfirmationWindow = false;
    }
    // Runs while lastPhotoTaken still names the unanswered photo. It also starts the panel's
    // closing tween, which is why the tweens are killed and the scale zeroed after it, not before.
    if (confirmationPending) DeletePhotoPreview();
    if (TweenUtilities* panel = windowConfirmation.Get()) {
        panel->KillAll();
        panel->GetObject().transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    Show(OptionsButons, false);
    session.Close();
    isItOpen = false;
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CloseCamera();
    UIFocus::ResetInputModule();
}

// Refuses when no slot is free, before any flag or input map is touched.
void PhotoModeWindow::OpenCameraMode() {
    PhotoAlbum* album = Album();
    if (album && album->IsFull()) {
        Refuse();
        return;
    }
    PhotoCameraSkill* skill = playerSkill.Get();
    if (skill) {
        skill->inAlbumWindow = false;
        skill->inConfirmationWindow = false;
    }
    Show(OptionsButons, false);
    if (skill) skill->OpenCamera();
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController())
            closeCamera = input->ActionCloseCamera.Subscribe([this] { CLoseWindow(); });
    // The viewfinder steers and shoots with the hero's keys; the question after a shot takes the
    // interface's.
    session.TakeMap("Player");
    ChangeToPhotoMode();
}

void PhotoModeWindow::ChangeToPhotoMode() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) {
        skill->inAlbumWindow = false;
        skill->inConfirmationWindow = false;
    }
    if (TweenUtilities* panel = windowConfirmation.Get())
        panel->GetObject().transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    Play(AlbumModeWindow, false);
    // Matters after a shot has filled the last slot: returning to the viewfinder then closes the
    // window, since there is no room for another photo.
    if (PhotoAlbum* album = Album(); album && album->IsFull()) CLoseWindow();
}

void PhotoModeWindow::OpenConfirmationWindow() {
    confirmationPending = true;
    session.TakeMap("UI");
    UIFocus::Select(butonConfirmationYes.Get());
    Show(butonConfirmationYes, true);
    Show(butonConfirmationNo, true);
    Play(windowConfirmation, true);
}

// Clears confirmationPending first, so a close during the panel's tween finds nothing to discard.
// The hero's keys come back only if the viewfinder is still on and the window open.
void PhotoModeWindow::CloseConfirmationWindow() {
    confirmationPending = false;
    Play(windowConfirmation, false);
    if (PhotoCameraSkill* skill = playerSkill.Get()) {
        skill->inConfirmationWindow = false;
        if (skill->ItIdInOn && isItOpen) session.TakeMap("Player");
    }
    UpdateText();
}

void PhotoModeWindow::DeletePhotoPreview() {
    confirmationPending = false;
    if (PhotoAlbum* album = Album())
        if (PhotoStruct* photo = album->Slot(lastPhotoTaken)) {
            // The file goes first, because SetDefaultValues clears the path needed to find it. The
            // reset also marks the slot unused.
            DeleteFile(photo->path);
            photo->SetDefaultValues();
        }
    UIFocus::ClearSelection();
    PlaySound("LV_02_UI_CAMERA_BACK");
    CloseConfirmationWindow();
}

void PhotoModeWindow::KeepPhoto() {
    // This must come before the quest check, which may call CLoseWindow. With confirmationPending
    // still set, that close would delete the photo just kept.
    CloseConfirmationWindow();
    CheckPhotosForGivingItem();
}

void PhotoModeWindow::OpenAlbumMode() {
    PhotoAlbum* album = Album();
    if (!album || album->IsEmpty()) {
        Refuse();
        return;
    }
    Show(OptionsButons, false);
    // Sets the search direction for RefreshCurrentPhoto, which steps forward from here if the slot
    // at index is empty.
    lastInput = 1;
    RefreshCurrentPhoto();
    ChangeToAlbulmView();
}

void PhotoModeWindow::ChangeToAlbulmView() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) {
        skill->inAlbumWindow = true;
        skill->inConfirmationWindow = false;
    }
    UIFocus::Select(startButtonAlbumMode.Get());
    Play(AlbumModeWindow, true);
}

void PhotoModeWindow::ChangeToNextPhoto() {
    lastInput = 1;
    MoveSlotIndexAndUpdatePhoto(1);
    PlaySound("LV_02_UI_CAMERA_CLICK");
}

void PhotoModeWindow::goBackOnPhoto() {
    lastInput = -1;
    MoveSlotIndexAndUpdatePhoto(-1);
    PlaySound("LV_02_UI_CAMERA_CLICK");
}

void PhotoModeWindow::MoveSlotIndexAndUpdatePhoto(int step) {
    PhotoAlbum* album = Album();
    if (!album || album->IsEmpty()) return;
    index += step;
    // Wraps at both ends. With five slots, stepping back from 0 gives -1 and then 4, and stepping
    // on from 4 gives 5 and then 0.
    if (index < 0) index = album->MaxSlotCount() - 1;
    if (index >= album->MaxSlotCount()) index = 0;
    RefreshCurrentPhoto();
}

// Shows the slot at index, or calls MoveSlotIndexAndUpdatePhoto to step on in the lastInput
// direction, which calls back here until a used slot turns up. With slots 0 and 3 used, going
// forward from 0 passes 1 and 2 and stops at 3. The IsEmpty check keeps this from circling an
// empty album, and lastInput must be 1 or -1 for it to advance.
void PhotoModeWindow::RefreshCurrentPhoto() {
    PhotoAlbum* album = Album();
    if (!album || album->IsEmpty()) return;
    PhotoStruct* photo = album->Slot(index);
    if (!photo || !photo->inUse) {
        MoveSlotIndexAndUpdatePhoto(lastInput);
        return;
    }
    if (engine::ui::Image* picture = PhotoAlbumContainer.Get()) picture->sprite = photo->savedSprite;
}

void PhotoModeWindow::OpenEraseWindow() {
    UIFocus::Select(startButtonEraseWindow.Get());
    Play(ConfirmErase, true);
}

void PhotoModeWindow::CloseEraseWindow() {
    UIFocus::Select(startButtonAlbumMode.Get());
    Play(ConfirmErase, false);
}

void PhotoModeWindow::DeletePhotoAlbum() {
    PhotoAlbum* album = Album();
    if (!album) return;
    if (PhotoStruct* photo = album->Slot(index)) {
        DeleteFile(photo->path);
        photo->SetDefaultValues();
    }
    UpdateText();
    // With photos left, browsing moves on from the erased slot to the next used one. Otherwise the
    // empty picture is shown and the window closes shortly after.
    if (!album->IsEmpty()) {
        ChangeToNextPhoto();
        CloseEraseWindow();
        ChangeToAlbulmView();
        return;
    }
    StartRoutine(CloseAfterLastErase());
    if (engine::ui::Image* picture = PhotoAlbumContainer.Get()) picture->sprite = NoPhotosImage;
}

engine::Routine PhotoModeWindow::CloseAfterLastErase() {
    co_await engine::WaitForSeconds{0.05f};
    co_await engine::NextFrame{};
    CLoseWindow();
}

// Handles at most one quest per call: the first in list order whose object name matches a photo in
// use. Its outcome ends the check, so a second matching quest waits for the next kept photo.
void PhotoModeWindow::CheckPhotosForGivingItem() {
    PlaySound("LV_02_UI_CAMERA_OK");
    PhotoAlbum* album = Album();
    if (!album || !photoQuestsData) return;
    for (const PhotoData& quest : photoQuestsData->photoSpotsSettings) {
        PhotoStruct* shot = nullptr;
        for (PhotoStruct& photo : album->Photos)
            if (photo.inUse && !photo.objNameTaken.empty() && photo.objNameTaken == quest.nameObjToCheck) {
                shot = &photo;
                break;
            }
        if (!shot) continue;
        for (PhotoQuestsSaveData& record : SaveData::current().PhotoQuestsSaveData) {
            if (record.id != quest.id) continue;
            if (record.isCompleted != 0) {
                // The quest was paid before. Clearing the name stops this photo from matching
                // again and blocking quests further down the list, and the window stays open.
                shot->objNameTaken.clear();
                return;
            }
            HeroBody* hero = HeroBody::Current();
            ItemsInventory* bag = hero ? hero->GetInventory() : nullptr;
            // The item is added before the record is marked complete. If that fails, the record
            // and the photo's name stay as they were, so the quest can still be paid on a later
            // check.
            if (!bag || !quest.itemToGive || !bag->AddItem(quest.itemToGive, 1, false, true)) {
                engine::Log::Info("Backpack is full, you can not take photo item", &GetObject());
                CLoseWindow();
                return;
            }
            record.isCompleted = 1;
            engine::Log::Info("The photo quest " + std::to_string(quest.id) + " paid " +
                                  quest.itemToGive->name,
                              &GetObject());
        }
        shot->objNameTaken.clear();
        CLoseWindow();
        return;
    }
}

void PhotoModeWindow::LoadPhotoContainer() {
    PhotoAlbum* album = Album();
    if (!album) return;
    const std::optional<std::string> folder = PhotoUtils::SavePath();
    if (folder) {
        album->Rebuild(*folder);
    } else {
        // Without a valid folder the slots are emptied in memory only, so photos loaded earlier do
        // not linger in the album.
        for (PhotoStruct& photo : album->Photos)
            photo.SetDefaultValues();
    }
    UpdateText();
}

void PhotoModeWindow::DeleteFile(const std::string& path) {
    PhotoAlbum::DeleteFile(path);
}

bool PhotoModeWindow::DeleteEntireAlbum(int playerSlot, std::string_view slotGuid) {
    return PhotoAlbum::DeleteEntireAlbum(playerSlot, slotGuid);
}

void PhotoModeWindow::OnDestroy() {
    // The handler captures this, so the subscription is dropped before the component is gone.
    // Unlike CLoseWindow, this leaves an unanswered photo's file in place.
    closeCamera.Release();
    session.Close();
}
