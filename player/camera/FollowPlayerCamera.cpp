#include "player/camera/FollowPlayerCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"

void FollowPlayerCamera::OnActivate() {
    roomCamera = GetComponent<engine::VirtualCamera>();
    engine::VirtualCamera* camera = roomCamera.Get();
    if (!camera) return;
    // Off and on again, so the rig takes it as the newest live camera.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    if (HeroBody* hero = HeroBody::Current()) camera->SetFollow(&hero->Center().GetObject());
}
