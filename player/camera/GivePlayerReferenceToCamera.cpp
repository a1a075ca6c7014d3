#include "player/camera/GivePlayerReferenceToCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "player/PlayerController.h"

void GivePlayerReferenceToCamera::OnStart() {
    engine::VirtualCamera* camera = cam.Get();
    PlayerController* hero = PlayerController::Instance();
    if (camera && hero) camera->SetFollow(&hero->Center().GetObject());
}
