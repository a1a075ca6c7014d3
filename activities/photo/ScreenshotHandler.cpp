#include "activities/photo/ScreenshotHandler.h"
#include "player/PlayerController.h"
#include "player/tools/PhotoCameraSkill.h"

void ScreenshotHandler::OnActivate() {
    if (!playerSkill)
        if (PlayerController* hero = PlayerController::Instance()) playerSkill = hero->photoSkill;
    StartRoutine(CountStartDelay());
}

void ScreenshotHandler::OnDeactivate() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CanStartTakingPhotos(false);
}

engine::Routine ScreenshotHandler::CountStartDelay() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CanStartTakingPhotos(false);
    co_await engine::WaitForSeconds{startDelay};
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CanStartTakingPhotos(true);
}
