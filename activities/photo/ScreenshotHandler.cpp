#include "activities/photo/ScreenshotHandler.h"
#include "foundation/faces/HeroBody.h"
#include "player/tools/PhotoCameraSkill.h"

void ScreenshotHandler::OnActivate() {
    if (!playerSkill)
        if (HeroBody* hero = HeroBody::Current()) playerSkill = hero->PhotoSkill();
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
