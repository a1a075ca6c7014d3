/*
 * Plays timed coroutines that cover the screen, switch the picture's objects on behind the cover
 * and hold the hero through session. The framed, full-screen and selfie sequences end by listening
 * for the close input; HideSideStory then starts CloseSideStoryIllustration, which hides the
 * picture and returns the controls. The three other sequences are awaited by a caller and let the
 * hero go by themselves after fixed waits. The closing flag keeps a second close request from
 * starting another closing sequence.
 */
#include "quests/sidestories/SideStoriesWindowController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/UIFocus.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* target = object.Get()) target->SetActive(on);
}

// Passing false for on does not switch the image off; it sets the sprite and leaves the object's
// active state alone.
void Picture(const engine::Ref<engine::ui::Image>& image, std::shared_ptr<engine::Sprite> sprite, bool on) {
    engine::ui::Image* target = image.Get();
    if (!target) return;
    target->sprite = std::move(sprite);
    if (on) target->GetObject().SetActive(true);
}

} // namespace

// Follows the panel, not the sequence: during the covered wait before the panel is switched on,
// this is still false.
bool SideStoriesWindowController::IsShowing() const {
    const engine::Object* root = panel.Get();
    return root && root->ActiveSelf();
}

// Without a hub or fader there is no fade, but the sequences run on unchanged, since they time
// themselves with their own waits and not by the fader.
void SideStoriesWindowController::Cover() {
    HubHud* hub = HubHud::Current();
    if (UIFader* fader = hub ? hub->GetFadeInGame() : nullptr) fader->FadeIn();
}

void SideStoriesWindowController::Uncover() {
    HubHud* hub = HubHud::Current();
    if (UIFader* fader = hub ? hub->GetFadeInGame() : nullptr) fader->FadeOut();
}

void SideStoriesWindowController::HideMenus() {
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePrincipalUI();
        hub->DeactivatePauseWindowAndBag();
    }
}

void SideStoriesWindowController::ShowMenus() {
    if (HubHud* hub = HubHud::Current()) {
        hub->ActivatePauseWindowAndBag();
        hub->ActivatePrincipalUI();
    }
}

void SideStoriesWindowController::ListenToClose() {
    session.ListenToClose([this] { HideSideStory(); });
}

// The full-screen image needs its own switch-off because Picture activates its object directly.
void SideStoriesWindowController::HideEverything() {
    Show(panel, false);
    if (engine::ui::Image* image = illustrationImageFullScreen.Get()) image->GetObject().SetActive(false);
    Show(frame, false);
    Show(frameSelfies, false);
    UIFocus::ClearSelection();
}

// Counterpart of HideMenus, HoldHero and TakeInterfaceMap together. Sequences that only held the
// hero call session.ReleaseHero instead, as they have no menus to restore.
void SideStoriesWindowController::GiveControlsBack() {
    session.Close();
    UIFocus::ResetInputModule();
    ShowMenus();
    if (HeroControl* hero = HeroControl::Current()) hero->SetEnabled(true);
}

// Starts the sequence and returns at once; the caller is not told when the picture appears or
// closes.
void SideStoriesWindowController::ShowSideStoryIllustrationFrame(std::shared_ptr<engine::Sprite> sprite) {
    sequence = StartRoutine(SideStoryFrame(std::move(sprite)));
}

void SideStoriesWindowController::ShowSideStoryIllustrationFullScreen(
    std::shared_ptr<engine::Sprite> sprite) {
    sequence = StartRoutine(SideStoryFullScreen(std::move(sprite)));
}

void SideStoriesWindowController::ShowSelfie(std::shared_ptr<engine::Sprite> sprite) {
    sequence = StartRoutine(Selfie(std::move(sprite)));
}

// The exit buttons go first, before the two-second fade of the closing sequence, so they cannot be
// pressed again during it.
void SideStoriesWindowController::HideSideStory() {
    // Asked twice (the button and the close input), the window still closes once.
    if (closing) return;
    Show(exitButton, false);
    Show(exitButtonFrame, false);
    sequence = StartRoutine(CloseSideStoryIllustration());
}

engine::Routine SideStoriesWindowController::SideStoryFrame(std::shared_ptr<engine::Sprite> sprite) {
    HideMenus();
    session.HoldHero();
    session.TakeInterfaceMap();
    Cover();
    co_await engine::WaitForSeconds{2.0f};
    Show(panel, true);
    // The sprite is set before the frame is switched on, so the frame does not appear with the
    // previous picture.
    Picture(illustrationImageFrame, std::move(sprite), false);
    Show(frame, true);
    UIFocus::ClearSelection();
    Uncover();
    Show(exitButtonFrame, true);
    UIFocus::Select(exitButtonFrame.Get());
    // Last step on purpose: a close input is not heard until the picture and its exit button are
    // up.
    ListenToClose();
}

