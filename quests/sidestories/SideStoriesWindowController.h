#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
}
} // namespace engine

// Shows the story's reward pictures over the game: side-story illustrations, full screen or
// framed, and selfies of the hero with a villager. Each way of showing covers the screen, holds the
// hero and either closes by itself or waits for the player.
class SideStoriesWindowController final : public engine::Component {
public:
    static constexpr const char* HoldKey = "sidestorieswindowcontroller";
    static constexpr const char* CameraSound = "LV_02_UI_CAMERA_CAPTURE";

    engine::Ref<engine::Object> panel;
    float timeToWaitBeforeShowExitButton = 3.0f;
    engine::Ref<engine::ui::Image> illustrationImageFullScreen;
    engine::Ref<engine::Object> exitButton;
    engine::Ref<engine::Object> frame;
    engine::Ref<engine::ui::Image> illustrationImageFrame;
    engine::Ref<engine::Object> exitButtonFrame;
    engine::Ref<engine::Object> frameSelfies;
    engine::Ref<engine::ui::Image> selfiePicture;
    engine::Event<> eventWhenSelfieClosed;

    void ShowSideStoryIllustrationFrame(std::shared_ptr<engine::Sprite> sprite);
    void ShowSideStoryIllustrationFullScreen(std::shared_ptr<engine::Sprite> sprite);
    void ShowSelfie(std::shared_ptr<engine::Sprite> sprite);
    void HideSideStory();

    // Sequences a caller runs and waits for.
    engine::Routine ShowSideStory(std::shared_ptr<engine::Sprite> sprite);
    engine::Routine SideStoryFullScreenTimedRoutine(std::shared_ptr<engine::Sprite> sprite);
    engine::Routine ShowTimedSelfieRoutine(std::shared_ptr<engine::Sprite> sprite, float seconds);
    engine::Routine CloseSideStoryIllustration();

    bool IsShowing() const;
    bool IsHeroHeld() const { return session.IsHeroHeld(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine SideStoryFrame(std::shared_ptr<engine::Sprite> sprite);
    engine::Routine SideStoryFullScreen(std::shared_ptr<engine::Sprite> sprite);
    engine::Routine Selfie(std::shared_ptr<engine::Sprite> sprite);
    void Cover();
    void Uncover();
    void HideMenus();
    void ShowMenus();
    void ListenToClose();
    void HideEverything();
    void GiveControlsBack();

    WindowSession session{HoldKey};
    engine::RoutineSlot sequence;
    bool closing = false;
};
