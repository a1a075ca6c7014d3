/*
 * Sets the picture, then shows, holds and hides the panel in one routine. SetIndicador closes the
 * notDoingAnimation gate and the routine's last line reopens it, 4 seconds later.
 */
#include "screens/prompts/ControllerIndicadorController.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/tween/TweenUtilities.h"

void ControllerIndicadorController::SetIndicador(bool controllerConected) {
    if (!notDoingAnimation) return;
    notDoingAnimation = false;
    if (engine::ui::Image* image = ImageContainer.Get())
        image->sprite = controllerConected ? Conectedcontroller : ControllerDisconected;
    notice = StartRoutine(Notice());
}

engine::Routine ControllerIndicadorController::Notice() {
    TweenUtilities* panel = Container.Get();
    if (panel && !stayActive) panel->GetObject().SetActive(true);
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("UI_MENU_EXTIENDE_01");
    if (panel) panel->TweenAll();
    co_await engine::WaitForSeconds{ShowSeconds};
    // Each wait may outlive the panel, so Container is asked again before it is used.
    if ((panel = Container.Get())) panel->TweenAllReverse();
    co_await engine::WaitForSeconds{HideSeconds};
    if ((panel = Container.Get()) && !stayActive) panel->GetObject().SetActive(false);
    // HideSeconds of the rest are already spent, which leaves 1.5 - 1.0 = 0.5 seconds.
    co_await engine::WaitForSeconds{RestSeconds - HideSeconds};
    notDoingAnimation = true;
}