engine::Routine SideStoriesWindowController::SideStoryFullScreen(std::shared_ptr<engine::Sprite> sprite) {
    session.TakeInterfaceMap();
    Cover();
    HideMenus();
    session.HoldHero();
    if (HubHud* hub = HubHud::Current())
        if (engine::Object* touch = hub->GetJoystickCanvas()) touch->SetActive(false);
    // Together with the next wait the screen stays covered for 2.6 seconds before the picture is
    // set.
    co_await engine::WaitForSeconds{0.6f};
    co_await engine::WaitForSeconds{2.0f};
    Show(panel, true);
    Picture(illustrationImageFullScreen, std::move(sprite), true);
    // May still be on from an earlier showing; the picture is first seen without it.
    Show(exitButton, false);
    UIFocus::ClearSelection();
    Uncover();
    // The player can't close the picture during this wait. With the default of 3 seconds, the
    // button arrives about 5.6 seconds after the start.
    co_await engine::WaitForSeconds{timeToWaitBeforeShowExitButton};
    Show(exitButton, true);
    UIFocus::Select(exitButton.Get());
    ListenToClose();
}

engine::Routine SideStoriesWindowController::Selfie(std::shared_ptr<engine::Sprite> sprite) {
    HideMenus();
    session.HoldHero();
    session.TakeInterfaceMap();
    Cover();
    co_await engine::WaitForSeconds{4.0f};
    Show(panel, true);
    Picture(selfiePicture, std::move(sprite), false);
    Show(frameSelfies, true);
    Uncover();
    // Switched on before it takes the focus, so a touch player sees a way out.
    Show(exitButtonFrame, true);
    UIFocus::Select(exitButtonFrame.Get());
    ListenToClose();
}

// Takes 2 + 3 + 2 = 7 seconds and needs no input. The menus and the interface map are left
// untouched, so releasing the hero is enough at the end.
engine::Routine SideStoriesWindowController::ShowSideStory(std::shared_ptr<engine::Sprite> sprite) {
    session.HoldHero();
    Cover();
    co_await engine::WaitForSeconds{2.0f};
    Show(panel, true);
    Picture(illustrationImageFullScreen, std::move(sprite), true);
    Show(exitButton, false);
    UIFocus::ClearSelection();
    co_await engine::WaitForSeconds{3.0f};
    HideEverything();
    Uncover();
    co_await engine::WaitForSeconds{2.0f};
    session.ReleaseHero();
}

// Takes 2 + 6 + 2 + 2 = 12 seconds before the controls return. The picture is hidden only after
// the second Cover has had its 2 seconds, so it does not vanish in plain view.
engine::Routine
SideStoriesWindowController::SideStoryFullScreenTimedRoutine(std::shared_ptr<engine::Sprite> sprite) {
    session.TakeInterfaceMap();
    Cover();
    HideMenus();
    session.HoldHero();
    co_await engine::WaitForSeconds{2.0f};
    Show(panel, true);
    Picture(illustrationImageFullScreen, std::move(sprite), true);
    Show(exitButton, false);
    UIFocus::ClearSelection();
    co_await engine::WaitForSeconds{6.0f};
    Cover();
    co_await engine::WaitForSeconds{2.0f};
    HideEverything();
    Uncover();
    co_await engine::WaitForSeconds{2.0f};
    GiveControlsBack();
}

// The given seconds count from the moment the picture is set; with the second before and after, a
// value of 3 holds the hero for 5.
engine::Routine SideStoriesWindowController::ShowTimedSelfieRoutine(std::shared_ptr<engine::Sprite> sprite,
                                                                    float seconds) {
    session.HoldHero();
    Cover();
    co_await engine::WaitForSeconds{1.0f};
    Show(panel, true);
    Picture(selfiePicture, std::move(sprite), false);
    Show(frameSelfies, true);
    HubWorld* hub = HubWorld::Current();
    if (AudioManagerController* audio = hub ? hub->GetAudioPoolController() : nullptr)
        audio->PlaySFX(CameraSound);
    co_await engine::WaitForSeconds{seconds};
    Uncover();
    co_await engine::WaitForSeconds{1.0f};
    session.ReleaseHero();
}

engine::Routine SideStoriesWindowController::CloseSideStoryIllustration() {
    // Stays true until the controls are back, about 4 seconds later, so HideSideStory does nothing
    // in the meantime.
    closing = true;
    session.StopListening();
    Cover();
    co_await engine::WaitForSeconds{2.0f};
    HideEverything();
    // Raised for every picture closed this way, illustrations as well as selfies, once it is
    // hidden and before the screen is uncovered. The timed sequences do not raise it.
    eventWhenSelfieClosed.Invoke();
    Uncover();
    co_await engine::WaitForSeconds{2.0f};
    GiveControlsBack();
    closing = false;
}

void SideStoriesWindowController::OnDeactivate() {
    // Cut short, the window still gives the hero and his controls back.
    closing = false;
    HideEverything();
    session.Close();
}
