#include "activities/photo/PhotoModeWindow.h"
#include "player/tools/PhotoCameraSkill.h"

void PhotoModeWindow::OpenWindow() {
    isItOpen = true;
}

void PhotoModeWindow::CLoseWindow() {
    isItOpen = false;
    confirmationShown = false;
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->CloseCamera();
}

void PhotoModeWindow::OpenCameraMode() {
    if (PhotoCameraSkill* skill = playerSkill.Get()) skill->OpenCamera();
}
