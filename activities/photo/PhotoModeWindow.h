#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
class RawImage;
class Text;
} // namespace ui
} // namespace engine
class PhotoAlbum;
class PhotoCameraSkill;
class PhotoQuestsData;
class TweenUtilities;
class WindowManager;

// The photo camera's screen: camera mode (the viewfinder, then keep or discard each new photo),
// album mode (browse the five slots, erase one) and the photo quests paid by kept photos.
class PhotoModeWindow final : public engine::Component {
public:
    engine::Ref<WindowManager> window;
    engine::Ref<engine::ui::Text> remaningPhotosText;
    engine::Ref<engine::ui::RawImage> PhotoImage;
    engine::Ref<TweenUtilities> windowConfirmation; // the keep-or-discard panel
    engine::Ref<engine::Object> butonConfirmationYes;
    engine::Ref<engine::Object> butonConfirmationNo;
    engine::Ref<PhotoCameraSkill> playerSkill;
    engine::Ref<engine::Object> OptionsButons;
    engine::Ref<TweenUtilities> photosNumberTween; // plays when an option is refused
    engine::Ref<TweenUtilities> AlbumModeWindow;
    engine::Ref<TweenUtilities> ConfirmErase;
    engine::Ref<engine::ui::Image> PhotoAlbumContainer;
    std::shared_ptr<engine::Sprite> NoPhotosImage;
    engine::Ref<engine::Object> startButtonAlbumMode;
    engine::Ref<engine::Object> startButtonEraseWindow;
    int index = 0;          // album slot shown
    int lastPhotoTaken = 0; // slot of the last capture
    int lastInput = 1;      // direction of the last browse step
    std::shared_ptr<PhotoQuestsData> photoQuestsData;

    bool isItOpen = false;
    // A new photo waits for keep or discard. Its file is deleted on close only while this is set,
    // so a photo the player kept never goes with a close that comes during the panel's tween.
    bool confirmationPending = false;

    static constexpr std::string_view HoldKey = "cameraui";

    void OpenWindow();
    // Also switches the viewfinder off.
    void CLoseWindow();
    void OpenCameraMode();
    void ChangeToPhotoMode();

    void OpenConfirmationWindow();
    void CloseConfirmationWindow();
    void DeletePhotoPreview();
    // The keep button: the photo stays, then the photo quests look at it.
    void KeepPhoto();

    void OpenAlbumMode();
    void ChangeToAlbulmView();
    void ChangeToNextPhoto();
    void goBackOnPhoto();
    void MoveSlotIndexAndUpdatePhoto(int step);
    void RefreshCurrentPhoto();

    void OpenEraseWindow();
    void CloseEraseWindow();
    void DeletePhotoAlbum();

    void CheckPhotosForGivingItem();

    // Clears the album and reads it back from the photo folder of the save in play.
    void LoadPhotoContainer();
    static void DeleteFile(const std::string& path);
    // The title's erase of a save slot: that slot's photos, by its own number and id.
    static bool DeleteEntireAlbum(int playerSlot, std::string_view slotGuid);

protected:
    void OnDestroy() override;

private:
    PhotoAlbum* Album() const;
    void UpdateText();
    void Refuse();
    engine::Routine CloseAfterLastErase();

    WindowSession session{HoldKey};
    engine::Subscription closeCamera; // the hero's close key while the viewfinder is on
};
