#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class RawImage;
class Text;
} // namespace ui
} // namespace engine
class PhotoCameraSkill;
class TweenUtilities;

// The photo window, as far as the hero's camera skill drives it: opened by the camera tool, switched to
// the viewfinder, shown a new photo to keep or delete, and closed.
class PhotoModeWindow final : public engine::Component {
public:
    engine::Ref<PhotoCameraSkill> playerSkill;
    engine::Ref<engine::Object> OptionsButons;
    engine::Ref<engine::ui::Text> remaningPhotosText;
    engine::Ref<engine::ui::RawImage> PhotoImage;
    int index_ = 0; // album slot shown
    engine::Ref<TweenUtilities> AlbumModeWindow;

    bool isItOpen = false;
    bool confirmationShown = false;

    void OpenWindow();
    // Also switches the viewfinder off.
    void CLoseWindow();
    void OpenConfirmationWindow() { confirmationShown = true; }
    void OpenCameraMode();
};
